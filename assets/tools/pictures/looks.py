"""From a manifest row to an SVG document.

A look is "kind:arg:arg..."; the label column carries the text drawn on the picture. Each kind
draws in its own box and the document is scaled to the row's width and height.
"""

from . import hamsters, items, scenery, svg, ui
from .svg import doc, ellipse, group, label, rect, text


class LookError(Exception):
    pass


def _ids(arg):
    return [int(v) for v in arg.split("_")]


# ------------------------------------------------------------------------------------------
# Hamster pictures
# ------------------------------------------------------------------------------------------

def _ham(w, h, ids, key, f, caption=""):
    n = len(ids)
    if key == "swing":
        # The swing hides itself during the action, so the picture draws it; the sprite's
        # centre sits at the toy's foot, so the swing fills the upper half.
        body = items.swing_frame(f, seat=False)
        a = {1: -14, 2: 14, 3: 0}.get(f, 0)
        seat = items.swing_seat(0) + hamsters.one(ids[0], "swing", f, 65, 58, 0.6)
        body += group(seat, transform="rotate(%g 65 12)" % a)
        return doc(w, h, body, view=(130, 240))
    if key in ("hammock", "hammock2"):
        a = -5 if f == 1 else 5
        inner = ""
        xs = [115] if n == 1 else [85, 145]
        for i, hid in enumerate(ids):
            inner += hamsters.one(hid, "hammock", f, xs[i], 40, 0.72 if n == 1 else 0.6)
        body = hamsters_in_hammock(inner, a)
        return doc(w, h, body, view=(230, 400))
    if key == "ball":
        return doc(w, h, hamsters.one(ids[0], "ball", f, 100, 90, 0.95)
                   + ellipse(140, 172, 40, 6, fill="#000", opacity=0.12), view=(200, 340))
    if n == 1:
        return doc(w, h, hamsters.one(ids[0], key, f, 100, 96), view=(200, 170))
    body = ""
    if n == 2:
        xs, ys, flips, s = [95, 245], [96, 96], [False, False], 0.95
        if key == "seesaw2":
            ys = [72, 122] if f == 1 else [122, 72]
        elif key in ("talk2",):
            flips = [False, True]
        elif key == "secret2":
            xs = [120, 220]
            body += label(170, 22, caption, 160, 30, 24, fill="#8a6ab0", stroke="#fff")
        elif key in ("chase2", "run2"):
            xs = [85, 250] if f == 1 else [95, 240]
            ys = [100, 96]
            s = 0.8
        for i, hid in enumerate(ids):
            body += hamsters.one(hid, key, f, xs[i], ys[i], s, flips[i])
        return doc(w, h, body, view=(340, 170))
    xs = [85, 230, 375]
    ys = [96, 96, 96]
    s = 0.9
    if key == "nap3":
        xs, ys, s = [140, 230, 320], [110, 100, 110], 0.85
    if key == "merry3":
        ys = [90, 104, 90] if f == 1 else [104, 90, 104]
    for i, hid in enumerate(ids):
        body += hamsters.one(hid, "nap" if key == "nap3" else key, f, xs[i], ys[i], s)
    return doc(w, h, body, view=(460, 170))


def hamsters_in_hammock(inner, angle):
    from .items import hammock_cloth, hammock_stand
    return hammock_stand() + group(inner, transform="rotate(%g 115 66)" % angle) + hammock_cloth(
        angle)


def _ham_card(w, h, ids, key, place, f=1, caption=""):
    colors = {"bowl": "#fff3d6", "toy": "#e8f6ff", "shared": "#ffe8f2"}
    kind = "shared" if len(ids) > 1 else ("bowl" if place.startswith("food") else "toy")
    body = rect(3, 3, 294, 234, rx=26, fill=colors[kind], stroke="#ffb347", stroke_width=5)
    if place.startswith("toy"):
        no = int(place[3:])
        bw, bh = items.toy_box(no)
        s = min(120.0 / bw, 110.0 / bh)
        body += group(items.toy(no, 1, "icon"), transform="translate(%g %g) scale(%g)" % (
            300 - bw * s - 14, 240 - bh * s - 14, s), opacity=0.9)
    elif place.startswith("food"):
        no = int(place[4:])
        body += group(items.bowl(no, 1), transform="translate(156 150) scale(0.95)")
    inner = _ham(300, 240, ids, key, f, caption)
    # Reuse the hamster drawing by nesting its document's body in the card.
    start = inner.index("</defs>") + len("</defs>")
    view = inner.split('viewBox="0 0 ')[1].split('"')[0].split()
    vw, vh = float(view[0]), float(view[1])
    if key in ("swing", "hammock", "hammock2", "ball"):
        vh = vh / 2.0
    s = min(250.0 / vw, 200.0 / vh)
    body += group(inner[start:-len("</svg>\n")], transform="translate(%g %g) scale(%g)" % (
        (300 - vw * s) / 2 - 10, 16, s))
    return doc(w, h, body, view=(300, 240))


