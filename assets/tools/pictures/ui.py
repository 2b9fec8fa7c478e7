"""Window pieces, buttons, tabs, plates, badges, meters and the small icons of the screens.

Every function takes the picture's own box (w, h) so the manifest decides the size; labels are
fitted into the space the shape leaves.
"""

import math

from . import hamsters
from .svg import (circle, ellipse, group, heart, label, line, linear, path, polygon, radial,
                  rect, shade, star, text)

# name: (top, bottom, edge)
COLORS = {
    "green": ("#9be07a", "#4fae34", "#2f7a1c"),
    "orange": ("#ffc46b", "#ff8a1f", "#b35500"),
    "pink": ("#ffb3cf", "#ff6f9f", "#b8325f"),
    "blue": ("#9fd4ff", "#3f97e8", "#1f5fa8"),
    "red": ("#ff9a8a", "#e8443a", "#9a1c14"),
    "yellow": ("#fff08a", "#ffc81f", "#a87d00"),
    "grey": ("#e0e0e0", "#a8a8a8", "#6a6a6a"),
    "brown": ("#e6b57a", "#b07838", "#6a4214"),
    "purple": ("#d9b3ff", "#9a5ee8", "#5a2aa0"),
    "white": ("#ffffff", "#f1e9dc", "#a08a6a"),
    "cream": ("#fffaf0", "#fbe9c8", "#c8a070"),
    "gold": ("#fff3a0", "#f5c000", "#9a7400"),
    "sky": ("#d8f1ff", "#a9dcff", "#4f8fc0"),
    "mint": ("#d8fff0", "#a8ecd0", "#3e9a78"),
}


def palette(name):
    return COLORS.get(name, COLORS["green"])


def grad(gid, name):
    top, bottom, _ = palette(name)
    return linear(gid, top, bottom)


def button(w, h, color, caption, disabled=False, radius=None):
    if disabled:
        color = "grey"
    top, bottom, edge = palette(color)
    r = radius if radius is not None else min(h / 2.0, 26)
    body = rect(3, 6, w - 6, h - 9, rx=r, fill=shade(edge, 0.9))
    body += rect(3, 3, w - 6, h - 10, rx=r, fill="url(#g)", stroke=edge, stroke_width=3)
    body += rect(10, 7, w - 20, (h - 10) * 0.38, rx=r * 0.7, fill="#fff", opacity=0.35)
    body += label(w / 2, h / 2 - 2, caption, w - 24, h - 18, h * 0.5, fill="#fff",
                  stroke=edge)
    if disabled:
        body += rect(3, 3, w - 6, h - 10, rx=r, fill="#000", opacity=0.12)
    return body, grad("g", color)


def tab(w, h, color, caption, state="on"):
    top, bottom, edge = palette(color if state != "off" else "grey")
    r = min(22, h / 2)
    d = "M 3 %g L 3 %g Q 3 3 %g 3 L %g 3 Q %g 3 %g %g L %g %g Z" % (
        h, r + 3, r + 3, w - r - 3, w - 3, w - 3, r + 3, w - 3, h)
    body = path(d, fill="url(#g)", stroke=edge, stroke_width=3)
    body += rect(12, 8, w - 24, h * 0.28, rx=8, fill="#fff", opacity=0.3)
    body += label(w / 2, h / 2 + 2, caption, w - 20, h - 16, h * 0.48, fill="#fff", stroke=edge)
    return body, linear("g", top, bottom)


