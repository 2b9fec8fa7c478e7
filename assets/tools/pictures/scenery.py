"""Big pictures: the room and the cage by day and night, the animals outside, the menu screen,
the splash and loading screens, explanation cards and the little animations (lottery capsule,
present box, news icons, thanks title)."""

import math

from . import hamsters, items
from .svg import (circle, ellipse, fit_size, group, heart, label, line, linear, path, polygon, radial,
                  rect, shade, star, text, zzz)
from .ui import icon_shape, palette


# ------------------------------------------------------------------------------------------
# The room behind the cage (three pages wide) and the cage itself
# ------------------------------------------------------------------------------------------

def room(w, h, night):
    wall, wall2 = ("#fdeccf", "#f6d9ae") if not night else ("#3b3f6b", "#2c2f55")
    floor = "#d8a770" if not night else "#6b5a4a"
    sky = ("#9fd8ff", "#e4f6ff") if not night else ("#0d1a40", "#24346a")
    defs = linear("sky", sky[0], sky[1]) + linear("wall", wall, wall2)
    body = rect(0, 0, w, h, fill="url(#wall)")
    # Wallpaper stripes.
    for x in range(0, int(w), 80):
        body += rect(x, 0, 40, h * 0.72, fill="#ffffff" if not night else "#4a4f80",
                     opacity=0.25 if not night else 0.35)
    # Windows, from 20 to 420 below the top: outside, a branch where the birds sit (y about
    # 894 from the bottom) and a wall top where the cats outside crouch (y about 808).
    for cx in (w * 0.216, w * 0.81):
        top, wh, ww = 20, 400, 440
        body += rect(cx - ww / 2, top, ww, wh, rx=14, fill="url(#sky)")
        if night:
            body += circle(cx + 110, top + 80, 34, fill="#fff3a0")
            body += "".join(star(cx - 170 + i * 62, top + 50 + (i % 3) * 45, 6, fill="#fff")
                            for i in range(6))
        else:
            body += ellipse(cx - 80, top + 70, 60, 22, fill="#fff", opacity=0.9)
            body += ellipse(cx + 90, top + 120, 50, 18, fill="#fff", opacity=0.8)
        leaf = "#5aa84a" if not night else "#24406a"
        body += "".join(circle(cx - ww / 2 + 20 + i * 44, top + 300 + (i % 2) * 14, 34,
                               fill=leaf) for i in range(11))
        body += rect(cx - ww / 2, top + 340, ww, 60, fill="#c9b79a" if not night else "#4a4a6a")
        body += line(cx - ww / 2, top + 342, cx + ww / 2, top + 342,
                     stroke="#a8967a" if not night else "#3a3a5a", stroke_width=6)
        branch = "#8a5a2b" if not night else "#3a3050"
        body += path("M %g %g Q %g %g %g %g" % (cx - ww / 2, top + 262, cx, top + 238,
                                                cx + ww / 2, top + 258),
                     fill="none", stroke=branch, stroke_width=12, stroke_linecap="round")
        body += rect(cx - ww / 2, top, ww, wh, rx=14, fill="none", stroke="#8a5a2b",
                     stroke_width=16)
        body += line(cx, top, cx, top + wh, stroke="#8a5a2b", stroke_width=8, opacity=0.6)
        body += rect(cx - ww / 2 - 20, top + wh - 6, ww + 40, 24, rx=6, fill="#b07838",
                     stroke="#6a4214", stroke_width=4)
        curtain = "#ff9fbf" if not night else "#8a4a6a"
        for side in (-1, 1):
            x0 = cx + side * (ww / 2 + 10)
            body += path("M %g %g Q %g %g %g %g L %g %g Z" % (
                x0, top - 14, x0 - side * 40, top + 200, x0 - side * 6, top + wh + 30,
                x0 + side * 24, top + wh + 30), fill=curtain, opacity=0.9)
    # A shelf with a clock and a plant in the middle page.
    body += rect(w * 0.5 - 160, h * 0.2, 320, 18, rx=5, fill="#b07838")
    body += circle(w * 0.5 - 80, h * 0.2 - 46, 42, fill="#fff", stroke="#8a5a2b", stroke_width=8)
    body += line(w * 0.5 - 80, h * 0.2 - 46, w * 0.5 - 80, h * 0.2 - 76, stroke="#333",
                 stroke_width=5)
    body += line(w * 0.5 - 80, h * 0.2 - 46, w * 0.5 - 58, h * 0.2 - 40, stroke="#333",
                 stroke_width=5)
    body += rect(w * 0.5 + 50, h * 0.2 - 50, 60, 50, rx=8, fill="#e07a4a")
    body += "".join(ellipse(w * 0.5 + 80 + dx, h * 0.2 - 70 - abs(dx) * 0.3, 16, 30,
                            fill="#4cb045", transform="rotate(%g %g %g)" % (
                                dx, w * 0.5 + 80 + dx, h * 0.2 - 70))
                    for dx in (-24, 0, 24))
    # The floor.
    body += rect(0, h * 0.72, w, h * 0.28, fill=floor)
    for x in range(0, int(w), 160):
        body += line(x, h * 0.72, x - 60, h, stroke=shade(floor, 0.8), stroke_width=4)
    body += rect(0, h * 0.72 - 8, w, 16, fill=shade(floor, 0.7))
    if night:
        body += rect(0, 0, w, h, fill="#0a1030", opacity=0.25)
    return body, defs