def _ham_unknown(w, h, caption):
    body = rect(3, 3, 294, 234, rx=26, fill="#e9e6f0", stroke="#b9b2c8", stroke_width=5)
    body += rect(20, 20, 260, 200, rx=18, fill="none", stroke="#fff", stroke_width=3,
                 stroke_dasharray="12 8")
    body += text(150, 110, "?", 130, fill="#b9b2c8", stroke="#fff", stroke_width=6)
    body += label(150, 205, caption, 270, 30, 24, fill="#8a82a0", stroke="#fff", ratio=0.17)
    return doc(w, h, body, view=(300, 240))


# ------------------------------------------------------------------------------------------


def set_language(language):
    """The fonts of the texts drawn from now on."""
    svg.set_language(language)


def render(look, w, h, caption):
    kind, *args = look.split(":")
    caption = caption or ""

    def arg(i, default=None):
        return args[i] if len(args) > i and args[i] != "" else default

    if kind == "ham":
        return _ham(w, h, _ids(args[0]), args[1], int(args[2]), caption)
    if kind == "hamicon":
        return doc(w, h, group(hamsters.head(hamsters.Ham(int(args[0]))),
                               transform="translate(62 66)"), view=(124, 124))
    if kind == "hamsil":
        return doc(w, h, group(hamsters.silhouette(int(args[0])),
                               transform="translate(100 96)"), view=(200, 170))
    if kind == "hamcard":
        return _ham_card(w, h, _ids(args[0]), args[1], arg(2, "-"), caption=caption)
    if kind == "hamunknown":
        return _ham_unknown(w, h, caption)
    if kind == "food":
        return doc(w, h, items.food_icon(int(args[0])), view=(110, 110))
    if kind == "bowl":
        return doc(w, h, items.bowl(int(args[0]), int(args[1]), caption), view=(140, 90))
    if kind in ("toy", "toyicon"):
        no = int(args[0])
        frame = int(arg(1, 1))
        part = arg(2, "front") if kind == "toy" else "icon"
        bw, bh = items.toy_box(no)
        body = items.toy(no, frame, part)
        if kind == "toyicon":
            s = min(104.0 / bw, 104.0 / bh)
            body = group(body, transform="translate(%g %g) scale(%g)" % (
                (110 - bw * s) / 2, (110 - bh * s) / 2, s))
            return doc(w, h, body, view=(110, 110), defs=items.toy_defs(no))
        return doc(w, h, body, view=(bw, bh), defs=items.toy_defs(no))
    if kind == "seedpack":
        return doc(w, h, items.seed_bag(arg(0) == "1", caption), view=(110, 110))
    if kind == "extend":
        return doc(w, h, items.cage_extension(int(args[0])), view=(110, 110))

    simple = {
        "btn": lambda: ui.button(w, h, arg(0, "green"), caption, disabled=arg(1) == "off"),
        "iconbtn": lambda: ui.icon_button(w, h, arg(0, "green"), arg(1, "star"), caption,
                                          disabled=arg(2) == "off"),
        "roundbtn": lambda: ui.round_button(w, h, arg(0, "green"), arg(1, "star"), caption),
        "tab": lambda: ui.tab(w, h, arg(0, "green"), caption, state=arg(1, "on")),
        "plate": lambda: ui.plate(w, h, arg(0, "cream"), caption, style=arg(1, "round")),
        "panel": lambda: ui.panel(w, h, arg(0, "cream"), caption, pattern=arg(1)),
        "window": lambda: ui.window_piece(w, h, arg(0, "body")),
        "frame": lambda: ui.frame(w, h, arg(0, "orange"), corners=arg(1) == "corners",
                                  dashed=arg(1) == "dashed"),
        "tile": lambda: ui.tile(w, h, arg(0, "dots"), arg(1, "cream")),
        "meter": lambda: ui.meter(w, h, arg(0, "value")),
        "balloon": lambda: ui.balloon(w, h, int(arg(0, 1))),
        "stamp": lambda: ui.stamp(w, h, caption),
        "redcircle": lambda: ui.red_circle(w, h),
        "badge": lambda: ui.badge(w, h, arg(0, "red"), caption),
        "restcover": lambda: ui.rest_cover(w, h, caption),
        "size": lambda: ui.size_badge(w, h, caption, arg(0) == "l"),
        "clear": lambda: ui.clear(w, h),
        "tape": lambda: ui.tape(w, h),
        "checkbox": lambda: ui.check_box(w, h, arg(0, "box")),
        "select": lambda: ui.select_frame(w, h),
        "marker": lambda: ui.object_marker(w, h, arg(1) == "disabled", arg(0) == "2"),
        "room": lambda: scenery.room(w, h, arg(0) == "night"),
        "cage": lambda: scenery.cage(w, h, arg(0) == "night"),
        "nightlight": lambda: scenery.night_light(w, h),
        "catpart": lambda: scenery.cat_part(w, h, int(args[0]), args[1], int(arg(2, 0))),
        "bird": lambda: scenery.bird(w, h, int(args[0])),
        "outcat": lambda: scenery.outside_cat(w, h, int(args[0])),
        "splash": lambda: scenery.splash(w, h, caption),
        "logo": lambda: scenery.logo(w, h, caption),
        "loading": lambda: scenery.loading_strip(w, h, int(args[0])),
        "nowloading": lambda: scenery.nowloading(w, h, int(args[0])),
        "menubg": lambda: scenery.menu_bg(w, h),
        "sign": lambda: scenery.signboard(w, h),
        "rope": lambda: scenery.rope(w, h),
        "animebg": lambda: scenery.anime_bg(w, h),
        "card": lambda: scenery.card(w, h, caption, int(arg(0, 5)), arg(1, "idle"),
                                     arg(2, "cream")),
        "helppage": lambda: scenery.help_page(w, h, caption.split("|")[0],
                                              caption.split("|")[-1], int(arg(0, 5)),
                                              arg(1, "idle")),
        "gacha": lambda: scenery.gacha(w, h, int(args[0])),
        "present": lambda: scenery.present_box(w, h, int(args[0])),
        "news": lambda: scenery.news(w, h, args[0], int(args[1]), caption),
        "adcat": lambda: scenery.ad_cat(w, h, int(args[0])),
        "adcatseason": lambda: scenery.ad_cat(w, h, 1, month=int(args[0])),
        "upperham": lambda: scenery.upper_ham(w, h, int(args[0])),
        "upperhamseason": lambda: scenery.upper_ham(w, h, int(arg(1, 5)), month=int(args[0])),
        "underham": lambda: scenery.under_ham(w, h, int(args[0]), int(args[1])),
        "rankbg": lambda: scenery.rank_bg(w, h, int(args[0])),
        "rankstar": lambda: scenery.rank_star(w, h),
        "lightrays": lambda: scenery.light_rays(w, h),
        "seedbuy": lambda: scenery.seed_pack(w, h, int(args[0]), int(args[1]), int(args[2])),
        "oreititle": lambda: scenery.orei_title(w, h, int(args[0]), caption),
        "heart": lambda: scenery.heart_sprite(w, h, int(args[0])),
        "snspost": lambda: scenery.sns_post(w, h, caption),
        "timeham": lambda: scenery.timeham(w, h, int(args[0])),
        "tutham": lambda: scenery.tutorial_hamster(w, h, int(args[0])),
        "hand": lambda: scenery.hand(w, h, int(args[0])),
        "slide": lambda: scenery.slide_arrow(w, h, caption),
        "camtarget": lambda: scenery.camera_target(w, h),
        "camarea": lambda: scenery.camera_area(w, h, arg(0) == "whole"),
        "shutter": lambda: scenery.shutter(w, h),
        "icon": lambda: ui.icon(w, h, arg(0, "star"), arg(1)),
        "statuspanel": lambda: ui.status_panel(w, h),
    }
    if kind not in simple:
        raise LookError("unknown look %r" % look)
    body, defs = simple[kind]()
    return doc(w, h, body, defs=defs)
