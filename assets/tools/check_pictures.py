#!/usr/bin/env python3
"""Decodes every picture of the manifest in the built tree and checks what a player would see.

    check_pictures.py --manifest MANIFEST --res BUILT/ja/res [--language ja|en|zh]

With en or zh, the labelled rows are checked in that language's res folder.

Each PNG must decode completely (chunk checksums, the whole compressed image, a valid row filter
on every row), have the manifest's size, and show something: only rows whose look is "clear"
(invisible tap areas) may be fully transparent. Prints one line per fault and exits 1 if any.
"""

import argparse
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from make_pictures import read_manifest, rows_for  # noqa: E402

SIGNATURE = b"\x89PNG\r\n\x1a\n"
CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}


def chunks(data):
    at = len(SIGNATURE)
    while at + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        (crc,) = struct.unpack(">I", data[at + 8 + length:at + 12 + length])
        if zlib.crc32(kind + body) & 0xFFFFFFFF != crc:
            raise ValueError("bad checksum in %s" % kind.decode("ascii", "replace"))
        yield kind, body
        at += 12 + length


def row_filters_valid(raw, stride, height):
    if len(raw) != height * (stride + 1):
        raise ValueError("image data of %d bytes, %d expected" % (len(raw), height * (stride + 1)))
    for row in range(height):
        if raw[row * (stride + 1)] > 4:
            raise ValueError("row %d has filter %d" % (row, raw[row * (stride + 1)]))


def shows_something(raw, stride, height, channels):
    """Whether an 8-bit image with alpha has a pixel that is not fully transparent. Rows are
    unfiltered from the top until one is found."""
    step = channels
    previous = bytearray(stride)
    for row in range(height):
        start = row * (stride + 1)
        kind = raw[start]
        line = bytearray(raw[start + 1:start + 1 + stride])
        if kind == 1:
            for i in range(step, stride):
                line[i] = (line[i] + line[i - step]) & 0xFF
        elif kind == 2:
            for i in range(stride):
                line[i] = (line[i] + previous[i]) & 0xFF
        elif kind == 3:
            for i in range(stride):
                left = line[i - step] if i >= step else 0
                line[i] = (line[i] + ((left + previous[i]) >> 1)) & 0xFF
        elif kind == 4:
            for i in range(stride):
                a = line[i - step] if i >= step else 0
                b = previous[i]
                c = previous[i - step] if i >= step else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        if any(line[channels - 1::channels]):
            return True
        previous = line
    return False


def check(path, width, height, may_be_clear):
    with open(path, "rb") as handle:
        data = handle.read()
    if not data.startswith(SIGNATURE):
        return "not a PNG"
    header, compressed, ended = None, b"", False
    for kind, body in chunks(data):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
        elif kind == b"IEND":
            ended = True
    if header is None or not ended:
        return "no header or no end"
    w, h, depth, color, _c, _f, interlace = header
    if (w, h) != (width, height):
        return "size %dx%d, the manifest says %dx%d" % (w, h, width, height)
    if interlace:
        return "interlaced"
    if color not in CHANNELS:
        return "colour type %d" % color
    channels = CHANNELS[color]
    stride = (w * channels * depth + 7) // 8
    raw = zlib.decompress(compressed)
    row_filters_valid(raw, stride, h)
    if depth == 8 and color in (4, 6) and not may_be_clear and \
            not shows_something(raw, stride, h, channels):
        return "fully transparent"
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--manifest", required=True)
    parser.add_argument("--res", required=True)
    parser.add_argument("--language", choices=("ja", "en", "zh"), default="ja")
    args = parser.parse_args()
    rows = rows_for(read_manifest(args.manifest), args.language, args.manifest)
    faults = 0
    for number, name, w, h, look, _label in rows:
        path = os.path.join(args.res, name)
        try:
            fault = check(path, w, h, look.split(":")[0] == "clear") if os.path.exists(path) \
                else "missing"
        except (ValueError, zlib.error, struct.error) as error:
            fault = str(error)
        if fault:
            faults += 1
            print("%s:%d: %s: %s" % (args.manifest, number, name, fault))
    print("%d passed, %d failed" % (len(rows) - faults, faults))
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
