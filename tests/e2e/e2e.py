#!/usr/bin/env python3
"""Runs one end-to-end scenario against the real game binary.

usage: e2e.py --game BIN --data DIR --out DIR [--wm] [--size WxH] [--server S] SCENARIO"""

import argparse
import sys

import harness
import scenarios_controller
import scenarios_desktop
import scenarios_errors
import scenarios_idle
import scenarios_instances
import scenarios_launcher_audio
import scenarios_options
import scenarios_packs
import scenarios_play
import scenarios_screen_scale
import scenarios_sound

SCENARIOS = {}
for module in (scenarios_idle, scenarios_play, scenarios_errors, scenarios_instances,
               scenarios_packs, scenarios_desktop, scenarios_sound, scenarios_launcher_audio,
               scenarios_screen_scale, scenarios_controller, scenarios_options):
    SCENARIOS.update(module.SCENARIOS)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--data", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--wm", action="store_true", help="run under openbox")
    parser.add_argument("--size", default="1024x768", help="the screen, WIDTHxHEIGHT")
    parser.add_argument("--server", default="xvfb", choices=["xvfb", "xorg-dummy"])
    parser.add_argument("scenario", choices=sorted(SCENARIOS))
    args = parser.parse_args()

    size = tuple(int(n) for n in args.size.split("x"))
    session = harness.Session(args.out, args.game, args.data, wm=args.wm, size=size,
                              server=args.server)
    return harness.run_scenario(session, SCENARIOS[args.scenario])


if __name__ == "__main__":
    sys.exit(main())
