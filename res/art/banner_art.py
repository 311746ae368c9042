# SPDX-License-Identifier: MIT
"""Picture 135, the banner: 468 x 60, advertising Safefold, another Brindlewick tool.

Drawn straight into palette indices: a night-blue to teal gradient, a folder with a padlock
on the left, the lettering in the pixel font, and a yellow "try it" plate on the right. The
GIF has a 256-colour global table (the drawing uses fewer; the rest is black) and one image.
"""

import gif_encode
import pixel_font

WIDTH = 468
HEIGHT = 60

GRADIENT_STEPS = 64
GRADIENT_FROM = (22, 36, 71)
GRADIENT_TO = (24, 112, 120)

NAMED = {
    "white": (255, 255, 255),
    "shadow": (8, 14, 30),
    "sky": (150, 200, 235),
    "highlight": (70, 150, 190),
    "edge": (10, 20, 40),
    "folder": (236, 172, 52),
    "folder_dark": (190, 120, 30),
    "folder_line": (110, 66, 14),
    "steel": (196, 204, 214),
    "steel_dark": (110, 120, 134),
    "keyhole": (30, 34, 44),
    "plate": (255, 214, 64),
    "plate_edge": (160, 110, 10),
    "plate_text": (40, 30, 10),
}


def palette():
    colours = []
    for i in range(GRADIENT_STEPS):
        t = i / (GRADIENT_STEPS - 1)
        colours.append(tuple(round(a + (b - a) * t) for a, b in zip(GRADIENT_FROM, GRADIENT_TO)))
    names = {}
    for name, rgb in NAMED.items():
        names[name] = len(colours)
        colours.append(rgb)
    colours += [(0, 0, 0)] * (256 - len(colours))
    return colours, names


class Canvas:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.pixels = [0] * (width * height)

    def plot(self, x, y, index):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y * self.width + x] = index

    def rect(self, left, top, right, bottom, index):
        """Fills the inclusive rectangle."""
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                self.plot(x, y, index)

    def rounded(self, left, top, right, bottom, index, radius=2):
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                dx = max(left + radius - x, x - (right - radius), 0)
                dy = max(top + radius - y, y - (bottom - radius), 0)
                if dx * dx + dy * dy <= radius * radius:
                    self.plot(x, y, index)

    def text(self, x, y, text, index, scale=1, shadow=None):
        if shadow is not None:
            pixel_font.draw_text(lambda px, py: self.plot(px + 1, py + 1, shadow), x, y, text, scale)
        pixel_font.draw_text(lambda px, py: self.plot(px, py, index), x, y, text, scale)


def draw_background(canvas, names):
    for x in range(canvas.width):
        step = x * GRADIENT_STEPS // canvas.width
        for y in range(canvas.height):
            canvas.plot(x, y, step)
    canvas.rect(0, 0, canvas.width - 1, 0, names["highlight"])
    canvas.rect(0, canvas.height - 1, canvas.width - 1, canvas.height - 1, names["edge"])


def draw_folder_with_lock(canvas, names):
    # Folder: back with its tab, then the front flap a little lower.
    canvas.rounded(10, 10, 26, 16, names["folder_dark"])
    canvas.rounded(10, 14, 54, 50, names["folder_dark"])
    canvas.rounded(10, 19, 54, 50, names["folder"])
    canvas.rect(12, 19, 52, 19, names["folder_line"])
    # Padlock on the front: shackle, then body with a keyhole.
    for y in range(23, 38):
        for x in range(25, 44):
            cx, cy = 34, 33
            r2 = (x - cx) ** 2 + (y - cy) ** 2
            if 36 <= r2 <= 81 and y <= 34:
                canvas.plot(x, y, names["steel_dark"])
    canvas.rounded(22, 33, 46, 50, names["steel_dark"], radius=3)
    canvas.rounded(23, 34, 45, 49, names["steel"], radius=3)
    canvas.rect(33, 38, 35, 41, names["keyhole"])
    canvas.rect(34, 42, 34, 45, names["keyhole"])


def draw_lettering(canvas, names):
    title = "SAFEFOLD"
    canvas.text(66, 7, title, names["white"], scale=3, shadow=names["shadow"])
    by_x = 66 + pixel_font.text_width(title, 3) + 10
    canvas.text(by_x, 21, "BY BRINDLEWICK", names["sky"])
    canvas.text(66, 36, "FOLD YOUR PRIVATE FILES INTO ONE LOCKED BOX.", names["white"],
                shadow=names["shadow"])
    canvas.text(66, 47, "NO ACCOUNTS, NO CLOUD: IT STAYS ON YOUR DISK.", names["sky"])


def draw_plate(canvas, names):
    left, top, right, bottom = 372, 17, 458, 43
    canvas.rounded(left, top, right, bottom, names["plate_edge"], radius=4)
    canvas.rounded(left + 1, top + 1, right - 1, bottom - 1, names["plate"], radius=3)
    label = "TRY IT FREE"
    x = (left + right + 1 - pixel_font.text_width(label)) // 2
    canvas.text(x, (top + bottom + 1 - pixel_font.HEIGHT) // 2, label, names["plate_text"])


def banner_gif():
    colours, names = palette()
    canvas = Canvas(WIDTH, HEIGHT)
    draw_background(canvas, names)
    draw_folder_with_lock(canvas, names)
    draw_lettering(canvas, names)
    draw_plate(canvas, names)
    return (gif_encode.header(WIDTH, HEIGHT, colours)
            + gif_encode.image(0, 0, WIDTH, HEIGHT, canvas.pixels, 8)
            + gif_encode.TRAILER)
