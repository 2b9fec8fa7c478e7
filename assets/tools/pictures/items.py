"""Foods, bowls, toys, seed packs and cage extensions.

Toys are drawn in a box of 130 x 120 (small) or 230 x 200 (large) units with their foot at the
bottom centre, as the cage places them; a toy with a back picture draws the part behind the
hamster in the back picture and the part in front of it in the front picture.
"""

import math

from .svg import (circle, ellipse, fit_size, group, line, path, polygon, rect, shade, star,
                  text)

WOOD = "#d4a05f"
WOOD_DARK = "#8a5a2b"


# ------------------------------------------------------------------------------------------
# Food pieces (drawn around (0, 0), about 20 units across at scale 1)
# ------------------------------------------------------------------------------------------

def piece(no, s=1.0, angle=0):
    t = "translate(0 0) scale(%g) rotate(%g)" % (s, angle)
    if no == 21:    # sunflower seed: black and white striped drop
        body = (path("M 0 -12 C 8 -8 8 8 0 12 C -8 8 -8 -8 0 -12 Z", fill="#2f2f33",
                     stroke="#111", stroke_width=1)
                + path("M 0 -11 L 0 11 M -3.5 -8 L -3.5 8 M 3.5 -8 L 3.5 8", stroke="#e9e9e9",
                       stroke_width=1.2))
    elif no == 22:  # pellets: brown cylinders
        body = (rect(-9, -5, 18, 10, rx=4, fill="#a86b35", stroke="#6b3f18", stroke_width=1.4)
                + ellipse(9, 0, 2.5, 5, fill="#c88a4d"))
    elif no == 23:  # carrot stick
        body = (polygon([(-14, -3), (12, -5), (14, 0), (12, 5), (-14, 3)], fill="#ff8a1f",
                        stroke="#c05a00", stroke_width=1.4)
                + line(-6, -2, -6, 2, stroke="#c05a00", stroke_width=1)
                + line(4, -3, 4, 3, stroke="#c05a00", stroke_width=1))
    elif no == 24:  # cabbage leaf
        body = (path("M -12 8 C -16 -8 0 -16 12 -8 C 16 0 8 12 -12 8 Z", fill="#a8e06a",
                     stroke="#5a9a2a", stroke_width=1.6)
                + path("M -10 6 Q 0 -2 10 -6 M -2 2 L -4 -8 M 4 -1 L 6 6", stroke="#6fb83a",
                       stroke_width=1.4, fill="none"))
    elif no == 25:  # apple slice
        body = (path("M -13 4 A 13 13 0 0 0 13 4 Z", fill="#ffeec2", stroke="#d83a3a",
                     stroke_width=3)
                + circle(-3, 7, 1.4, fill="#6b3a1a") + circle(3, 7, 1.4, fill="#6b3a1a"))
    elif no == 26:  # pumpkin seed: pale oval
        body = (ellipse(0, 0, 6.5, 11, fill="#f2ecd0", stroke="#b8ab74", stroke_width=1.4)
                + ellipse(0, 0, 3.5, 8, fill="#a9c97a", opacity=0.7))
    elif no == 27:  # broccoli floret
        body = (rect(-3, 0, 6, 12, rx=2, fill="#9fd86b", stroke="#5a9a2a", stroke_width=1.2)
                + circle(-6, -3, 7, fill="#3f9a3a") + circle(6, -3, 7, fill="#3f9a3a")
                + circle(0, -8, 7.5, fill="#4cb045"))
    elif no == 28:  # mealworm
        body = "".join(ellipse(-10 + i * 5, math.sin(i) * 2, 3.6, 4.4, fill="#e0b56a",
                               stroke="#9a7230", stroke_width=1) for i in range(5))
    elif no == 29:  # strawberry
        body = (path("M 0 12 C -14 2 -12 -10 0 -8 C 12 -10 14 2 0 12 Z", fill="#ff3b4e",
                     stroke="#b3121f", stroke_width=1.4)
                + "".join(ellipse(x, y, 0.9, 1.4, fill="#ffe38a")
                          for x, y in ((-5, -2), (4, -3), (0, 3), (-3, 6), (5, 4)))
                + polygon([(-7, -9), (0, -6), (7, -9), (3, -12), (0, -10), (-3, -12)],
                          fill="#3aa845"))
    else:           # feast plate pieces: a mix
        body = (group(piece(21, 0.6), transform="translate(-6 -2)")
                + group(piece(29, 0.55), transform="translate(6 2)")
                + group(piece(23, 0.5, 30), transform="translate(0 -6)"))
    return group(body, transform=t)


