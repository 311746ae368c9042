# SPDX-License-Identifier: MIT
"""test-frames.gif: a small animated GIF for the picture control's tests, not compiled in.

8 x 6 pixels, a four-colour global table, a looping application extension and a comment,
then four frames whose delays and disposals the tests know:

| frame | rectangle (left, top, w x h) | delay | disposal | pixels                              |
|-------|------------------------------|-------|----------|-------------------------------------|
| 0     | 0, 0, 8 x 6                  | 0     | 1        | all red                             |
| 1     | 1, 1, 3 x 2                  | 50    | 2        | all green                           |
| 2     | 4, 2, 3 x 3                  | 10    | 3        | blue, its centre pixel transparent  |
| 3     | 0, 5, 8 x 1                  | none  | 0        | white, no graphic control extension |
"""

import gif_encode

COLOURS = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 255)]
RED, GREEN, BLUE, WHITE = range(4)


def test_frames_gif():
    blue_ring = [BLUE] * 9
    blue_ring[4] = GREEN  # the transparent index: the surface shows through
    return (gif_encode.header(8, 6, COLOURS)
            + gif_encode.netscape_loop()
            + gif_encode.comment(b"Keywright test frames")
            + gif_encode.graphic_control(0, 1)
            + gif_encode.image(0, 0, 8, 6, [RED] * 48, 2)
            + gif_encode.graphic_control(50, 2)
            + gif_encode.image(1, 1, 3, 2, [GREEN] * 6, 2)
            + gif_encode.graphic_control(10, 3, transparent=GREEN)
            + gif_encode.image(4, 2, 3, 3, blue_ring, 2)
            + gif_encode.image(0, 5, 8, 1, [WHITE] * 8, 2)
            + gif_encode.TRAILER)
