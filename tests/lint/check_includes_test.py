"""The include check on tiny planted trees: a tree that keeps to the rooms' dependencies passes,
and each include that breaks them fails, named by file and line."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                     "check-includes")

# A tree that keeps to the rules: each file includes what its room may.
GOOD = {
    "src/game/board.h": "#pragma once\n",
    "src/game/testing/game_hosts.h": '#include "game/board.h"\n',
    "src/sound/mixer.h": '#include "game/board.h"\n#include <vector>\n',
    "src/window/main_form.h": '#include "game/board.h"\n#include "sound/mixer.h"\n',
    "src/window/main_form.cpp": '#include "main_form.h"\n#include "main_form.moc"\n',
    "src/app/main.cpp": '#include "window/main_form.h"\n',
    "tests/window/fixture.h": '#include "game/testing/game_hosts.h"\n',
    "tests/window/form_test.cpp": '#include "fixture.h"\n#include "window/main_form.h"\n'
                                  '#include "checker.h"\n',
    "tools/levels/checker.h": '#include "game/testing/game_hosts.h"\n',
    "bench/game/bench.cpp": '#include "game/testing/game_hosts.h"\n#include "app/../window/main_form.h"\n',
}

# Each include that breaks the rules, planted one at a time: (file, line it adds, room named).
BAD = [
    ("src/game/board.h", '#include "window/main_form.h"', "game may not include"),
    ("src/sound/mixer.h", '#include "window/main_form.h"', "sound may not include"),
    ("src/sound/mixer.h", '#include "game/testing/game_hosts.h"', "sound may not include"),
    ("src/window/main_form.h", '#include "app/main.cpp"', "window may not include"),
    ("src/app/main.cpp", '#include "fixture.h"', "app may not include"),
    ("tools/levels/checker.h", '#include "fixture.h"', "tools may not include"),
    ("src/game/board.h", '#include "../../tests/window/fixture.h"', "game may not include"),
]


def plant(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write(text)


def run(root):
    return subprocess.run([sys.executable, CHECK, "--root", root], capture_output=True, text=True)


class IncludeCheck(unittest.TestCase):
    def test_a_tree_that_keeps_the_rules_passes(self):
        with tempfile.TemporaryDirectory() as root:
            plant(root, GOOD)
            result = run(root)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_each_back_up_include_fails_naming_its_file_and_line(self):
        for path, line, message in BAD:
            with self.subTest(path=path, line=line), tempfile.TemporaryDirectory() as root:
                plant(root, GOOD)
                planted = dict(GOOD)
                planted[path] = GOOD[path] + line + "\n"
                plant(root, planted)
                number = planted[path].count("\n")
                result = run(root)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(f"{path}:{number}: {message}", result.stdout)

    def test_this_tree_keeps_the_rules(self):
        result = run(os.path.join(os.path.dirname(CHECK), ".."))
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


if __name__ == "__main__":
    unittest.main(verbosity=2)