def plate(w, h, color, caption, style="round"):
    top, bottom, edge = palette(color)
    if style == "ribbon":
        tail = h * 0.35
        body = polygon([(0, h * 0.3), (tail + 6, h * 0.3), (tail + 6, h * 0.95), (tail * 0.6,
                        h * 0.95), (0, h * 0.3)], fill=shade(bottom, 0.8), stroke=edge,
                       stroke_width=2.5)
        body += polygon([(w, h * 0.3), (w - tail - 6, h * 0.3), (w - tail - 6, h * 0.95),
                         (w - tail * 0.6, h * 0.95)], fill=shade(bottom, 0.8), stroke=edge,
                        stroke_width=2.5)
        body += rect(tail * 0.6, 4, w - tail * 1.2, h * 0.78, rx=h * 0.2, fill="url(#g)",
                     stroke=edge, stroke_width=3)
        body += label(w / 2, h * 0.43, caption, w - tail * 2, h * 0.6, h * 0.46, fill="#fff",
                      stroke=edge)
        return body, linear("g", top, bottom)
    r = min(h / 2.0, 18) if style == "round" else 6
    body = rect(3, 3, w - 6, h - 6, rx=r, fill="url(#g)", stroke=edge, stroke_width=3)
    body += rect(10, 7, w - 20, (h - 6) * 0.3, rx=r * 0.6, fill="#fff", opacity=0.3)
    text_color = "#fff" if color not in ("white", "cream", "sky", "mint") else "#6a3a10"
    outline = edge if text_color == "#fff" else "#ffffff"
    body += label(w / 2, h / 2, caption, w - 24, h - 14, h * 0.5, fill=text_color,
                  stroke=outline)
    return body, linear("g", top, bottom)


def panel(w, h, color, caption="", pattern=None, radius=22, border=5):
    top, bottom, edge = palette(color)
    body = rect(border / 2, border / 2, w - border, h - border, rx=radius, fill="url(#g)",
                stroke=edge, stroke_width=border)
    body += rect(border + 6, border + 6, w - 2 * border - 12, h - 2 * border - 12,
                 rx=max(4, radius - 8), fill="none", stroke="#fff", stroke_width=2,
                 stroke_dasharray="8 6", opacity=0.7)
    if pattern == "gold":
        body += star(w - 26, 26, 12, fill="#fff6b0", stroke=edge, stroke_width=2)
        body += star(26, h - 26, 9, fill="#fff6b0", stroke=edge, stroke_width=2)
    if caption:
        dark = color in ("white", "cream", "sky", "mint", "yellow", "gold")
        body += label(w / 2, h / 2, caption, w - 40, h - 30, min(40, h * 0.3),
                      fill="#6a3a10" if dark else "#fff", stroke="#fff" if dark else edge)
    return body, linear("g", top, bottom)


def window_piece(w, h, piece):
    """The popup window: a top with a roof, a body stretched as nine slices, a bottom."""
    cream, edge, wood = "#fff8ea", "#9a6a3a", "#e8b070"
    if piece == "top":
        body = path("M 4 %g L 4 40 Q 4 14 30 12 L %g 12 Q %g 14 %g 40 L %g %g Z" % (
            h, w - 30, w - 4, w - 4, w - 4, h), fill=wood, stroke=edge, stroke_width=4)
        body += rect(16, 26, w - 32, h - 26, rx=10, fill=cream)
        for x in range(30, int(w) - 20, 40):
            body += circle(x, 19, 3, fill="#fff", opacity=0.7)
        return body, ""
    if piece == "bottom":
        body = path("M 4 0 L 4 %g Q 4 %g 30 %g L %g %g Q %g %g %g %g L %g 0 Z" % (
            h - 20, h - 4, h - 4, w - 30, h - 4, w - 4, h - 4, w - 4, h - 20, w - 4),
            fill=wood, stroke=edge, stroke_width=4)
        body += rect(16, 0, w - 32, h - 16, rx=10, fill=cream)
        return body, ""
    body = rect(0, 0, w, h, fill=wood)
    body += line(2, 0, 2, h, stroke=edge, stroke_width=4)
    body += line(w - 2, 0, w - 2, h, stroke=edge, stroke_width=4)
    body += rect(16, 0, w - 32, h, fill=cream)
    return body, ""