FOOD_COLORS = {21: "#5a5a60", 22: "#a86b35", 23: "#ff8a1f", 24: "#a8e06a", 25: "#d83a3a",
               26: "#e6dfb8", 27: "#3f9a3a", 28: "#e0b56a", 29: "#ff3b4e", 30: "#f5c542"}


def food_icon(no):
    """A big picture of the food on a soft round base (box 110 x 110)."""
    out = ellipse(55, 92, 40, 9, fill="#000", opacity=0.12)
    if no == 25:    # a whole apple
        out += (circle(55, 60, 32, fill="#e8323a", stroke="#9a1016", stroke_width=3)
                + ellipse(44, 48, 8, 12, fill="#fff", opacity=0.35)
                + path("M 55 30 Q 57 20 62 16", stroke="#6b3a1a", stroke_width=4, fill="none")
                + path("M 60 24 Q 74 14 80 26 Q 68 30 60 24 Z", fill="#4cb045"))
    elif no == 24:  # a cabbage head
        out += (circle(55, 58, 34, fill="#b8ea7a", stroke="#5a9a2a", stroke_width=3)
                + path("M 30 50 Q 55 30 80 50 M 36 70 Q 55 52 76 70 M 55 26 L 55 88",
                       stroke="#6fb83a", stroke_width=3, fill="none"))
    elif no == 27:
        out += group(piece(27, 3.6), transform="translate(55 56)")
    elif no == 29:
        out += group(piece(29, 3.4), transform="translate(55 56)")
    elif no == 30:  # the feast plate
        out += (ellipse(55, 66, 46, 22, fill="#ffffff", stroke="#c7b48a", stroke_width=3)
                + ellipse(55, 64, 34, 14, fill="#fdf3dc"))
        for i, (x, y, n, a) in enumerate(((38, 58, 21, 20), (52, 62, 23, -10), (70, 58, 29, 0),
                                          (60, 52, 26, 40), (44, 66, 25, 0), (72, 68, 27, 0))):
            out += group(piece(n, 1.2, a), transform="translate(%g %g)" % (x, y))
    else:
        spots = ((40, 60, -20), (58, 50, 15), (70, 66, 40), (50, 72, -50), (62, 36, 70),
                 (34, 42, 0))
        for x, y, a in spots:
            out += group(piece(no, 1.7, a), transform="translate(%g %g)" % (x, y))
    return out


BOWL_COLORS = {21: "#8ec5ff", 22: "#ffb3c1", 23: "#ffd28a", 24: "#b9e88f", 25: "#ffb0a0",
               26: "#e3d3ff", 27: "#a8e6cf", 28: "#ffe08a", 29: "#ffc4e0", 30: "#ffd700"}


def bowl(no, level, caption=""):
    """A food bowl (box 140 x 90) filled to level 1 (full) .. 5 (empty); the empty one says so
    with the caption."""
    c = BOWL_COLORS.get(no, "#8ec5ff")
    out = ellipse(70, 82, 58, 8, fill="#000", opacity=0.15)
    out += path("M 12 40 Q 16 84 70 84 Q 124 84 128 40 Z", fill=c, stroke=shade(c, 0.6),
                stroke_width=3)
    out += ellipse(70, 40, 58, 14, fill=shade(c, 0.8), stroke=shade(c, 0.6), stroke_width=3)
    out += ellipse(70, 41, 50, 10, fill="#fff7e8")
    counts = {1: 18, 2: 12, 3: 7, 4: 3, 5: 0}[level]
    heap = {1: 24, 2: 14, 3: 6, 4: 0, 5: 0}[level]
    if counts:
        out += path("M %g 42 Q 70 %g %g 42 Z" % (22 + level * 4, 40 - heap * 1.6,
                                                 118 - level * 4),
                    fill=shade(FOOD_COLORS[no], 1.55), opacity=0.9)
    for i in range(counts):
        col = i % 6
        row = i // 6
        x = 36 + col * 13.5 + (row % 2) * 6
        y = 40 - row * 9 - (heap * 0.5 if 1 <= col <= 4 else 0)
        out += group(piece(no, 0.8, (i * 47) % 180 - 90), transform="translate(%g %g)" % (x, y))
    if level == 5:
        out += text(70, 64, caption, fit_size(caption, 110, 20, 15), fill="#ffffff",
                    stroke=shade(c, 0.5), stroke_width=3)
    # The rim in front of the food.
    out += path("M 12 40 Q 70 64 128 40", fill="none", stroke=shade(c, 0.6), stroke_width=3)
    return out


