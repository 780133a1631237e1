# The preference store: one committed write, and a read, as the game does them each frame.
inkroll_bench(bench_prefs SOURCES prefs_bench.cpp DEPS inkroll_prefs)
