# SPDX-License-Identifier: MIT
"""Cursor 130: a 32 x 32 two-colour hand, index finger pointing up, hot spot at its tip.

The hand is a union of rounded finger rectangles, a thumb, a palm and a wrist; every pixel of the hand
that touches the outside, or a line between two fingers, is black, the rest of it white, and
everything else transparent. The hot spot travels in the PNG as the text entries HotspotX and
HotspotY, so the loader needs no second file.
"""

SIZE = 32
HOTSPOT = (6, 0)

BLACK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)

# (left, top, right, bottom) inclusive; the top corners of each finger are rounded off.
FINGERS = [
    (4, 0, 8, 17),     # index, its tip's centre column is the hot spot
    (8, 7, 12, 18),    # middle
    (12, 8, 16, 19),   # ring
    (16, 10, 20, 20),  # little
]
PALM = (4, 16, 20, 27)
WRIST = (6, 27, 18, 31)


def _thumb(x, y):
    """A thumb held out to the left of the index finger, its edge slanting into the palm."""
    if not 12 <= y <= 22:
        return False
    left = max(0, y - 17)
    return left <= x <= 5 and not (y == 12 and x in (0, 3))


def _in_rect(rect, x, y):
    left, top, right, bottom = rect
    return left <= x <= right and top <= y <= bottom


def _in_finger(rect, x, y):
    left, top, right, _ = rect
    if not _in_rect(rect, x, y):
        return False
    return not (y == top and x in (left, right))


def _inside(x, y):
    return (any(_in_finger(f, x, y) for f in FINGERS) or _in_rect(PALM, x, y)
            or _in_rect(WRIST, x, y) or _thumb(x, y))


def _finger_seam(x, y):
    """The lines between neighbouring fingers, down to the knuckles."""
    for left_finger, right_finger in zip(FINGERS, FINGERS[1:]):
        seam = right_finger[0]
        if x == seam and y <= left_finger[3] - 2:
            return True
    # The thumb lies against the index finger.
    return x == 4 and 12 <= y <= 17


def hand_rows():
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            if not _inside(x, y):
                row.append(CLEAR)
                continue
            edge = any(not (0 <= nx < SIZE and 0 <= ny < SIZE) or not _inside(nx, ny)
                       for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)))
            row.append(BLACK if edge or _finger_seam(x, y) else WHITE)
        rows.append(row)
    return rows