# ------------------------------------------------------------------------------------------
# Toys: draw(no, frame, part) with part "front", "back" or "icon"
# ------------------------------------------------------------------------------------------

def _shadow(cx, cy, rx):
    return ellipse(cx, cy, rx, rx * 0.12, fill="#000", opacity=0.15)


def toy(no, frame=1, part="front"):
    fn = TOYS[no]
    return fn(frame, part)


def _gnaw(f, part):
    out = _shadow(65, 112, 48)
    for i, (x, y, a) in enumerate(((65, 88, -18), (65, 84, 22), (65, 64, -4))):
        out += group(rect(-46, -10, 92, 20, rx=9, fill=WOOD if i != 1 else "#c48f4e",
                          stroke=WOOD_DARK, stroke_width=3)
                     + ellipse(46, 0, 5, 10, fill="#f0cf9a", stroke=WOOD_DARK, stroke_width=2)
                     + line(-30, -3, -8, -3, stroke=WOOD_DARK, stroke_width=2)
                     + line(4, 4, 26, 4, stroke=WOOD_DARK, stroke_width=2),
                     transform="translate(%g %g) rotate(%g)" % (x, y, a))
    return out


def _ball(f, part):
    return _shadow(65, 112, 40) + group(
        circle(0, 0, 40, fill="#59b7ff", stroke="#2a6fb0", stroke_width=3.5)
        + path("M -40 0 A 40 40 0 0 1 40 0 Z", fill="#ff7aa8", opacity=0.9)
        + "".join(circle(math.cos(a) * 26, math.sin(a) * 26, 7, fill="#fff", opacity=0.8)
                  for a in (0.5, 2.6, 4.4))
        + ellipse(-14, -20, 10, 6, fill="#fff", opacity=0.5), transform="translate(65 72)")


def _tunnel(f, part):
    c = "#d9764a"
    if part == "back":
        return (_shadow(65, 112, 56)
                + rect(10, 34, 110, 78, rx=36, fill=c, stroke="#8a3d1c", stroke_width=3.5)
                + ellipse(65, 70, 36, 34, fill="#5a2a14"))
    out = (path("M 10 112 L 10 70 A 55 40 0 0 1 120 70 L 120 112 Z", fill="none")
           + path("M 14 112 L 14 72 A 51 40 0 0 1 116 72 L 116 112 L 100 112 L 100 74 "
                  "A 35 34 0 0 0 30 74 L 30 112 Z", fill=shade(c, 1.15), stroke="#8a3d1c",
                  stroke_width=3.5)
           + path("M 22 60 Q 40 40 60 40", stroke="#fff", stroke_width=4, opacity=0.4,
                  fill="none"))
    if part == "icon":
        out = _tunnel(f, "back") + out
    return out


def _ladder(f, part):
    out = _shadow(65, 112, 50)
    out += line(30, 112, 50, 14, stroke=WOOD_DARK, stroke_width=9, stroke_linecap="round")
    out += line(100, 112, 80, 14, stroke=WOOD_DARK, stroke_width=9, stroke_linecap="round")
    for i in range(5):
        y = 96 - i * 19
        x0 = 30 + (112 - y) * 20 / 98
        out += line(x0, y, 130 - x0, y, stroke=WOOD, stroke_width=7, stroke_linecap="round")
    return out


