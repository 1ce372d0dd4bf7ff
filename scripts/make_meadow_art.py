#!/usr/bin/env python3
"""Draws the pictures of the Meadow demo level (PNG, RGBA) into Assets/Levels/Meadow.

Plain shapes with soft edges: round, bright and simple. Run again after changing a shape.
Each pixel is the coverage of signed-distance shapes; Pillow writes the files."""
import math
import os

from PIL import Image  # Debian: python3-pil

OUT = os.path.join(os.path.dirname(__file__), "..", "Assets", "Levels", "Meadow")


def save(name, w, h, pixel):
    img = Image.new("RGBA", (w, h))
    img.putdata([tuple(max(0, min(255, int(round(c * 255)))) for c in pixel(x + 0.5, h - y - 0.5))  # y up
                 for y in range(h) for x in range(w)])
    img.save(os.path.join(OUT, name), optimize=True)


def cover(d):
    """Coverage of a shape at signed distance d (negative inside), one pixel of soft edge."""
    return max(0.0, min(1.0, 0.5 - d))


def over(dst, src, a):
    """src (rgb) with coverage a over dst (rgba)."""
    r, g, b, da = dst
    oa = a + da * (1 - a)
    if oa <= 0:
        return (0, 0, 0, 0)
    mix = lambda s, d: (s * a + d * da * (1 - a)) / oa
    return (mix(src[0], r), mix(src[1], g), mix(src[2], b), oa)


def circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def box(x, y, x0, y0, x1, y1, rad=0.0):
    qx = max(x0 + rad - x, 0, x - (x1 - rad))
    qy = max(y0 + rad - y, 0, y - (y1 - rad))
    inside = min(max(x - x1, x0 - x, y - y1, y0 - y), 0)
    return math.hypot(qx, qy) - rad + inside if rad > 0 else max(x0 - x, x - x1, y0 - y, y - y1)


def earth(x, y):
    wave = math.sin(x * 0.2) * math.sin(y * 0.25)
    c = (0.80 - 0.05 * wave, 0.52 - 0.04 * wave, 0.30, 1)
    for px, py, pr in ((12, 14, 5), (40, 22, 4), (26, 46, 6), (54, 52, 3.5), (6, 40, 3)):
        for ox in (-64, 0, 64):
            for oy in (-64, 0, 64):
                d = circle(x, y, px + ox, py + oy, pr)
                if d < 1:
                    c = over(c, (0.93, 0.72, 0.48), cover(d))
    return c


def grass(x, y):
    cx = 8 + 16 * math.floor(x / 16)
    dx = x - cx
    top = 22 + math.sqrt(max(0.0, 64 - dx * dx)) * 0.9
    a = cover(y - top)
    if a <= 0:
        return (0, 0, 0, 0)
    col = (0.36, 0.74, 0.24) if y < 6 else (0.49, 0.87, 0.29)
    if y > top - 3.5:
        col = (0.68, 0.96, 0.42)
    return (*col, a)


def grass_cap(x, y):
    d = min(circle(x, y, 32, 14, 14), box(x, y, 18, 0, 32, 26))
    return (0.49, 0.87, 0.29, cover(d))


def sun(x, y):
    c = (0, 0, 0, 0)
    # Rays: soft round dots in a ring.
    for i in range(10):
        t = i * math.pi / 5
        c = over(c, (1.0, 0.86, 0.30), cover(circle(x, y, 64 + 52 * math.cos(t), 64 + 52 * math.sin(t), 8)))
    c = over(c, (1.0, 0.80, 0.20), cover(circle(x, y, 64, 64, 40)))
    c = over(c, (1.0, 0.90, 0.35), cover(circle(x, y, 60, 68, 32)))
    for ex in (50, 78):
        c = over(c, (0.35, 0.22, 0.10), cover(circle(x, y, ex, 72, 5)))
    # Smile: part of a ring below the eyes.
    ring = abs(math.hypot(x - 64, y - 66) - 20) - 2.5
    if y < 58:
        c = over(c, (0.35, 0.22, 0.10), cover(ring))
    for cx in (42, 86):
        c = over(c, (1.0, 0.62, 0.45), 0.6 * cover(circle(x, y, cx, 58, 7)))
    return c


