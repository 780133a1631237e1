# The game's sounds and music, synthesised at build time into <build>/assets/Audio/ by a
# generator of ours (tools/audio/): the effects as WAV (short, played at once), the music as
# Ogg Vorbis (a tenth of the size). It is always optimised and never sanitised, so every
# build makes the files in a few seconds.
pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
file(GLOB inkroll_synth_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tools/audio/*.cpp")
add_executable(inkroll_audio_synth ${inkroll_synth_sources})
target_compile_options(inkroll_audio_synth PRIVATE ${INKROLL_WARNINGS} -O2)
target_link_libraries(inkroll_audio_synth PRIVATE Threads::Threads PkgConfig::VORBISENC)

set(inkroll_audio_dir "${PROJECT_BINARY_DIR}/assets/Audio")
set(inkroll_audio_effects Active UnActive Buy upgrade Whoosh Fail Pass Gift Fly CollectCoin CollectMoney star)
set(inkroll_audio_tracks Main Map1 Map2 Map3 Map4 Map5)
set(inkroll_audio_files)
foreach(clip IN LISTS inkroll_audio_effects)
  list(APPEND inkroll_audio_files "${inkroll_audio_dir}/${clip}.wav")
endforeach()
foreach(clip IN LISTS inkroll_audio_tracks)
  list(APPEND inkroll_audio_files "${inkroll_audio_dir}/${clip}.ogg")
endforeach()

add_custom_command(
  OUTPUT ${inkroll_audio_files}
  COMMAND "${CMAKE_COMMAND}" -E rm -rf "${inkroll_audio_dir}"
  COMMAND inkroll_audio_synth "${inkroll_audio_dir}"
  DEPENDS inkroll_audio_synth
  COMMENT "Synthesising the game's sounds and music"
  VERBATIM)
add_custom_target(inkroll_audio_assets DEPENDS ${inkroll_audio_files})
add_dependencies(inkroll_assets inkroll_audio_assets)

# The tests (those that play the real clips among them) need them built first, and know
# where they are even when the runner does not pass INKROLL_ASSETS.
get_property(inkroll_tests GLOBAL PROPERTY INKROLL_TESTS)
foreach(target IN LISTS inkroll_tests)
  if(TARGET ${target})
    add_dependencies(${target} inkroll_audio_assets)
    target_compile_definitions(${target} PRIVATE INKROLL_BUILD_ASSETS_DIR="${PROJECT_BINARY_DIR}/assets")
  endif()
endforeach()
# The test of the generated files decodes the music as the mixer does.
if(TARGET test_audio)
  pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile vorbis ogg)
  target_link_libraries(test_audio PRIVATE PkgConfig::VORBISFILE)
endif()
