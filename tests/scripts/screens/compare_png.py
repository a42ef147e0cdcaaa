#!/usr/bin/env python3
"""compare_png.py A.png B.png [X0 Y0 X1 Y1 ...]: exit 0 when the two RGBA pictures are equal
pixel for pixel outside the given boxes (inclusive-exclusive), else print where they differ."""
import struct
import sys
import zlib


def load(path):
    data = open(path, "rb").read()
    i, idat, width, height, kind = 8, b"", 0, 0, 6
    while i < len(data):
        length = struct.unpack(">I", data[i:i + 4])[0]
        tag, chunk = data[i + 4:i + 8], data[i + 8:i + 8 + length]
        if tag == b"IHDR":
            width, height, _, kind = struct.unpack(">IIBB", chunk[:10])
        elif tag == b"IDAT":
            idat += chunk
        i += 12 + length
    raw = zlib.decompress(idat)
    bpp = 4 if kind == 6 else 3
    stride = width * bpp
    rows, prev, p = [], bytearray(stride), 0
    for _ in range(height):
        kind_of_filter = raw[p]
        line = bytearray(raw[p + 1:p + 1 + stride])
        p += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if kind_of_filter == 1:
                line[x] = (line[x] + a) & 255
            elif kind_of_filter == 2:
                line[x] = (line[x] + b) & 255
            elif kind_of_filter == 3:
                line[x] = (line[x] + ((a + b) >> 1)) & 255
            elif kind_of_filter == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, bpp, rows


def main():
    wa, ha, bpp, a = load(sys.argv[1])
    wb, hb, _, b = load(sys.argv[2])
    if (wa, ha) != (wb, hb):
        print(f"sizes differ: {wa}x{ha} and {wb}x{hb}")
        return 1
    nums = [int(v) for v in sys.argv[3:]]
    boxes = [nums[i:i + 4] for i in range(0, len(nums), 4)]
    bad, lo, hi = 0, [wa, ha], [-1, -1]
    for y in range(ha):
        if a[y] == b[y]:
            continue
        for x in range(wa):
            if a[y][x * bpp:(x + 1) * bpp] == b[y][x * bpp:(x + 1) * bpp]:
                continue
            if any(x0 <= x < x1 and y0 <= y < y1 for x0, y0, x1, y1 in boxes):
                continue
            bad += 1
            lo = [min(lo[0], x), min(lo[1], y)]
            hi = [max(hi[0], x), max(hi[1], y)]
    if bad:
        print(f"{bad} pixels differ, within ({lo[0]},{lo[1]})-({hi[0]},{hi[1]})")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
