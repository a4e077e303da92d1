"""Start-up, the idle screen, the credits and high-score panels and quitting."""

import os
import re
import subprocess
import time

import common
from harness import holds, wait_until

MUSIC_RMS = 400  # well above the noise floor of silence (0) and far below full scale
SILENT = 30
# The idle animation draws a random cell every 100 ms, and about half of the draws change
# nothing on screen (a hidden cell hidden again, a craft drawn over itself); a busy machine
# also runs fewer steps than ten a second. A fixed pair of screenshots a fraction of a second
# apart is then sometimes the same, so the board is watched until it changes, for long enough
# that a board that stays still this long has stopped twinkling.
TWINKLE_WAIT = 5.0


def next_twinkle(s, before, lay, label):
    """Watches the screen until it differs from `before`, for TWINKLE_WAIT at most; keeps the
    last picture and returns it with where it differs: (picture, inside the board, outside the
    board), the boxes None where nothing changed."""
    last = {}

    def changed():
        last["image"] = s.grab()
        inside, outside = common.changes(before, last["image"], lay)
        return (inside, outside) if inside or outside else None

    inside, outside = wait_until(changed, TWINKLE_WAIT, 0.1) or (None, None)
    return s.keep(last["image"], label), inside, outside


def startup(s):
    lay = common.start_idle(s)
    r = s.report
    info = subprocess.run(["xwininfo", "-id", str(s.window)], env=s.env,
                          capture_output=True, text=True).stdout
    r.note("xwininfo:" + " ".join(line.strip() for line in info.splitlines()
                                  if "Width" in line or "Height" in line or "Absolute" in line))
    r.expect(s.x.geometry(s.window) == (0, 0, 1024, 768), "the window is 1024 x 768 at (0, 0)",
             str(s.x.geometry(s.window)))
    icons = subprocess.run(["xprop", "-id", str(s.window), "_NET_WM_ICON"], env=s.env,
                           capture_output=True, text=True).stdout
    sizes = re.findall(r"Icon \((\d+) x \d+\)", icons)
    r.expect({"32", "48", "64", "128"} <= set(sizes),
             "the window's icon offers the 32-pixel emblem and larger sizes", str(sizes))

    first = s.keep(common.idle_drawn(s, lay), "idle-a")
    second, inside, outside = next_twinkle(s, first, lay, "idle-b")
    r.expect(inside is not None, "the idle board twinkles")
    r.expect(outside is None, "nothing but the board changes while idle", f"change at {outside}")
    r.expect(common.pictures.fraction(first, *lay.at(2, 2), 10, 600, common.not_dark) > 0.95,
             "the background picture is on screen left of the menu column")

    wait_until(lambda: s.audio_seconds() > 3.0, 10)
    cap = s.audio()
    levels = cap.levels(cap.seconds - 2.0, cap.seconds, 0.1)
    loud = sum(v > MUSIC_RMS / 4 for v in levels) / max(1, len(levels))
    r.expect(cap.rms(cap.seconds - 2.0, cap.seconds) > MUSIC_RMS, "the music is audible while idle",
             f"rms {cap.rms(cap.seconds - 2.0, cap.seconds):.0f}")
    r.expect(loud > 0.8, "the music sounds steadily", f"{loud:.0%} of 100 ms windows")

    # With the music switched off, any effect sound the keys made would stand out.
    muted = s.audio_seconds()
    s.key("F8")
    s.wait_audio(muted + 0.5)
    keys = s.audio_seconds()
    s.key("p", "Left", "Up", "Right", "Down", "space", "space")
    last = {}

    def unmoved():
        last["image"] = s.grab()
        return (not common.pause_label_lit(last["image"], lay)
                and last["image"].region(*lay.side) == second.region(*lay.side))
    holds(unmoved, 0.6)  # ends at the first picture that differs
    third = s.keep(last["image"], "idle-after-keys")
    r.expect(not common.pause_label_lit(third, lay), "P while idle shows no pause label")
    r.expect(third.region(*lay.side) == second.region(*lay.side),
             "space while idle spends no ammunition (the side panel is unchanged)")
    _, inside, outside = next_twinkle(s, third, lay, "idle-still-twinkling")
    r.expect(inside is not None and outside is None, "the board goes on twinkling after the keys",
             f"change inside {inside}, outside {outside}")
    on = s.audio_seconds()
    s.key("F8")
    wait_until(lambda: s.audio_seconds() > on + 1.5, 5)
    cap = s.audio()
    r.expect(cap.rms(muted - 1.0, muted) > MUSIC_RMS, "the music plays before F8")
    r.expect(max(cap.levels(muted + 0.3, keys)) < SILENT, "F8 silences the music",
             f"loudest 50 ms {max(cap.levels(muted + 0.3, keys)):.0f}")
    r.expect(max(cap.levels(keys, on)) < SILENT, "P, the arrows and space sound nothing while idle",
             f"loudest 50 ms {max(cap.levels(keys, on)):.0f}")
    r.expect(cap.rms(on + 0.3, on + 1.5) > MUSIC_RMS, "F8 again brings the music back")