def cage(w, h, night):
    """The cage over the room: a frame with bars at the back, transparent between them, and the
    bedding floor where the items stand."""
    metal = "#c9d3de" if not night else "#7d8aa6"
    metal_dark = "#7e8da0" if not night else "#4a5570"
    bed = "#f3dfb0" if not night else "#8c7a5a"
    bed_dark = "#d9bd80" if not night else "#6a5a40"
    pages = max(1, int(round(w / 640.0)))
    body = ""
    # Back bars (the room and the cat show between them).
    for x in range(30, int(w), 34):
        body += line(x, h * 0.22, x, h * 0.64, stroke=metal, stroke_width=5, opacity=0.85)
    body += rect(10, h * 0.2, w - 20, 16, rx=8, fill=metal, stroke=metal_dark, stroke_width=3)
    # The roof arch per page.
    for p in range(pages):
        x0 = p * 640
        body += path("M %g %g Q %g %g %g %g" % (x0 + 20, h * 0.2, x0 + 320, h * 0.02,
                                                x0 + 620, h * 0.2),
                     fill="none", stroke=metal, stroke_width=10)
        for i in range(1, 8):
            t = i / 8.0
            bx = x0 + 20 + 600 * t
            by = h * 0.2 - math.sin(math.pi * t) * h * 0.135
            body += line(bx, by, bx, h * 0.2, stroke=metal, stroke_width=4, opacity=0.8)
    # The base tray and the bedding: items stand from 150 to 720 above the bottom; the big
    # cat behind the cage peeks over the back edge at 660.
    top = h - 660
    body += rect(6, top, w - 12, h - top - 6, rx=30, fill=bed, stroke=bed_dark, stroke_width=6)
    for i in range(int(w / 26)):
        x = 18 + i * 26
        y = top + 30 + (i * 53) % int(h - top - 80)
        body += path("M %g %g q 8 -6 16 0" % (x, y), stroke=bed_dark, stroke_width=3,
                     fill="none", opacity=0.7)
    body += rect(6, h - 120, w - 12, 114, rx=24, fill="#ff9fbf" if not night else "#8a4a6a",
                 stroke=shade("#ff9fbf", 0.7), stroke_width=6)
    body += rect(6, h - 120, w - 12, 26, fill="#ffffff", opacity=0.25)
    # Front bars at the sides only, so the hamsters in the middle stay visible.
    for x in list(range(16, 60, 18)) + list(range(int(w) - 58, int(w) - 10, 18)):
        body += line(x, h * 0.2, x, h - 120, stroke=metal, stroke_width=6)
    for p in range(1, pages):
        body += line(p * 640, h * 0.2, p * 640, top + 10, stroke=metal_dark, stroke_width=8)
    if pages >= 3:
        # The shelf of the third page (a position stands on it at 540, 720).
        body += rect(1280 + 440, h - 730, 200, 18, rx=6, fill="#d4a05f", stroke="#8a5a2b",
                     stroke_width=4)
        body += line(1280 + 470, h - 712, 1280 + 470, top + 40, stroke="#8a5a2b",
                     stroke_width=8)
        body += line(1280 + 610, h - 712, 1280 + 610, top + 40, stroke="#8a5a2b",
                     stroke_width=8)
    return body, ""


def night_light(w, h):
    """Over the whole cage at night: a dim blue veil with the warm glow of a small lamp."""
    defs = radial("glow", "#ffe7a0", "#ffe7a0", 0.55, 0.0)
    body = rect(0, 0, w, h, fill="#0a1040", opacity=0.32)
    for cx in (w * 0.17, w * 0.5, w * 0.83):
        body += ellipse(cx, h * 0.48, 320, 260, fill="url(#glow)")
    body += ellipse(w * 0.5, h * 0.12, 26, 18, fill="#ffe7a0", opacity=0.9)
    return body, defs


# ------------------------------------------------------------------------------------------
# The big cat behind the cage and the animals outside the windows
# ------------------------------------------------------------------------------------------

CATS = {0: ("#f2a04a", "#c06a1a", "stripes"), 1: ("#9aa0aa", "#5a606a", "stripes"),
        2: ("#2e2a2c", "#111", "socks"), 3: ("#f7efe2", "#b08a6a", "calico")}


