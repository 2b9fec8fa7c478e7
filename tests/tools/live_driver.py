#!/usr/bin/env python3
"""Drives hamcage through `--script -`: sends a command, reads its answer, and looks at dumps.

An example of an outside test driver, and the test of the live script protocol: from a save
past the tutorial it waits for the cage, finds the cage's shop button by its tag in a dump,
taps the middle of it, and checks that the next dump shows the shop screen.

    live_driver.py HAMCAGE_BINARY WORK_DIR
"""

import json
import os
import shutil
import subprocess
import sys

CAGE_SCENE_TAG = 1000000
CAGE_SHOP_BUTTON_TAG = 2005
SHOP_SCENE_TAG = 1000006


class LiveGame:
    """One running game, answering one command at a time."""

    def __init__(self, binary, arguments):
        self.process = subprocess.Popen(
            [binary, "--headless", "--script", "-"] + arguments,
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
            text=True, bufsize=1)
        self.line = 0

    def send(self, command):
        """Runs one command; the JSON it printed (dump -, export -) or None."""
        self.line += 1
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        printed = None
        while True:
            answer = self.process.stdout.readline()
            if not answer:
                raise RuntimeError(f"the game ended before answering {command!r}")
            answer = answer.rstrip("\n")
            if answer == f"begin {self.line}":
                printed = self._read_until(f"end {self.line}")
            elif answer == f"ok {self.line}":
                return printed
            elif answer.startswith(f"error {self.line}:"):
                raise RuntimeError(answer)
            else:
                raise RuntimeError(f"unexpected answer {answer!r} to {command!r}")

    def _read_until(self, last):
        lines = []
        while True:
            line = self.process.stdout.readline()
            if not line:
                raise RuntimeError("the game ended inside a dump")
            if line.rstrip("\n") == last:
                return json.loads("".join(lines))
            lines.append(line)

    def dump(self):
        return self.send("dump -")

    def close(self):
        self.process.stdin.close()
        return self.process.wait(timeout=60)


def find_tag(node, tag, kind=None):
    """The first node with `tag` (and type `kind`), depth first, or None."""
    if node["tag"] == tag and (kind is None or node["type"] == kind):
        return node
    for child in node["children"]:
        found = find_tag(child, tag, kind)
        if found:
            return found
    return None


def tap_node(game, node):
    x, y, width, height = node["world"]
    game.send(f"tap {x + width / 2:.1f} {y + height / 2:.1f}")


def main():
    binary, work = sys.argv[1], sys.argv[2]
    save_dir = os.path.join(work, "save")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(save_dir)
    start = os.path.join(work, "start.json")
    with open(start, "w") as out:
        json.dump({"tutorial_state": 13, "normal_coin": 1000}, out)
    subprocess.run([binary, "save", "import", "--save-dir", save_dir, start], check=True,
                   stdout=subprocess.DEVNULL)

    game = LiveGame(binary, ["--save-dir", save_dir, "--no-java", "--now", "1500000000",
                             "--seed", "7", "--out-dir", work])
    try:
        for _ in range(20):
            game.send("wait 0.5")
            if find_tag(game.dump(), CAGE_SCENE_TAG):
                break
        else:
            raise AssertionError("the cage never came")
        game.send("wait 1")  # the fade into the cage swallows touches until it ends
        button = find_tag(game.dump(), CAGE_SHOP_BUTTON_TAG, "CustomMenuItem")
        assert button, "the cage's dump has no shop button"
        tap_node(game, button)
        game.send("wait 1.5")
        assert find_tag(game.dump(), SHOP_SCENE_TAG), "the shop did not open"
        saved = game.send("export -")
        assert saved["tutorial_state"] == 13, saved
        try:
            game.send("nonsense 1 2")
            raise AssertionError("a bad line was answered ok")
        except RuntimeError as error:
            assert "unknown command nonsense" in str(error), error
        game.send("wait 0.1")  # the run goes on after an error
    finally:
        code = game.close()
    assert code == 0, f"exit code {code}"
    print("live driver: the shop opened from the cage's shop button")


if __name__ == "__main__":
    main()
