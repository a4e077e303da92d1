#!/usr/bin/env python3
"""The launcher's command line and working directory, with a stand-in game binary that records
where it was started and with which arguments. Runs the checkout's dist/zandrel and the
installed launcher the build writes, laid out in a prefix of its own.

usage: launcher_test.py --checkout SCRIPT --installed SCRIPT --locale DIR --version V
                        [--languages "de fr ..."]"""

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


class Harness(unittest.TestCase):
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



class Launcher(Harness):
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

    def test_a_replay_is_passed_on_as_an_absolute_path(self):
        caller = os.path.join(self.tmp, "caller")
        os.makedirs(caller)
        for args, expected in ((["--replay", "mine.rpl"], os.path.join(caller, "mine.rpl")),
                               (["--replay=sub/x.rpl"], os.path.join(caller, "sub/x.rpl")),
                               (["--replay", "/abs/y.rpl"], "/abs/y.rpl")):
            result = subprocess.run([self.script, *args], env=self.env, cwd=caller,
                                    capture_output=True, text=True, timeout=20)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(self.recorded(), [self.work, "--replay", expected])
        self.assertEqual(self.launch("--replay").returncode, 2)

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

    def test_only_links_into_the_data_are_replaced_and_the_players_files_stay(self):
        """A file of the player's, or a link elsewhere, under a data file's name stays as it is;
        the launcher's own links are made again."""
        os.makedirs(self.work)
        elsewhere = os.path.join(self.tmp, "elsewhere")
        with open(elsewhere, "w") as f:
            f.write("somewhere else")
        with open(os.path.join(self.work, "b1.qwe"), "w") as f:
            f.write("the player's own level")
        os.symlink(elsewhere, os.path.join(self.work, "sndfx.sdl"))
        os.symlink(os.path.join(self.data, "b9.qwe"), os.path.join(self.work, "b9.qwe"))
        with open(os.path.join(self.work, "highscr.qwe"), "wb") as f:
            f.write(b"the player's\r\n")
        result = self.launch()
        self.assertEqual(result.returncode, 0)
        self.assertIn(f"in {self.work}, these are not the game's links and are played as they "
                      "are: b1.qwe sndfx.sdl\n", result.stderr)
        with open(os.path.join(self.work, "b1.qwe")) as f:
            self.assertEqual(f.read(), "the player's own level")
        self.assertEqual(os.readlink(os.path.join(self.work, "sndfx.sdl")), elsewhere)
        self.assertFalse(os.path.lexists(os.path.join(self.work, "b9.qwe")),
                         "a link into the data to a file no longer shipped is removed")
        self.assertEqual(os.readlink(os.path.join(self.work, "b2.qwe")),
                         os.path.join(self.data, "b2.qwe"))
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

    def test_links_into_the_installed_data_follow_zandrel_data(self):
        self.assertEqual(self.launch().returncode, 0)
        other = os.path.join(self.tmp, "other data")
        fake_data(other)
        self.assertEqual(self.launch(ZANDREL_DATA=other).returncode, 0)
        for name in ("b1.qwe", "b2.qwe", "sndfx.sdl"):
            self.assertEqual(os.readlink(os.path.join(self.work, name)), os.path.join(other, name))


def make_locales(folder, names):
    """Compiles the locales into a folder of their own (LOCPATH), as no system locale but C is
    sure to be there. False when the system cannot."""
    os.makedirs(folder, exist_ok=True)
    for name in names:
        language, charset = name.split(".")
        subprocess.run(["localedef", "-i", language, "-f", charset, os.path.join(folder, name)],
                       capture_output=True)
        if not os.path.isdir(os.path.join(folder, name)):
            return False
    return True