def cat_part(w, h, c, part, frame=0):
    fur, dark, kind = CATS[c]
    edge = shade(fur, 0.55) if c != 2 else "#000"
    if part == "head":
        out = polygon([(60, 110), (80, 20), (140, 80)], fill=fur, stroke=edge, stroke_width=6)
        out += polygon([(240, 110), (220, 20), (160, 80)], fill=fur, stroke=edge, stroke_width=6)
        out += polygon([(82, 92), (92, 44), (124, 84)], fill="#f4a6b4")
        out += polygon([(218, 92), (208, 44), (176, 84)], fill="#f4a6b4")
        out += ellipse(150, 150, 130, 100, fill=fur, stroke=edge, stroke_width=6)
        if kind == "stripes":
            for dx in (-30, 0, 30):
                out += path("M %g 56 L %g 96" % (150 + dx, 150 + dx * 0.8), stroke=dark,
                            stroke_width=9, stroke_linecap="round")
        elif kind == "calico":
            out += ellipse(96, 110, 46, 36, fill="#e8902a") + ellipse(210, 96, 38, 30,
                                                                      fill="#3a3030")
        out += ellipse(150, 190, 58, 40, fill="#ffffff" if c != 0 else "#fff3e0")
        if frame == 1:    # eyes closed
            out += path("M 90 140 q 18 14 36 0 M 174 140 q 18 14 36 0", stroke="#222",
                        stroke_width=6, fill="none", stroke_linecap="round")
        elif frame == 2:  # looking sideways
            out += ellipse(108, 140, 20, 24, fill="#ffe04a") + ellipse(192, 140, 20, 24,
                                                                       fill="#ffe04a")
            out += ellipse(96, 140, 7, 18, fill="#222") + ellipse(180, 140, 7, 18, fill="#222")
        else:
            out += ellipse(108, 140, 20, 24, fill="#ffe04a") + ellipse(192, 140, 20, 24,
                                                                       fill="#ffe04a")
            out += ellipse(108, 140, 7, 18, fill="#222") + ellipse(192, 140, 7, 18, fill="#222")
        out += polygon([(140, 172), (160, 172), (150, 184)], fill="#f08a9c")
        out += path("M 150 184 q -12 16 -26 6 M 150 184 q 12 16 26 6", stroke="#222",
                    stroke_width=4, fill="none")
        for s in (-1, 1):
            for dy in (-8, 8):
                out += line(150 + s * 50, 180 + dy, 150 + s * 120, 172 + dy * 2, stroke="#333",
                            stroke_width=3)
        return group(out, transform="scale(%g %g)" % (w / 300.0, h / 260.0)), ""
    if part == "body":
        out = ellipse(250, 260, 230, 180, fill=fur, stroke=edge, stroke_width=7)
        out += ellipse(250, 300, 120, 110, fill="#ffffff" if c != 0 else "#fff3e0")
        if kind == "stripes":
            for i in range(5):
                out += path("M %g 100 q 30 60 0 120" % (120 + i * 60), stroke=dark,
                            stroke_width=12, fill="none", stroke_linecap="round")
        elif kind == "calico":
            out += ellipse(140, 200, 80, 60, fill="#e8902a") + ellipse(380, 180, 70, 56,
                                                                       fill="#3a3030")
        return group(out, transform="scale(%g %g)" % (w / 500.0, h / 400.0)), ""
    if part == "hand":
        out = rect(20, 10, 80, 130, rx=40, fill=fur, stroke=edge, stroke_width=6)
        if kind == "socks":
            out += rect(22, 90, 76, 48, rx=30, fill="#fff")
        out += "".join(ellipse(x, 128, 11, 9, fill="#f4a6b4") for x in (38, 60, 82))
        return group(out, transform="scale(%g %g)" % (w / 120.0, h / 160.0)), ""
    # tail
    out = path("M 45 290 Q 10 200 40 120 Q 70 40 50 14", fill="none", stroke=edge,
               stroke_width=40, stroke_linecap="round")
    out += path("M 45 290 Q 10 200 40 120 Q 70 40 50 14", fill="none", stroke=fur,
                stroke_width=30, stroke_linecap="round")
    if kind == "stripes":
        for y in (60, 120, 180, 240):
            out += line(22, y, 62, y - 10, stroke=dark, stroke_width=8)
    return group(out, transform="scale(%g %g)" % (w / 90.0, h / 300.0)), ""


def bird(w, h, frame):
    """Frame 0 sits on the sill; 1 to 3 flap away."""
    wing = {0: 0, 1: -50, 2: 10, 3: 40}[frame]
    out = ellipse(30, 30, 20, 14, fill="#6fb3ff", stroke="#2a6fb0", stroke_width=2.5)
    out += circle(46, 20, 10, fill="#6fb3ff", stroke="#2a6fb0", stroke_width=2.5)
    out += polygon([(55, 19), (64, 22), (55, 25)], fill="#ffb020")
    out += circle(49, 18, 2.4, fill="#111")
    out += ellipse(30, 34, 11, 7, fill="#fff", opacity=0.8)
    out += polygon([(10, 28), (0, 22), (2, 36)], fill="#2a6fb0")
    out += group(ellipse(26, 24, 16, 7, fill="#4f97e8", stroke="#2a6fb0", stroke_width=2),
                 transform="rotate(%g 32 26)" % wing)
    if frame == 0:
        out += line(26, 43, 24, 50, stroke="#ffb020", stroke_width=2.5)
        out += line(34, 43, 36, 50, stroke="#ffb020", stroke_width=2.5)
    return group(out, transform="scale(%g %g)" % (w / 66.0, h / 54.0)), ""


def outside_cat(w, h, frame):
    """The cat outside the window: 0 still, then crouch, pounce and leave."""
    fur, edge = "#8a8a94", "#4a4a54"
    crouch = {0: 0, 1: 6, 2: 10, 3: -12, 4: -20, 5: -4}[frame]
    stretch = {0: 0, 1: 0, 2: 4, 3: 18, 4: 26, 5: 8}[frame]
    out = ellipse(70, 84 - crouch * 0.3, 44 + stretch * 0.6, 26, fill=fur, stroke=edge,
                  stroke_width=3)
    out += path("M 28 80 Q 6 60 16 34", fill="none", stroke=edge, stroke_width=9,
                stroke_linecap="round")
    hx = 104 + stretch
    hy = 56 + crouch
    out += polygon([(hx - 18, hy - 8), (hx - 12, hy - 30), (hx - 2, hy - 14)], fill=fur,
                   stroke=edge, stroke_width=3)
    out += polygon([(hx + 18, hy - 8), (hx + 12, hy - 30), (hx + 2, hy - 14)], fill=fur,
                   stroke=edge, stroke_width=3)
    out += circle(hx, hy, 22, fill=fur, stroke=edge, stroke_width=3)
    eyes = "#ffe04a" if frame < 3 else "#ffe04a"
    out += ellipse(hx - 8, hy - 2, 5, 6, fill=eyes) + ellipse(hx + 8, hy - 2, 5, 6, fill=eyes)
    out += ellipse(hx - 8, hy - 2, 2, 5, fill="#111") + ellipse(hx + 8, hy - 2, 2, 5,
                                                                fill="#111")
    for x in (46, 90):
        out += ellipse(x + stretch * 0.5, 108 - crouch * 0.2, 9, 7, fill=fur, stroke=edge,
                       stroke_width=2.5)
    if frame >= 3:
        out += line(8, 40, 30, 44, stroke="#fff", stroke_width=4, opacity=0.8)
        out += line(4, 60, 26, 60, stroke="#fff", stroke_width=4, opacity=0.8)
    return group(out, transform="scale(%g %g)" % (w / 140.0, h / 120.0)), ""