def frame(w, h, color, thick=6, corners=False, dashed=False):
    top, bottom, edge = palette(color)
    if corners:
        s = min(w, h) * 0.28
        d = ""
        for (x, y, dx, dy) in ((4, 4, 1, 1), (w - 4, 4, -1, 1), (4, h - 4, 1, -1),
                               (w - 4, h - 4, -1, -1)):
            d += "M %g %g L %g %g L %g %g " % (x, y + dy * s, x, y, x + dx * s, y)
        return path(d, fill="none", stroke=bottom, stroke_width=thick, stroke_linecap="round",
                    stroke_linejoin="round") + path(d, fill="none", stroke="#fff",
                                                    stroke_width=thick * 0.35), ""
    extra = {"stroke_dasharray": "14 8"} if dashed else {}
    return rect(thick / 2 + 1, thick / 2 + 1, w - thick - 2, h - thick - 2, rx=14, fill="none",
                stroke=bottom, stroke_width=thick, **extra) + rect(
        thick + 2, thick + 2, w - 2 * thick - 4, h - 2 * thick - 4, rx=10, fill="none",
        stroke="#fff", stroke_width=2, opacity=0.8), ""


def tile(w, h, pattern, color):
    top, bottom, edge = palette(color)
    body = rect(0, 0, w, h, fill=top)
    if pattern == "dots":
        for (x, y) in ((0.25, 0.25), (0.75, 0.75)):
            body += circle(w * x, h * y, w * 0.09, fill=bottom, opacity=0.5)
    elif pattern == "paws":
        for (x, y, a) in ((0.28, 0.3, -20), (0.74, 0.74, 20)):
            cx, cy = w * x, h * y
            paw = ellipse(0, 4, 9, 8, fill=bottom) + "".join(
                circle(dx, -8, 3.6, fill=bottom) for dx in (-8, -2.7, 2.7, 8))
            body += group(paw, transform="translate(%g %g) rotate(%g) scale(%g)" % (
                cx, cy, a, w / 128.0), opacity=0.5)
    elif pattern == "stripes":
        for i in range(-4, 8):
            body += line(i * w / 4, h, i * w / 4 + h, 0, stroke=bottom, stroke_width=w / 10,
                         opacity=0.35)
    elif pattern == "checks":
        body += rect(0, 0, w / 2, h / 2, fill=bottom, opacity=0.35)
        body += rect(w / 2, h / 2, w / 2, h / 2, fill=bottom, opacity=0.35)
    elif pattern == "stars":
        body += star(w * 0.3, h * 0.3, w * 0.1, fill=bottom, opacity=0.45)
        body += star(w * 0.76, h * 0.72, w * 0.07, fill=bottom, opacity=0.45)
    elif pattern == "seeds":
        from .items import piece
        body += group(piece(21, w / 60.0, 30), transform="translate(%g %g)" % (w * 0.28, h * 0.3),
                      opacity=0.4)
        body += group(piece(21, w / 70.0, -40), transform="translate(%g %g)" % (w * 0.74, h * 0.72),
                      opacity=0.4)
    return body, ""


# ------------------------------------------------------------------------------------------
# Icons (drawn in a 100 x 100 box, then the document scales them to the picture)
# ------------------------------------------------------------------------------------------

