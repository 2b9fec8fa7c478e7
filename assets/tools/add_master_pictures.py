#!/usr/bin/env python3
"""Adds a manifest row for every picture the master data names that the manifest lacks.

    python3 assets/tools/add_master_pictures.py          # append the missing rows
    python3 assets/tools/add_master_pictures.py --check  # list them, exit 1 if any

The master data (assets/ja/res/Data) names item icons ("Item/"), cage objects and food bowls
("Object/"), hamster frames, icons, silhouettes and action-list pictures ("Hamster/") and petting
frames ("Hamster/fureai/"). The size and look of a new row follow from the file name and the
tables; after that the row is the manifest's, and may be edited like any other.
"""

import argparse
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
DATA = os.path.join(ROOT, "ja", "res", "Data")
MANIFEST = os.path.join(ROOT, "pictures", "manifest.tsv")

IDLE = re.compile(r"^ham(\d\d)_(\d)\.png$")
FRAME = re.compile(r"^ham((?:\d\d_)*\d\d)_([a-z0-9_]+?)_(\d+)\.png$")
# Poses whose picture carries the toy that hides itself, centred on the toy's foot.
WITH_TOY = {"ball": (120, 204), "swing": (130, 240), "hammock": (230, 400),
            "hammock2": (230, 400)}


def table(name):
    with open(os.path.join(DATA, name), encoding="utf-8") as handle:
        rows = []
        for text in handle.read().split("\n"):
            if not text:
                break
            rows.append(text.split("\t"))
        return rows


def split(cell):
    return [c for c in cell.split(",") if c]


def hamster_frame_row(name, folder):
    idle = IDLE.match(name)
    if idle:
        return (folder + name, 200, 170, "ham:%s:idle:%s" % idle.groups())
    m = FRAME.match(name)
    if not m:
        return None
    ids, key, frame = m.group(1), m.group(2), int(m.group(3))
    count = len(ids.split("_"))
    if folder == "Hamster/fureai/":
        w, h = 280, 238
    elif key in WITH_TOY:
        w, h = WITH_TOY[key]
    else:
        w, h = {1: (104, 88), 2: (180, 90), 3: (244, 90)}[count]
    return (folder + name, w, h, "ham:%s:%s:%d" % (ids, key, frame))


def expected_rows():
    rows = []
    shop = {int(r[1]): r for r in table("shop_item_data.txt")}
    for r in table("master_item_data.txt"):
        no, kind, image = int(r[1]), int(r[2]), r[7]
        name = "Item/" + image
        if kind == 0:
            rows.append((name, 110, 110, "toyicon:%d" % no, ""))
        elif kind == 1:
            rows.append((name, 110, 110, "food:%d" % no, ""))
        elif kind == 2:
            free, gold = (int(shop[no][2]), int(shop[no][3])) if no in shop else (0, 0)
            gets_gold = gold > 0
            rows.append((name, 110, 110, "seedpack:%d" % (1 if gets_gold else 0),
                         "×%d" % (gold if gets_gold else free)))
        else:
            rows.append((name, 110, 110, "extend:%d" % (kind - 2), ""))

    for r in table("object_data.txt"):
        no, place = int(r[1]), int(r[2])
        images = split(r[4])
        backs = split(r[5]) if len(r) > 5 else []
        if place == 0:
            for level, image in enumerate(images, start=1):
                rows.append(("Object/" + image, 140, 90, "bowl:%d:%d" % (no, level), ""))
            continue
        w, h = (230, 200) if place == 2 else (130, 120)
        for frame, image in enumerate(images, start=1):
            rows.append(("Object/" + image, w, h, "toy:%d:%d:front" % (no, frame), ""))
        for image in backs:
            rows.append(("Object/" + image, w, h, "toy:%d:1:back" % no, ""))

    for r in table("hamster_data_list.txt"):
        hid = int(r[1])
        rows.append(("Hamster/" + r[2], 100, 100, "hamicon:%d" % hid, ""))
        for image in split(r[3]):
            rows.append(hamster_frame_row(image, "Hamster/") + ("",))
        if len(r) > 12 and r[12]:
            rows.append(("Hamster/" + r[12], 200, 170, "hamsil:%d" % hid, ""))

    actions = table("action_data_list.txt")
    for r in actions:
        for image in split(r[2]):
            row = hamster_frame_row(image, "Hamster/")
            if row is None:
                sys.exit("cannot tell the look of Hamster/%s" % image)
            rows.append(row + ("",))

    # Action-list pictures show the action's first frame on a card with its place.
    places = {}
    for night in ("noon", "night"):
        for r in table("action_table_%s.txt" % night):
            food, obj = int(r[0]), int(r[1])
            for cell in r[2:]:
                for action in split(cell):
                    places.setdefault(int(action), "food%d" % food if food == obj else
                                      "toy%d" % obj)
    entry_look = {}
    # Actions that a table offers first, so the tutorial's own visit does not hide the place.
    for r in sorted(actions, key=lambda r: int(r[1]) not in places):
        action_id = int(r[1])
        frames = split(r[2])
        m = FRAME.match(frames[0]) if frames else None
        if not m:
            continue
        for entry in split(r[18]):
            entry_look.setdefault(int(entry), "hamcard:%s:%s:%s" % (
                m.group(1), m.group(2), places.get(action_id, "-")))
    for r in table("hamster_action_list_data_list.txt"):
        entry = int(r[1])
        if r[4]:
            rows.append(("Hamster/" + r[4], 150, 120, entry_look.get(entry, "hamunknown"), ""))
        if r[5]:
            rows.append(("Hamster/" + r[5], 150, 120, "hamunknown", ""))

    for r in table("freai_data_list.txt"):
        for image in split(r[4]):
            rows.append(hamster_frame_row(image, "Hamster/fureai/") + ("",))

    unique = {}
    for row in rows:
        unique.setdefault(row[0], row)
    return list(unique.values())


def manifest_names():
    names = set()
    with open(MANIFEST, encoding="utf-8") as handle:
        for text in handle:
            if text.strip() and not text.startswith("#"):
                names.add(text.split("\t")[0])
    return names


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    have = manifest_names()
    missing = [r for r in expected_rows() if r[0] not in have]
    if args.check:
        for r in missing:
            print(r[0])
        sys.exit(1 if missing else 0)
    with open(MANIFEST, "a", encoding="utf-8") as handle:
        for r in missing:
            handle.write("%s\t%d\t%d\t%s\t%s\n" % r)
    print("added %d rows" % len(missing))


if __name__ == "__main__":
    main()
