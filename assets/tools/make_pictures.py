#!/usr/bin/env python3
"""Renders the pictures of assets/pictures/manifest.tsv into the built asset tree.

    make_pictures.py --manifest MANIFEST --out BUILT/ja/res --work WORKDIR [--jobs N]
                     [--language ja|en|zh] [--contact-sheet FILE.png [--only REGEX]]

Each manifest row (path, width, height, look, label, English label, Chinese label) becomes an
SVG document in WORKDIR, which is rendered with rsvg-convert only when the document changed or
its PNG is missing; PNGs of rows that left the manifest are removed. So a rebuild after a
one-line change renders one picture.

With --language ja (the default) every row is drawn, with its label. With en or zh only the
labelled rows are drawn, with that language's label, into that language's res folder: the
game finds every other picture in ja/res. A labelled row without the language's label stops
the run, naming the row.
"""

import argparse
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import time
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pictures import looks  # noqa: E402

INDEX = "pictures.list"


def read_manifest(path):
    rows = []
    seen = set()
    with open(path, encoding="utf-8") as handle:
        for number, raw in enumerate(handle, start=1):
            text = raw.rstrip("\n")
            if not text.strip() or text.startswith("#"):
                continue
            cells = text.split("\t")
            if len(cells) < 4:
                sys.exit("%s:%d: expected path, width, height, look[, label]" % (path, number))
            name, width, height, look = cells[:4]
            captions = {"ja": cells[4] if len(cells) > 4 else "",
                        "en": cells[5] if len(cells) > 5 else "",
                        "zh": cells[6] if len(cells) > 6 else ""}
            if not captions["ja"] and (captions["en"] or captions["zh"]):
                sys.exit("%s:%d: %s has a translation but no label" % (path, number, name))
            if name in seen:
                sys.exit("%s:%d: %s is listed twice" % (path, number, name))
            if not name.endswith(".png") or name.startswith("/") or ".." in name:
                sys.exit("%s:%d: %s is not a relative .png path" % (path, number, name))
            try:
                w, h = int(width), int(height)
            except ValueError:
                sys.exit("%s:%d: width and height must be whole numbers" % (path, number))
            if not (0 < w <= 4096 and 0 < h <= 4096):
                sys.exit("%s:%d: size %dx%d is out of range" % (path, number, w, h))
            seen.add(name)
            rows.append((number, name, w, h, look, captions))
    return rows


def rows_for(rows, language, manifest):
    """The rows drawn for `language`, each with the caption in that language."""
    picked = []
    for number, name, w, h, look, captions in rows:
        if language == "ja":
            picked.append((number, name, w, h, look, captions["ja"]))
        elif captions["ja"]:
            if not captions[language]:
                sys.exit("%s:%d: %s has no %s label" % (manifest, number, name, language))
            picked.append((number, name, w, h, look, captions[language]))
    return picked


def write_if_changed(path, content):
    try:
        with open(path, encoding="utf-8") as handle:
            if handle.read() == content:
                return False
    except OSError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as handle:
        handle.write(content)
    return True


def render(rsvg, svg, png):
    os.makedirs(os.path.dirname(png), exist_ok=True)
    result = subprocess.run([rsvg, svg, "-o", png + ".tmp"], capture_output=True, text=True)
    if result.returncode != 0:
        return "%s: %s" % (svg, result.stderr.strip())
    os.replace(png + ".tmp", png)
    return None