def _sandbath(f, part):
    glass = "#bfe6ff"
    if part == "back":
        return (_shadow(65, 114, 58)
                + path("M 8 112 L 8 60 A 57 52 0 0 1 122 60 L 122 112 Z", fill=glass,
                       stroke="#5b9ec9", stroke_width=3.5, opacity=0.95)
                + rect(8, 92, 114, 20, rx=6, fill="#f0dca0"))
    out = (path("M 8 112 L 8 60 A 57 52 0 0 1 122 60 L 122 112 L 98 112 L 98 74 "
                "A 33 30 0 0 0 32 74 L 32 112 Z", fill=shade(glass, 1.2), stroke="#5b9ec9",
                stroke_width=3.5)
           + rect(4, 100, 122, 14, rx=6, fill="#e6c77a", stroke="#a8853a", stroke_width=2.5)
           + "".join(circle(x, 106, 2, fill="#fff6d0") for x in (20, 44, 70, 96, 112))
           + path("M 24 50 Q 40 24 70 20", stroke="#fff", stroke_width=5, opacity=0.6,
                  fill="none"))
    if part == "icon":
        out = _sandbath(f, "back") + out
    return out


def _bed(f, part):
    out = _shadow(65, 112, 56)
    out += path("M 10 70 L 20 110 L 110 110 L 120 70 Z", fill="#e9b872", stroke=WOOD_DARK,
                stroke_width=3)
    for x in range(24, 110, 14):
        out += line(x, 74, x + 4, 108, stroke=WOOD_DARK, stroke_width=1.6, opacity=0.6)
    for i in range(9):
        out += circle(18 + i * 12, 66 - (i % 3) * 5, 12, fill="#ffffff", stroke="#d8d8e8",
                      stroke_width=2)
    return out


def _blocks(f, part):
    out = _shadow(65, 112, 54)
    blocks = [(20, 78, "#ff6b6b", "A"), (56, 78, "#ffd93d", "B"), (92, 78, "#6bcb77", "C"),
              (38, 44, "#4d96ff", "D"), (74, 44, "#c77dff", "E")]
    for x, y, c, ch in blocks:
        out += rect(x - 17, y - 17, 34, 34, rx=4, fill=c, stroke=shade(c, 0.6), stroke_width=3)
        out += text(x, y, ch, 20, fill="#fff", stroke=shade(c, 0.6), stroke_width=2)
    out += polygon([(56, 10), (74, 10), (65, 27)], fill="#ff9f45", stroke="#b35f10",
                   stroke_width=3)
    return out


def _seesaw(f, part):
    a = -14 if f == 1 else 14
    out = _shadow(65, 112, 60)
    out += polygon([(50, 112), (80, 112), (65, 78)], fill="#ff9f45", stroke="#b35f10",
                   stroke_width=3)
    out += group(rect(-60, -6, 120, 12, rx=5, fill="#4d96ff", stroke="#1f5fb3", stroke_width=3)
                 + rect(-58, -18, 10, 14, rx=3, fill="#ffd93d", stroke="#b39300",
                        stroke_width=2)
                 + rect(48, -18, 10, 14, rx=3, fill="#ffd93d", stroke="#b39300",
                        stroke_width=2),
                 transform="translate(65 76) rotate(%g)" % a)
    return out


def swing_frame(f, seat=True):
    a = {1: -14, 2: 14, 3: 0}.get(f, 0)
    out = _shadow(65, 116, 58)
    out += line(12, 116, 30, 8, stroke="#d94a4a", stroke_width=7, stroke_linecap="round")
    out += line(118, 116, 100, 8, stroke="#d94a4a", stroke_width=7, stroke_linecap="round")
    out += line(26, 10, 104, 10, stroke="#b33030", stroke_width=8, stroke_linecap="round")
    if seat:
        out += swing_seat(a)
    return out


def swing_seat(angle):
    return group(line(-22, 0, -22, 74, stroke="#8a6a4a", stroke_width=3)
                 + line(22, 0, 22, 74, stroke="#8a6a4a", stroke_width=3)
                 + rect(-28, 72, 56, 9, rx=3, fill=WOOD, stroke=WOOD_DARK, stroke_width=2.5),
                 transform="translate(65 12) rotate(%g)" % angle)


