# SPDX-License-Identifier: MIT
"""GIF writing for the art script: LZW compression and the block layout of GIF87a/GIF89a.

Standard library only. The encoder is a plain LZW with a variable code width, a clear code
when the code table is full, and sub-blocks of at most 255 bytes.
"""

import struct


def lzw(indices, min_code_size):
    """LZW-compresses colour indices (each below 2^min_code_size) for an image data block."""
    clear = 1 << min_code_size
    end = clear + 1
    width = min_code_size + 1
    table = {}
    next_code = end + 1
    out = bytearray()
    acc = 0
    nbits = 0

    def emit(code):
        nonlocal acc, nbits
        acc |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8

    emit(clear)
    prefix = None
    for index in indices:
        if prefix is None:
            prefix = index
            continue
        key = (prefix, index)
        if key in table:
            prefix = table[key]
            continue
        emit(prefix)
        if next_code < 4096:
            table[key] = next_code
            next_code += 1
            # The decoder widens one code later than the encoder adds the entry.
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            emit(clear)
            table.clear()
            next_code = end + 1
            width = min_code_size + 1
        prefix = index
    if prefix is not None:
        emit(prefix)
    emit(end)
    if nbits:
        out.append(acc & 0xFF)
    return bytes(out)


def sub_blocks(payload):
    chunks = [payload[i:i + 255] for i in range(0, len(payload), 255)]
    return b"".join(bytes((len(c),)) + c for c in chunks) + b"\x00"


def table_bits(entries):
    """N of the packed byte for a colour table of at least `entries` entries."""
    bits = 0
    while (2 << bits) < entries:
        bits += 1
    return bits


def colour_table(colours, bits):
    padded = list(colours) + [(0, 0, 0)] * ((2 << bits) - len(colours))
    return b"".join(bytes(c) for c in padded)


def header(width, height, colours):
    """Header, logical screen descriptor and the global colour table."""
    bits = table_bits(len(colours))
    packed = 0x80 | (bits << 4) | bits
    return (b"GIF89a" + struct.pack("<HHBBB", width, height, packed, 0, 0)
            + colour_table(colours, bits))


def graphic_control(delay, disposal=0, transparent=None):
    packed = (disposal & 7) << 2 | (0 if transparent is None else 1)
    return struct.pack("<BBBBHBB", 0x21, 0xF9, 4, packed, delay,
                       0 if transparent is None else transparent, 0)


def netscape_loop():
    return b"\x21\xFF\x0BNETSCAPE2.0" + sub_blocks(b"\x01\x00\x00")


def comment(text):
    return b"\x21\xFE" + sub_blocks(text)


def image(left, top, width, height, indices, code_bits):
    """An image descriptor with its data; `indices` are rows top to bottom."""
    assert len(indices) == width * height
    min_code_size = max(2, code_bits)
    return (struct.pack("<BHHHHB", 0x2C, left, top, width, height, 0)
            + bytes((min_code_size,)) + sub_blocks(lzw(indices, min_code_size)))


TRAILER = b"\x3B"