def icon_shape(name):
    if name == "seed":
        return group(path("M 50 8 C 74 22 74 78 50 92 C 26 78 26 22 50 8 Z", fill="#3a3a40",
                          stroke="#111", stroke_width=3)
                     + path("M 50 12 L 50 88 M 40 22 L 40 78 M 60 22 L 60 78", stroke="#f0f0f0",
                            stroke_width=4))
    if name == "gseed":
        return group(path("M 50 8 C 74 22 74 78 50 92 C 26 78 26 22 50 8 Z", fill="#ffcf1f",
                          stroke="#9a7400", stroke_width=4)
                     + path("M 50 14 L 50 86", stroke="#fff6b0", stroke_width=5)
                     + star(50, 50, 12, fill="#fff6b0"))
    if name == "camera":
        return (rect(10, 30, 80, 56, rx=10, fill="#5a6b80", stroke="#2a3340", stroke_width=4)
                + rect(34, 20, 32, 14, rx=4, fill="#5a6b80", stroke="#2a3340", stroke_width=4)
                + circle(50, 58, 20, fill="#bfe6ff", stroke="#2a3340", stroke_width=4)
                + circle(44, 52, 6, fill="#fff") + circle(78, 40, 4, fill="#ffd93d"))
    if name == "cage":
        return (path("M 14 40 Q 50 6 86 40 Z", fill="#ffb347", stroke="#8a5a2b", stroke_width=4)
                + rect(14, 40, 72, 48, rx=4, fill="#fff7e8", stroke="#8a5a2b", stroke_width=4)
                + "".join(line(x, 40, x, 88, stroke="#8a5a2b", stroke_width=3)
                          for x in range(26, 86, 12)))
    if name == "menu":
        return "".join(rect(18, y, 64, 12, rx=6, fill="#fff", stroke="#6a4214", stroke_width=3)
                       for y in (24, 44, 64))
    if name == "back":
        return path("M 62 18 L 28 50 L 62 82", fill="none", stroke="#fff", stroke_width=14,
                    stroke_linecap="round", stroke_linejoin="round")
    if name == "layout":
        return (rect(16, 50, 30, 34, rx=4, fill="#ffd93d", stroke="#8a5a2b", stroke_width=3)
                + rect(54, 30, 30, 54, rx=4, fill="#6bcb77", stroke="#2f7a1c", stroke_width=3)
                + path("M 30 40 L 30 18 L 52 18", fill="none", stroke="#fff", stroke_width=6,
                       stroke_linecap="round"))
    if name == "plus":
        return path("M 50 18 L 50 82 M 18 50 L 82 50", stroke="#fff", stroke_width=16,
                    stroke_linecap="round")
    if name == "close":
        return path("M 26 26 L 74 74 M 74 26 L 26 74", stroke="#fff", stroke_width=14,
                    stroke_linecap="round")
    if name == "left":
        return polygon([(70, 14), (22, 50), (70, 86)], fill="#fff", stroke="#b35500",
                       stroke_width=5, stroke_linejoin="round")
    if name == "right":
        return polygon([(30, 14), (78, 50), (30, 86)], fill="#fff", stroke="#b35500",
                       stroke_width=5, stroke_linejoin="round")
    if name == "sun":
        rays = "".join(line(50 + math.cos(a) * 30, 50 + math.sin(a) * 30,
                            50 + math.cos(a) * 44, 50 + math.sin(a) * 44, stroke="#ff9f1a",
                            stroke_width=7, stroke_linecap="round")
                       for a in [i * math.pi / 4 for i in range(8)])
        return rays + circle(50, 50, 24, fill="#ffd93d", stroke="#ff9f1a", stroke_width=4)
    if name == "moon":
        return (path("M 62 12 A 40 40 0 1 0 88 66 A 30 30 0 1 1 62 12 Z", fill="#fff3a0",
                     stroke="#c9a400", stroke_width=4)
                + star(76, 24, 7, fill="#fff3a0"))
    if name == "help":
        return (circle(50, 50, 40, fill="#fff", stroke="#1f5fa8", stroke_width=5)
                + text(50, 52, "?", 56, fill="#1f5fa8"))
    if name == "gift":
        return (rect(16, 44, 68, 44, rx=5, fill="#ff6f9f", stroke="#b8325f", stroke_width=4)
                + rect(10, 32, 80, 16, rx=4, fill="#ff8fb8", stroke="#b8325f", stroke_width=4)
                + rect(44, 32, 12, 56, fill="#ffd93d")
                + path("M 50 32 Q 30 8 24 26 Q 30 34 50 32 Q 70 34 76 26 Q 70 8 50 32 Z",
                       fill="#ffd93d", stroke="#a87d00", stroke_width=3))
    if name == "heart":
        return heart(50, 52, 30, fill="#ff5c8a", stroke="#b8325f", stroke_width=4)
    if name == "food":
        from .items import bowl
        return group(bowl(21, 1), transform="translate(-20 8) scale(1)")
    if name == "book":
        return (rect(16, 18, 68, 68, rx=6, fill="#6bcb77", stroke="#2f7a1c", stroke_width=4)
                + rect(24, 26, 52, 52, rx=4, fill="#fff")
                + group(hamsters.head(hamsters.Ham(5)), transform="translate(50 54) scale(0.4)"))
    if name == "shop":
        return (rect(16, 40, 68, 46, rx=4, fill="#fff7e8", stroke="#8a5a2b", stroke_width=4)
                + path("M 10 42 L 18 18 L 82 18 L 90 42 Z", fill="#ff6b6b", stroke="#9a1c14",
                       stroke_width=4)
                + rect(40, 58, 20, 28, fill="#8ec5ff", stroke="#8a5a2b", stroke_width=3))
    if name == "album":
        return (rect(20, 14, 62, 76, rx=6, fill="#ff9fbf", stroke="#b8325f", stroke_width=4)
                + rect(30, 26, 42, 34, fill="#fff") + circle(51, 43, 10, fill="#ffd93d"))
    if name == "action":
        return (rect(16, 16, 68, 72, rx=8, fill="#fff", stroke="#6a4214", stroke_width=4)
                + "".join(rect(24 + (i % 3) * 18, 26 + (i // 3) * 20, 14, 14, rx=3,
                               fill=["#ff6b6b", "#ffd93d", "#6bcb77", "#4d96ff", "#c77dff",
                                     "#ff9f45"][i]) for i in range(6)))
    if name == "profile":
        return (rect(16, 16, 68, 72, rx=8, fill="#fff", stroke="#6a4214", stroke_width=4)
                + group(hamsters.head(hamsters.Ham(2)), transform="translate(50 46) scale(0.36)")
                + line(28, 74, 72, 74, stroke="#6a4214", stroke_width=4))
    if name == "items":
        return (rect(14, 30, 72, 56, rx=8, fill="#e6b57a", stroke="#6a4214", stroke_width=4)
                + path("M 34 30 L 34 20 Q 50 10 66 20 L 66 30", fill="none", stroke="#6a4214",
                       stroke_width=5))
    if name == "line":
        return (rect(10, 10, 80, 80, rx=22, fill="#35c24a")
                + ellipse(50, 48, 30, 24, fill="#fff")
                + text(50, 49, "LINE", 15, fill="#35c24a"))
    if name == "tw":
        return (rect(10, 10, 80, 80, rx=22, fill="#39a6f2")
                + path("M 26 66 Q 46 72 60 58 Q 72 46 70 34 L 78 28 L 70 28 Q 64 20 54 26 "
                       "Q 46 32 50 42 Q 36 42 28 32 Q 24 44 34 50 L 28 50 Q 32 58 40 58 "
                       "Q 34 64 26 66 Z", fill="#fff"))
    if name == "fb":
        return (rect(10, 10, 80, 80, rx=22, fill="#3b62c4")
                + text(56, 56, "f", 64, fill="#fff"))
    if name == "instagram":
        return (rect(10, 10, 80, 80, rx=22, fill="#d6408b")
                + rect(26, 26, 48, 48, rx=14, fill="none", stroke="#fff", stroke_width=6)
                + circle(50, 50, 11, fill="none", stroke="#fff", stroke_width=6)
                + circle(66, 34, 4, fill="#fff"))
    if name == "hand":
        return (path("M 40 92 L 34 56 Q 20 48 26 40 Q 34 38 40 48 L 38 14 Q 44 6 50 14 L 52 40 "
                     "Q 58 34 64 40 Q 70 36 76 44 Q 84 44 84 54 L 82 76 Q 78 90 66 92 Z",
                     fill="#ffe2c8", stroke="#8a5a3a", stroke_width=4, stroke_linejoin="round"))
    if name == "star":
        return star(50, 53, 44, fill="#ffd23c", stroke="#c98a00", stroke_width=5,
                    stroke_linejoin="round")
    if name == "question":
        return (circle(50, 50, 40, fill="#c9c2d8", stroke="#7a7090", stroke_width=4)
                + text(50, 52, "?", 56, fill="#fff"))
    return circle(50, 50, 40, fill="#ccc")


def icon(w, h, name, bg=None):
    body = ""
    if bg:
        top, bottom, edge = palette(bg)
        body += circle(50, 50, 46, fill="url(#g)", stroke=edge, stroke_width=5)
        defs = linear("g", top, bottom)
    else:
        defs = ""
    body += icon_shape(name)
    return group(body, transform="scale(%g %g)" % (w / 100.0, h / 100.0)), defs


def round_button(w, h, color, name, caption):
    """A header move button: a round badge with its icon and a small caption under it."""
    top, bottom, edge = palette(color)
    r = min(w, h - 18) / 2 - 3
    cx, cy = w / 2, r + 3
    body = circle(cx, cy + 3, r, fill=shade(edge, 0.9))
    body += circle(cx, cy, r, fill="url(#g)", stroke=edge, stroke_width=4)
    body += ellipse(cx, cy - r * 0.45, r * 0.65, r * 0.3, fill="#fff", opacity=0.35)
    s = r * 1.25 / 100.0
    body += group(icon_shape(name), transform="translate(%g %g) scale(%g)" % (
        cx - 50 * s, cy - 50 * s - 4, s))
    if caption:
        body += rect(4, h - 28, w - 8, 26, rx=13, fill="#fff", stroke=edge, stroke_width=2.5)
        body += label(w / 2, h - 15, caption, w - 16, 20, 17, fill=edge, stroke="#fff")
    return body, linear("g", top, bottom)


def icon_button(w, h, color, name, caption, disabled=False):
    """A button with an icon: above the caption when the button is tall, else on its left."""
    body, defs = button(w, h, color, "", disabled=disabled)
    edge = palette("grey" if disabled else color)[2]
    if h >= w * 0.55:
        s = (h - 10) * 0.52 / 100.0
        body += group(icon_shape(name), transform="translate(%g %g) scale(%g)" % (
            w / 2 - 50 * s, 8, s))
        body += label(w / 2, h - (h - 10) * 0.26 - 6, caption, w - 20, (h - 10) * 0.34, h * 0.3,
                      fill="#fff", stroke=edge)
        return body, defs
    size = min(h - 16, w * 0.3)
    s = size / 100.0
    body += group(icon_shape(name), transform="translate(%g %g) scale(%g)" % (
        10, (h - 4 - size) / 2, s))
    left = 10 + size
    body += label(left + (w - left - 10) / 2, h / 2 - 2, caption, w - left - 16, h - 20, h * 0.46,
                  fill="#fff", stroke=edge)
    return body, defs


def status_panel(w, h):
    """The header's balances: seeds and gold seeds on the top row, hamsters over capacity
    below (the numbers are drawn by the game)."""
    body, defs = panel(290, 100, "brown", radius=18, border=4)
    s = 0.3
    body += group(icon_shape("seed"), transform="translate(8 10) scale(%g)" % s)
    body += group(icon_shape("gseed"), transform="translate(134 10) scale(%g)" % s)
    body += rect(38, 12, 92, 28, rx=8, fill="#5a3a1a", opacity=0.5)
    body += rect(164, 12, 86, 28, rx=8, fill="#5a3a1a", opacity=0.5)
    body += group(hamsters.head(hamsters.Ham(5)), transform="translate(24 73) scale(0.3)")
    body += rect(48, 60, 80, 28, rx=8, fill="#5a3a1a", opacity=0.5)
    body += text(148, 74, "/", 26, fill="#fff")
    body += rect(170, 60, 80, 28, rx=8, fill="#5a3a1a", opacity=0.5)
    return group(body, transform="scale(%g %g)" % (w / 290.0, h / 100.0)), defs


def meter(w, h, kind):
    if kind == "base":
        return (rect(2, 2, w - 4, h - 4, rx=h / 2 - 2, fill="#6a4a30", stroke="#fff",
                     stroke_width=3)
                + rect(8, h * 0.3, w - 16, h * 0.4, rx=h * 0.2, fill="#3a2414")), ""
    if kind == "heart":
        return (rect(2, 2, w - 4, h - 4, rx=h / 2 - 2, fill="#fff", stroke="#b8325f",
                     stroke_width=3)
                + heart(h * 0.55, h * 0.55, h * 0.3, fill="#ff8fb0")), ""
    if kind == "heartnum":
        # The heart at the left, the bar's track, and a dark cap at the right end where the
        # friendliness number is written in white.
        cap = h * 1.45
        body = rect(2, 2, w - 4, h - 4, rx=h / 2 - 2, fill="#fff", stroke="#b8325f",
                    stroke_width=3)
        body += rect(w - cap - 2, 2, cap, h - 4, rx=h / 2 - 2, fill="#b8325f")
        body += heart(h * 0.7, h * 0.55, h * 0.32, fill="#ff8fb0")
        return body, ""
    if kind == "pink":
        return rect(1, 1, w - 2, h - 2, rx=h / 2 - 1, fill="url(#g)"), linear("g", "#ffb3cf",
                                                                            "#ff4f8a")
    return (rect(1, 1, w - 2, h - 2, rx=h / 2 - 1, fill="url(#g)")
            + rect(6, 3, w - 12, h * 0.3, rx=h * 0.15, fill="#fff", opacity=0.5)), linear(
        "g", "#b5f08a", "#49b52a")


def balloon(w, h, variant):
    colors = {1: ("#ffffff", "#8a6a4a"), 2: ("#fff0f6", "#d9608c"), 3: ("#f0fff0", "#4e9a2f"),
              4: ("#fffbe0", "#c99a00")}
    fill, edge = colors.get(variant, colors[1])
    tail_x = w * 0.5
    if variant == 3:
        # A thought balloon: bubbles instead of a tail.
        body = ellipse(w / 2, h * 0.44, w / 2 - 6, h * 0.4, fill=fill, stroke=edge,
                       stroke_width=4)
        body += circle(w * 0.46, h * 0.9, h * 0.06, fill=fill, stroke=edge, stroke_width=3)
        body += circle(w * 0.42, h * 0.97, h * 0.03, fill=fill, stroke=edge, stroke_width=2)
        return body, ""
    body = path("M %g %g L %g %g L %g %g Z" % (tail_x - 16, h * 0.78, tail_x, h - 2,
                                               tail_x + 16, h * 0.78),
                fill=fill, stroke=edge, stroke_width=4, stroke_linejoin="round")
    body += rect(4, 4, w - 8, h * 0.8 - 4, rx=min(30, h * 0.35), fill=fill, stroke=edge,
                 stroke_width=4)
    body += rect(tail_x - 14, h * 0.74, 28, 10, fill=fill)
    if variant == 2:
        body += heart(w - 28, 22, 8, fill="#ff8fb0")
    if variant == 4:
        body += star(w - 26, 22, 9, fill="#ffd93d")
    return body, ""


def stamp(w, h, caption):
    body = circle(w / 2, h / 2, min(w, h) / 2 - 5, fill="#fff", opacity=0.6)
    body += circle(w / 2, h / 2, min(w, h) / 2 - 5, fill="none", stroke="#e8443a",
                   stroke_width=6)
    body += group(label(w / 2, h / 2, caption, w * 0.7, h * 0.5, h * 0.36, fill="#e8443a",
                        stroke="#fff"), transform="rotate(-15 %g %g)" % (w / 2, h / 2))
    return body, ""


def red_circle(w, h):
    return ellipse(w / 2, h / 2, w / 2 - 5, h / 2 - 5, fill="none", stroke="#ff2a2a",
                   stroke_width=7) + ellipse(w / 2, h / 2, w / 2 - 11, h / 2 - 11, fill="none",
                                             stroke="#fff", stroke_width=2, opacity=0.8), ""


def rest_cover(w, h, caption):
    """The petting view while the hamster rests: a dim night panel with a moon and stars, its
    caption along the bottom, leaving the middle to the seed offer drawn over it."""
    body = rect(2.5, 2.5, w - 5, h - 5, rx=22, fill="url(#g)", stroke="#2a2350",
                stroke_width=5, opacity=0.92)
    # The moon keeps to the top corner, above the seed offer's price line.
    body += circle(w * 0.1, h * 0.13, h * 0.07, fill="#fff3a8")
    body += circle(w * 0.1 + h * 0.04, h * 0.13 - h * 0.026, h * 0.061, fill="#3b3470")
    for x, y, r in ((0.82, 0.16, 9), (0.9, 0.34, 6), (0.28, 0.1, 5), (0.7, 0.08, 4)):
        body += star(w * x, h * y, r, fill="#fff3a8")
    if caption:
        body += label(w / 2, h * 0.84, caption, w - 40, h * 0.24, min(30, h * 0.11),
                      fill="#fff", stroke="#2a2350")
    return body, linear("g", "#4a428a", "#27214d")


def badge(w, h, color, caption):
    top, bottom, edge = palette(color)
    body = rect(3, 3, w - 6, h - 6, rx=h / 2 - 3, fill="url(#g)", stroke="#fff", stroke_width=3)
    body += label(w / 2, h / 2, caption, w - 14, h - 10, h * 0.6, fill="#fff", stroke=edge)
    return body, linear("g", top, bottom)


def size_badge(w, h, caption, large):
    color = "orange" if large else "sky"
    top, bottom, edge = palette(color)
    body = circle(w / 2, h / 2, min(w, h) / 2 - 2, fill="url(#g)", stroke="#fff", stroke_width=3)
    body += label(w / 2, h / 2, caption, w * 0.7, h * 0.7, h * 0.6, fill="#fff", stroke=edge)
    return body, linear("g", top, bottom)


def clear(w, h):
    """A touch area: fully transparent (the button's own picture decides the size)."""
    return rect(0, 0, w, h, fill="#fff", opacity=0), ""


def select_frame(w, h):
    return (rect(4, 4, w - 8, h - 8, rx=16, fill="#fff38a", opacity=0.25)
            + rect(4, 4, w - 8, h - 8, rx=16, fill="none", stroke="#ff9f1a", stroke_width=7)
            + star(w - 14, 14, 11, fill="#ffd93d", stroke="#b35500", stroke_width=2)), ""


def object_marker(w, h, disabled, large):
    c = "#9a9a9a" if disabled else ("#ff9f1a" if large else "#3f97e8")
    body = ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 4, fill=c, opacity=0.25 if disabled else 0.35)
    body += ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 4, fill="none", stroke=c, stroke_width=4,
                    stroke_dasharray="10 6")
    if disabled:
        body += path("M %g %g L %g %g M %g %g L %g %g" % (w * 0.38, h * 0.3, w * 0.62, h * 0.7,
                                                          w * 0.62, h * 0.3, w * 0.38, h * 0.7),
                     stroke="#7a7a7a", stroke_width=5, stroke_linecap="round")
    else:
        body += path("M %g %g L %g %g M %g %g L %g %g" % (w / 2, h * 0.28, w / 2, h * 0.72,
                                                          w / 2 - h * 0.22, h / 2,
                                                          w / 2 + h * 0.22, h / 2),
                     stroke="#fff", stroke_width=5, stroke_linecap="round")
    return body, ""


