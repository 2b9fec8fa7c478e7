"""Small SVG building blocks shared by every look.

Every look draws into its own coordinate box (the viewBox) and the document is scaled to the
picture size of the manifest row, so a size change in the manifest never needs a drawing change.
"""

from xml.sax.saxutils import escape

# The font of every text drawn, per language: rounded proportional Latin first, then a face
# with the language's own script (fontconfig falls back character by character).
FONTS = {"ja": "Quicksand, MotoyaLMaru", "en": "Quicksand, MotoyaLMaru",
         "zh": "Quicksand, WenQuanYi Micro Hei"}
FONT = FONTS["ja"]


def set_language(language):
    """Draws the texts of the following pictures in the fonts of `language`."""
    global FONT
    FONT = FONTS[language]


def doc(width, height, body, view=None, defs=""):
    vw, vh = view if view else (width, height)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
            'viewBox="0 0 %g %g" preserveAspectRatio="none">'
            '<defs>%s</defs>%s</svg>\n' % (width, height, vw, vh, defs, body))


def attrs(**kw):
    parts = []
    for key, value in kw.items():
        if value is None:
            continue
        parts.append('%s="%s"' % (key.rstrip("_").replace("_", "-"), value))
    return " ".join(parts)


def rect(x, y, w, h, rx=0, **kw):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" %s/>' % (x, y, w, h, rx, attrs(**kw))


def circle(cx, cy, r, **kw):
    return '<circle cx="%g" cy="%g" r="%g" %s/>' % (cx, cy, r, attrs(**kw))


def ellipse(cx, cy, rx, ry, **kw):
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" %s/>' % (cx, cy, rx, ry, attrs(**kw))


def path(d, **kw):
    return '<path d="%s" %s/>' % (d, attrs(**kw))


def polygon(points, **kw):
    return '<polygon points="%s" %s/>' % (" ".join("%g,%g" % p for p in points), attrs(**kw))


def line(x1, y1, x2, y2, **kw):
    return '<line x1="%g" y1="%g" x2="%g" y2="%g" %s/>' % (x1, y1, x2, y2, attrs(**kw))


def group(body, transform=None, **kw):
    t = ' transform="%s"' % transform if transform else ""
    return "<g%s %s>%s</g>" % (t, attrs(**kw), body)


def linear(gid, top, bottom, horizontal=False):
    x2, y2 = ("1", "0") if horizontal else ("0", "1")
    return ('<linearGradient id="%s" x1="0" y1="0" x2="%s" y2="%s">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
            '</linearGradient>' % (gid, x2, y2, top, bottom))


def radial(gid, inner, outer, inner_opacity=1, outer_opacity=1):
    return ('<radialGradient id="%s" cx="0.5" cy="0.5" r="0.5">'
            '<stop offset="0" stop-color="%s" stop-opacity="%g"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="%g"/></radialGradient>'
            % (gid, inner, inner_opacity, outer, outer_opacity))


def text(x, y, content, size, fill="#fff", stroke=None, stroke_width=0, anchor="middle",
         weight="normal", line_gap=1.25, family=None, opacity=None):
    """Text centred on (x, y) (its middle line); '\\n' in content starts a new line."""
    lines = content.split("\\n") if content else []
    if not lines:
        return ""
    first = y - (len(lines) - 1) * size * line_gap / 2 + size * 0.36
    outline = ""
    if stroke:
        outline = ' stroke="%s" stroke-width="%g" stroke-linejoin="round" paint-order="stroke"' % (
            stroke, stroke_width)
    op = ' opacity="%g"' % opacity if opacity is not None else ""
    family = family or FONT
    spans = "".join('<tspan x="%g" y="%g">%s</tspan>' % (x, first + i * size * line_gap,
                                                          escape(t)) for i, t in enumerate(lines))
    return ('<text font-family="%s" font-size="%g" font-weight="%s" text-anchor="%s" fill="%s"%s%s>'
            '%s</text>' % (family, size, weight, anchor, fill, outline, op, spans))


def fit_size(content, width, height, largest, smallest=10):
    """The largest font size (up to largest) at which content fits a width x height box."""
    lines = content.split("\\n") if content else [""]
    longest = max(sum(1.0 if ord(c) > 0x2000 else 0.62 for c in t) for t in lines) or 1
    size = min(largest, width / longest, height / (len(lines) * 1.25))
    return max(smallest, size)


def label(x, y, content, width, height, largest, fill="#fff", stroke="#5a3010", ratio=0.16):
    """A label fitted into a box, drawn with an outline of the given colour."""
    size = fit_size(content, width, height, largest)
    return text(x, y, content, size, fill=fill, stroke=stroke, stroke_width=max(2, size * ratio))


def shade(color, factor):
    """The colour darkened (factor < 1) or lightened towards white (factor > 1)."""
    color = color.lstrip("#")
    r, g, b = (int(color[i:i + 2], 16) for i in (0, 2, 4))
    if factor <= 1:
        r, g, b = (int(v * factor) for v in (r, g, b))
    else:
        k = min(1.0, factor - 1)
        r, g, b = (int(v + (255 - v) * k) for v in (r, g, b))
    return "#%02x%02x%02x" % (r, g, b)


def star(cx, cy, r, points=5, inner=0.45, **kw):
    import math
    pts = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.pi / points * i - math.pi / 2
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return polygon(pts, **kw)


def heart(cx, cy, s, **kw):
    d = ("M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z" % (
        cx, cy + s * 0.9,
        cx - s * 1.6, cy - s * 0.1, cx - s * 0.7, cy - s * 1.2, cx, cy - s * 0.45,
        cx + s * 0.7, cy - s * 1.2, cx + s * 1.6, cy - s * 0.1, cx, cy + s * 0.9))
    return path(d, **kw)


def note(cx, cy, s, fill="#4a3a8a"):
    return (ellipse(cx, cy, s * 0.5, s * 0.36, fill=fill, transform="rotate(-20 %g %g)" % (cx, cy))
            + rect(cx + s * 0.38, cy - s * 1.6, s * 0.14, s * 1.6, fill=fill)
            + path("M %g %g q %g %g %g %g" % (cx + s * 0.45, cy - s * 1.6, s * 0.6, s * 0.2,
                                              s * 0.5, s * 0.9),
                   fill="none", stroke=fill, stroke_width=s * 0.14))


def zzz(x, y, s, fill="#5a6fb0"):
    return (text(x, y, "Z", s, fill=fill, stroke="#fff", stroke_width=s * 0.15)
            + text(x + s * 0.8, y - s * 0.7, "z", s * 0.75, fill=fill, stroke="#fff",
                   stroke_width=s * 0.12))