# ------------------------------------------------------------------------------------------
# Screens
# ------------------------------------------------------------------------------------------

def splash(w, h, caption):
    defs = linear("bg", "#fff3d6", "#ffd3e0")
    body = rect(0, 0, w, h, fill="url(#bg)")
    for i in range(14):
        body += circle((i * 97) % w, (i * 173) % h, 30 + (i % 4) * 12, fill="#fff", opacity=0.35)
    body += group(logo_body(520, 260, caption), transform="translate(%g %g)" % (
        (w - 520) / 2, h * 0.18))
    for i, hid in enumerate((5, 10, 14)):
        body += hamsters.one(hid, "idle", 1, w / 2 + (i - 1) * 170, h * 0.62, 1.3)
    body += ellipse(w / 2, h * 0.62 + 86, 270, 24, fill="#000", opacity=0.08)
    return body, defs


def logo_body(w, h, caption):
    body = rect(10, 30, w - 20, h - 60, rx=60, fill="#ffffff", stroke="#ff8fb0", stroke_width=8)
    body += label(w / 2, h / 2 + 6, caption, w - 120, h - 110, 86, fill="#ff6f9f",
                  stroke="#ffffff", ratio=0.12)
    body += hamsters.one(5, "idle", 1, 60, h - 60, 0.6)
    body += group(heart(w - 56, 60, 18, fill="#ff6f9f"))
    body += star(w - 100, h - 40, 14, fill="#ffd93d")
    return body


def logo(w, h, caption):
    return group(logo_body(520, 260, caption), transform="scale(%g %g)" % (w / 520.0,
                                                                            h / 260.0)), ""


def loading_strip(w, h, frame):
    """The ground of the loading screen with a hamster running over it (frames 1 to 3)."""
    body = rect(0, h * 0.55, w, h * 0.45, fill="#c9e9a8")
    body += rect(0, h * 0.55, w, 10, fill="#9fd27a")
    for x in range(20, int(w), 60):
        body += path("M %g %g l 6 -14 l 6 14" % (x, h * 0.58), fill="#7ac35a")
    body += group(hamsters.side(hamsters.Ham(5), frame, legs="run"),
                  transform="translate(%g %g) scale(0.9)" % (w / 2, h * 0.35))
    body += "".join(circle(w / 2 - 90 - i * 24, h * 0.48 + (i + frame) % 2 * 6, 6 - i,
                           fill="#e8d5a0") for i in range(3))
    return body, ""


def nowloading(w, h, frame):
    body = text(w / 2 - 18, h / 2, "Now Loading", h * 0.56, fill="#ff6f9f", stroke="#fff",
                stroke_width=5)
    body += "".join(circle(w / 2 + h * 2.9 + i * h * 0.3, h / 2 + h * 0.16, h * 0.08,
                           fill="#ff6f9f" if i < frame else "#ffd3e0") for i in range(3))
    return body, ""


def menu_bg(w, h):
    defs = linear("bg", "#bfe8ff", "#fff3d6")
    body = rect(0, 0, w, h, fill="url(#bg)")
    for i in range(6):
        body += ellipse((i * 131) % w, 120 + (i * 97) % 300, 70, 26, fill="#fff", opacity=0.8)
    body += rect(0, h * 0.82, w, h * 0.18, fill="#9fd27a")
    body += path("M 0 %g Q %g %g %g %g L %g %g L 0 %g Z" % (h * 0.84, w * 0.3, h * 0.78, w,
                                                             h * 0.83, w, h, h),
                 fill="#7ac35a")
    for x in range(30, int(w), 90):
        body += circle(x, h * 0.86, 8, fill="#ffd93d") + circle(x, h * 0.86, 3, fill="#ff9f45")
    return body, defs


def signboard(w, h):
    body = rect(6, 20, w - 12, h - 40, rx=26, fill="#d9a05a", stroke="#6a4214", stroke_width=8)
    for y in range(60, int(h) - 30, 56):
        body += line(20, y, w - 20, y, stroke="#b07838", stroke_width=4)
    body += rect(26, 40, w - 52, h - 80, rx=18, fill="none", stroke="#fff3d6", stroke_width=3,
                 stroke_dasharray="12 8")
    for x, y in ((30, 36), (w - 30, 36), (30, h - 36), (w - 30, h - 36)):
        body += circle(x, y, 8, fill="#8a8a8a", stroke="#4a4a4a", stroke_width=2)
    return body, ""


def rope(w, h):
    body = ""
    for x0, x1 in ((w * 0.18, w * 0.42), (w * 0.82, w * 0.58)):
        body += line(x0, h, x1, 0, stroke="#a8753a", stroke_width=10, stroke_linecap="round")
        body += line(x0, h, x1, 0, stroke="#e6c08a", stroke_width=4, stroke_dasharray="8 8")
    body += circle(w / 2, 14, 14, fill="#8a8a8a", stroke="#4a4a4a", stroke_width=3)
    return body, ""


def anime_bg(w, h):
    defs = radial("r", "#fff8e8", "#ffd3e0")
    body = rect(0, 0, w, h, fill="url(#r)")
    for i in range(12):
        a = i * math.pi / 6
        body += polygon([(w / 2, h / 2), (w / 2 + math.cos(a) * w, h / 2 + math.sin(a) * w),
                         (w / 2 + math.cos(a + 0.26) * w, h / 2 + math.sin(a + 0.26) * w)],
                        fill="#fff", opacity=0.35)
    return body, defs


