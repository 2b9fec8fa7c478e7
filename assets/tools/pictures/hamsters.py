"""The fifteen hamsters and their poses.

A hamster is drawn around the centre of its body in a box of about 140 x 130 units; a pose picks
the view (front, side, back, curled, flat, on its back, peeking, head only), the eyes, the paws
and the props, and the frame number moves them a little so that two frames animate.
"""

import math

from .svg import (circle, ellipse, group, heart, line, note, path, rect, shade, star, text,
                  zzz)

PINK = "#f4a6b4"
PINK_DARK = "#d9778b"
EYE = "#2a1c1c"

# id: (body, belly, outline, marking, mark colour, eye colour, build)
#   markings: stripe (dorsal line), hood (darker back), spots, brows (white brows), cheek
#   (dark cheek bands), fluffy (long hair), plain
HAMSTERS = {
    1: ("#f2efe9", "#ffffff", "#a9a39a", "stripe", "#c9c2b8", EYE, "plump"),
    2: ("#e3a35a", "#fbe7c6", "#9a6530", "plain", None, EYE, "big"),
    3: ("#8f8a84", "#fbfaf7", "#4e4a46", "stripe", "#3c3936", EYE, "normal"),
    4: ("#3b3335", "#6d6466", "#1d1819", "plain", None, "#120c0c", "slim"),
    5: ("#f3c463", "#fff4d6", "#b9862c", "plain", None, EYE, "round"),
    6: ("#ec9556", "#fff7ef", "#a85a26", "plain", None, "#b3263b", "small"),
    7: ("#c9773b", "#fff0db", "#7e4517", "cheek", "#6b3b1a", EYE, "big"),
    8: ("#bb8753", "#f6e2c3", "#7b5328", "fluffy", "#d8ad7c", EYE, "fluffy"),
    9: ("#ffffff", "#ffffff", "#9db4cf", "plain", None, EYE, "soft"),
    10: ("#f3d6a0", "#fff9ea", "#b58f50", "plain", None, "#a3243a", "big"),
    11: ("#a98a69", "#efe9e2", "#5f4a36", "stripe", "#574331", EYE, "normal"),
    12: ("#9c8c7b", "#f1ebe4", "#5d5146", "stripe", "#463b31", EYE, "chinese"),
    13: ("#e7c29a", "#ffffff", "#a77d52", "brows", "#ffffff", EYE, "tiny"),
    14: ("#d8a268", "#fffaf2", "#93622f", "brows", "#ffffff", EYE, "tiny"),
    15: ("#f8f2e8", "#ffffff", "#8e8276", "spots", "#5b4a40", EYE, "slim"),
}

# build: (body half-width, body half-height, overall scale)
BUILDS = {
    "plump": (64, 54, 1.0), "big": (66, 56, 1.06), "normal": (60, 54, 1.0),
    "slim": (56, 56, 1.0), "round": (66, 58, 1.0), "small": (58, 52, 0.94),
    "fluffy": (64, 56, 1.04), "soft": (62, 54, 1.0), "chinese": (50, 58, 1.0),
    "tiny": (56, 50, 0.88),
}


class Ham:
    def __init__(self, hamster_id):
        (self.body, self.belly, self.line, self.mark, self.mark_color, self.eye,
         build) = HAMSTERS[hamster_id]
        self.rx, self.ry, self.scale = BUILDS[build]
        self.fluffy = self.mark == "fluffy"
        self.long_tail = build == "chinese"

    def stroke(self, width=3):
        return dict(stroke=self.line, stroke_width=width)


def _eyes(h, kind, dx=22, y=-14, r=7.5):
    out = ""
    for sx in (-1, 1):
        x = sx * dx
        if kind == "closed":
            out += path("M %g %g q 8 7 16 0" % (x - 8, y), fill="none", stroke=EYE,
                        stroke_width=3, stroke_linecap="round")
        elif kind == "happy":
            out += path("M %g %g q 8 -9 16 0" % (x - 8, y + 3), fill="none", stroke=EYE,
                        stroke_width=3.2, stroke_linecap="round")
        elif kind == "half":
            out += path("M %g %g a 8 6 0 0 0 16 0 z" % (x - 8, y - 1), fill=h.eye)
            out += line(x - 9, y - 1, x + 9, y - 1, stroke=EYE, stroke_width=2.4,
                        stroke_linecap="round")
        elif kind == "wide":
            out += circle(x, y, r + 1.5, fill=h.eye) + circle(x + 2.5, y - 3, 3.2, fill="#fff")
            out += circle(x - 2.5, y + 2.5, 1.4, fill="#fff")
        else:
            out += circle(x, y, r, fill=h.eye) + circle(x + 2.4, y - 2.6, 2.8, fill="#fff")
    return out


