#!/usr/bin/env python3
"""The game on a Wayland desktop: natively (Qt's wayland platform) or through XWayland (xcb),
judged by the compositor's screenshots.

usage: wayland.py --game BIN --data DIR --out DIR --platform wayland|xcb --size WxH SCENARIO

fill  the window covers the whole output and the background lies centred in it
keys  keys reach the game at start, without a click: F1 starts a game"""

import argparse
import sys

import common
import harness
import pictures
import weston
from harness import holds, wait_until
from layout import Layout

SETTLE = 0.5  # the picture must hold this long: the final size, not one on the way to it


def judge_fill(s, shot):
    """What is wrong with how the game fills the output, or None."""
    width, height = s.size
    desktop, panel = shot.count(weston.DESKTOP), shot.count(weston.PANEL)
    if desktop or panel:
        return f"the desktop shows at {desktop} pixels and its panel at {panel}"
    box = shot.lit_box()
    if box is None:
        return "the output is black"
    x0, y0, x1, y1 = box
    left, right, top, bottom = x0, width - 1 - x1, y0, height - 1 - y1
    if abs(left - right) > 1 or abs(top - bottom) > 1:
        return f"the background is off centre: margins left {left}, right {right}, top {top}, " \
               f"bottom {bottom}"
    w, h = x1 - x0 + 1, y1 - y0 + 1
    # The background may be scaled up but never cut: it keeps its 800 x 640 shape.
    if w < 800 or h < 640 or abs(w * 640 - h * 800) > 2 * 800:
        return f"the background is cut to {w} x {h}"
    return None


def wait_filled(s):
    """Waits for the output to be filled, and for that to hold; returns the last screenshot."""
    last = {}

    def filled():
        shot = s.shoot("waiting")
        last["problem"] = judge_fill(s, shot)
        return shot if last["problem"] is None else None

    def still_filled():
        last["problem"] = judge_fill(s, s.shoot("settling", keep=False))
        return last["problem"] is None

    ok = wait_until(filled, 20, 0.2) is not None and holds(still_filled, SETTLE, 0.1)
    shot = s.shoot("filled")  # kept for a person to look at
    s.report.require(ok, "the window covers the whole output with the background centred",
                     last.get("problem") or "")
    return shot


def window_size_matches(s):
    width, height = s.size
    if s.platform == "xcb":
        geometry = s.xwayland_geometry()
        s.report.expect(geometry == (0, 0, width, height),
                        f"the window is {width} x {height} at (0, 0) on XWayland", str(geometry))
    else:
        size = s.buffer_size()
        s.report.expect(size == (width, height), f"the window's buffer is {width} x {height}",
                        str(size))


def platform_is_used(s):
    plugin = s.platform_plugin()
    wanted = "xcb" if s.platform == "xcb" else "wayland"
    s.report.expect(plugin is not None and wanted in plugin,
                    f"the game runs on Qt's {s.platform} platform", str(plugin))


def fill(s):
    s.install_shipped_levels()
    s.install_sounds()
    s.launch()
    wait_filled(s)
    window_size_matches(s)
    platform_is_used(s)


def keys(s):
    s.install_shipped_levels()
    s.install_sounds()
    s.launch()
    lay = Layout(*s.size)

    def idle_screen():
        # Weston's pointer sits in a corner of this output, so the window is judged by where
        # the background lies rather than by the margins.
        shot = s.shoot("waiting")
        background = pictures.fraction(shot, *lay.at(2, 2), 10, 600, common.not_dark)
        return shot if background > 0.95 else None

    shot = wait_until(idle_screen, 20, 0.2)
    s.report.require(shot is not None, "the idle screen is up, the background where it belongs")
    s.report.require(not common.level_drawn(shot, lay), "no level is drawn while idle")
    # A player's first key comes after the compositor has handed the new window the keyboard.
    s.report.require(wait_until(s.has_keyboard, 10, 0.05), "the compositor gives the game the keys")
    s.key("F1")

    def started():
        shot = s.shoot("after-F1")
        return shot if common.level_drawn(shot, lay) else None

    s.report.expect(wait_until(started, 10, 0.2) is not None,
                    "F1 at start, without a click, starts a game (walls are drawn)")
    platform_is_used(s)


SCENARIOS = {"fill": fill, "keys": keys}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--data", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--platform", choices=["wayland", "xcb"], required=True)
    parser.add_argument("--size", default="1024x768")
    parser.add_argument("scenario", choices=sorted(SCENARIOS))
    args = parser.parse_args()
    size = tuple(int(v) for v in args.size.split("x"))

    session = weston.WestonSession(args.out, args.game, args.data, args.platform, size,
                                   keyboard=args.scenario == "keys")
    return harness.run_scenario(session, SCENARIOS[args.scenario])


if __name__ == "__main__":
    sys.exit(main())
