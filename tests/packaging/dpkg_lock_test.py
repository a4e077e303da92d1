#!/usr/bin/env python3
"""The packaging test's dpkg step against a stand-in dpkg on PATH: a wait for another package
manager's lock is a wait, not a failed check; only the last attempt is judged."""

import os
import shutil
import sys
import tempfile
import unittest

import packaging_test
from harness import Report

LOCKED = "dpkg: error: dpkg frontend lock was locked by another process with pid 4242"
# Says LOCKED for the first $LOCKS calls (all of them when LOCKS is "always"), then ends with
# $STATUS; each call leaves a line in $CALLS.
STAND_IN = """#!/bin/sh
echo call >> "$CALLS"
calls=$(wc -l < "$CALLS")
if [ "$LOCKS" = always ] || [ "$calls" -le "$LOCKS" ]; then
  echo "$LOCKED" >&2
  exit 2
fi
[ "$STATUS" = 0 ] || echo "dpkg: error: cannot access archive 'nothing.deb'" >&2
exit "$STATUS"
"""


class DpkgLock(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="zandrel-dpkg-lock-")
        bin_dir = os.path.join(self.scratch, "bin")
        os.makedirs(bin_dir)
        with open(os.path.join(bin_dir, "dpkg"), "w") as f:
            f.write(STAND_IN)
        os.chmod(os.path.join(bin_dir, "dpkg"), 0o755)
        self.calls = os.path.join(self.scratch, "calls")
        self.saved_env = dict(os.environ)
        os.environ.update(PATH=bin_dir + os.pathsep + os.environ["PATH"], CALLS=self.calls,
                          LOCKED=LOCKED)
        self.saved_wait = packaging_test.LOCK_WAIT_SECONDS, packaging_test.LOCK_POLL_SECONDS
        packaging_test.LOCK_WAIT_SECONDS, packaging_test.LOCK_POLL_SECONDS = 1.0, 0.05

    def tearDown(self):
        os.environ.clear()
        os.environ.update(self.saved_env)
        packaging_test.LOCK_WAIT_SECONDS, packaging_test.LOCK_POLL_SECONDS = self.saved_wait
        shutil.rmtree(self.scratch)

    def test_only_the_last_attempt_is_judged(self):
        what = "dpkg -i installs both packages"
        # name, locked calls, final status, whether it succeeds, least and most calls
        cases = [
            ("locked twice, then installed", "2", "0", True, 3, 3),
            ("no lock, a real error", "0", "1", False, 1, 1),
            ("locked twice, then a real error", "2", "1", False, 3, 3),
            ("locked until the wait runs out", "always", "0", False, 2, 1000),
        ]
        for name, locks, status, succeeds, least, most in cases:
            with self.subTest(name):
                if os.path.exists(self.calls):
                    os.remove(self.calls)
                os.environ.update(LOCKS=locks, STATUS=status)
                report = Report(os.path.join(self.scratch, f"report-{locks}-{status}.txt"))
                ok = packaging_test.dpkg(report, what, "-i", "nothing.deb")
                self.assertEqual(ok, succeeds)
                self.assertEqual(report.failures, [] if succeeds else [what])
                with open(self.calls) as f:
                    calls = len(f.readlines())
                self.assertTrue(least <= calls <= most, f"{calls} calls of dpkg")


if __name__ == "__main__":
    sys.exit(unittest.main())
