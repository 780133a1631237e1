# Start-up of the game's executable: headless, and in a window when a display is set, the
# window also against the least window program of its kind (minimal_window: SDL's video, a
# window, one font, one frame).
add_executable(minimal_window minimal_window.cpp)
target_link_libraries(minimal_window PRIVATE SDL2::SDL2 SDL2_ttf::SDL2_ttf)
target_compile_definitions(minimal_window PRIVATE
  INKROLL_BENCH_FONT="/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf")
inkroll_compile_options(minimal_window)
inkroll_bench(bench_startup SOURCES startup_bench.cpp DEPS inkroll_harness)
target_compile_definitions(bench_startup PRIVATE INKROLL_BENCH_GAME="$<TARGET_FILE:inkroll>"
  INKROLL_BENCH_MINIMAL="$<TARGET_FILE:minimal_window>")
add_dependencies(bench_startup inkroll inkroll_assets minimal_window)
