#!/usr/bin/env python3
"""same_pictures.py LINUX_FOLDER WINDOWS_FOLDER: exit 0 when every PNG of the first folder is in
the second and shows the same picture. The two builds draw text with different rasterisers and
land scaled pixel art a pixel apart, so pictures are compared by the mean colour of 12 x 12
blocks: a block is different when a channel's mean is more than 40 levels off, and a picture is
different when more than 1 % of its blocks are (a missing button or a changed line of text is
hundreds of blocks)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "scripts", "screens"))
from compare_png import load  # noqa: E402

BLOCK = 12
LEVELS = 40
SHARE = 0.01


def block_means(path):
    width, height, bpp, rows = load(path)
    means = []
    for top in range(0, height, BLOCK):
        band = rows[top:top + BLOCK]
        for left in range(0, width, BLOCK):
            right = min(width, left + BLOCK)
            sums = [0, 0, 0]
            for row in band:
                part = row[left * bpp:right * bpp]
                for channel in range(3):
                    sums[channel] += sum(part[channel::bpp])
            count = len(band) * (right - left)
            means.append([s / count for s in sums])
    return (width, height), means


def main():
    linux, windows = sys.argv[1:3]
    names = sorted(n for n in os.listdir(linux) if n.endswith(".png"))
    if not names:
        print(f"no pictures in {linux}")
        return 1
    failed = 0
    for name in names:
        other = os.path.join(windows, name)
        if not os.path.exists(other):
            print(f"{name}: the Windows build drew no such picture")
            failed += 1
            continue
        size_a, a = block_means(os.path.join(linux, name))
        size_b, b = block_means(other)
        if size_a != size_b:
            print(f"{name}: sizes differ, {size_a} and {size_b}")
            failed += 1
            continue
        off = sum(1 for p, q in zip(a, b) if max(abs(x - y) for x, y in zip(p, q)) > LEVELS)
        if off > SHARE * len(a):
            print(f"{name}: {off} of {len(a)} blocks differ")
            failed += 1
    print(f"{len(names) - failed} of {len(names)} pictures the same")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