def _swing(f, part):
    return swing_frame(f)


def _stone(f, part):
    return (_shadow(65, 112, 58)
            + path("M 10 104 Q 8 70 40 62 Q 70 54 100 62 Q 124 70 120 104 Z", fill="#a9c7df",
                   stroke="#5a7e9c", stroke_width=3.5)
            + path("M 28 80 Q 50 70 70 76 M 60 90 Q 80 84 100 88", stroke="#e6f3ff",
                   stroke_width=3, fill="none")
            + star(96, 70, 7, fill="#ffffff"))


def _slide(f, part):
    out = _shadow(65, 114, 58)
    out += path("M 30 30 L 30 112 M 50 30 L 50 112", stroke="#4d96ff", stroke_width=6)
    for y in (50, 70, 90):
        out += line(30, y, 50, y, stroke="#4d96ff", stroke_width=5)
    out += rect(22, 22, 36, 10, rx=3, fill="#ffd93d", stroke="#b39300", stroke_width=2.5)
    out += path("M 54 28 Q 80 40 96 90 Q 102 108 124 108 L 124 116 Q 94 118 86 94 "
                "Q 72 48 54 38 Z", fill="#ff6b6b", stroke="#b32e2e", stroke_width=3)
    return out


def _acorn(f, part):
    if part == "back":
        return (_shadow(65, 114, 56)
                + ellipse(65, 76, 50, 40, fill="#c98a4b", stroke="#7a4a1e", stroke_width=3.5)
                + ellipse(65, 86, 22, 24, fill="#4a2a12"))
    out = (path("M 15 76 A 50 40 0 0 0 115 76 A 50 40 0 0 0 15 76 Z M 43 110 L 43 86 "
                "A 22 24 0 0 1 87 86 L 87 110 Z", fill="#d9985a", stroke="#7a4a1e",
                stroke_width=3.5, fill_rule="evenodd")
           + path("M 8 60 Q 65 0 122 60 Q 65 48 8 60 Z", fill="#8a5a2b", stroke="#5a3512",
                  stroke_width=3)
           + path("M 20 52 L 30 42 M 40 42 L 50 32 M 62 36 L 70 28 M 82 40 L 92 32 M 100 50 "
                  "L 110 42", stroke="#5a3512", stroke_width=2.5)
           + rect(61, 4, 8, 18, rx=3, fill="#5a3512"))
    if part == "icon":
        out = _acorn(f, "back") + out
    return out


def _wheel(f, part):
    # Large toy: box 230 x 200.
    if part == "back":
        return (_shadow(115, 194, 90)
                + polygon([(70, 194), (115, 100), (160, 194)], fill="#9aa7b8", stroke="#5a6576",
                          stroke_width=5)
                + circle(115, 100, 84, fill="#dfe9f5", stroke="#5a6576", stroke_width=4))
    a = {1: 0, 2: 20, 3: 40}.get(f, 0)
    spokes = "".join(line(0, 0, math.cos(math.radians(a + i * 60)) * 84,
                          math.sin(math.radians(a + i * 60)) * 84, stroke="#ff6b6b",
                          stroke_width=5) for i in range(6))
    out = group(circle(0, 0, 88, fill="none", stroke="#ff6b6b", stroke_width=9)
                + circle(0, 0, 78, fill="none", stroke="#ffb3b3", stroke_width=3,
                         stroke_dasharray="10 8", transform="rotate(%g)" % a)
                + spokes + circle(0, 0, 12, fill="#ffd93d", stroke="#b39300", stroke_width=3),
                transform="translate(115 100)")
    out += rect(104, 100, 22, 94, rx=6, fill="#9aa7b8", stroke="#5a6576", stroke_width=4)
    if part == "icon":
        out = _wheel(f, "back") + out
    return out


