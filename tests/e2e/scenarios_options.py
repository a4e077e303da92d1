"""The controls-and-options panel: fire moved to Left Ctrl and left to A, kept over a restart and
played with; Right Ctrl, which Qt calls the same key, does not fire."""

import os
import time

import common
from harness import wait_until

# The panel lies over the play panel; where its buttons sit within it.
PANEL = (180, 40)
KEY_BUTTON_X = 290
KEY_ROW_TOP = {"left": 78 + 2 * 24, "fire": 78 + 4 * 24}
OK_BUTTON = (282 + 61, 520 + 12)


def panel_point(lay, x, y):
    return lay.at(PANEL[0] + x, PANEL[1] + y)


def bind(s, lay, action, key):
    s.click(*panel_point(lay, KEY_BUTTON_X, KEY_ROW_TOP[action] + 10))
    time.sleep(0.2)
    s.key(key)
    time.sleep(0.2)


def shots_in_row(image, lay, row):
    return common.cells_of(image, lay, "player-shot", row, range(9, 22))


def player_columns(image, lay, row):
    return common.cells_of(image, lay, "player", row)


def remapped_keys(s):
    s.install_level("corridor.qwe", 1)
    s.install_level("corridor.qwe", 2)
    lay = common.start_idle(s, levels=None)
    r = s.report
    s.key("F5")
    time.sleep(0.3)
    s.screenshot("options")
    bind(s, lay, "fire", "Control_L")
    bind(s, lay, "left", "a")
    s.screenshot("keys-moved")
    s.click(*panel_point(lay, *OK_BUTTON))
    settings = os.path.join(s.out, "config", "zandrel", "zandrel.conf")
    r.require(wait_until(lambda: os.path.exists(settings), 3), "the keys are saved")
    with open(settings) as f:
        text = f.read()
    r.expect("fire=37 Left Ctrl" in text and "left=38 A" in text,
             "zandrel.conf holds fire on Left Ctrl and left on A by their scan codes", text)

    s.key("F4")
    r.require(s.wait_exit(10), "F4 ends the first run")
    lay = common.start_idle(s, levels=None)
    common.start_game(s, lay)
    s.key("Right")
    r.require(wait_until(lambda: 8 in player_columns(s.grab(), lay, 2), 3),
              "the arrows that were not moved still steer")
    time.sleep(0.5)

    s.key("Left")
    time.sleep(0.5)
    r.expect(8 in player_columns(s.screenshot("left-arrow"), lay, 2),
             "the left arrow no longer steers")
    s.key("a")
    walked = wait_until(lambda: 1 in player_columns(s.grab(), lay, 2), 3)
    s.screenshot("walked-left")
    r.expect(walked, "A steers left: the walk goes back to the corridor's end")

    # Back to the side opening, and fire along the corridor at the walled-in enemy.
    s.key("Right")
    r.require(wait_until(lambda: 8 in player_columns(s.grab(), lay, 2), 3), "back at column 8")
    time.sleep(0.3)
    # xdotool presses Control_L along with Control_R: the key goes alone through XTEST.
    s.report.note("key Control_R alone (keycode 105)")
    s.x.fake_key(105, True)
    s.x.fake_key(105, False)
    time.sleep(0.4)
    r.expect(not shots_in_row(s.screenshot("right-ctrl"), lay, 2), "Right Ctrl does not fire")
    s.key("space")
    time.sleep(0.4)
    r.expect(not shots_in_row(s.screenshot("space"), lay, 2), "Space no longer fires")
    s.key("Control_L")
    time.sleep(0.35)
    shots = shots_in_row(s.screenshot("left-ctrl"), lay, 2)
    r.expect(len(shots) == 1, "Left Ctrl fires", f"shot at {shots}")


SCENARIOS = {"remapped-keys": remapped_keys}