def music_switch(s, press, what):
    """The music switch silences the music and brings it back."""
    r = s.report
    off = s.audio_seconds()
    press()
    wait_until(lambda: s.audio_seconds() > off + 1.5, 5)
    on = s.audio_seconds()
    press()
    wait_until(lambda: s.audio_seconds() > on + 1.5, 5)
    cap = s.audio()
    r.expect(cap.rms(off - 1.0, off) > MUSIC_RMS, f"the music plays before {what}")
    r.expect(max(cap.levels(off + 0.3, on)) < SILENT, f"{what} silences the music",
             f"loudest 50 ms {max(cap.levels(off + 0.3, on)):.0f}")
    r.expect(cap.rms(on + 0.3, on + 1.5) > MUSIC_RMS, f"{what} again brings the music back")


def panels_by_keys(s):
    lay = common.start_idle(s)
    r = s.report
    steps = [("F3", "credits", True), ("F3", "credits", False), ("F2", "high", True),
             ("F2", "high", False), ("F3", "credits", True), ("F2", "high", True),
             ("F2", "high", False), ("F3", "credits", False)]
    shown = {"credits": common.credits_shown, "high": common.high_shown}
    for key, panel, visible in steps:
        s.key(key)
        image = common.wait_for_board(s, lay, lambda im: shown[panel](im, lay) == visible, 3)
        image = s.screenshot(f"{panel}-{'shown' if visible else 'hidden'}")
        r.expect(shown[panel](image, lay) == visible,
                 f"{key} {'shows' if visible else 'hides'} the {panel} panel")
        if panel == "credits" and visible:
            x, y, _, _ = lay.credits
            text = s.ocr(image, x + 100, y + 40, 200, 40, "credits-title")
            r.expect("Zandrel" in text and "1.2" in text, "the credits show the title", repr(text))
        if panel == "high" and visible:
            x, y, _, _ = lay.high
            text = s.ocr(image, x + 120, y + 18, 150, 30, "high-title")
            r.expect("High" in text and "Score" in text, "the high-score panel shows its title",
                     repr(text))


def panels_by_clicks(s):
    lay = common.start_idle(s)
    r = s.report
    spots = lay.hotspots
    shown = {"credits": common.credits_shown, "high": common.high_shown}
    steps = [(spots["about"], "credits", True, "the About button"),
             (spots["about"], "credits", False, "the About button"),
             (spots["about"], "credits", True, "the About button"),
             (lay.credits_ok, "credits", False, "the credits' OK button"),
             (spots["high"], "high", True, "the High-Score button"),
             (spots["high"], "high", False, "the High-Score button"),
             (spots["high"], "high", True, "the High-Score button"),
             (lay.high_ok, "high", False, "the high scores' OK button")]
    for point, panel, visible, what in steps:
        s.click(*point)
        image = common.wait_for_board(s, lay, lambda im: shown[panel](im, lay) == visible, 3)
        image = s.screenshot(f"click-{panel}-{'shown' if visible else 'hidden'}")
        r.expect(shown[panel](image, lay) == visible,
                 f"a click on {what} {'shows' if visible else 'hides'} the {panel} panel")

    music_switch(s, lambda: s.click(*spots["music"]), "a click on the music switch")

    s.click(*spots["start"])
    image = common.wait_for_board(s, lay, lambda im: common.level_drawn(im, lay), 3)
    r.expect(image is not None, "a click on the Start button starts a game (walls are drawn)")
    s.screenshot("click-start")
    s.click(*spots["quit"])
    r.expect(s.wait_exit(2), "a click on the Quit button ends the program")


def quit_idle(s):
    common.start_idle(s)
    start = time.monotonic()
    s.key("F4")
    s.report.expect(s.wait_exit(2), "F4 ends the program while idle",
                    f"after {time.monotonic() - start:.2f} s")
    s.report.expect(s.game.returncode == 0, "the program ends normally", str(s.game.returncode))


def quit_play(s):
    lay = common.start_idle(s)
    s.key("F1")
    playing = common.wait_for_board(s, lay, lambda im: common.level_drawn(im, lay), 3)
    s.report.require(playing is not None, "F1 starts a game")
    s.key("Right")
    s.report.require(common.board_moves(s, lay, playing) is not None, "the game plays on")
    s.key("F4")
    start = time.monotonic()
    s.report.expect(s.wait_exit(2), "F4 ends the program during play",
                    f"after {time.monotonic() - start:.2f} s")
    s.report.expect(not [n for n in os.listdir(s.work) if n.startswith("highscr")],
                    "quitting writes no high-score file")


SCENARIOS = {
    "startup": startup,
    "panels-keys": panels_by_keys,
    "panels-clicks": panels_by_clicks,
    "quit-idle": quit_idle,
    "quit-play": quit_play,
}