def _mouth(kind, y=4):
    nose = ellipse(0, y - 4, 4.5, 3.2, fill=PINK_DARK)
    if kind == "open":
        return nose + ellipse(0, y + 7, 5, 6, fill="#c0505e") + ellipse(0, y + 9, 3, 2.5,
                                                                        fill="#f08a98")
    if kind == "chew":
        return nose + path("M -7 %g q 3.5 5 7 0 q 3.5 5 7 0" % (y + 2), fill="none",
                           stroke=PINK_DARK, stroke_width=2.4, stroke_linecap="round")
    return nose + path("M -6 %g q 3 4 6 0 q 3 4 6 0" % (y + 1), fill="none", stroke=PINK_DARK,
                       stroke_width=2.2, stroke_linecap="round")


def _ears(h, y=-44, dx=36, r=14, wiggle=0):
    out = ""
    for sx in (-1, 1):
        x = sx * dx
        a = sx * wiggle
        out += group(circle(x, y, r, fill=h.body, **h.stroke())
                     + circle(x, y + 1, r * 0.55, fill=PINK),
                     transform="rotate(%g %g %g)" % (a, x, y + r))
    return out


def _fluff(h, rx, ry, cy=0):
    """Scallops around the body outline for long hair."""
    out = ""
    for i in range(18):
        a = 2 * math.pi * i / 18
        out += circle(math.cos(a) * rx * 0.98, cy + math.sin(a) * ry * 0.98, 11,
                      fill=h.body, **h.stroke(2.5))
    return out


def _markings_front(h, rx, ry):
    out = ""
    if h.mark == "stripe":
        out += ellipse(0, -ry + 14, 7, 16, fill=h.mark_color)
        for sx in (-1, 1):
            out += path("M %g %g q %g %g %g %g" % (sx * (rx - 6), -6, sx * -6, 22, sx * -16, 42),
                        fill="none", stroke=h.mark_color, stroke_width=6, stroke_linecap="round",
                        opacity=0.8)
    elif h.mark == "spots":
        for (x, y, r) in ((-34, -30, 9), (30, -34, 7), (40, 10, 11), (-44, 16, 8), (14, -44, 5)):
            out += circle(x, y, r, fill=h.mark_color)
    elif h.mark == "cheek":
        for sx in (-1, 1):
            out += path("M %g %g q %g %g %g %g" % (sx * 30, -30, sx * 18, 18, sx * 4, 40),
                        fill="none", stroke=h.mark_color, stroke_width=7, stroke_linecap="round",
                        opacity=0.7)
    elif h.mark == "fluffy":
        out += ellipse(0, -ry + 16, 26, 10, fill=h.mark_color, opacity=0.8)
    return out


def _paw(x, y, r=7, angle=0):
    return ellipse(x, y, r, r * 0.78, fill=PINK, stroke=PINK_DARK, stroke_width=1.6,
                   transform="rotate(%g %g %g)" % (angle, x, y))


def _paws(kind, frame):
    if kind == "mouth":
        return _paw(-9, 20, 7) + _paw(9, 20, 7)
    if kind == "hold":
        return _paw(-16, 24) + _paw(16, 24)
    if kind == "up":
        return _paw(-52, -34, 8, -30) + _paw(52, -34, 8, 30)
    if kind == "wave":
        y = -40 if frame % 2 else -30
        return _paw(-16, 28) + _paw(54, y, 8, 40 if frame % 2 else 10)
    if kind == "dance":
        if frame == 1:
            return _paw(-54, -30, 8) + _paw(20, 28)
        if frame == 2:
            return _paw(-20, 28) + _paw(54, -30, 8)
        return _paw(-52, -36, 8) + _paw(52, -36, 8)
    if kind == "stuff":
        return _paw(-34, 8 - frame * 2, 7) + _paw(34, 8 - frame * 2, 7)
    return _paw(-18, 28) + _paw(18, 28)