# ------------------------------------------------------------------------------------------
# Cards with a text: the tutorial explanations and the help pages
# ------------------------------------------------------------------------------------------

def card(w, h, caption, hamster_id=5, key="idle", color="cream", title=""):
    top, bottom, edge = palette(color)
    body = rect(4, 4, w - 8, h - 8, rx=30, fill="url(#g)", stroke="#ff8fb0", stroke_width=6)
    body += rect(16, 16, w - 32, h - 32, rx=22, fill="none", stroke="#ffd3e0", stroke_width=3,
                 stroke_dasharray="10 8")
    text_top = 40
    if title:
        body += rect(w * 0.2, 18, w * 0.6, 50, rx=25, fill="#ff8fb0")
        body += label(w / 2, 43, title, w * 0.55, 36, 28, fill="#fff", stroke="#d9608c")
        text_top = 80
    size = min(34, h * 0.09)
    ham_w = min(w * 0.34, h * 0.6)
    body += hamsters.one(hamster_id, key, 1, w - ham_w / 2 - 10, h - ham_w * 0.38 - 30,
                         ham_w / 150.0)
    body += group(label((w - ham_w) / 2 + 10, text_top + (h - text_top - 60) / 2, caption,
                        w - ham_w - 50, h - text_top - 70, size, fill="#6a3a10",
                        stroke="#ffffff", ratio=0.12))
    return body, linear("g", top, bottom)


def help_page(w, h, title, caption, hamster_id, key):
    # The screen hangs the topic's title plate over the page's top edge: the top band stays
    # free for it, and the title is not drawn here.
    body = rect(0, 0, w, h, rx=24, fill="#fffaf0", stroke="#ffb347", stroke_width=6)
    paragraphs = caption.split("\\n\\n")
    # One text size for the whole page: 26, or less where the longest line needs it to stay
    # inside its box (20 of margin on each side).
    size = min(fit_size(t, w - 88, 36, 26) for para in paragraphs for t in para.split("\\n"))
    y = 110
    for i, para in enumerate(paragraphs):
        lines = para.split("\\n")
        block = 40 + len(lines) * 36
        body += rect(24, y, w - 48, block, rx=18, fill="#fff3d6" if i % 2 else "#e8f6ff")
        body += text(44, y + 20 + 18, "", 1)
        for j, t in enumerate(lines):
            body += text(44, y + 38 + j * 36, t, size, fill="#5a3010", anchor="start")
        y += block + 24
        if i == 0:
            body += hamsters.one(hamster_id, key, 1, w - 90, y + 60, 0.8)
            y += 150
    body += hamsters.one(hamster_id, "fureai_happy", 1, w / 2, h - 110, 0.9)
    return body, ""


# ------------------------------------------------------------------------------------------
# Small animations and decorations
# ------------------------------------------------------------------------------------------

def gacha(w, h, frame):
    """The lottery capsule: it drops, bounces, wobbles, and opens with a burst (17 frames)."""
    s = w / 400.0
    f = frame
    y = 200
    angle = 0
    open_by = 0
    if f <= 4:
        y = 40 + (f - 1) * 55
    elif f <= 7:
        y = 200 - [0, 30, 0][f - 5]
    elif f <= 12:
        angle = [-14, 14, -10, 10, 0][f - 8]
    else:
        open_by = (f - 12) * 14
    body = ""
    if f >= 13:
        for i in range(12):
            a = i * math.pi / 6 + f * 0.1
            r1, r2 = 40 + open_by, 90 + open_by * 2
            body += line(200 + math.cos(a) * r1, 210 + math.sin(a) * r1,
                         200 + math.cos(a) * r2, 210 + math.sin(a) * r2, stroke="#ffd93d",
                         stroke_width=8, stroke_linecap="round")
        body += "".join(star(200 + math.cos(i * 1.3) * (100 + open_by * 2),
                             210 + math.sin(i * 1.3) * (100 + open_by * 2), 12,
                             fill=["#ff6f9f", "#4d96ff", "#6bcb77"][i % 3]) for i in range(6))
    capsule = (path("M -70 0 A 70 70 0 0 1 70 0 Z", fill="#ff6f9f", stroke="#b8325f",
                    stroke_width=6, transform="translate(0 %g)" % -open_by)
               + path("M -70 0 A 70 70 0 0 0 70 0 Z", fill="#ffffff", stroke="#8a8a8a",
                      stroke_width=6, transform="translate(0 %g)" % open_by)
               + ellipse(-30, -36 - open_by, 16, 10, fill="#fff", opacity=0.6))
    if f >= 15:
        capsule += group(hamsters.head(hamsters.Ham(1 + f % 15)), transform="scale(0.7)")
    body += ellipse(200, 290, 80, 12, fill="#000", opacity=0.15)
    body += group(capsule, transform="translate(200 %g) rotate(%g)" % (y, angle))
    return group(body, transform="scale(%g %g)" % (s, h / 400.0)), ""


def present_box(w, h, frame):
    lift = {1: 0, 2: -6, 3: -12}[frame]
    s = min(w, h) / 100.0
    body = ellipse(50, 92, 34, 6, fill="#000", opacity=0.15)
    body += group(icon_shape("gift"), transform="translate(0 %g)" % lift)
    if frame == 3:
        body += star(86, 18, 8, fill="#ffd93d") + star(14, 30, 6, fill="#ffd93d")
    return group(body, transform="scale(%g)" % s), ""


NEWS = {"thanks": ("pink", "gift"), "fureai": ("red", "heart"), "food": ("orange", "food"),
        "gacha": ("purple", "gseed"), "cage": ("blue", "cage"), "camera": ("green", "camera"),
        "none": ("grey", "question")}