def contact_sheet(rsvg, out_dir, rows, target, per_page=80):
    """Pages of pictures, each in a cell with its file name, for a quick look. target names
    the first page; further pages get _2, _3 ... before the extension."""
    cell_w, cell_h, cols = 200, 200, 10
    picks = [r for r in rows if max(r[2], r[3]) <= 2048]
    pages = [picks[i:i + per_page] for i in range(0, len(picks), per_page)] or [[]]
    written = []
    for number, page in enumerate(pages, start=1):
        parts = []
        for i, (_n, name, w, h, _look, _label) in enumerate(page):
            x, y = (i % cols) * cell_w, (i // cols) * cell_h
            s = min((cell_w - 10.0) / w, (cell_h - 30.0) / h, 1.0)
            parts.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>' % (
                x, y, cell_w, cell_h, "#d8d8e4" if (i + i // cols) % 2 else "#f4f4f8"))
            parts.append('<image x="%g" y="%g" width="%g" height="%g" href="%s"/>' % (
                x + (cell_w - w * s) / 2, y + 4 + (cell_h - 30 - h * s) / 2, w * s, h * s,
                escape(name)))
            parts.append('<text x="%d" y="%d" font-size="10" font-family="sans-serif" '
                         'text-anchor="middle" fill="#333">%s %dx%d</text>' % (
                             x + cell_w // 2, y + cell_h - 8, name[-28:], w, h))
        rows_n = max(1, (len(page) + cols - 1) // cols)
        svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">%s</svg>' % (
            cols * cell_w, rows_n * cell_h, "".join(parts)))
        # Pictures are only read from below the sheet's own folder, so the sheet lives at
        # the root of the tree while it renders.
        sheet_svg = os.path.join(out_dir, ".contact_sheet.svg")
        with open(sheet_svg, "w", encoding="utf-8") as handle:
            handle.write(svg)
        stem, ext = os.path.splitext(target)
        page_target = target if number == 1 else "%s_%d%s" % (stem, number, ext)
        error = render(rsvg, sheet_svg, page_target)
        os.remove(sheet_svg)
        if error:
            sys.exit(error)
        written.append(page_target)
    print("contact sheet: %d pages, %s" % (len(written), written[0]))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--manifest", required=True)
    parser.add_argument("--out", required=True, help="the built ja/res folder")
    parser.add_argument("--work", required=True)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--rsvg", default=shutil.which("rsvg-convert") or "rsvg-convert")
    parser.add_argument("--stamp")
    parser.add_argument("--language", choices=("ja", "en", "zh"), default="ja")
    parser.add_argument("--contact-sheet", help="write pages of thumbnails here and stop")
    parser.add_argument("--only", help="with --contact-sheet: paths matching this regex")
    args = parser.parse_args()

    started = time.time()
    looks.set_language(args.language)
    rows = rows_for(read_manifest(args.manifest), args.language, args.manifest)
    if args.contact_sheet:
        if args.only:
            rows = [r for r in rows if re.search(args.only, r[1])]
        contact_sheet(args.rsvg, args.out, rows, args.contact_sheet)
        return

    jobs = []
    for number, name, w, h, look, caption in rows:
        try:
            svg = looks.render(look, w, h, caption)
        except Exception as error:  # a broken row names itself
            sys.exit("%s:%d: %s: %s" % (args.manifest, number, name, error))
        svg_path = os.path.join(args.work, "svg", name[:-4] + ".svg")
        png_path = os.path.join(args.out, name)
        changed = write_if_changed(svg_path, svg)
        if changed or not os.path.exists(png_path) or \
                os.path.getmtime(png_path) < os.path.getmtime(svg_path):
            jobs.append((svg_path, png_path))

    errors = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for error in pool.map(lambda job: render(args.rsvg, *job), jobs):
            if error:
                errors.append(error)
    if errors:
        sys.exit("rsvg-convert failed:\n" + "\n".join(errors[:20]))

    # Remove pictures that are no longer in the manifest (only those this tool made).
    index_path = os.path.join(args.work, INDEX)
    names = [r[1] for r in rows]
    if os.path.exists(index_path):
        with open(index_path, encoding="utf-8") as handle:
            for old in handle.read().split("\n"):
                if old and old not in set(names):
                    for stale in (os.path.join(args.out, old),
                                  os.path.join(args.work, "svg", old[:-4] + ".svg")):
                        if os.path.exists(stale):
                            os.remove(stale)
    write_if_changed(index_path, "\n".join(names) + "\n")
    if args.stamp:
        with open(args.stamp, "w") as handle:
            handle.write("%d pictures\n" % len(rows))
    print("pictures (%s): %d in the manifest, %d rendered in %.1f s" % (
        args.language, len(rows), len(jobs), time.time() - started))


if __name__ == "__main__":
    main()
