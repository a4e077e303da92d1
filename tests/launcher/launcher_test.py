#!/usr/bin/env python3
"""The launcher's command line and working directory, with a stand-in game binary that records
where it was started and with which arguments. Runs the checkout's dist/zandrel and the
installed launcher the build writes, laid out in a prefix of its own.

usage: launcher_test.py --checkout SCRIPT --installed SCRIPT --data DIR --version V"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ARGS = None

STAND_IN = """#!/bin/sh
pwd > "$RECORD"
for a in "$@"; do echo "$a"; done >> "$RECORD"
"""


def write_stand_in(path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(STAND_IN)
    os.chmod(path, 0o755)


def fake_data(path):
    os.makedirs(path)
    for name in ("b1.qwe", "b2.qwe", "sndfx.sdl"):
        with open(os.path.join(path, name), "w") as f:
            f.write(name)


class Launcher(unittest.TestCase):
    """Each case gets a fresh HOME, a data directory and the stand-in as the game binary."""

    script = None

    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="zandrel-launcher-")
        self.home = os.path.join(self.tmp, "home")
        os.makedirs(self.home)
        self.record = os.path.join(self.tmp, "record")
        self.env = {"PATH": os.environ["PATH"], "HOME": self.home, "DISPLAY": ":99",
                    "SDL_AUDIODRIVER": "dummy", "RECORD": self.record}
        self.prepare()

    def prepare(self):
        self.data = os.path.join(self.tmp, "data")
        fake_data(self.data)
        write_stand_in(os.path.join(self.tmp, "bin", "zandrel"))
        self.env.update(ZANDREL_BIN=os.path.join(self.tmp, "bin", "zandrel"),
                        ZANDREL_DATA=self.data)
        self.script = ARGS.checkout

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def launch(self, *args, **env):
        return subprocess.run([self.script, *args], env=dict(self.env, **env),
                              capture_output=True, text=True, timeout=20)

    def recorded(self):
        with open(self.record) as f:
            return f.read().splitlines()

    @property
    def work(self):
        return os.path.join(self.home, ".local", "share", "zandrel")

    def test_help_and_version_need_no_display(self):
        env = dict(self.env)
        del env["DISPLAY"]
        for flag in ("--help", "-h"):
            result = subprocess.run([self.script, flag], env=env, capture_output=True, text=True)
            self.assertEqual(result.returncode, 0, flag)
            self.assertIn("--version", result.stdout)
        result = subprocess.run([self.script, "--version"], env=env, capture_output=True,
                                text=True)
        self.assertEqual((result.returncode, result.stdout), (0, f"zandrel {ARGS.version}\n"))
        self.assertFalse(os.path.exists(self.record), "the game is not started")

    def test_wrong_use_is_one_line_and_status_2(self):
        for args in (["--bogus"], ["stray"], ["--scale"], ["--version", "--bogus"]):
            result = self.launch(*args)
            self.assertEqual(result.returncode, 2, args)
            self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
            self.assertTrue(result.stderr.startswith("zandrel: "), result.stderr)
        self.assertFalse(os.path.exists(self.record), "the game is not started")

    def test_scale_is_passed_to_the_game(self):
        for args in (["--scale", "2"], ["--scale=1.5"]):
            self.assertEqual(self.launch(*args).returncode, 0)
            self.assertEqual(self.recorded()[1:], ["--scale", args[-1].split("=")[-1]])

    def test_the_game_runs_in_the_working_directory_linked_to_the_data(self):
        self.assertEqual(self.launch().returncode, 0)
        self.assertEqual(self.recorded(), [self.work])
        for name in ("b1.qwe", "b2.qwe", "sndfx.sdl"):
            link = os.path.join(self.work, name)
            self.assertTrue(os.path.islink(link), name)
            self.assertEqual(os.readlink(link), os.path.join(self.data, name))

    def test_xdg_data_home_is_followed_when_absolute(self):
        elsewhere = os.path.join(self.tmp, "xdg")
        self.assertEqual(self.launch(XDG_DATA_HOME=elsewhere).returncode, 0)
        self.assertEqual(self.recorded(), [os.path.join(elsewhere, "zandrel")])
        self.assertEqual(self.launch(XDG_DATA_HOME="relative").returncode, 0)
        self.assertEqual(self.recorded(), [self.work])

    def test_old_copies_become_links_and_high_scores_stay(self):
        os.makedirs(self.work)
        with open(os.path.join(self.work, "b1.qwe"), "w") as f:
            f.write("an old copy")
        with open(os.path.join(self.work, "highscr.qwe"), "wb") as f:
            f.write(b"the player's\r\n")
        self.assertEqual(self.launch().returncode, 0)
        self.assertTrue(os.path.islink(os.path.join(self.work, "b1.qwe")))
        with open(os.path.join(self.work, "highscr.qwe"), "rb") as f:
            self.assertEqual(f.read(), b"the player's\r\n")

    def test_data_in_the_working_directory_is_not_linked_to_itself(self):
        os.makedirs(os.path.dirname(self.work))
        shutil.copytree(self.data, self.work)
        self.assertEqual(self.launch(ZANDREL_DATA=self.work).returncode, 0)
        self.assertFalse(os.path.islink(os.path.join(self.work, "b1.qwe")))

    def test_missing_files_are_named(self):
        os.remove(os.path.join(self.data, "sndfx.sdl"))
        result = self.launch()
        self.assertEqual(result.returncode, 1)
        self.assertIn("sndfx.sdl", result.stderr)
        result = self.launch(ZANDREL_BIN=os.path.join(self.tmp, "nothing"))
        self.assertEqual(result.returncode, 1)
        self.assertIn("no game binary", result.stderr)


class InstalledLauncher(Launcher):
    """The same, with the launcher the build installs, in a prefix of its own and no overrides:
    it finds the binary and the data in the games layout beside it."""

    def prepare(self):
        prefix = os.path.join(self.tmp, "prefix")
        self.data = os.path.join(prefix, "share", "games", "zandrel")
        fake_data(self.data)
        write_stand_in(os.path.join(prefix, "lib", "games", "zandrel", "zandrel"))
        os.makedirs(os.path.join(prefix, "games"))
        self.script = os.path.join(prefix, "games", "zandrel")
        shutil.copy(ARGS.installed, self.script)

    def test_missing_files_are_named(self):
        os.remove(os.path.join(self.data, "sndfx.sdl"))
        result = self.launch()
        self.assertEqual(result.returncode, 1)
        self.assertIn(f"no sound library sndfx.sdl in {self.data}", result.stderr)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--checkout", required=True)
    parser.add_argument("--installed", required=True)
    parser.add_argument("--version", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], "-v", *rest])


if __name__ == "__main__":
    main()
