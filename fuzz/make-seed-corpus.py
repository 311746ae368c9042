#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the seed corpus of the GIF walker's fuzzer: small, decodable GIFs covering the
block layouts the walker must handle, plus a few broken ones at its edges.

Usage: fuzz/make-seed-corpus.py [output dir]   (default: fuzz/corpus/gif beside this script)
Standard library only; the output is the same on every run.
"""
import pathlib
import struct
import sys


def colour_table(bits):
    """2^(bits+1) RGB entries: a small ramp, distinct per entry."""
    entries = 2 << bits
    return b"".join(bytes(((i * 85) % 256, (255 - i * 40) % 256, (i * 19) % 256)) for i in range(entries))


def lzw(indices, min_code_size):
    """LZW data that only ever sends single pixels: a clear code before the table would
    grow the code width, so every decoder reads it with the width it starts with."""
    clear = 1 << min_code_size
    end = clear + 1
    width = min_code_size + 1
    per_clear = clear - 2  # pixels after a clear before the decoder would widen its codes
    codes = []
    for at in range(0, len(indices), per_clear):
        codes.append(clear)
        codes.extend(indices[at:at + per_clear])
    codes.append(end)

    out, acc, nbits = bytearray(), 0, 0
    for code in codes:
        acc |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8
    if nbits:
        out.append(acc)
    return bytes(out)


def sub_blocks(payload):
    chunks = [payload[i:i + 255] for i in range(0, len(payload), 255)]
    return b"".join(bytes((len(c),)) + c for c in chunks) + b"\x00"


def header(width, height, table_bits=None, version=b"89a"):
    packed = 0 if table_bits is None else 0x80 | 0x70 | table_bits
    lsd = struct.pack("<HHBBB", width, height, packed, 0, 0)
    return b"GIF" + version + lsd + (b"" if table_bits is None else colour_table(table_bits))


def graphic_control(delay, disposal=0, transparent=None):
    packed = (disposal & 7) << 2 | (1 if transparent is not None else 0)
    return struct.pack("<BBBBHBB", 0x21, 0xF9, 4, packed, delay, transparent or 0, 0)


def image(left, top, width, height, colours, local_bits=None, interlaced=False, pattern=0):
    """An image whose pixels are a diagonal pattern over `colours` palette entries."""
    packed = (0x40 if interlaced else 0) | (0 if local_bits is None else 0x80 | local_bits)
    descriptor = struct.pack("<BHHHHB", 0x2C, left, top, width, height, packed)
    table = b"" if local_bits is None else colour_table(local_bits)
    pixels = [(x + y + pattern) % colours for y in range(height) for x in range(width)]
    min_code_size = max(2, (colours - 1).bit_length())
    return descriptor + table + bytes((min_code_size,)) + sub_blocks(lzw(pixels, min_code_size))


def comment(text):
    return b"\x21\xFE" + sub_blocks(text.encode("ascii"))


def netscape_loop(count=0):
    return b"\x21\xFF\x0BNETSCAPE2.0" + sub_blocks(struct.pack("<BH", 1, count))


def application(identifier, payload):
    return b"\x21\xFF\x0B" + identifier + sub_blocks(payload)


def plain_text(text, left=0, top=0):
    grid = struct.pack("<BBBHHHHBBBB", 0x21, 0x01, 12, left, top, 8 * len(text), 8, 8, 8, 1, 0)
    return grid + sub_blocks(text.encode("ascii"))


TRAILER = b"\x3B"


def seeds():
    yield "empty", b""  # libFuzzer's first input; once it exposed a wrong check in the target
    yield "one-frame.gif", header(8, 8, 1) + image(0, 0, 8, 8, 4) + TRAILER
    yield "one-frame-gif87a.gif", header(6, 4, 0, b"87a") + image(0, 0, 6, 4, 2) + TRAILER
    yield "two-frames-looping.gif", (
        header(8, 8, 1) + netscape_loop()
        + graphic_control(10, 1) + image(0, 0, 8, 8, 4)
        + graphic_control(20, 1) + image(0, 0, 8, 8, 4, pattern=1)
        + TRAILER)
    yield "local-colour-tables.gif", (
        header(10, 6) + netscape_loop(3)
        + graphic_control(5, 2) + image(0, 0, 10, 6, 4, local_bits=1)
        + graphic_control(5, 2) + image(2, 1, 6, 4, 16, local_bits=3, interlaced=True)
        + image(0, 0, 3, 3, 2, local_bits=0)
        + TRAILER)
    yield "comments-and-applications.gif", (
        header(8, 8, 2) + comment("made for the walker's fuzzer")
        + netscape_loop() + application(b"XMP DataXMP", b"<x/>")
        + graphic_control(7, 3, transparent=0) + comment("inside a frame") + graphic_control(99, 1)
        + image(1, 1, 6, 6, 8)
        + comment("x" * 300)
        + graphic_control(12, 0) + application(b"ICCRGBG1012", bytes(range(40))) + image(0, 0, 8, 8, 8)
        + TRAILER)
    yield "no-graphic-control.gif", (
        header(8, 8, 1)
        + image(0, 0, 8, 8, 4) + image(4, 4, 4, 4, 4, pattern=2)
        + graphic_control(30, 2) + image(0, 0, 4, 4, 4)
        + TRAILER)
    yield "plain-text.gif", (
        header(32, 8, 1)
        + graphic_control(40, 1) + plain_text("KEYW")
        + image(0, 0, 32, 8, 4)
        + plain_text("RIGHT", 0, 0)
        + TRAILER)
    yield "disposal-methods.gif", b"".join(
        [header(8, 8, 1)]
        + [graphic_control(3, d, transparent=0 if d % 2 else None) + image(d, d, 4, 4, 4, pattern=d)
           for d in range(8)]
        + [TRAILER])
    yield "first-block-trailer.gif", header(4, 4, 0) + TRAILER
    yield "chain-past-end.gif", header(8, 8, 1) + image(0, 0, 8, 8, 4) + image(0, 0, 8, 8, 4)[:-6]
    yield "unknown-extension.gif", (
        header(8, 8, 1) + image(0, 0, 8, 8, 4)
        + b"\x21\x02" + sub_blocks(b"??") + image(0, 0, 8, 8, 4) + TRAILER)


def main():
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).parent / "corpus" / "gif"
    out.mkdir(parents=True, exist_ok=True)
    for name, data in seeds():
        (out / name).write_bytes(data)
        print(f"{len(data):6d}  {out / name}")


if __name__ == "__main__":
    main()
