"""Two starts in one working directory: the second brings the first game to the front and ends,
and the first game's high scores are saved whole, with nothing of the table lost."""

import os
import struct
import subprocess
import time

import common
from harness import holds, wait_until
from scenarios_play import start_fixture

LOCK = "zandrel-running.lock"


def old_table():
    """Nine results below the fixture's game, formatted as the game writes them."""
    scores = [90, 80, 70, 60, 50, 40, 30, 20, 10]
    rows = [f"1   Level    {score} Points  Old{rank}".encode()
            for rank, score in enumerate(scores, 1)]
    numbers = [n for score in scores for n in (b"1", str(score).encode())]
    return numbers, rows


def write_old_table(s):
    numbers, rows = old_table()
    s.write_file("highscr.qwe", b"".join(line + b"\r\n" for line in numbers + rows))


def active_window(s):
    raw = s.x.property(s.x.root, s.x.atom("_NET_ACTIVE_WINDOW"))
    return struct.unpack("<I", raw[:4])[0] if raw and len(raw) >= 4 else None


def second_start(s):
    """Starts the game once more in the same directory; returns (exit status, seconds taken)."""
    env = dict(s.env, SDL_AUDIODRIVER="disk",
               SDL_DISKAUDIOFILE=os.path.join(s.out, "audio-second-start.raw"))
    log = open(os.path.join(s.out, "second-start.log"), "w")
    started = time.monotonic()
    s.report.note("second start in the same directory")
    second = subprocess.Popen([s.game_binary], cwd=s.work, env=env, stdout=log, stderr=log)
    try:
        status = second.wait(15)
    except subprocess.TimeoutExpired:
        second.kill()
        second.wait()
        status = None
    return status, time.monotonic() - started


def two_starts(s):
    write_old_table(s)
    lay = start_fixture(s, "ambush.qwe", levels=(1,))
    r = s.report
    first = s.window
    r.expect(os.path.exists(os.path.join(s.work, LOCK)), "the running game holds its lock file")
    if s.wm:
        s.xdotool("windowminimize", "--sync", str(first))
        r.require(wait_until(lambda: s.x.map_state(first) != 2, 5), "the first game is minimised")
        s.screenshot("first-minimised")

    status, seconds = second_start(s)
    r.expect(status == 0, "the second start ends with exit status 0",
             f"status {status} after {seconds:.2f} s")
    # A window the second start opened would show within a moment.
    r.expect(holds(lambda: s.game_windows() == [first], 0.5),
             "one game window is on screen, the first game's", common.describe_windows(s))
    r.expect(s.alive(), "the first game runs on")
    if s.wm:
        r.expect(wait_until(lambda: s.x.map_state(first) == 2, 5) is not None,
                 "the first game's window comes back")
        r.expect(wait_until(lambda: active_window(s) == first, 5) is not None,
                 "the first game's window is the active one",
                 f"active 0x{active_window(s) or 0:x}, game 0x{first:x}")
        r.require(s.wait_maximised(5) is not None, "it fills the screen again")
    s.screenshot("after-second-start")

    play_and_save(s, lay)
    s.key("Return")  # presses OK, which hands the keys back to the window
    r.expect(common.wait_for_board(s, lay, lambda im: not common.high_shown(im, lay), 3)
             is not None, "OK closes the table")
    s.key("F4")
    r.expect(s.wait_exit(5), "F4 ends the game")
    r.expect(not os.path.exists(os.path.join(s.work, LOCK)), "the lock file goes with the game")


def play_and_save(s, lay):
    r = s.report
    if not s.wm:
        s.focus(s.window)
    s.key("F1")
    over = common.wait_for_board(s, lay, lambda im: common.name_entry_open(im, lay), 60, 0.2)
    r.require(over is not None, "the first game plays to its end and opens the name entry")
    s.type_text("Ada")
    s.key("Return")
    image = common.wait_for_board(s, lay, lambda im: not common.name_entry_open(im, lay), 3)
    r.expect(image is not None and s.message_box(1) is None, "the save shows no error box")
    s.screenshot("saved")

    numbers, rows = old_table()
    data = open(os.path.join(s.work, "highscr.qwe"), "rb").read()
    lines = data.split(b"\r\n")
    r.expect(len(lines) == 28 and lines[-1] == b"", "highscr.qwe holds 27 lines",
             f"{len(lines) - 1} lines")
    r.expect(lines[:2] == [b"1", b"100"] and lines[18] == b"1   Level   100 Points  Ada",
             "the new result is the first entry", repr(lines[:2] + lines[18:19]))
    r.expect(lines[2:18] == numbers[:16] and lines[19:27] == rows[:8],
             "the eight best old entries follow it unchanged", repr(lines[19:27]))
    r.expect(not os.path.exists(os.path.join(s.work, "highscr.$$$")), "no temporary file is left")


SCENARIOS = {"two-starts": two_starts}