def _loghouse(f, part):
    if part == "back":
        return (_shadow(115, 194, 100)
                + rect(20, 70, 190, 124, fill="#a86b35", stroke="#5a3512", stroke_width=4)
                + rect(80, 110, 70, 84, fill="#3a200e"))
    out = ""
    logs = ""
    for i in range(6):
        y = 76 + i * 20
        logs += rect(18, y, 194, 20, rx=9, fill="#c48646" if i % 2 else "#b87a3c",
                     stroke="#5a3512", stroke_width=3)
    out += path("M 18 76 L 18 196 L 80 196 L 80 110 L 150 110 L 150 196 L 212 196 L 212 76 Z",
                fill="none")
    out += group(logs, clip_path=None)
    out += rect(80, 110, 70, 86, fill="#3a200e" if part == "icon" else "none")
    out += polygon([(6, 84), (115, 14), (224, 84)], fill="#a04a2a", stroke="#5a2010",
                   stroke_width=4)
    out += rect(30, 100, 36, 30, fill="#ffe9a8", stroke="#5a3512", stroke_width=3)
    out += rect(164, 100, 36, 30, fill="#ffe9a8", stroke="#5a3512", stroke_width=3)
    # Cut out the door: redraw the door frame only.
    out += rect(78, 108, 74, 88, fill="none", stroke="#5a3512", stroke_width=5)
    if part == "front":
        out = out.replace('fill="#c48646"', 'fill="#c48646"')
        out = group(out, mask="url(#door)")
    if part == "icon":
        out = _loghouse(f, "back") + out
    return out


def _twofloor(f, part):
    if part == "back":
        return (_shadow(115, 194, 100)
                + rect(30, 40, 170, 154, fill="#fbe3c4", stroke="#8a5a2b", stroke_width=4)
                + rect(130, 58, 50, 46, fill="#6a4a3a") + rect(60, 130, 56, 64, fill="#6a4a3a"))
    out = (path("M 30 40 L 200 40 L 200 194 L 30 194 Z M 130 58 L 180 58 L 180 104 L 130 104 Z "
                "M 60 130 L 116 130 L 116 194 L 60 194 Z", fill="#ffd9a8", stroke="#8a5a2b",
                stroke_width=4, fill_rule="evenodd")
           + line(30, 116, 200, 116, stroke="#8a5a2b", stroke_width=4)
           + polygon([(18, 46), (115, 0), (212, 46)], fill="#4d96ff", stroke="#1f5fb3",
                     stroke_width=4)
           + rect(46, 62, 40, 34, fill="#bfe6ff", stroke="#8a5a2b", stroke_width=3)
           + rect(140, 136, 40, 34, fill="#bfe6ff", stroke="#8a5a2b", stroke_width=3))
    for i in range(5):
        out += line(196 + 6, 190 - i * 18, 222, 190 - i * 18, stroke=WOOD_DARK, stroke_width=4)
    out += line(202, 194, 202, 110, stroke=WOOD_DARK, stroke_width=5)
    out += line(222, 194, 222, 110, stroke=WOOD_DARK, stroke_width=5)
    if part == "icon":
        out = _twofloor(f, "back") + out
    return out


def _curvy(f, part):
    colors = ["#ff6b6b", "#ffd93d", "#6bcb77", "#4d96ff", "#c77dff"]
    pts = [(24, 160), (60, 118), (100, 150), (140, 110), (180, 140), (206, 104)]
    out = ""
    if part in ("back", "icon"):
        out += _shadow(115, 194, 100)
        for i, (x, y) in enumerate(pts):
            out += circle(x, y, 30, fill=shade(colors[i % 5], 0.55))
    if part in ("front", "icon"):
        for i, (x, y) in enumerate(pts):
            c = colors[i % 5]
            inner = circle(x, y, 20, fill=shade(c, 0.45)) if i in (0, len(pts) - 1) else ""
            out += circle(x, y, 30, fill="none", stroke=c, stroke_width=14, opacity=0.95)
            out += inner
        out += path("M 0 0", fill="none")
    return out