class LauncherLanguage(Harness):
    """The installed launcher's own messages in the player's language, with the catalogues the
    build makes in the prefix's locale folder, and --language passed on to the game."""

    def prepare(self):
        InstalledLauncher.prepare(self)
        shutil.copytree(ARGS.locale, os.path.join(self.tmp, "prefix", "share", "locale"))
        self.locales = os.path.join(self.tmp, "locales")
        if not make_locales(self.locales, ["de_DE.UTF-8", "ru_RU.UTF-8", "pl_PL.UTF-8"]):
            self.skipTest("localedef cannot compile the locales here")
        self.env["LOCPATH"] = self.locales

    def test_the_messages_follow_the_locale_as_gettext_decides(self):
        cases = [
            ({"LANG": "de_DE.UTF-8"}, "zandrel: unbekannte Option '--x'; Hilfe mit 'zandrel --help'"),
            ({"LANG": "de_DE.UTF-8", "LANGUAGE": "ru"},
             "zandrel: неизвестный параметр '--x'; см. 'zandrel --help'"),
            ({"LC_ALL": "ru_RU.UTF-8", "LANG": "de_DE.UTF-8"},
             "zandrel: неизвестный параметр '--x'; см. 'zandrel --help'"),
            ({"LANG": "C", "LANGUAGE": "de"}, "zandrel: unknown option '--x'; try 'zandrel --help'"),
            ({"LANG": "C.UTF-8", "LANGUAGE": "de"},
             "zandrel: unknown option '--x'; try 'zandrel --help'"),
            ({"LANG": "de_DE.UTF-8", "LANGUAGE": "sv"},
             "zandrel: unbekannte Option '--x'; Hilfe mit 'zandrel --help'"),
        ]
        for env, expected in cases:
            with self.subTest(env=env):
                result = self.launch("--x", **env)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stderr, expected + "\n")

    def test_a_shipped_language_is_passed_on_and_anything_else_refused(self):
        result = self.launch("--language", "pt_BR")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(self.recorded()[1:], ["--language", "pt_BR"])
        result = self.launch("--language=ru", "--bogus", LANG="de_DE.UTF-8")
        self.assertEqual(result.stderr, "zandrel: неизвестный параметр '--bogus'; "
                         "см. 'zandrel --help'\n", "the launcher speaks it too")
        os.remove(self.record)
        for code in ["xx", "../../tmp/x", "de_DE", "", "DE"]:
            with self.subTest(code=code):
                result = self.launch(f"--language={code}")
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stderr.count("\n"), 1, result.stderr)
                self.assertIn(f"not '{code}'", result.stderr)
                self.assertFalse(os.path.exists(self.record), "the game did not start")

    def test_each_language_has_its_plural_forms(self):
        singular = ("warning: $dir has $count level of the 50; the game will end with a file "
                    "error at level $missing (b$missing.qwe is missing)")
        plural = singular.replace("$count level ", "$count levels ")
        cases = {
            "pl": {1: "poziom z", 2: "poziomy z", 4: "poziomy z", 5: "poziomów z",
                   12: "poziomów z", 22: "poziomy z", 25: "poziomów z"},
            "ru": {1: "уровень из", 2: "уровня из", 5: "уровней из", 11: "уровней из",
                   21: "уровень из", 22: "уровня из"},
            "fr": {1: "niveau sur", 2: "niveaux sur"},
            "de": {1: "Level von", 3: "Level von"},
        }
        locale_dir = os.path.join(self.tmp, "prefix", "share", "locale")
        for language, forms in cases.items():
            for n, words in forms.items():
                with self.subTest(language=language, n=n):
                    env = dict(self.env, LANG="de_DE.UTF-8", LANGUAGE=language,
                               TEXTDOMAINDIR=locale_dir)
                    out = subprocess.run(["ngettext", "-d", "zandrel", singular, plural, str(n)],
                                         env=env, capture_output=True, text=True).stdout
                    self.assertIn(f"$count {words}", out)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--checkout", required=True)
    parser.add_argument("--installed", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--locale", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], "-v", *rest])


if __name__ == "__main__":
    main()
