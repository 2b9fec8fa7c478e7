#!/usr/bin/env python3
"""Writes the game's three music loops and eight sound effects as MP3 files.

    make_sounds.py --out BUILT/Sound [--work DIR]

The notes are synthesised here (standard library only) into WAV files; sox adds a touch of
reverb, evens the loudness and fades the effects out; lame encodes them. Each file is a few
seconds long at most, so the build stays fast.
"""

import argparse
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import wave

RATE = 22050
NOTES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def freq(name):
    """'A4', 'C#5', 'Bb3' -> Hz."""
    letter, rest = name[0], name[1:]
    shift = 0
    if rest.startswith("#"):
        shift, rest = 1, rest[1:]
    elif rest.startswith("b"):
        shift, rest = -1, rest[1:]
    semitones = NOTES[letter] + shift + (int(rest) - 4) * 12
    return 440.0 * 2 ** (semitones / 12.0)


def tone(buf, start, seconds, hz, volume, shape="triangle", attack=0.01, decay=None,
         vibrato=0.0):
    """Adds one note to buf (a list of floats) at start seconds."""
    n = int(seconds * RATE)
    first = int(start * RATE)
    if len(buf) < first + n:
        buf.extend([0.0] * (first + n - len(buf)))
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = hz * (1 + vibrato * math.sin(2 * math.pi * 6 * t))
        phase += f / RATE
        p = phase % 1.0
        if shape == "sine":
            v = math.sin(2 * math.pi * p)
        elif shape == "square":
            v = 0.6 if p < 0.5 else -0.6
        elif shape == "bell":
            v = math.sin(2 * math.pi * p) + 0.35 * math.sin(2 * math.pi * p * 2.76)
        else:
            v = 4 * abs(p - 0.5) - 1
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if decay:
            env *= math.exp(-t / decay)
        else:
            env *= min(1.0, (seconds - t) / 0.03)
        buf[first + i] += v * volume * env


def noise(buf, start, seconds, volume, decay, seed):
    rng = random.Random(seed)
    first = int(start * RATE)
    n = int(seconds * RATE)
    if len(buf) < first + n:
        buf.extend([0.0] * (first + n - len(buf)))
    for i in range(n):
        buf[first + i] += (rng.random() * 2 - 1) * volume * math.exp(-(i / RATE) / decay)


def sweep(buf, start, seconds, f0, f1, volume, shape="sine"):
    first = int(start * RATE)
    n = int(seconds * RATE)
    if len(buf) < first + n:
        buf.extend([0.0] * (first + n - len(buf)))
    phase = 0.0
    for i in range(n):
        t = i / n
        phase += (f0 + (f1 - f0) * t) / RATE
        v = math.sin(2 * math.pi * phase) if shape == "sine" else 4 * abs(phase % 1 - 0.5) - 1
        buf[first + i] += v * volume * min(1.0, (1 - t) * 8) * min(1.0, t * 40)


def melody(buf, notes, beat, volume, shape, offset=0.0, gap=0.9, decay=None):
    t = offset
    for name, beats in notes:
        if name != "-":
            tone(buf, t, beats * beat * gap, freq(name), volume, shape, decay=decay)
        t += beats * beat
    return t


def tune_day():
    # A bright walk in C major, 112 beats a minute, four bars; ends where it starts.
    beat = 60 / 112.0
    buf = []
    lead = [("E5", 1), ("G5", 0.5), ("E5", 0.5), ("C5", 1), ("D5", 1),
            ("E5", 1), ("F5", 0.5), ("E5", 0.5), ("D5", 2),
            ("C5", 1), ("E5", 0.5), ("G5", 0.5), ("A5", 1), ("G5", 1),
            ("F5", 0.5), ("E5", 0.5), ("D5", 1), ("C5", 2)]
    melody(buf, lead, beat, 0.32, "triangle")
    bass = [("C3", 1), ("G3", 1), ("C3", 1), ("G3", 1), ("F3", 1), ("C4", 1), ("G3", 1),
            ("B2", 1), ("A2", 1), ("E3", 1), ("F3", 1), ("C3", 1), ("G2", 1), ("D3", 1),
            ("C3", 1), ("G2", 1)]
    melody(buf, bass, beat, 0.22, "sine", gap=0.7)
    for i in range(16):
        noise(buf, i * beat + beat / 2, 0.05, 0.05, 0.015, i)
    return buf, 16 * beat


def tune_night():
    # The cage by night: a slow music box in A minor, 76 beats a minute.
    beat = 60 / 76.0
    buf = []
    lead = [("A5", 1), ("E5", 1), ("C6", 1), ("B5", 1), ("A5", 2), ("E5", 2),
            ("F5", 1), ("A5", 1), ("G5", 1), ("E5", 1)]
    melody(buf, lead, beat, 0.3, "bell", decay=0.5)
    bass = [("A3", 4), ("F3", 4), ("C4", 2), ("E3", 2)]
    melody(buf, bass, beat, 0.12, "sine", gap=0.95)
    return buf, 12 * beat