def _seed(x, y, s=1.0, angle=0):
    return group(ellipse(0, 0, 5 * s, 10 * s, fill="#3b3b3b")
                 + path("M 0 %g L 0 %g" % (-9 * s, 9 * s), stroke="#e8e8e8",
                        stroke_width=1.6 * s) + path("M -2.8 -6 L -2.8 6", stroke="#e8e8e8",
                                                     stroke_width=1.0 * s),
                 transform="translate(%g %g) rotate(%g)" % (x, y, angle))


def front(h, eyes="open", mouth="w", paws="down", frame=1, cheeks=1.0, wiggle=0, blush=0.55,
          props_back="", props_front=""):
    rx, ry = h.rx, h.ry
    out = props_back
    if h.long_tail:
        out += path("M %g %g q 30 6 36 -16" % (rx * 0.6, ry * 0.7), fill="none", stroke=h.line,
                    stroke_width=6, stroke_linecap="round")
    out += ellipse(-26, ry - 4, 15, 8, fill=PINK, stroke=PINK_DARK, stroke_width=1.6)
    out += ellipse(26, ry - 4, 15, 8, fill=PINK, stroke=PINK_DARK, stroke_width=1.6)
    out += _ears(h, y=-ry + 8, dx=rx * 0.58, wiggle=wiggle)
    if h.fluffy:
        out += _fluff(h, rx, ry)
    out += ellipse(0, 0, rx, ry, fill=h.body, **h.stroke())
    if cheeks > 1.0:
        for sx in (-1, 1):
            out += ellipse(sx * (rx * 0.72), 2, 22 * cheeks, 20 * cheeks, fill=h.body,
                           **h.stroke(2.5))
    out += _markings_front(h, rx, ry)
    out += ellipse(0, ry * 0.34, rx * 0.64, ry * 0.6, fill=h.belly)
    if h.mark == "brows":
        out += ellipse(-22, -27, 9, 5, fill="#ffffff") + ellipse(22, -27, 9, 5, fill="#ffffff")
        out += ellipse(0, 8, rx * 0.5, 16, fill="#ffffff")
    out += _eyes(h, eyes)
    out += _mouth(mouth)
    for sx in (-1, 1):
        out += ellipse(sx * 37, 2, 10, 6, fill="#f58a9c", opacity=blush)
    out += _paws(paws, frame)
    return out + props_front


