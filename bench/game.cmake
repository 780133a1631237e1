# The whole game played by the autoplay bot: frame cost with and without rendering, the
# headless speed against real time, and long levels' peak memory.
inkroll_bench(bench_game SOURCES game_bench.cpp DEPS inkroll_autoplay inkroll_scenes inkroll_harness)
target_compile_definitions(bench_game PRIVATE INKROLL_BENCH_ASSETS="${PROJECT_BINARY_DIR}/assets")
add_dependencies(bench_game inkroll_assets)