def news(w, h, kind, frame, caption):
    color, name = NEWS[kind]
    top, bottom, edge = palette(color)
    bounce = 0 if frame == 1 else -5
    body = circle(55, 52 + bounce, 44, fill="url(#g)", stroke="#fff", stroke_width=5)
    body += group(icon_shape(name), transform="translate(25 %g) scale(0.6)" % (18 + bounce))
    body += rect(6, 80, 98, 26, rx=13, fill="#fff", stroke=edge, stroke_width=3)
    body += label(55, 93, caption, 86, 20, 18, fill=edge, stroke="#fff")
    if frame == 2 and kind != "none":
        body += circle(92, 16, 12, fill="#ff2a2a", stroke="#fff", stroke_width=3)
        body += text(92, 17, "!", 18, fill="#fff")
    return group(body, transform="scale(%g %g)" % (w / 110.0, h / 110.0)), linear("g", top,
                                                                                   bottom)


SEASON = {1: ("#ff6b6b", "お正月"), 2: ("#c77dff", "節分"), 3: ("#ffb3cf", "ひなまつり"),
          4: ("#ffc4e0", "お花見"), 5: ("#6bcb77", "こどもの日"), 6: ("#4d96ff", "つゆ"),
          7: ("#ffd93d", "たなばた"), 8: ("#ff9f45", "なつ"), 9: ("#e0a060", "お月見"),
          10: ("#ff8a1f", "ハロウィン"), 11: ("#c9773b", "もみじ"), 12: ("#e8443a", "クリスマス")}


def season_hat(month):
    color, _ = SEASON[month]
    if month == 10:
        return path("M -26 0 L 0 -46 L 26 0 Z", fill="#3a2a4a", stroke="#111", stroke_width=3)
    if month == 12:
        return (path("M -26 0 Q 0 -60 30 -30 L 26 0 Z", fill="#e8443a", stroke="#9a1c14",
                     stroke_width=3) + circle(30, -30, 7, fill="#fff"))
    if month in (6,):
        return path("M -34 0 Q 0 -44 34 0 Z", fill="#4d96ff", stroke="#1f5fa8", stroke_width=3)
    if month in (4, 3):
        return "".join(circle(x, -6, 8, fill="#ffc4e0", stroke="#ff6f9f", stroke_width=2)
                       for x in (-18, 0, 18))
    return star(0, -16, 16, fill=color, stroke=shade(color, 0.6), stroke_width=3)


def ad_cat(w, h, variant, month=None):
    """The cat sitting on the menu board (ten looks, and one per month)."""
    colors = ["#f2a04a", "#9aa0aa", "#2e2a2c", "#f7efe2", "#d9b38a", "#6a5a4a", "#ffd9a8",
              "#c0c0c8", "#e8c9a0", "#4a3a3a"]
    fur = colors[(variant - 1) % 10] if month is None else "#f2a04a"
    edge = shade(fur, 0.5) if fur not in ("#2e2a2c", "#4a3a3a") else "#000"
    body = ellipse(75, 84, 52, 26, fill=fur, stroke=edge, stroke_width=3)
    body += path("M 24 84 Q 2 70 12 44", fill="none", stroke=edge, stroke_width=8,
                 stroke_linecap="round")
    body += polygon([(50, 40), (56, 12), (72, 34)], fill=fur, stroke=edge, stroke_width=3)
    body += polygon([(100, 40), (94, 12), (78, 34)], fill=fur, stroke=edge, stroke_width=3)
    body += circle(75, 48, 28, fill=fur, stroke=edge, stroke_width=3)
    eyes = "closed" if variant % 3 == 0 else "open"
    if eyes == "closed":
        body += path("M 58 46 q 6 5 12 0 M 80 46 q 6 5 12 0", stroke="#222", stroke_width=3,
                     fill="none")
    else:
        body += ellipse(64, 46, 5, 6, fill="#ffe04a") + ellipse(86, 46, 5, 6, fill="#ffe04a")
        body += ellipse(64, 46, 2, 5, fill="#111") + ellipse(86, 46, 2, 5, fill="#111")
    body += polygon([(72, 56), (78, 56), (75, 60)], fill="#f08a9c")
    if variant % 2 == 0 and month is None:
        body += ellipse(64, 76, 14, 8, fill="#fff", opacity=0.8)
    if month is not None:
        body += group(season_hat(month), transform="translate(75 26)")
        body += label(75, 100, SEASON[month][1], 120, 18, 15, fill="#fff",
                      stroke=shade(SEASON[month][0], 0.6))
    return group(body, transform="scale(%g %g)" % (w / 150.0, h / 110.0)), ""


def upper_ham(w, h, hamster_id, month=None):
    """A hamster peeking over the board's corner: head and paws on the edge."""
    body = hamsters.one(hamster_id, "peek", 1, 60, 52, 0.9)
    body += rect(0, 86, 120, 10, rx=4, fill="#b07838")
    if month is not None:
        body += group(season_hat(month), transform="translate(60 14) scale(0.8)")
    return group(body, transform="scale(%g %g)" % (w / 120.0, h / 96.0)), ""


UNDER_HAM_KEYS = {1: ("walk", 3), 2: ("dance", 2), 3: ("run", 14), 4: ("wave", 10),
                  5: ("eat", 5)}


def under_ham(w, h, k, frame):
    key, hid = UNDER_HAM_KEYS[k]
    f = frame if key != "walk" else (1, 2, 1, 2)[frame - 1]
    bob = (0, -4, 0, -4)[frame - 1] if key in ("walk", "run") else 0
    body = ellipse(70, 104, 46, 6, fill="#000", opacity=0.15)
    body += hamsters.one(hid, key, min(f, 3 if key == "dance" else 2), 70, 58 + bob, 0.72)
    if key == "walk" and frame == 4:
        body += note(118, 30, 10)
    return group(body, transform="scale(%g %g)" % (w / 140.0, h / 110.0)), ""


