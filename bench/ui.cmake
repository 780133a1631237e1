# UI frame cost with many static texts and running tweens, and the first render of a new
# Chinese text.
inkroll_bench(bench_ui SOURCES ui_bench.cpp DEPS inkroll_ui inkroll_tween inkroll_render inkroll_harness)
target_compile_definitions(bench_ui PRIVATE INKROLL_BENCH_ASSETS="${PROJECT_BINARY_DIR}/assets")
