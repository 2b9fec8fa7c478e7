#!/usr/bin/env python3
"""Writes "Movie/hamu_movie.mp4", the short clip shared from the petting view: a hamster
being petted, three seconds at 8 frames a second, made from the built petting pictures.

    make_movie.py --res BUILT/ja/res [--hamster 5]
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

SIZE = 320
FPS = 8
SECONDS = 3


def frame_svg(res, index, hamster):
    happy = (index // 6) % 2 == 1
    pose = "fureai_happy" if happy else "fureai"
    picture = os.path.join(res, "Hamster", "fureai", "ham%02d_%s_%d.png" % (
        hamster, pose, 1 + (index // 2) % 2))
    heart = os.path.join(res, "anim", "HeartAnime", "heart_%d.png" % (1 + index % 3))
    rise = (index % 8) * 10
    bounce = 6 if index % 4 < 2 else 0
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="{s}" height="{s}">'
            '<rect width="{s}" height="{s}" fill="#fff3d6"/>'
            '<circle cx="160" cy="170" r="130" fill="#ffd3e0"/>'
            '<image x="30" y="{y}" width="260" height="221" href="{pic}"/>'
            '<image x="{hx}" y="{hy}" width="48" height="45" href="{heart}" opacity="{op}"/>'
            '</svg>').format(s=SIZE, y=60 - bounce, pic=picture, heart=heart,
                             hx=200 + (index % 3) * 12, hy=90 - rise,
                             op=max(0.0, 1 - rise / 80.0))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--res", required=True)
    parser.add_argument("--hamster", type=int, default=5)
    parser.add_argument("--rsvg", default=shutil.which("rsvg-convert"))
    parser.add_argument("--ffmpeg", default=shutil.which("ffmpeg"))
    args = parser.parse_args()
    ffmpeg, rsvg = args.ffmpeg, args.rsvg
    if not ffmpeg or not rsvg:
        sys.exit("make_movie: ffmpeg and rsvg-convert are needed (scripts/setup installs them)")
    out = os.path.join(args.res, "Movie", "hamu_movie.mp4")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    # The frames refer to pictures of the tree, which rsvg reads only below the frame's own
    # folder, so the frame documents are written at the root of the tree.
    work = tempfile.mkdtemp(prefix=".movie", dir=args.res)
    try:
        svg = os.path.join(args.res, ".movie_frame.svg")
        for i in range(FPS * SECONDS):
            with open(svg, "w", encoding="utf-8") as handle:
                handle.write(frame_svg("", i, args.hamster))
            subprocess.run([rsvg, svg, "-o", os.path.join(work, "f%03d.png" % i)], check=True)
        os.remove(svg)
        result = subprocess.run(
            [ffmpeg, "-y", "-loglevel", "error", "-framerate", str(FPS), "-i",
             os.path.join(work, "f%03d.png"), "-c:v", "mpeg4", "-q:v", "4", "-pix_fmt",
             "yuv420p", "-movflags", "+faststart", out], capture_output=True, text=True)
        if result.returncode != 0:
            sys.exit("ffmpeg failed: " + result.stderr.strip())
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("movie: %s" % out)


if __name__ == "__main__":
    main()