def cloud(x, y):
    d = min(circle(x, y, 55, 40, 30), circle(x, y, 95, 55, 38), circle(x, y, 138, 42, 28),
            box(x, y, 30, 12, 165, 40, 12))
    shade = 0.93 if y < 24 else 1.0
    return (shade, shade, 1.0, cover(d))


def tree(x, y):
    c = (0, 0, 0, 0)
    c = over(c, (0.55, 0.35, 0.20), cover(box(x, y, 40, 0, 56, 70, 5)))
    for cx, cy, r, col in ((48, 104, 40, (0.22, 0.66, 0.26)), (30, 92, 24, (0.26, 0.72, 0.30)),
                           (66, 92, 24, (0.26, 0.72, 0.30)), (48, 118, 26, (0.34, 0.80, 0.34))):
        c = over(c, col, cover(circle(x, y, cx, cy, r)))
    for cx, cy in ((32, 110), (60, 126), (62, 96), (40, 86)):
        c = over(c, (0.95, 0.30, 0.30), cover(circle(x, y, cx, cy, 5)))
    return c


def flower(x, y):
    c = (0, 0, 0, 0)
    c = over(c, (0.30, 0.68, 0.25), cover(box(x, y, 14.5, 0, 17.5, 30)))
    for i in range(5):
        t = i * 2 * math.pi / 5 + 0.3
        c = over(c, (1.0, 0.55, 0.80), cover(circle(x, y, 16 + 7 * math.cos(t), 34 + 7 * math.sin(t), 6)))
    return over(c, (1.0, 0.85, 0.25), cover(circle(x, y, 16, 34, 5)))


def flag(x, y):
    c = (0, 0, 0, 0)
    c = over(c, (0.95, 0.95, 0.95), cover(box(x, y, 6, 0, 14, 124, 4)))
    c = over(c, (1.0, 0.80, 0.20), cover(circle(x, y, 10, 122, 7)))
    d = box(x, y, 14, 66, 62, 114, 6)
    if d < 1:
        checker = (int((x - 14) // 12) + int((y - 66) // 12)) % 2
        col = (0.15, 0.15, 0.20) if checker else (1, 1, 1)
        c = over(c, col, cover(d))
    return c


def balloon(x, y):
    c = (0, 0, 0, 0)
    c = over(c, (0.45, 0.45, 0.50), cover(abs(x - 24 - 3 * math.sin(y * 0.25)) - 0.9) if y < 36 else 0)
    d = math.hypot((x - 24) / 20, (y - 56) / 23) - 1
    c = over(c, (0.95, 0.25, 0.30), cover(d * 20))
    c = over(c, (1.0, 0.70, 0.70), cover(circle(x, y, 17, 64, 5)))
    return c


def confetti(x, y):
    c = (0, 0, 0, 0)
    cols = [(1, 0.4, 0.4), (1, 0.85, 0.3), (0.4, 0.8, 1), (0.6, 0.9, 0.4), (0.9, 0.5, 1)]
    for i in range(22):
        cx = (i * 37) % 120 + 4
        cy = (i * 53) % 90 + 4
        c = over(c, cols[i % 5], cover(circle(x, y, cx, cy, 4)))
    return c


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    save("earth.png", 64, 64, earth)
    save("grass.png", 64, 32, grass)
    save("grass_cap.png", 32, 32, grass_cap)
    save("sun.png", 128, 128, sun)
    save("cloud.png", 192, 96, cloud)
    save("tree.png", 96, 150, tree)
    save("flower.png", 32, 48, flower)
    save("finish_flag.png", 64, 128, flag)
    save("balloon.png", 48, 84, balloon)
    save("confetti.png", 128, 100, confetti)
