# The layer rule, checked on what the build really does rather than on how a line is spelled.
#
# INKROLL_LAYERS lists our libraries bottom up (docs/architecture.md explains each). At the
# end of configuring, inkroll_check_layers() reads every listed target's LINK_LIBRARIES and
# INTERFACE_LINK_LIBRARIES, however they were set (our helpers, a plain
# target_link_libraries, a generator expression, an alias, a target of another name that
# links onwards, the library's file or a -l flag) and fails on any edge to a layer that is
# not listed before it. It also writes the folder map that the build's include check
# (CheckLayerIncludes.cmake) reads, so that a source includes only headers of its own
# library and of those it links, whether the include is written from src/ or otherwise.
set(INKROLL_LAYERS
  # platform: the engine and the libraries the game runs on
  inkroll_engine_core inkroll_physics inkroll_render inkroll_audio inkroll_prefs inkroll_tween inkroll_ui
  inkroll_vcam inkroll_l10n inkroll_haptics inkroll_clock inkroll_device inkroll_adsdk inkroll_harness
  # the game
  inkroll_foundation inkroll_presentation inkroll_ads inkroll_run inkroll_economy inkroll_world inkroll_screens
  inkroll_game
  # scene data, the bot, the executable
  inkroll_art inkroll_prefabs inkroll_maps inkroll_title inkroll_scenes inkroll_autoplay inkroll)

set(INKROLL_LAYER_RULE "a library may link only the layers below it (INKROLL_LAYERS in cmake/InkrollLayers.cmake, docs/architecture.md)")

# The targets of ours that `target` links directly, aliases resolved, from both link
# properties, whatever generator expressions wrap them.
function(inkroll_direct_links target out)
  set(found)
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(items ${target} ${property})
    if(NOT items)
      continue()
    endif()
    string(REGEX MATCHALL "[A-Za-z0-9_.+-]+(::[A-Za-z0-9_.+-]+)*" words "${items}")
    foreach(word IN LISTS words)
      if(NOT TARGET "${word}")
        # A library named by its file (".../libinkroll_screens.a") or as a flag
        # ("-linkroll_screens") is linked all the same.
        string(REGEX REPLACE "^(-l|lib)?([A-Za-z0-9_+]+)(\\.a|\\.so(\\.[0-9]+)*)?$" "\\2" word "${word}")
        if(NOT TARGET "${word}")
          continue()
        endif()
      endif()
      get_target_property(aliased "${word}" ALIASED_TARGET)
      if(aliased)
        set(word "${aliased}")
      endif()
      get_target_property(imported "${word}" IMPORTED)
      if(NOT imported AND NOT word STREQUAL target)
        list(APPEND found "${word}")
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Every target of ours that `target` reaches through its links.
function(inkroll_link_closure target out)
  set(seen)
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    inkroll_direct_links(${current} links)
    foreach(link IN LISTS links)
      if(NOT link IN_LIST seen)
        list(APPEND seen ${link})
        list(APPEND queue ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} "${seen}" PARENT_SCOPE)
endfunction()

# The first link of `target` that reaches a layer at or above its own, as a message; empty
# when there is none. `rank` is the target's place in INKROLL_LAYERS.
function(inkroll_upward_link target rank out)
  set(${out} "" PARENT_SCOPE)
  inkroll_direct_links(${target} links)
  foreach(link IN LISTS links)
    list(FIND INKROLL_LAYERS ${link} link_rank)
    if(link_rank GREATER_EQUAL 0)
      if(link_rank GREATER_EQUAL rank)
        set(${out} "${target} links ${link}, which is not a layer below it: ${INKROLL_LAYER_RULE}" PARENT_SCOPE)
        return()
      endif()
      continue()
    endif()
    # A target outside the layers (an interface target of another name, say): what it links
    # counts as linked by `target`.
    inkroll_link_closure(${link} reached)
    foreach(step IN LISTS reached)
      list(FIND INKROLL_LAYERS ${step} step_rank)
      if(step_rank GREATER_EQUAL rank)
        set(${out} "${target} links ${link}, which links ${step}, not a layer below ${target}: ${INKROLL_LAYER_RULE}"
            PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endforeach()
endfunction()

function(inkroll_check_layers)
  set(map "# Written by cmake/InkrollLayers.cmake: each library's folders and the libraries whose headers it may include.\n")
  set(libraries)
  set(index 0)
  foreach(target IN LISTS INKROLL_LAYERS)
    if(NOT TARGET ${target})
      message(FATAL_ERROR "INKROLL_LAYERS names ${target}, which is not a target")
    endif()
    inkroll_upward_link(${target} ${index} upward)
    if(upward)
      message(FATAL_ERROR "${upward}")
    endif()
    math(EXPR index "${index} + 1")
    get_target_property(dirs ${target} INKROLL_DIRS)
    if(NOT dirs)
      continue()  # an umbrella of other layers
    endif()
    inkroll_link_closure(${target} reached)
    set(allowed ${target} ${reached})
    list(APPEND libraries ${target})
    string(APPEND map "set(${target}_DIRS \"${dirs}\")\nset(${target}_ALLOWED \"${allowed}\")\n")
  endforeach()
  # Test executables: those of a game layer build scenes to play in, but none links the bot.
  get_property(tests GLOBAL PROPERTY INKROLL_TESTS)
  foreach(test IN LISTS tests)
    get_target_property(tested ${test} INKROLL_TESTED_LAYER)
    list(FIND INKROLL_LAYERS ${tested} tested_rank)
    list(FIND INKROLL_LAYERS inkroll_scenes scenes_rank)
    if(tested_rank LESS scenes_rank)
      set(tested_rank ${scenes_rank})
    endif()
    inkroll_link_closure(${test} reached)
    foreach(step IN LISTS reached)
      list(FIND INKROLL_LAYERS ${step} step_rank)
      if(step_rank GREATER tested_rank)
        message(FATAL_ERROR "${test} tests ${tested} but links ${step}: a test links the layer it tests, "
                            "the layers below it and the scenes it plays in, nothing above (docs/architecture.md)")
      endif()
    endforeach()
  endforeach()
  string(APPEND map "set(INKROLL_LIBRARIES \"${libraries}\")\n")
  file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/layers/folders.cmake" CONTENT "${map}")
endfunction()

# The include check: before any library compiles, every quoted include of src/ is checked
# against the folder map (CheckLayerIncludes.cmake). Runs again when a source changes.
function(inkroll_layer_include_check)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/*.cpp" "${PROJECT_SOURCE_DIR}/src/*.h")
  set(stamp "${PROJECT_BINARY_DIR}/layers/includes.checked")
  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DMAP=${PROJECT_BINARY_DIR}/layers/folders.cmake
            -DSTAMP=${stamp} -P "${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake"
    DEPENDS ${sources} "${PROJECT_BINARY_DIR}/layers/folders.cmake" "${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake"
    COMMENT "Checking that src/ includes only headers of the layers each library links"
    VERBATIM)
  add_custom_target(inkroll_layer_includes DEPENDS "${stamp}")
  foreach(target IN LISTS INKROLL_LAYERS)
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      add_dependencies(${target} inkroll_layer_includes)
    endif()
  endforeach()
endfunction()