def _athletic(f, part):
    out = _shadow(115, 194, 100)
    for x in (40, 190):
        out += rect(x - 7, 20, 14, 174, rx=4, fill=WOOD, stroke=WOOD_DARK, stroke_width=3)
    for y, c in ((40, "#ff6b6b"), (100, "#4d96ff"), (160, "#6bcb77")):
        out += rect(30, y, 170, 14, rx=5, fill=c, stroke=shade(c, 0.6), stroke_width=3)
    out += path("M 60 54 Q 115 80 170 54", stroke="#8a6a4a", stroke_width=4, fill="none")
    for i in range(6):
        out += line(64 + i * 20, 114, 70 + i * 18, 156, stroke="#8a6a4a", stroke_width=3)
    out += polygon([(30, 20), (115, -2), (200, 20)], fill="#ffd93d", stroke="#b39300",
                   stroke_width=3)
    return out


def hammock_cloth(angle, empty=True):
    out = group(path("M -80 0 Q 0 70 80 0 Q 0 40 -80 0 Z", fill="#ff9fbf", stroke="#c0466d",
                     stroke_width=4)
                + path("M -60 14 Q 0 56 60 14", stroke="#fff", stroke_width=3,
                       stroke_dasharray="6 6", fill="none"),
                transform="translate(115 66) rotate(%g)" % angle)
    return out


def hammock_stand():
    return (_shadow(115, 194, 100)
            + line(20, 194, 34, 30, stroke=WOOD_DARK, stroke_width=8, stroke_linecap="round")
            + line(210, 194, 196, 30, stroke=WOOD_DARK, stroke_width=8, stroke_linecap="round")
            + line(34, 30, 196, 30, stroke=WOOD, stroke_width=8, stroke_linecap="round")
            + line(36, 32, 40, 60, stroke="#8a6a4a", stroke_width=3)
            + line(194, 32, 190, 60, stroke="#8a6a4a", stroke_width=3))


def _hammock(f, part):
    return hammock_stand() + hammock_cloth(-5 if f == 1 else 5)


def _pumpkin(f, part):
    if part == "back":
        return (_shadow(115, 194, 96)
                + ellipse(115, 124, 100, 72, fill="#e07a1f", stroke="#8a4200", stroke_width=4)
                + ellipse(115, 130, 60, 44, fill="#5a2a08"))
    out = ""
    for dx, w in ((-62, 42), (62, 42), (-30, 50), (30, 50), (0, 52)):
        out += ellipse(115 + dx, 124, w, 72, fill="#ff9433", stroke="#b35a00", stroke_width=3.5)
    out += rect(106, 40, 18, 22, rx=4, fill="#5a8a2a", stroke="#2f5a10", stroke_width=3)
    out += path("M 124 50 Q 150 30 164 50", stroke="#4cb045", stroke_width=5, fill="none")
    out += polygon([(70, 110), (86, 92), (102, 110)], fill="#ffe9a8", stroke="#8a4200",
                   stroke_width=3)
    out += polygon([(128, 110), (144, 92), (160, 110)], fill="#ffe9a8", stroke="#8a4200",
                   stroke_width=3)
    out += path("M 92 196 L 92 160 A 23 22 0 0 1 138 160 L 138 196 Z",
                fill="#5a2a08" if part == "icon" else "#3a1a04", stroke="#8a4200",
                stroke_width=3, opacity=0.0 if part == "front" else 1)
    if part == "front":
        out = group(out, mask="url(#pumpkindoor)")
    if part == "icon":
        out = _pumpkin(f, "back") + out
    return out


