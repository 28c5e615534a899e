#!/usr/bin/env python3
"""Lays pictures side by side on one sheet for a quick look.

    python3 tools/art/contact_sheet.py OUT.png [--cell 96] [--columns 8] [--bg #1d2036] PICTURE.png...

Each picture is scaled down (never up) to fit its cell.
"""
import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the tree free of __pycache__

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from png import read_png  # noqa: E402
from raster import Canvas, col, scale, compose, translate  # noqa: E402


def load(path):
    w, h, data = read_png(path)
    c = Canvas(w, h)
    for i in range(0, len(data), 4):
        a = data[i + 3] / 255.0
        c.px[i] = data[i] / 255.0 * a
        c.px[i + 1] = data[i + 1] / 255.0 * a
        c.px[i + 2] = data[i + 2] / 255.0 * a
        c.px[i + 3] = a
    return c


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("pictures", nargs="+")
    ap.add_argument("--cell", type=int, default=96)
    ap.add_argument("--columns", type=int, default=8)
    ap.add_argument("--bg", default="#1d2036")
    args = ap.parse_args()
    n = len(args.pictures)
    rows = (n + args.columns - 1) // args.columns
    cell = args.cell
    sheet = Canvas(cell * min(n, args.columns), cell * rows)
    from raster import Rect
    sheet.fill(Rect(0, 0, sheet.w, sheet.h), col(args.bg))
    for i, path in enumerate(args.pictures):
        src = load(path)
        k = min(1.0, (cell - 4) / float(max(src.w, src.h)))
        ox = (i % args.columns) * cell + (cell - src.w * k) / 2
        oy = (i // args.columns) * cell + (cell - src.h * k) / 2
        if k == 1.0 and ox == int(ox) and oy == int(oy):
            sheet.blit(src, int(ox), int(oy))
        else:
            sheet.draw(src, compose(translate(ox, oy), scale(k)), samples=3)
    sheet.save(args.out)


if __name__ == "__main__":
    main()
