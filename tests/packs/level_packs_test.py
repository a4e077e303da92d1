#!/usr/bin/env python3
"""`zandrel --levels DIR`: a pack is checked, refused with the checker's messages when broken,
warned about when short, and played in a working directory of its own under packs/, keyed by the
pack directory's real path, whatever the pack directory is called. The player's own files there
are never removed or replaced. The game is a stand-in script that writes down its working
directory, its arguments and the level files it finds there."""

import argparse
import fcntl
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ARGS = None

FAKE_GAME = """#!/bin/sh
{ pwd; echo "$@"; ls; } > "$ZANDREL_TEST_REPORT"
"""


class LevelPacks(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="zandrel-packs-")
        self.data_home = os.path.join(self.root, "data home")
        self.report = os.path.join(self.root, "report")
        self.game = os.path.join(self.root, "game")
        with open(self.game, "w") as f:
            f.write(FAKE_GAME)
        os.chmod(self.game, 0o755)

    def tearDown(self):
        shutil.rmtree(self.root, ignore_errors=True)

    def pack(self, name, levels=range(1, 51), broken=()):
        """A pack directory made by `zandrel-levels new`, cut down to `levels`, with a fault put
        into each level of `broken`."""
        path = os.path.join(self.root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        subprocess.run([ARGS.levels_tool, "new", path], check=True, stdout=subprocess.DEVNULL)
        for n in range(1, 51):
            if n not in levels:
                os.remove(os.path.join(path, f"b{n}.qwe"))
        for n in broken:
            level = os.path.join(path, f"b{n}.qwe")
            with open(level, "rb") as f:
                lines = f.read().split(b"\r\n")
            lines[3] = b"XOOOOOOOOOFOOOOOOOOOOO"  # an open edge at row 2, column 22
            with open(level, "wb") as f:
                f.write(b"\r\n".join(lines))
        return path

    def launch(self, *args, cwd=None):
        env = dict(os.environ, DISPLAY=":999", SDL_AUDIODRIVER="dummy", ZANDREL_BIN=self.game,
                   ZANDREL_DATA=ARGS.data, ZANDREL_LEVELS_TOOL=ARGS.levels_tool,
                   XDG_DATA_HOME=self.data_home, ZANDREL_TEST_REPORT=self.report)
        if os.path.exists(self.report):
            os.remove(self.report)
        return subprocess.run([ARGS.launcher, *args], env=env, cwd=cwd or self.root,
                              capture_output=True, text=True, timeout=30)

    def started(self):
        """The stand-in's working directory, its arguments and its files, or None."""
        if not os.path.exists(self.report):
            return None
        with open(self.report) as f:
            lines = f.read().splitlines()
        return lines[0], lines[1], set(lines[2:])

    def packs(self):
        return os.path.join(self.data_home, "zandrel", "packs")

    def work_for(self, pack, name):
        """The working directory of the pack at `pack`, whose cleaned name is `name`."""
        real = os.path.realpath(pack)
        return os.path.join(self.packs(), name + "-" + hashlib.sha256(real.encode()).hexdigest()[:8])

    def contents(self, directory):
        """Every entry of a directory: a file's bytes, a link's target."""
        found = {}
        for entry in os.listdir(directory):
            path = os.path.join(directory, entry)
            if os.path.islink(path):
                found[entry] = "-> " + os.readlink(path)
            else:
                with open(path, "rb") as f:
                    found[entry] = f.read()
        return found

    def test_a_pack_plays_in_its_own_working_directory(self):
        pack = self.pack("Mine")
        run = self.launch("--levels", pack, "--scale", "2")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(run.stderr, "")
        cwd, args, files = self.started()
        self.assertEqual(cwd, self.work_for(pack, "Mine"))
        self.assertEqual(args, "--scale 2")  # the launcher's own option is not passed on
        self.assertEqual(files, {f"b{n}.qwe" for n in range(1, 51)} | {"sndfx.sdl"})
        with open(os.path.join(pack, "b1.qwe"), "rb") as a, open(os.path.join(cwd, "b1.qwe"),
                                                                 "rb") as b:
            self.assertEqual(a.read(), b.read())
        # Given by a relative path, the pack is linked by its real path all the same.
        run = self.launch("--levels", "Mine")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(os.readlink(os.path.join(cwd, "b7.qwe")),
                         os.path.join(os.path.realpath(pack), "b7.qwe"))
        # Without --levels the shipped levels play in the usual directory, apart from the pack.
        run = self.launch()
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(self.started()[0], os.path.join(self.data_home, "zandrel"))

    def test_a_broken_pack_is_refused_with_the_checkers_messages(self):
        pack = self.pack("broken", broken=(3, 17))
        run = self.launch("--levels", pack)
        self.assertEqual(run.returncode, 1)
        self.assertIsNone(self.started(), "the game must not start")
        for n in (3, 17):
            self.assertIn(f"{pack}/b{n}.qwe:4:22: open edge: the outer ring must be wall\n",
                          run.stderr)
        self.assertIn("has faults (listed above); it is not played", run.stderr)
        self.assertFalse(os.path.exists(os.path.join(self.packs(), "broken")))

    def test_a_short_pack_starts_with_a_warning_and_drops_old_levels(self):
        pack = self.pack("short", levels=range(1, 51))
        self.assertEqual(self.launch("--levels", pack).returncode, 0)
        for n in range(13, 51):
            os.remove(os.path.join(pack, f"b{n}.qwe"))
        run = self.launch(f"--levels={pack}/")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(run.stderr, f"zandrel: warning: {pack} has 12 levels of the 50; the game "
                         "will end with a file error at level 13 (b13.qwe is missing)\n")
        _, _, files = self.started()
        self.assertEqual(files, {f"b{n}.qwe" for n in range(1, 13)} | {"sndfx.sdl"})

    def test_a_players_own_pack_under_packs_is_never_touched(self):
        """The player keeps a pack where the earlier versions played packs, and plays another
        folder of the same name: neither pack loses a file, and the scores found under the old
        name are carried into each pack's new directory the first time it is played."""
        mine = self.pack(os.path.join("data home", "zandrel", "packs", "mine"))
        with open(os.path.join(mine, "highscr.qwe"), "wb") as f:
            f.write(b"scores of before\r\n")
        os.symlink("/nowhere", os.path.join(mine, "sndfx.sdl"))
        before = self.contents(mine)
        other = self.pack(os.path.join("elsewhere", "mine"))
        for pack in (other, mine, other):
            with self.subTest(pack=pack):
                run = self.launch("--levels", pack)
                self.assertEqual(run.returncode, 0, run.stderr)
                cwd, _, files = self.started()
                self.assertEqual(cwd, self.work_for(pack, "mine"))
                self.assertEqual(files, {f"b{n}.qwe" for n in range(1, 51)} |
                                 {"sndfx.sdl", "highscr.qwe"})
                self.assertEqual(self.contents(mine), before)
                with open(os.path.join(cwd, "highscr.qwe"), "rb") as f:
                    self.assertEqual(f.read(), b"scores of before\r\n")
        # Carried over once: the new directory's own scores are never overwritten.
        new_scores = os.path.join(self.work_for(other, "mine"), "highscr.qwe")
        with open(new_scores, "wb") as f:
            f.write(b"scores of after\r\n")
        self.assertEqual(self.launch("--levels", other).returncode, 0)
        with open(new_scores, "rb") as f:
            self.assertEqual(f.read(), b"scores of after\r\n")

    def test_only_the_launchers_own_links_are_replaced(self):
        pack = self.pack("linked")
        self.assertEqual(self.launch("--levels", pack).returncode, 0)
        work = self.work_for(pack, "linked")
        planted = os.path.join(self.root, "planted")
        with open(planted, "w") as f:
            f.write("the player's")
        os.remove(os.path.join(work, "b2.qwe"))
        with open(os.path.join(work, "b2.qwe"), "w") as f:
            f.write("the player's own b2")
        os.remove(os.path.join(work, "b3.qwe"))
        os.symlink(planted, os.path.join(work, "b3.qwe"))
        os.symlink(planted, os.path.join(work, "b51.qwe"))
        os.remove(os.path.join(pack, "b50.qwe"))
        run = self.launch("--levels", pack)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertIn(f"zandrel: warning: in {work}, these are not the game's links and are "
                      "played as they are: b2.qwe b3.qwe\n", run.stderr)
        found = self.contents(work)
        self.assertEqual(found["b2.qwe"], b"the player's own b2")
        self.assertEqual(found["b3.qwe"], "-> " + planted)
        self.assertEqual(found["b51.qwe"], "-> " + planted)
        self.assertNotIn("b50.qwe", found, "a level removed from the pack is not played")
        self.assertEqual(found["b4.qwe"], "-> " + os.path.join(os.path.realpath(pack), "b4.qwe"))

    def test_a_pack_whose_game_is_running_is_never_relinked(self):
        pack = self.pack("running")
        self.assertEqual(self.launch("--levels", pack).returncode, 0)
        work = self.work_for(pack, "running")
        os.remove(os.path.join(pack, "b50.qwe"))
        with open(os.path.join(work, "zandrel-running.lock"), "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)  # as the running game holds it
            run = self.launch("--levels", pack)
            self.assertEqual(run.returncode, 0, run.stderr)
            self.assertIn("b50.qwe", self.started()[2], "the running game's links stay")
        self.assertEqual(self.launch("--levels", pack).returncode, 0)
        self.assertNotIn("b50.qwe", self.started()[2])

    def test_pack_names_map_to_safe_directories_inside_packs(self):
        cases = [
            ("My Levels", "My_Levels"),
            ("Nivåer för två", "Niv_er_f_r_tv_"),
            ("..dots.here", "dots.here"),
            ("...", "pack"),
            ("日本語", "_"),
        ]
        for name, expected in cases:
            with self.subTest(name=name):
                pack = self.pack(os.path.join("names", name))
                run = self.launch("--levels", pack)
                self.assertEqual(run.returncode, 0, run.stderr)
                self.assertEqual(self.started()[0], self.work_for(pack, expected))
        # The directory is the pack's own, however the path to it is written.
        inner = self.pack(os.path.join("deep", "inner"))
        for path in ("deep/inner/", "deep/inner/.", "deep/inner/../inner", "./deep//inner"):
            with self.subTest(path=path):
                run = self.launch("--levels", path)
                self.assertEqual(run.returncode, 0, run.stderr)
                self.assertEqual(self.started()[0], self.work_for(inner, "inner"))
        for entry in os.listdir(self.packs()):
            self.assertTrue(entry and not entry.startswith(".") and "/" not in entry, entry)

    def test_what_is_not_a_pack_is_refused(self):
        os.makedirs(os.path.join(self.root, "empty"))
        cases = [
            (["--levels", "nowhere"], 1, "no level pack directory at nowhere"),
            (["--levels", "empty"], 1, "no b1.qwe in empty; a level pack holds b1.qwe"),
            (["--levels"], 2, "option '--levels' needs a directory"),
            (["--levels="], 2, "option '--levels' needs a directory"),
        ]
        for args, status, message in cases:
            with self.subTest(args=args):
                run = self.launch(*args)
                self.assertEqual(run.returncode, status)
                self.assertIn(message, run.stderr)
                self.assertIsNone(self.started())


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--launcher", required=True)
    parser.add_argument("--levels-tool", required=True)
    parser.add_argument("--data", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)


if __name__ == "__main__":
    main()
