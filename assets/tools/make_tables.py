#!/usr/bin/env python3
"""Writes the master data tables of every language into the built asset tree.

    make_tables.py --data assets/ja/res/Data --text assets/text --out BUILT [--stamp FILE]

The Japanese tables (written by make_master_data.py, or by hand) are copied to
BUILT/ja/res/Data. The bundled configuration (app.conf, JSON) is translated the same way from
assets/text/app.conf.tsv, string by string, each string written as it stands in the file (its
JSON escapes included); the Japanese one is copied by the build itself. Every table with a catalogue assets/text/<table>.tsv (one line per text:
Japanese, English, Chinese, tab-separated) is written again into BUILT/en/res/Data and
BUILT/zh/res/Data, each cell that holds a text (any character outside ASCII) replaced by its
translation; numbers, file names and keys stay exactly as they are. A text without a line in
the catalogue, or a table with texts and no catalogue, stops the run naming file, line and
column, so a new row or table never reaches a player untranslated. The game falls back to the
Japanese table for every table that has no texts.
"""

import argparse
import os
import re
import shutil
import sys

LANGUAGES = ("en", "zh")
TEXT = re.compile(r"[^\x00-\x7f]")


def is_text(cell):
    return bool(TEXT.search(cell))


def read_catalogue(path):
    """{Japanese: {"en": ..., "zh": ...}}; stops on a malformed or repeated line."""
    entries = {}
    with open(path, encoding="utf-8") as handle:
        for number, raw in enumerate(handle, start=1):
            line = raw.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split("\t")
            if len(cells) != 3 or not all(cells):
                sys.exit("%s:%d: expected Japanese, English and Chinese" % (path, number))
            if cells[0] in entries:
                sys.exit("%s:%d: %s is listed twice" % (path, number, cells[0]))
            entries[cells[0]] = {"en": cells[1], "zh": cells[2]}
    return entries


def read_lines(path):
    with open(path, encoding="utf-8", newline="") as handle:
        return handle.read().split("\n")


def translate(table_path, catalogue_path, catalogue, language):
    lines = read_lines(table_path)
    out = []
    for number, line in enumerate(lines, start=1):
        cells = line.split("\t")
        for column, cell in enumerate(cells):
            if not is_text(cell):
                continue
            entry = catalogue.get(cell)
            if entry is None:
                sys.exit("%s:%d: column %d: \"%s\" has no line in %s" % (
                    table_path, number, column, cell, catalogue_path))
            cells[column] = entry[language]
        out.append("\t".join(cells))
    return "\n".join(out)


JSON_STRING = re.compile(r'"((?:[^"\\]|\\.)*)"')


def translate_json(path, catalogue_path, catalogue, language):
    text = open(path, encoding="utf-8", newline="").read()

    def replace(match):
        raw = match.group(1)
        if not is_text(raw):
            return match.group(0)
        entry = catalogue.get(raw)
        if entry is None:
            line = text.count("\n", 0, match.start()) + 1
            sys.exit("%s:%d: \"%s\" has no line in %s" % (path, line, raw, catalogue_path))
        return '"%s"' % entry[language]

    return JSON_STRING.sub(replace, text)


def write_if_changed(path, content):
    try:
        with open(path, encoding="utf-8", newline="") as handle:
            if handle.read() == content:
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as handle:
        handle.write(content)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--data", required=True, help="the Japanese tables")
    parser.add_argument("--text", required=True, help="the catalogues, one per table")
    parser.add_argument("--out", required=True, help="the built asset tree")
    parser.add_argument("--stamp")
    args = parser.parse_args()

    tables = sorted(name for name in os.listdir(args.data) if name.endswith(".txt"))
    translated = 0
    for name in tables:
        source = os.path.join(args.data, name)
        target = os.path.join(args.out, "ja", "res", "Data", name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copyfile(source, target)
        catalogue_path = os.path.join(args.text, name[:-len(".txt")] + ".tsv")
        if not os.path.exists(catalogue_path):
            for number, line in enumerate(read_lines(source), start=1):
                for column, cell in enumerate(line.split("\t")):
                    if is_text(cell):
                        sys.exit("%s:%d: column %d: \"%s\" is a text, and %s is missing" % (
                            source, number, column, cell, catalogue_path))
            continue
        catalogue = read_catalogue(catalogue_path)
        for language in LANGUAGES:
            write_if_changed(os.path.join(args.out, language, "res", "Data", name),
                             translate(source, catalogue_path, catalogue, language))
        translated += 1
    for name in sorted(n for n in os.listdir(args.data) if n.endswith(".conf")):
        catalogue_path = os.path.join(args.text, name + ".tsv")
        if not os.path.exists(catalogue_path):
            continue
        catalogue = read_catalogue(catalogue_path)
        for language in LANGUAGES:
            write_if_changed(os.path.join(args.out, language, "res", "Data", name),
                             translate_json(os.path.join(args.data, name), catalogue_path,
                                            catalogue, language))
    if args.stamp:
        with open(args.stamp, "w") as handle:
            handle.write("%d tables, %d translated\n" % (len(tables), translated))
    print("tables: %d, %d of them in every language" % (len(tables), translated))


if __name__ == "__main__":
    main()
