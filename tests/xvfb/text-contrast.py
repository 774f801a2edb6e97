#!/usr/bin/python3
"""The window drawn under a dark desktop theme, against the same window drawn
without a theme: whether the themed window is dark, whether its sample kept
the program's colours, and the contrast of every text against its
background. Usage: text-contrast.py PLAIN.png THEMED.png
Prints one line per text ("name: ratio:1"); exit status 1, with the reason
on the last line, when the window is not dark, the sample changed, or a text
stands out from its background by less than 4.5:1.

The contrast ratio is WCAG 2.x's: (L1 + 0.05) / (L2 + 0.05) of the relative
luminances, each the sum 0.2126 R + 0.7152 G + 0.0722 B of the linear sRGB
components (IEC 61966-2-1). A text's colour is the pixel of its box that
stands out most from the box's most frequent colour, its background."""

import subprocess
import sys
from collections import Counter

# Boxes holding one text each, in window pixels at scale 1 (left, top,
# width, height): the layout's places, the sheet at 6, 26 of the window, the
# fields and buttons shrunk inside their frames.
TEXTS = {
    "tab HSV": (20, 5, 40, 15),
    "tab RGB": (91, 5, 40, 15),
    "label H": (10, 39, 12, 19),
    "label S": (10, 63, 11, 19),
    "label V": (10, 87, 11, 19),
    "degree mark": (65, 38, 5, 16),
    "label % of S": (65, 66, 12, 16),
    "label % of V": (65, 90, 12, 16),
    "hue field": (28, 41, 31, 14),
    "saturation field": (28, 65, 31, 14),
    "value field": (28, 89, 31, 14),
    "label RGB": (8, 121, 36, 19),
    "code field": (53, 123, 47, 15),
    "copy button": (20, 149, 76, 15),
    "sample caption": (152, 133, 104, 24),
}
# A pixel of the window's face, between the copy button and the sample.
FACE = (113, 160)
SAMPLE = (150, 130)
MINIMUM = 4.5


def pixels(path):
    size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True, text=True,
                          check=True).stdout.split()
    width, height = int(size[0]), int(size[1])
    raw = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    return width, height, raw


def luminance(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def main():
    plain, themed = pixels(sys.argv[1]), pixels(sys.argv[2])

    def at(image, x, y):
        width, _, raw = image
        i = 3 * (y * width + x)
        return tuple(raw[i:i + 3])

    failures = []
    face = at(themed, *FACE)
    print(f"face: {face} (without a theme {at(plain, *FACE)})")
    if luminance(face) >= 0.18:  # mid grey's luminance: the face is not dark
        failures.append(f"the window's face {face} is not dark")
    if at(themed, *SAMPLE) != at(plain, *SAMPLE):
        failures.append(f"the sample's colour changed: {at(themed, *SAMPLE)}, not {at(plain, *SAMPLE)}")
    for name, (left, top, width, height) in TEXTS.items():
        box = [at(themed, x, y) for y in range(top, top + height) for x in range(left, left + width)]
        background = Counter(box).most_common(1)[0][0]
        text = max(box, key=lambda rgb: contrast(rgb, background))
        ratio = contrast(text, background)
        print(f"{name}: {ratio:.2f}:1 ({text} on {background})")
        if ratio < MINIMUM:
            failures.append(f"{name}: contrast {ratio:.2f}:1, less than {MINIMUM}:1")
    if failures:
        print("; ".join(failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