def side(h, frame=1, eyes="open", legs="walk", mouth="w", arms=None):
    """Facing right."""
    rx, ry = h.rx * 1.1, h.ry * 0.8
    out = ""
    step = {1: (-10, 10), 2: (10, -10), 3: (0, 0)}.get(frame, (0, 0))
    if legs == "run":
        step = {1: (-18, 16), 2: (16, -14), 3: (4, -4)}.get(frame, (0, 0))
    for i, dx in enumerate(step):
        out += ellipse(-30 + i * 44 + dx, ry - 2, 12, 7, fill=PINK, stroke=PINK_DARK,
                       stroke_width=1.5)
    if h.long_tail:
        out += path("M %g 10 q -26 4 -34 -14" % (-rx + 6), fill="none", stroke=h.line,
                    stroke_width=6, stroke_linecap="round")
    else:
        out += circle(-rx + 2, 8, 6, fill=PINK)
    if h.fluffy:
        for i in range(14):
            a = 2 * math.pi * i / 14
            out += circle(math.cos(a) * rx * 0.96, math.sin(a) * ry * 0.96, 10, fill=h.body,
                          **h.stroke(2.5))
    out += ellipse(0, 0, rx, ry, fill=h.body, **h.stroke())
    if h.mark == "stripe":
        out += path("M %g %g q %g %g %g %g" % (-rx + 12, -ry * 0.5, rx * 0.8, -ry * 0.7,
                                               rx * 1.3, -ry * 0.3),
                    fill="none", stroke=h.mark_color, stroke_width=6, stroke_linecap="round")
    elif h.mark == "spots":
        out += circle(-20, -18, 9, fill=h.mark_color) + circle(-46, 2, 7, fill=h.mark_color)
        out += circle(6, -26, 6, fill=h.mark_color)
    out += ellipse(-6, ry * 0.45, rx * 0.6, ry * 0.42, fill=h.belly)
    # The head: a round bump at the front of the body.
    hx, hy, hr = rx * 0.58, -ry * 0.28, ry * 0.82
    out += circle(hx - 12, hy - hr + 6, 12, fill=h.body, **h.stroke()) + circle(
        hx - 12, hy - hr + 7, 6, fill=PINK)
    out += circle(hx, hy, hr, fill=h.body, **h.stroke())
    out += ellipse(hx + hr * 0.25, hy + hr * 0.45, hr * 0.62, hr * 0.42, fill=h.belly)
    if h.mark == "stripe":
        out += path("M %g %g q %g %g %g %g" % (-rx + 12, -ry * 0.5, rx * 0.7, -ry * 0.8,
                                               rx * 0.9, -ry * 0.9),
                    fill="none", stroke=h.mark_color, stroke_width=6, stroke_linecap="round")
    if h.mark == "brows":
        out += ellipse(hx + hr * 0.35, hy - hr * 0.42, 8, 4.5, fill="#fff")
    ex, ey = hx + hr * 0.38, hy - hr * 0.12
    if eyes == "closed":
        out += path("M %g %g q 7 6 14 0" % (ex - 7, ey), fill="none", stroke=EYE,
                    stroke_width=3, stroke_linecap="round")
    elif eyes == "happy":
        out += path("M %g %g q 7 -8 14 0" % (ex - 7, ey + 3), fill="none", stroke=EYE,
                    stroke_width=3, stroke_linecap="round")
    else:
        out += circle(ex, ey, 7, fill=h.eye) + circle(ex + 2, ey - 2.5, 2.6, fill="#fff")
    out += ellipse(hx + hr - 2, hy + hr * 0.1, 5, 4, fill=PINK_DARK)
    out += ellipse(hx + hr * 0.3, hy + hr * 0.35, 8, 5, fill="#f58a9c", opacity=0.5)
    if arms == "forward":
        out += _paw(rx - 2, 18, 7, 20) + _paw(rx - 14, 24, 7, 20)
    elif arms == "up":
        out += _paw(rx - 6, -ry - 6, 7, -40)
    else:
        out += _paw(rx - 16, ry * 0.7, 7)
    return out


def back(h, frame=1):
    rx, ry = h.rx, h.ry
    out = _ears(h, y=-ry + 8, dx=rx * 0.58)
    if h.fluffy:
        out += _fluff(h, rx, ry)
    out += ellipse(0, 0, rx, ry, fill=h.body, **h.stroke())
    if h.mark in ("stripe",):
        out += path("M 0 %g L 0 %g" % (-ry + 6, ry - 10), stroke=h.mark_color, stroke_width=8,
                    stroke_linecap="round")
    elif h.mark == "spots":
        out += circle(-20, -10, 10, fill=h.mark_color) + circle(24, 14, 8, fill=h.mark_color)
    out += circle(0, ry - 6, 7, fill=PINK)
    up, down = (-1, 1) if frame % 2 else (1, -1)
    out += _paw(-rx + 6, -20 * up - 12, 8) + _paw(rx - 6, -20 * down - 12, 8)
    out += ellipse(-24, ry - 2, 13, 7, fill=PINK) + ellipse(24, ry - 2, 13, 7, fill=PINK)
    return out


def curled(h, frame=1, eyes="closed"):
    rx, ry = h.rx * 1.08, h.ry * 0.78
    breathe = 1.0 + (0.04 if frame % 2 == 0 else 0)
    out = ""
    if h.fluffy:
        for i in range(14):
            a = 2 * math.pi * i / 14
            out += circle(math.cos(a) * rx, 10 + math.sin(a) * ry * breathe, 10, fill=h.body,
                          **h.stroke(2.5))
    out += ellipse(0, 10, rx, ry * breathe, fill=h.body, **h.stroke())
    if h.mark == "stripe":
        out += path("M %g %g q %g %g %g %g" % (-rx + 10, -4, rx * 0.6, -ry * 0.9, rx * 1.6, -4),
                    fill="none", stroke=h.mark_color, stroke_width=6, stroke_linecap="round")
    elif h.mark == "spots":
        out += circle(-30, -4, 9, fill=h.mark_color) + circle(10, -16, 7, fill=h.mark_color)
    # The face tucked in at the front right.
    fx = rx * 0.42
    out += circle(fx - 8, -ry + 16, 11, fill=h.body, **h.stroke(2.5))
    out += circle(fx - 8, -ry + 17, 5.5, fill=PINK)
    out += ellipse(fx + 8, 18, 30, 24, fill=h.belly)
    if eyes == "closed":
        out += path("M %g 10 q 6 6 12 0" % (fx - 4), fill="none", stroke=EYE, stroke_width=3,
                    stroke_linecap="round")
    else:
        out += circle(fx + 2, 10, 6, fill=h.eye) + circle(fx + 4, 8, 2, fill="#fff")
    out += ellipse(fx + 20, 22, 4.5, 3.4, fill=PINK_DARK)
    out += _paw(fx + 12, 34, 6) + _paw(fx + 26, 32, 6)
    return out


