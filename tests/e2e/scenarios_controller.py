"""A whole game with nothing but a game controller: SDL's virtual controller, preloaded into the
real game, pressed through a pipe. No key is typed and nothing is clicked, from the idle screen
to the name in highscr.qwe."""

import os
import re
import time

import common
from harness import wait_until
from layout import Layout

# SDL's game-controller button numbers, which the virtual controller's buttons follow.
SOUTH, BACK, START = 0, 4, 6
UP, DOWN = 11, 12


class Pad:
    """The pipe the preloaded controller reads; each button written is pressed and released."""

    def __init__(self, path):
        os.mkfifo(path)
        self.path = path
        self.pipe = None

    def open(self):
        self.pipe = os.open(self.path, os.O_RDWR | os.O_NONBLOCK)

    def press(self, *buttons, pace=0.3):
        # Slower than the controller is polled off play, so every press is seen on its own.
        for button in buttons:
            os.write(self.pipe, f"{button}\n".encode())
            time.sleep(pace)

    def close(self):
        if self.pipe is not None:
            os.close(self.pipe)


def with_controller(s):
    """The session's game gets the virtual controller; returns its pipe."""
    preload = os.path.join(os.path.dirname(s.game_binary), "bench", "libvirtual_controller.so")
    s.report.require(os.path.exists(preload), "the virtual controller is built", preload)
    pad = Pad(os.path.join(s.out, "pad"))
    s.env = dict(s.env, LD_PRELOAD=preload, ZANDREL_PAD_FIFO=pad.path)
    return pad


def controller_game(s):
    r = s.report
    s.install_level("ambush.qwe", 1)
    s.install_sounds()
    pad = with_controller(s)
    try:
        s.launch()
        pad.open()
        window = s.wait_maximised(15)
        r.require(window is not None, "the window fills the screen", common.describe_windows(s))
        lay = Layout(*s.size)
        time.sleep(1.0)
        s.screenshot("idle")

        before = s.grab().region(*lay.side)
        pad.press(START)
        r.require(wait_until(lambda: s.grab().region(*lay.side) != before, 5),
                  "Start on the controller begins a game (the power gauge falls)")
        s.screenshot("playing")
        over = common.wait_for_board(s, lay, lambda im: common.name_entry_open(im, lay), 60, 0.2)
        r.require(over is not None, "enemy fire ends the game and opens the name entry")

        # B: one step up from A and South; then two steps back down past A to the mark ! and
        # South; then Start ends the entry as Enter does.
        pad.press(UP, SOUTH, DOWN, DOWN, SOUTH)
        s.screenshot("name-picked")
        pad.press(START)
        image = common.wait_for_board(s, lay, lambda im: not common.name_entry_open(im, lay), 5)
        r.require(image is not None, "Start ends the name entry")
        s.screenshot("name-entered")

        path = os.path.join(s.work, "highscr.qwe")
        r.require(wait_until(lambda: os.path.exists(path), 3), "highscr.qwe is written")
        lines = open(path, "rb").read().split(b"\r\n")
        rows = [line for line in lines if b"Points" in line]
        r.expect(any(re.fullmatch(rb"1 +Level +\d+ Points  B!", row) for row in rows),
                 "highscr.qwe holds the name typed on the controller", repr(rows[:2]))
        log = open(os.path.join(s.out, "game.log"), "rb").read()
        r.expect(b"no game controllers" not in log, "SDL's controllers were there", repr(log[-200:]))
    finally:
        pad.close()


def controller_message(s):
    """A message box at start, answered with South; then Back held for a second quits."""
    r = s.report
    s.install_level("ambush.qwe", 1)
    s.write_file("sndfx.sdl", b"WAVE" + bytes(60))
    pad = with_controller(s)
    try:
        s.launch()
        pad.open()
        box = s.message_box(10)
        r.require(box is not None, "a broken sound library opens a message box",
                  common.describe_windows(s))
        s.screenshot("message-box")
        pad.press(SOUTH)
        r.expect(wait_until(lambda: box not in s.game_windows(), 3) is not None,
                 "South closes the message box")
        r.expect(s.alive(), "the game stays open")
        pad.press(BACK)
        time.sleep(1.5)
        r.expect(s.alive(), "a short press of Back does not quit")
        os.write(pad.pipe, b"%d:1500\n" % BACK)
        r.expect(s.wait_exit(5), "Back held for a second quits from the idle screen")
    finally:
        pad.close()


SCENARIOS = {"controller-game": controller_game, "controller-message": controller_message}
