#!/usr/bin/env python3
"""Builds the label font: the kana and kanji of one font with the Latin letters of another.

    make_font.py --base KANA.ttf --latin LATIN.ttf --out fonts/uzura.ttf

The base font (rounded Japanese) keeps everything but the Latin letters, digits and
punctuation, which come from the Latin font, scaled to the base font's em, so an English
text reads in a proportional face instead of the base font's even-width Latin. Both fonts
are TrueType (glyf outlines); composite Latin glyphs are flattened into plain outlines.
The family is renamed, so the result carries neither original's name.
"""

import argparse
import sys

try:
    from fontTools.pens.recordingPen import DecomposingRecordingPen
    from fontTools.pens.transformPen import TransformPen
    from fontTools.pens.ttGlyphPen import TTGlyphPen
    from fontTools.ttLib import TTFont
except ImportError:
    sys.exit("make_font: fontTools is missing (Debian's python3-fonttools; run scripts/setup)")

FAMILY = "Uzura"

# The characters taken from the Latin font: ASCII, Latin-1 and the typographic punctuation
# English texts use. The base font keeps its own full-width forms and its CJK punctuation.
LATIN_RANGES = [(0x20, 0x7E), (0xA0, 0xFF), (0x2018, 0x201F), (0x2013, 0x2014), (0x2026, 0x2026)]


def latin_codepoints(latin_cmap):
    for first, last in LATIN_RANGES:
        for cp in range(first, last + 1):
            if cp in latin_cmap:
                yield cp


def copy_glyph(latin, base, source_name, scale):
    """The Latin glyph drawn into a new base-font glyph, scaled; its name in the base font."""
    glyph_set = latin.getGlyphSet()
    outline = DecomposingRecordingPen(glyph_set)
    glyph_set[source_name].draw(outline)
    pen = TTGlyphPen(None)
    outline.replay(TransformPen(pen, (scale, 0, 0, scale, 0, 0)))
    glyph = pen.glyph()
    name = "latin." + source_name
    base["glyf"][name] = glyph
    advance, _lsb = latin["hmtx"][source_name]
    glyph.recalcBounds(base["glyf"])
    base["hmtx"][name] = (int(round(advance * scale)), getattr(glyph, "xMin", 0))
    return name


def fit_line_metrics(font, names):
    """Widens the font's line to hold every copied glyph: text renderers cut what lies above
    the ascent or below the descent, and the Latin font's descenders (g, p, y) reach deeper
    than the base font's line."""
    glyf = font["glyf"]
    low = min(getattr(glyf[name], "yMin", 0) for name in names)
    high = max(getattr(glyf[name], "yMax", 0) for name in names)
    hhea = font["hhea"]
    os2 = font["OS/2"]
    hhea.ascent = max(hhea.ascent, high)
    hhea.descent = min(hhea.descent, low)
    os2.sTypoAscender = max(os2.sTypoAscender, high)
    os2.sTypoDescender = min(os2.sTypoDescender, low)
    os2.usWinAscent = max(os2.usWinAscent, high)
    os2.usWinDescent = max(os2.usWinDescent, -low)


def rename(font):
    for record in font["name"].names:
        if record.nameID in (1, 16):
            record.string = FAMILY
        elif record.nameID in (4, 18):
            record.string = FAMILY + " Regular"
        elif record.nameID == 6:
            record.string = FAMILY + "-Regular"
        elif record.nameID == 3:
            record.string = FAMILY + ";Regular"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--base", required=True)
    parser.add_argument("--latin", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()

    base = TTFont(args.base)
    latin = TTFont(args.latin)
    scale = base["head"].unitsPerEm / float(latin["head"].unitsPerEm)
    latin_cmap = latin.getBestCmap()
    order = list(base.getGlyphOrder())
    mapping = {}
    copied = {}
    for cp in latin_codepoints(latin_cmap):
        source = latin_cmap[cp]
        if source not in copied:
            copied[source] = copy_glyph(latin, base, source, scale)
            order.append(copied[source])
        mapping[cp] = copied[source]
    base.setGlyphOrder(order)
    for table in base["cmap"].tables:
        if table.isUnicode():
            table.cmap.update(mapping)
    fit_line_metrics(base, list(copied.values()))
    # Glyph names are not needed and a format-2 table would have to list the new ones.
    base["post"].formatType = 3.0
    rename(base)
    base.save(args.out)
    print("make_font: %d Latin characters from %s into %s" % (len(mapping), args.latin, args.out))


if __name__ == "__main__":
    main()