def flat(h, frame=1):
    rx, ry = h.rx * 1.25, h.ry * 0.55
    out = ""
    for x in (-rx + 6, rx - 14):
        out += ellipse(x, ry - 2, 14, 6, fill=PINK, stroke=PINK_DARK, stroke_width=1.5)
    out += ellipse(0, 12, rx, ry, fill=h.body, **h.stroke())
    if h.mark == "stripe":
        out += path("M %g 0 L %g 0" % (-rx + 14, rx - 30), stroke=h.mark_color, stroke_width=6,
                    stroke_linecap="round")
    elif h.mark == "spots":
        out += circle(-30, 8, 8, fill=h.mark_color) + circle(6, 2, 6, fill=h.mark_color)
    hx = rx - 34
    out += _ears(h, y=-16, dx=0, r=11)
    out += ellipse(hx, 10, 30, 24, fill=h.body, **h.stroke())
    out += ellipse(hx + 4, 18, 20, 12, fill=h.belly)
    out += path("M %g 6 q 5 5 10 0 M %g 6 q 5 5 10 0" % (hx - 16, hx + 6), fill="none",
                stroke=EYE, stroke_width=2.6, stroke_linecap="round")
    out += ellipse(hx, 18, 4, 3, fill=PINK_DARK)
    if frame % 2 == 0:
        out += star(hx + 40, -20, 7, fill="#9fd8ff")
    return out


def on_back(h, frame=1):
    rx, ry = h.rx, h.ry * 0.8
    tilt = -12 if frame % 2 else 12
    out = ""
    for sx in (-1, 1):
        out += _paw(sx * 26, -ry - 6, 9, sx * 20) + _paw(sx * 44, -ry + 8, 7)
    out += ellipse(0, 4, rx, ry, fill=h.body, **h.stroke())
    out += ellipse(0, 0, rx * 0.7, ry * 0.66, fill=h.belly)
    out += group(_ears(h, y=ry - 4, dx=26, r=11) + _eyes(h, "happy", dx=14, y=ry - 20, r=5)
                 + ellipse(0, ry - 12, 3.6, 2.6, fill=PINK_DARK), transform="translate(%g 0)" % tilt)
    return group(out, transform="rotate(%g)" % tilt)


def peek(h, frame=1):
    tilt = -8 if frame % 2 else 8
    r = 46
    out = _ears(h, y=-r + 6, dx=30, r=13, wiggle=6 if frame % 2 == 0 else 0)
    out += circle(0, 0, r, fill=h.body, **h.stroke())
    if h.mark == "stripe":
        out += ellipse(0, -r + 10, 6, 12, fill=h.mark_color)
    elif h.mark == "spots":
        out += circle(-24, -20, 7, fill=h.mark_color)
    if h.mark == "brows":
        out += ellipse(-18, -22, 8, 4.5, fill="#fff") + ellipse(18, -22, 8, 4.5, fill="#fff")
    out += ellipse(0, 20, 28, 20, fill=h.belly)
    out += _eyes(h, "wide", dx=18, y=-8, r=7)
    out += _mouth("w", y=10)
    out += ellipse(-30, 8, 8, 5, fill="#f58a9c", opacity=0.55)
    out += ellipse(30, 8, 8, 5, fill="#f58a9c", opacity=0.55)
    out += _paw(-24, r - 4, 9) + _paw(24, r - 4, 9)
    return group(out, transform="rotate(%g 0 %g)" % (tilt, r))