def tune_layout():
    # The layout editor: a bouncy pizzicato tune in F major, 132 beats a minute.
    beat = 60 / 132.0
    buf = []
    lead = [("F5", 0.5), ("A5", 0.5), ("C6", 0.5), ("A5", 0.5), ("Bb5", 0.5), ("G5", 0.5),
            ("E5", 1), ("F5", 0.5), ("G5", 0.5), ("A5", 0.5), ("F5", 0.5), ("G5", 0.5),
            ("E5", 0.5), ("C5", 1), ("D5", 0.5), ("F5", 0.5), ("A5", 0.5), ("D6", 0.5),
            ("C6", 0.5), ("A5", 0.5), ("G5", 1), ("A5", 0.5), ("G5", 0.5), ("E5", 0.5),
            ("C5", 0.5), ("F5", 2)]
    melody(buf, lead, beat, 0.3, "square", gap=0.45)
    bass = [("F3", 1), ("C3", 1)] * 4 + [("Bb2", 1), ("F3", 1), ("C3", 1), ("C3", 1),
                                        ("F3", 1), ("C3", 1), ("F3", 2)]
    melody(buf, bass, beat, 0.2, "triangle", gap=0.5)
    return buf, 16 * beat


def se_fureai():
    buf = []
    for i, n in enumerate(("C6", "E6", "G6")):
        tone(buf, i * 0.08, 0.5, freq(n), 0.3, "sine", decay=0.18, vibrato=0.01)
    return buf, 0.7


def se_obj_set():
    buf = []
    sweep(buf, 0, 0.12, 220, 90, 0.7)
    noise(buf, 0, 0.06, 0.25, 0.02, 7)
    tone(buf, 0.06, 0.1, freq("G5"), 0.15, "sine", decay=0.04)
    return buf, 0.25


def se_on_btn():
    buf = []
    tone(buf, 0, 0.07, freq("A5"), 0.45, "square", attack=0.002, decay=0.025)
    return buf, 0.09


def se_use_seed():
    buf = []
    tone(buf, 0, 0.12, freq("B5"), 0.35, "square", attack=0.002, decay=0.05)
    tone(buf, 0.09, 0.35, freq("E6"), 0.35, "square", attack=0.002, decay=0.12)
    return buf, 0.5


def se_wait():
    buf = []
    sweep(buf, 0, 0.5, 880, 330, 0.4, "triangle")
    return buf, 0.55


def se_camera():
    buf = []
    noise(buf, 0, 0.08, 0.7, 0.02, 3)
    noise(buf, 0.12, 0.12, 0.6, 0.04, 4)
    tone(buf, 0.12, 0.05, 2200, 0.2, "square", attack=0.001, decay=0.01)
    return buf, 0.3


def se_gacha():
    buf = []
    for i in range(10):
        t = i * 0.11
        noise(buf, t, 0.05, 0.35, 0.012, 10 + i)
        tone(buf, t, 0.06, 600 + i * 70, 0.15, "square", attack=0.001, decay=0.02)
    sweep(buf, 1.1, 0.35, 400, 1400, 0.3)
    return buf, 1.5


def se_gacha_end():
    buf = []
    for i, n in enumerate(("C5", "E5", "G5", "C6")):
        tone(buf, i * 0.1, 0.3 if i < 3 else 0.8, freq(n), 0.3, "square", decay=0.3)
    for n in ("C5", "E5", "G5"):
        tone(buf, 0.4, 0.8, freq(n), 0.12, "triangle", decay=0.4)
    return buf, 1.3


# File name, synthesiser, loop (music keeps its length so that it loops on the beat).
SOUNDS = [
    ("bgm_day.mp3", tune_day, True),
    ("bgm_layout.mp3", tune_night, True),     # the night music (names do not follow uses)
    ("bgm_night.mp3", tune_layout, True),     # the layout editor's music
    ("se_fureai.mp3", se_fureai, False),
    ("se_obj_set.mp3", se_obj_set, False),
    ("se_on_btn.mp3", se_on_btn, False),
    ("se_use_seed.mp3", se_use_seed, False),
    ("se_wait.mp3", se_wait, False),
    ("se_camera.mp3", se_camera, False),
    ("se_gacha.mp3", se_gacha, False),
    ("se_gacha_end.mp3", se_gacha_end, False),
]


def write_wav(path, buf, seconds):
    n = int(seconds * RATE)
    buf = (buf + [0.0] * n)[:n]
    peak = max(1e-6, max(abs(v) for v in buf))
    scale = 0.8 / peak
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(v * scale * 32767)) for v in buf))


def run(args):
    result = subprocess.run(args, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit("%s failed: %s" % (args[0], result.stderr.strip()))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--work", default=None)
    parser.add_argument("--sox", default=shutil.which("sox"))
    parser.add_argument("--lame", default=shutil.which("lame"))
    args = parser.parse_args()
    sox, lame = args.sox, args.lame
    if not sox or not lame:
        sys.exit("make_sounds: sox and lame are needed (scripts/setup installs them)")
    work = args.work or os.path.join(args.out, ".work")
    os.makedirs(work, exist_ok=True)
    os.makedirs(args.out, exist_ok=True)
    for name, synth, loop in SOUNDS:
        raw = os.path.join(work, name[:-4] + ".raw.wav")
        done = os.path.join(work, name[:-4] + ".wav")
        buf, seconds = synth()
        write_wav(raw, buf, seconds)
        effects = ["reverb", "20", "50", "60"] if loop else ["fade", "0", str(seconds),
                                                            str(min(0.05, seconds / 4))]
        # Music keeps its exact length (the reverb tail is cut) so that it loops in time.
        run([sox, raw, done] + effects + ["trim", "0", "%.4f" % seconds, "norm", "-3"])
        run([lame, "--quiet", "-b", "96" if loop else "64", done,
             os.path.join(args.out, name)])
    if args.work is None:
        shutil.rmtree(work, ignore_errors=True)
    print("sounds: %d files" % len(SOUNDS))


if __name__ == "__main__":
    main()
