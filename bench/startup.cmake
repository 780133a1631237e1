# Start-up of the game's executable: headless, and in a window when a display is set.
inkroll_bench(bench_startup SOURCES startup_bench.cpp DEPS inkroll_harness)
target_compile_definitions(bench_startup PRIVATE INKROLL_BENCH_GAME="$<TARGET_FILE:inkroll>")
add_dependencies(bench_startup inkroll inkroll_assets)