def note(x, y, s):
    from .svg import note as n
    return n(x, y, s)


def rank_bg(w, h, rank):
    colors = {1: ("#e8f6ff", "#a9dcff"), 2: ("#e8ffe8", "#a8ecb0"), 3: ("#fff8d6", "#ffe08a"),
              4: ("#ffe8f2", "#ffb3cf"), 5: ("#f3e6ff", "#c9a0ff")}
    inner, outer = colors[rank]
    defs = radial("r", inner, outer)
    body = rect(0, 0, w, h, rx=20, fill="url(#r)")
    for i in range(12):
        a = i * math.pi / 6
        body += polygon([(w / 2, h / 2), (w / 2 + math.cos(a) * w, h / 2 + math.sin(a) * h),
                         (w / 2 + math.cos(a + 0.22) * w, h / 2 + math.sin(a + 0.22) * h)],
                        fill="#fff", opacity=0.35)
    # The rank's stars are their own pictures in front of this one.
    return group(body), defs


def rank_star(w, h):
    """One rarity star of the lottery's result and list."""
    r = min(w, h) / 2.0 - 2
    return group(star(w / 2.0, h / 2.0 + 1, r, fill="#ffd93d", stroke="#b38a00",
                      stroke_width=max(1.5, r / 8.0))), ""


def light_rays(w, h):
    """The slowly turning light behind a newly met hamster: soft rays from the middle."""
    defs = radial("l", "#fffbe0", "#fff3a0", 0.9, 0.0)
    body = circle(w / 2.0, h / 2.0, min(w, h) / 2.0, fill="url(#l)")
    for i in range(16):
        a = i * math.pi / 8
        body += polygon([(w / 2.0, h / 2.0),
                         (w / 2.0 + math.cos(a) * w / 2.0, h / 2.0 + math.sin(a) * h / 2.0),
                         (w / 2.0 + math.cos(a + 0.14) * w / 2.0,
                          h / 2.0 + math.sin(a + 0.14) * h / 2.0)],
                        fill="#fff6b0", opacity=0.55)
    return group(body), defs


