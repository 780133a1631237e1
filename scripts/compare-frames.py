#!/usr/bin/env python3
"""Compares two folders of frames of the same name (as bench_game writes them with
INKROLL_BENCH_FRAMES): the PSNR of each pair, the lowest and how many are identical.

  scripts/compare-frames.py OLD_FOLDER NEW_FOLDER
"""
import math
import os
import subprocess
import sys


def psnr(a, b):
    # ImageMagick's compare prints the PSNR on stderr ("inf" for identical pictures).
    run = subprocess.run(["compare", "-metric", "PSNR", a, b, "null:"], capture_output=True, text=True)
    text = run.stderr.strip().split()[0] if run.stderr.strip() else "nan"
    return math.inf if text == "inf" else float(text)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    old, new = sys.argv[1], sys.argv[2]
    names = sorted(n for n in os.listdir(old) if n.endswith(".png") and os.path.exists(os.path.join(new, n)))
    if not names:
        sys.exit("no frames of the same name in both folders")
    values = [(psnr(os.path.join(old, n), os.path.join(new, n)), n) for n in names]
    same = sum(1 for v, _ in values if math.isinf(v))
    lowest = min(values)
    for v, n in values:
        if not math.isinf(v):
            print(f"{n}: {v:.1f} dB")
    print(f"{len(values)} frames, {same} identical, lowest PSNR {lowest[0]:.1f} dB ({lowest[1]})")


if __name__ == "__main__":
    main()
