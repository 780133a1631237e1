# A level played to its flag with every frame drawn at 1080 x 1920, the same frames the web
# build times in the browser (scripts/web-bench.sh sets the two side by side).
inkroll_bench(bench_rendered_level SOURCES rendered_level_bench.cpp DEPS inkroll_autoplay inkroll_scenes)
target_compile_definitions(bench_rendered_level PRIVATE INKROLL_BENCH_ASSETS="${PROJECT_BINARY_DIR}/assets")
add_dependencies(bench_rendered_level inkroll_assets)