def seed_pack(w, h, n, gold_seeds, sale):
    """A coin pack of the purchase list: a pile of gold seeds growing with the amount."""
    count = min(9, 1 + n)
    body = ""
    for i in range(count):
        x = 55 + (i % 3 - 1) * 22 + (i // 3) * 4
        y = 62 - (i // 3) * 14
        body += group(icon_shape("gseed"), transform="translate(%g %g) scale(0.32) rotate(%g 50 50)"
                      % (x - 16, y - 16, (i * 37) % 60 - 30))
    body += label(55, 96, "%d" % gold_seeds, 100, 20, 20, fill="#fff", stroke="#9a7400")
    if sale:
        body += circle(90, 18, 17, fill="#ff2a2a", stroke="#fff", stroke_width=3)
        body += text(90, 19, "%d%%" % sale, 11, fill="#fff")
    return group(body, transform="scale(%g %g)" % (w / 110.0, h / 110.0)), ""


def title_pieces(caption):
    """The pieces a title arrives in: the parts between '|', else its characters."""
    return caption.split("|") if "|" in caption else list(caption)


def orei_title(w, h, frame, caption):
    """The thanks title popping in: its pieces (letters, or words) arrive one by one, bounce
    and sparkle; the third frame-step shows them all."""
    pieces = title_pieces(caption)
    shown = {1: 0, 2: 1, 4: 1, 5: 2}.get(frame, 3)
    n = len(pieces) if shown >= 3 else min(shown, len(pieces))
    size = min(h * 0.5, fit_size("".join(pieces), (w - 80) * 0.8, h * 0.6, h * 0.5))
    widths = [max(1.0, sum(size if ord(c) > 0x2000 else size * 0.62 for c in p))
              for p in pieces]
    gap = size * 0.24
    x_left = w / 2 - (sum(widths) + gap * (len(pieces) - 1)) / 2
    body = rect(20, 16, w - 40, h - 32, rx=(h - 32) / 2, fill="#ff8fb0", stroke="#fff",
                stroke_width=4, opacity=min(1.0, 0.3 + frame * 0.1))
    for i, ch in enumerate(pieces[:n]):
        scale = 1.0
        if frame in (4, 5) and i == n - 1:
            scale = 1.3
        if frame in (9, 10) and i == 1:
            scale = 1.15
        x = x_left + sum(widths[:i]) + gap * i + widths[i] / 2
        body += group(text(0, 0, ch, size, fill="#fff", stroke="#d9608c", stroke_width=5),
                      transform="translate(%g %g) scale(%g)" % (x, h / 2, scale))
    if frame == 1:
        body += heart(w / 2, h / 2, h * 0.15, fill="#fff")
    if frame >= 12:
        for i in range(min(6, frame - 11)):
            body += star(30 + i * (w - 60) / 5.0, 16 + (i % 2) * (h - 32), 8,
                         fill="#ffd93d", stroke="#fff", stroke_width=1.5)
    if frame == 18:
        body += heart(w - 30, h / 2, 10, fill="#ff5c8a", stroke="#fff", stroke_width=2)
        body += heart(30, h / 2, 10, fill="#ff5c8a", stroke="#fff", stroke_width=2)
    return body, ""


def heart_sprite(w, h, variant):
    colors = {1: ("#ff8fb0", "#d9608c"), 2: ("#ff4f7a", "#b8325f"), 3: ("#ffc4d8", "#ff8fb0")}
    if variant == 4:    # a sparkle
        return star(w / 2, h / 2, min(w, h) / 2 - 2, points=4, inner=0.3, fill="#fff6b0",
                    stroke="#ffd93d", stroke_width=2), ""
    fill, edge = colors[variant]
    s = min(w, h) / 2.4
    body = heart(w / 2, h / 2 + s * 0.1, s, fill=fill, stroke=edge, stroke_width=3)
    body += ellipse(w / 2 - s * 0.5, h / 2 - s * 0.3, s * 0.22, s * 0.14, fill="#fff",
                    opacity=0.7)
    return body, ""


def sns_post(w, h, caption):
    defs = linear("bg", "#fff3d6", "#ffd3e0")
    body = rect(0, 0, w, h, fill="url(#bg)")
    body += rect(30, 30, w - 60, h - 60, rx=30, fill="#fff", stroke="#ff8fb0", stroke_width=8)
    body += hamsters.one(5, "fureai_happy", 1, w * 0.32, h * 0.58, 1.5)
    body += hamsters.one(10, "fureai", 2, w * 0.7, h * 0.6, 1.4)
    body += label(w / 2, h * 0.16, caption, w - 120, 80, 56, fill="#ff6f9f", stroke="#fff")
    return body, defs


def timeham(w, h, frame):
    """The hamster of the waiting panel: asleep, stirring, yawning."""
    h_ = hamsters.Ham(5)
    if frame == 1:
        body = group(hamsters.curled(h_, 1), transform="translate(60 50) scale(0.55)")
        body += zzz(96, 22, 14)
    elif frame == 2:
        body = group(hamsters.curled(h_, 2), transform="translate(60 50) scale(0.55)")
        body += zzz(100, 16, 12)
    elif frame == 3:
        body = hamsters.one(5, "rest", 1, 60, 50, 0.55)
    else:
        body = hamsters.one(5, "rest", 2, 60, 50, 0.55)
    return group(body, transform="scale(%g %g)" % (w / 120.0, h / 90.0)), ""


def tutorial_hamster(w, h, frame):
    """The waiting screen's hamster: walks in (1-3), then looks around (4, 5)."""
    if frame <= 3:
        body = hamsters.one(5, "walk", 1 + frame % 2, 100 - (3 - frame) * 20, 90, 0.9)
    elif frame == 4:
        body = hamsters.one(5, "idle", 1, 100, 88, 0.95)
    else:
        body = hamsters.one(5, "wave", 1, 100, 88, 0.95)
    return group(body, transform="scale(%g %g)" % (w / 200.0, h / 160.0)), ""


def hand(w, h, variant):
    """The tutorial's pointing hand (1 pointing down, 2 stroking, 3 pointing for a slide)."""
    angle = {1: 180, 2: 0, 3: 160}[variant]
    body = group(icon_shape("hand"), transform="rotate(%g 50 50)" % angle)
    if variant == 2:
        body += path("M 10 20 q 10 -10 20 0 M 14 8 q 10 -10 20 0", stroke="#ff8fb0",
                     stroke_width=4, fill="none")
    return group(body, transform="scale(%g %g)" % (w / 100.0, h / 110.0)), ""


def slide_arrow(w, h, caption):
    body = path("M 20 %g L %g %g" % (h / 2, w - 20, h / 2), stroke="#fff", stroke_width=22,
                stroke_linecap="round")
    body += path("M 20 %g L %g %g" % (h / 2, w - 20, h / 2), stroke="#ff6f9f", stroke_width=12,
                 stroke_linecap="round", stroke_dasharray="24 14")
    for x, d in ((20, 1), (w - 20, -1)):
        body += polygon([(x - d * 6, h / 2), (x + d * 40, h / 2 - 34), (x + d * 40, h / 2 + 34)],
                        fill="#ff6f9f", stroke="#fff", stroke_width=5, stroke_linejoin="round")
    body += label(w / 2, h * 0.16, caption, w * 0.5, h * 0.3, 24, fill="#fff",
                  stroke="#ff6f9f")
    return body, ""


def camera_target(w, h):
    return (circle(w / 2, h / 2, min(w, h) / 2 - 4, fill="#fff", opacity=0.35)
            + circle(w / 2, h / 2, min(w, h) / 2 - 4, fill="none", stroke="#ff6f9f",
                     stroke_width=5)
            + group(icon_shape("camera"), transform="translate(%g %g) scale(%g)" % (
                w * 0.22, h * 0.22, min(w, h) * 0.56 / 100.0))), ""


def camera_area(w, h, whole):
    """The photo frame: four corner brackets and, for the page frame, a thin border."""
    body = ""
    s = min(w, h) * (0.12 if whole else 0.3)
    d = ""
    for (x, y, dx, dy) in ((6, 6, 1, 1), (w - 6, 6, -1, 1), (6, h - 6, 1, -1),
                           (w - 6, h - 6, -1, -1)):
        d += "M %g %g L %g %g L %g %g " % (x, y + dy * s, x, y, x + dx * s, y)
    body += path(d, fill="none", stroke="#ffffff", stroke_width=12, stroke_linecap="round")
    body += path(d, fill="none", stroke="#ff6f9f", stroke_width=6, stroke_linecap="round")
    if whole:
        body += rect(4, 4, w - 8, h - 8, fill="none", stroke="#fff", stroke_width=2,
                     stroke_dasharray="12 10", opacity=0.8)
    return body, ""


def shutter(w, h):
    body = circle(w / 2, h / 2, min(w, h) / 2 - 4, fill="#fff", stroke="#ff6f9f", stroke_width=6)
    body += circle(w / 2, h / 2, min(w, h) / 2 - 18, fill="#ff8fb0")
    body += group(icon_shape("camera"), transform="translate(%g %g) scale(%g)" % (
        w * 0.25, h * 0.25, min(w, h) * 0.5 / 100.0))
    return body, ""
