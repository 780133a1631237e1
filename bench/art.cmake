inkroll_bench(bench_art SOURCES art_bench.cpp DEPS inkroll_art)