def head(h, eyes="open"):
    r = 50
    out = _ears(h, y=-r + 8, dx=32, r=15)
    if h.fluffy:
        for i in range(14):
            a = 2 * math.pi * i / 14
            out += circle(math.cos(a) * r, math.sin(a) * r, 9, fill=h.body, **h.stroke(2.5))
    out += circle(0, 0, r, fill=h.body, **h.stroke())
    out += _markings_front(h, r * 0.9, r)
    if h.mark == "brows":
        out += ellipse(-19, -24, 9, 5, fill="#fff") + ellipse(19, -24, 9, 5, fill="#fff")
    out += ellipse(0, 22, 32, 22, fill=h.belly)
    out += _eyes(h, eyes, dx=19, y=-8, r=7.5)
    out += _mouth("w", y=10)
    out += ellipse(-32, 8, 9, 5.5, fill="#f58a9c", opacity=0.55)
    out += ellipse(32, 8, 9, 5.5, fill="#f58a9c", opacity=0.55)
    return out


def silhouette(hamster_id):
    h = Ham(hamster_id)
    rx, ry = h.rx, h.ry
    color = "#6b6478"
    out = ""
    for sx in (-1, 1):
        out += circle(sx * rx * 0.58, -ry + 8, 14, fill=color)
    if h.fluffy:
        for i in range(18):
            a = 2 * math.pi * i / 18
            out += circle(math.cos(a) * rx, math.sin(a) * ry, 11, fill=color)
    out += ellipse(0, 0, rx, ry, fill=color)
    out += ellipse(-26, ry - 4, 15, 8, fill=color) + ellipse(26, ry - 4, 15, 8, fill=color)
    out += text(0, 4, "?", 58, fill="#ffffff", stroke=color, stroke_width=2, opacity=0.85)
    return group(out, transform="scale(%g)" % h.scale)


# ------------------------------------------------------------------------------------------
# Props drawn with a pose (the pose's own item when the item hides itself during the action)
# ------------------------------------------------------------------------------------------

def ball_prop(frame):
    a = 0 if frame % 2 else 45
    return group(circle(0, 0, 34, fill="#59b7ff", stroke="#2a6fb0", stroke_width=3)
                 + path("M -34 0 A 34 34 0 0 1 34 0 Z", fill="#ff7aa8", opacity=0.9)
                 + circle(0, 0, 8, fill="#fff"), transform="rotate(%g)" % a)


def stick_prop(frame):
    a = -20 if frame % 2 else -5
    return group(rect(-40, -7, 80, 14, rx=6, fill="#c99a5b", stroke="#7a5127", stroke_width=2.5)
                 + line(-28, -2, -10, -2, stroke="#7a5127", stroke_width=1.6)
                 + line(8, 3, 26, 3, stroke="#7a5127", stroke_width=1.6),
                 transform="rotate(%g)" % a)


def block_prop(frame):
    colors = ["#ff6b6b", "#ffd93d", "#6bcB77", "#4d96ff"]
    c = colors[frame % len(colors)]
    return rect(-16, -16, 32, 32, rx=4, fill=c, stroke=shade(c, 0.6), stroke_width=2.5) + text(
        0, 0, "ABC"[frame % 3], 20, fill="#fff")


