#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the art that is drawn in code: bitmap 137 (the empty-list hint, an arrow
pointing up on white), cursor 130 (the hand), picture 135 (the banner GIF) and the small
animated GIF of the picture control's tests.

The bytes are laid out by hand rather than through an image tool so each format is exactly
what its loader expects. For the bitmap: BITMAPFILEHEADER, BITMAPINFOHEADER, 24 bits per
pixel, no colour table, bottom-up rows padded to 4 bytes. The other formats are written by
gif_encode.py and png_encode.py beside this file. Standard library only.
"""

import struct
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # no __pycache__ beside the committed art

import banner_art  # noqa: E402  (after the line above on purpose)
import cursor_art  # noqa: E402
import png_encode  # noqa: E402
import test_gif_art  # noqa: E402

SIZE = 32
WHITE = (255, 255, 255)
ARROW = (42, 108, 192)  # the blue of the application icon's padlock body
SUPERSAMPLE = 8  # per axis; edge pixels are blended towards white

# Arrow outline in pixel coordinates, y down. Vertical edges sit on whole
# pixels so the shaft stays sharp; only the head's slopes need blending.
ARROW_OUTLINE = [
    (16.0, 2.0),   # tip
    (28.0, 15.0),  # right barb
    (20.0, 15.0),
    (20.0, 30.0),  # shaft, bottom right
    (12.0, 30.0),  # shaft, bottom left
    (12.0, 15.0),
    (4.0, 15.0),   # left barb
]


def inside(polygon, x, y):
    """Even-odd rule; sample points never land on an edge exactly."""
    hit = False
    j = len(polygon) - 1
    for i, (xi, yi) in enumerate(polygon):
        xj, yj = polygon[j]
        if (yi > y) != (yj > y):
            if x < xi + (y - yi) * (xj - xi) / (yj - yi):
                hit = not hit
        j = i
    return hit


def render_arrow():
    """Rows of (r, g, b), top row first."""
    rows = []
    n = SUPERSAMPLE
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            covered = sum(
                inside(ARROW_OUTLINE, px + (sx + 0.5) / n, py + (sy + 0.5) / n)
                for sy in range(n) for sx in range(n))
            a = covered / (n * n)
            row.append(tuple(round(f * a + b * (1 - a)) for f, b in zip(ARROW, WHITE)))
        rows.append(row)
    return rows


def bmp24(rows):
    height = len(rows)
    width = len(rows[0])
    stride = (width * 3 + 3) & ~3
    pixels = bytearray()
    for row in reversed(rows):  # positive height: the last row is stored first
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += bytes(stride - len(line))
        pixels += line
    offset = 14 + 40
    file_header = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    info_header = struct.pack(
        '<IiiHHIIiiII',
        40,           # biSize
        width,
        height,       # positive: bottom-up
        1,            # biPlanes
        24,           # biBitCount
        0,            # biCompression = BI_RGB
        len(pixels),  # biSizeImage
        2835, 2835,   # 72 dpi
        0, 0)         # biClrUsed, biClrImportant: no colour table
    return file_header + info_header + bytes(pixels)


def main():
    out_dir = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).parent
    data = bmp24(render_arrow())
    assert len(data) == 14 + 40 + SIZE * SIZE * 3
    (out_dir / 'bitmap-137.bmp').write_bytes(data)

    hot_x, hot_y = cursor_art.HOTSPOT
    (out_dir / 'cursor-130.png').write_bytes(png_encode.rgba_png(
        cursor_art.hand_rows(), {'HotspotX': str(hot_x), 'HotspotY': str(hot_y)}))
    (out_dir / 'banner-135.gif').write_bytes(banner_art.banner_gif())
    (out_dir / 'test-frames.gif').write_bytes(test_gif_art.test_frames_gif())


if __name__ == '__main__':
    main()
