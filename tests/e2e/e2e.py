#!/usr/bin/env python3
"""Runs one end-to-end scenario against the real game binary.

usage: e2e.py --game BIN --data DIR --out DIR [--wm] SCENARIO"""

import argparse
import sys
import traceback

import harness
import scenarios_errors
import scenarios_idle
import scenarios_launcher_audio
import scenarios_play
import scenarios_sound

SCENARIOS = {}
for module in (scenarios_idle, scenarios_play, scenarios_errors, scenarios_sound,
               scenarios_launcher_audio):
    SCENARIOS.update(module.SCENARIOS)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--data", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--wm", action="store_true", help="run under openbox")
    parser.add_argument("scenario", choices=sorted(SCENARIOS))
    args = parser.parse_args()

    session = harness.Session(args.out, args.game, args.data, wm=args.wm)
    report = session.report
    try:
        session.start_display()
        SCENARIOS[args.scenario](session)
    except harness.CheckFailed:
        pass
    except Exception:  # a broken step is a failed test, with its trace kept in the report
        report.failures.append("scenario raised")
        report.note("ERROR\n" + traceback.format_exc())
    finally:
        session.close()
    if report.failures:
        report.note(f"{len(report.failures)} check(s) failed: " + "; ".join(report.failures))
        report.note(f"screenshots, audio and logs: {session.out}")
        return 1
    report.note("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