# pose key: how one hamster looks in frame f
def pose(h, key, f):
    if key in ("eat", "lunch"):
        seed = _seed(0, 16 if f == 1 else 18, 0.9 if f == 1 else 0.7)
        return front(h, eyes="open", mouth="chew" if f == 2 else "w", paws="mouth", frame=f,
                     props_front=seed)
    if key == "cheek":
        return front(h, eyes="happy" if f == 2 else "open", paws="stuff", frame=f,
                     cheeks=1.15 if f == 1 else 1.35)
    if key == "fav":
        hearts = heart(-52, -56 - f * 4, 9, fill="#ff5c8a") + heart(50, -48 + f * 4, 7,
                                                                       fill="#ff8fb0")
        return front(h, eyes="happy", mouth="chew", paws="mouth", frame=f,
                     props_front=_seed(0, 16, 0.9) + hearts, blush=0.85)
    if key == "dance":
        tilt = {1: -12, 2: 12, 3: 0}[f]
        notes = note(-58, -50 + (f % 2) * 8, 12) + note(56, -58 + ((f + 1) % 2) * 8, 10,
                                                        fill="#d04a8a")
        return group(front(h, eyes="happy", mouth="open", paws="dance", frame=f),
                     transform="rotate(%g 0 50)" % tilt) + notes
    if key == "gnaw":
        crumbs = "".join(circle(x, y, 2.4, fill="#b98a50") for x, y in
                         ((30, 40), (-34, 44), (40, 30))) if f == 2 else ""
        return front(h, eyes="half" if f == 2 else "open", mouth="chew", paws="mouth", frame=f,
                     props_front=group(stick_prop(f), transform="translate(0 16)") + crumbs)
    if key == "ball":
        return (group(side(h, f, arms="forward"), transform="translate(-20 0) scale(0.8)")
                + group(ball_prop(f), transform="translate(52 10)"))
    if key == "peek":
        return group(peek(h, f), transform="translate(0 10)")
    if key in ("climb", "athletic_up"):
        return back(h, f)
    if key == "sand":
        dust = "".join(circle(x, y, 3, fill="#e8d5a0") for x, y in
                       ((-60, 40), (58, 36), (-40, 50), (44, 52), (0, 56))[f - 1::2])
        return on_back(h, f) + dust
    if key in ("sleep", "sleep_in", "nap"):
        return curled(h, f) + zzz(52, -40 - f * 4, 18 if key == "sleep" else 14)
    if key == "rest":
        return front(h, eyes="half" if f == 1 else "closed", mouth="open" if f == 2 else "w",
                     paws="down", frame=f)
    if key == "block":
        return front(h, eyes="open", paws="hold", frame=f,
                     props_front=group(block_prop(f), transform="translate(0 %g)" % (
                         18 if f == 1 else 4)))
    if key in ("seesaw", "seesaw2"):
        extra = text(48, -58, "?", 24, fill="#5a6fb0", stroke="#fff", stroke_width=3) \
            if (f == 2 and key == "seesaw") else ""
        return front(h, eyes="open" if f == 1 else "wide", paws="up" if f == 2 else "down",
                     frame=f) + extra
    if key == "swing":
        return front(h, eyes="happy" if f == 2 else "open", mouth="open" if f == 3 else "w",
                     paws="up", frame=f)
    if key == "cool":
        return flat(h, f)
    if key == "slide":
        wind = "".join(line(-80, y, -56, y, stroke="#8fb3d9", stroke_width=3,
                            stroke_linecap="round") for y in (-20, 0, 20))
        return group(side(h, f, eyes="happy", arms="up" if f == 2 else "forward"),
                     transform="rotate(25)") + wind
    if key in ("run", "run2", "chase2", "walk"):
        sweat = circle(-70, -30, 5, fill="#9fd8ff") if key != "walk" and f == 2 else ""
        return side(h, f, eyes="open", legs="run" if key != "walk" else "walk") + sweat
    if key == "wave":
        return front(h, eyes="happy" if f == 2 else "open", mouth="open", paws="wave", frame=f)
    if key == "athletic":
        return group(side(h, f, arms="up"), transform="rotate(%g)" % (-30 if f == 1 else -10))
    if key in ("hammock", "hammock2"):
        return curled(h, f)
    if key in ("ride", "merry3"):
        return front(h, eyes="happy", mouth="open", paws="up" if f == 2 else "down", frame=f)
    if key in ("talk2",):
        return front(h, eyes="open" if f == 1 else "happy", mouth="open" if f == 2 else "w",
                     paws="hold", frame=f)
    if key == "secret2":
        return front(h, eyes="half", mouth="w", paws="mouth", frame=f)
    if key == "fureai":
        return front(h, eyes="open" if f == 1 else "wide", paws="down", frame=f,
                     wiggle=8 if f == 2 else 0, blush=0.7)
    if key == "fureai_happy":
        hearts = heart(-56, -60, 10, fill="#ff5c8a") + heart(58, -52 - f * 4, 8, fill="#ff8fb0")
        return front(h, eyes="happy", mouth="open", paws="up" if f == 2 else "hold", frame=f,
                     blush=0.9) + hearts
    if key == "idle":
        return front(h, eyes="closed" if f == 2 else "open", paws="down", frame=f)
    return front(h, frame=f)


def one(hamster_id, key, f, x, y, s=1.0, flip=False):
    h = Ham(hamster_id)
    sx = -s * h.scale if flip else s * h.scale
    return group(pose(h, key, f), transform="translate(%g %g) scale(%g %g)" % (
        x, y, sx, s * h.scale))