def _merry(f, part):
    a = (f - 1) * 45
    out = _shadow(115, 194, 104)
    out += ellipse(115, 178, 104, 18, fill="#ffd93d", stroke="#b39300", stroke_width=4)
    out += rect(108, 30, 14, 150, fill="#ffffff", stroke="#999", stroke_width=2)
    colors = ["#ff6b6b", "#4d96ff", "#6bcb77", "#c77dff"]
    for i in range(4):
        ang = math.radians(a + i * 90)
        x = 115 + math.cos(ang) * 80
        depth = math.sin(ang)
        y = 120 + depth * 10 + (8 if (i + f) % 2 else 0)
        sc = 0.8 + 0.2 * (depth + 1) / 2
        out += line(x, 44, x, y, stroke="#d9b100", stroke_width=4)
        out += group(ellipse(0, 0, 24, 14, fill=colors[i], stroke=shade(colors[i], 0.6),
                             stroke_width=3)
                     + circle(18, -14, 10, fill=colors[i], stroke=shade(colors[i], 0.6),
                              stroke_width=3)
                     + line(-14, 10, -14, 26, stroke=shade(colors[i], 0.6), stroke_width=4)
                     + line(12, 10, 12, 26, stroke=shade(colors[i], 0.6), stroke_width=4),
                     transform="translate(%g %g) scale(%g)" % (x, y, sc))
    out += path("M 10 50 Q 115 -10 220 50 Z", fill="#ff6b6b", stroke="#b32e2e", stroke_width=4)
    for i in range(6):
        out += path("M %g 50 Q %g 62 %g 50" % (10 + i * 35, 27 + i * 35, 45 + i * 35),
                    fill="#ffffff" if i % 2 else "#ffd93d", stroke="#b32e2e", stroke_width=2)
    out += star(115, 10, 10, fill="#ffd93d", stroke="#b39300", stroke_width=2)
    return out


TOYS = {1: _gnaw, 2: _ball, 3: _tunnel, 4: _ladder, 5: _sandbath, 6: _bed, 7: _blocks,
        8: _seesaw, 9: _swing, 10: _stone, 11: _slide, 12: _acorn, 13: _wheel, 14: _loghouse,
        15: _twofloor, 16: _curvy, 17: _athletic, 18: _hammock, 19: _pumpkin, 20: _merry}
LARGE = {13, 14, 15, 16, 17, 18, 19, 20}


def toy_defs(no):
    """Masks that cut doorways out of the front pictures."""
    if no == 14:
        return ('<mask id="door"><rect x="0" y="0" width="230" height="200" fill="#fff"/>'
                '<rect x="82" y="112" width="66" height="84" fill="#000"/></mask>')
    if no == 19:
        return ('<mask id="pumpkindoor"><rect x="0" y="0" width="230" height="200" fill="#fff"/>'
                '<path d="M 94 196 L 94 160 A 21 20 0 0 1 136 160 L 136 196 Z" fill="#000"/>'
                '</mask>')
    return ""


def toy_box(no):
    return (230, 200) if no in LARGE else (130, 120)


# ------------------------------------------------------------------------------------------
# Shop goods that are not placed: seed packs and cage extensions (box 110 x 110)
# ------------------------------------------------------------------------------------------

def seed_bag(gold, amount_text):
    c = "#ffcf3a" if gold else "#9be07a"
    edge = "#b38a00" if gold else "#4e9a2f"
    out = ellipse(55, 98, 38, 7, fill="#000", opacity=0.12)
    out += path("M 22 40 Q 14 96 55 98 Q 96 96 88 40 Z", fill=c, stroke=edge, stroke_width=3.5)
    out += path("M 30 40 Q 55 22 80 40 L 74 26 Q 55 14 36 26 Z", fill=shade(c, 0.85),
                stroke=edge, stroke_width=3)
    out += line(28, 40, 82, 40, stroke="#d94a4a", stroke_width=5)
    if gold:
        out += star(55, 66, 16, fill="#fff6b0", stroke=edge, stroke_width=2.5)
    else:
        out += group(piece(21, 1.4), transform="translate(55 66)")
    out += text(55, 88, amount_text, 18, fill="#fff", stroke=edge, stroke_width=4)
    return out


def cage_extension(step):
    out = ellipse(55, 100, 42, 7, fill="#000", opacity=0.12)
    out += rect(14, 34, 70, 60, rx=8, fill="#fff7e8", stroke="#8a6a4a", stroke_width=3.5)
    for x in range(24, 84, 10):
        out += line(x, 34, x, 94, stroke="#8a6a4a", stroke_width=2)
    out += path("M 14 34 Q 49 10 84 34", fill="#ffb347", stroke="#8a6a4a", stroke_width=3.5)
    out += circle(82, 80, 20, fill="#ff6b6b" if step == 1 else "#ffcf3a", stroke="#fff",
                  stroke_width=3)
    out += text(82, 80, "+%d" % step, 20, fill="#fff")
    return out