def tape(w, h):
    """A strip of paper tape, a little see-through, with torn ends."""
    teeth = 6
    step = h / float(teeth)
    left = " ".join("L %g %g" % (4 if i % 2 else 0, i * step) for i in range(teeth + 1))
    right = " ".join("L %g %g" % (w - (4 if i % 2 else 0), h - i * step)
                     for i in range(teeth + 1))
    d = "M 0 0 %s %s Z" % (left, right)
    body = path(d, fill="#f3e3b0", opacity=0.85, stroke="#c8a860", stroke_width=1.5)
    body += rect(8, h * 0.2, w - 16, h * 0.18, fill="#fff", opacity=0.35)
    return body, ""


def check_box(w, h, part):
    """The album's check box: the empty box, or the tick drawn over it."""
    if part == "mark":
        return path("M %g %g L %g %g L %g %g" % (w * 0.2, h * 0.5, w * 0.42, h * 0.74,
                                                 w * 0.82, h * 0.22),
                    fill="none", stroke="#e8443a", stroke_width=max(4, w * 0.14),
                    stroke_linecap="round", stroke_linejoin="round"), ""
    return (rect(3, 3, w - 6, h - 6, rx=8, fill="#fff", stroke="#b8325f", stroke_width=4)
            + rect(8, 8, w - 16, (h - 16) * 0.35, rx=4, fill="#ffe3ee", opacity=0.8)), ""
