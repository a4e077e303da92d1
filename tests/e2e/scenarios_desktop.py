"""The window on a desktop: the pause when another window takes the focus, the refit when the
screen changes size, and the layout's scale on large screens, judged by its pixels."""

import os
import subprocess

import common
import pictures
from harness import holds, wait_until


def same_board(a, b, lay):
    """The board's pixels agree (the X server's padding byte is not looked at)."""
    return pictures.differing_box(a, b, *lay.board) is None


def focus_loss(s):
    """Another window takes the focus during play: the game pauses and stays paused."""
    lay = common.start_idle(s)
    r = s.report
    common.start_game(s, lay)
    r.require(common.board_moves(s, lay, s.grab()) is not None, "the game plays (the enemies move)")
    r.require(not common.pause_label_lit(s.grab(), lay), "the game is not paused")
    other_window_takes_focus(s)
    paused = common.wait_for_board(s, lay, lambda im: common.pause_label_lit(im, lay), 3)
    r.expect(paused is not None, "the pause label shows when the other window takes the focus")
    first = s.screenshot("focus-lost")
    r.expect(holds(lambda: same_board(first, s.grab(), lay), 1.2), "the board is frozen")
    s.screenshot("still-frozen")

    s.xdotool("windowactivate", "--sync", str(s.window))
    r.require(s.wait_keys(s.window), "the game window has the keyboard focus again")
    last = {}

    def still_paused():
        last["image"] = s.grab()
        return common.pause_label_lit(last["image"], lay) and same_board(first, last["image"], lay)
    holds(still_paused, 0.8)  # ends at the first picture that differs
    back = s.keep(last["image"], "back")
    r.expect(common.pause_label_lit(back, lay), "coming back leaves the game paused")
    r.expect(same_board(first, back, lay), "and the board still frozen")
    s.key("p")
    resumed = common.wait_for_board(s, lay, lambda im: not common.pause_label_lit(im, lay), 3)
    r.expect(resumed is not None, "P resumes")
    resumed = common.board_moves(s, lay, back)
    r.expect(resumed is not None, "the enemies move again")
    s.keep(resumed or s.grab(), "resumed")


def other_window_takes_focus(s):
    """Opens a small window below the side panel, clear of the board and the pause label, and
    activates it; returns it."""
    other = subprocess.Popen(["xmessage", "-geometry", "200x60+760+600", "another window"],
                             env=s.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    s.procs.append(other)
    window = wait_until(lambda: s.x.find("xmessage"), 5)
    s.report.require(window is not None, "another window opens")
    s.xdotool("windowactivate", "--sync", str(window[0]))
    return window[0]


def focus_loss_after_f11(s):
    """F11 to a framed window and back to full screen during play: the next focus loss pauses
    all the same."""
    lay = common.start_idle(s)
    r = s.report
    common.start_game(s, lay)
    s.key("F11")
    framed = wait_until(lambda: (lambda w: w if w and s.x.geometry(w)[2:] == (1008, 720)
                                 else None)(s.main_window(0)), 5)
    r.require(framed is not None, "F11 gives a framed window", common.describe_windows(s))
    r.require(wait_until(lambda: s.x.input_focus() == framed, 5), "the framed window has the keys",
              f"focus 0x{s.x.input_focus():x}")
    s.key("F11")
    full = s.wait_maximised(5)
    r.require(full is not None, "F11 fills the screen again", common.describe_windows(s))
    r.require(wait_until(lambda: s.x.input_focus() == full, 5), "the full-screen window has the keys",
              f"focus 0x{s.x.input_focus():x}")
    # Past the moment in which the switch itself may take the activation away.
    r.require(holds(lambda: not common.pause_label_lit(s.grab(), lay), 1.5),
              "the game plays on")
    other_window_takes_focus(s)
    paused = common.wait_for_board(s, lay, lambda im: common.pause_label_lit(im, lay), 3)
    r.expect(paused is not None, "the pause label shows when the other window takes the focus")
    s.screenshot("focus-lost-after-f11")


def background_box(image):
    """The bounding box of the pixels that are not the window's black: the background picture
    (its texture never reaches pure black)."""
    def lit(x0, y0, w, h):
        data = image.region(x0, y0, w, h)
        return any(data[i] or data[i + 1] or data[i + 2] for i in range(0, len(data), 4))
    width, height = image.width, image.height
    mid_x, mid_y = width // 2, height // 2
    top = next(y for y in range(height) if lit(mid_x - 50, y, 100, 1))
    bottom = next(y for y in reversed(range(height)) if lit(mid_x - 50, y, 100, 1))
    left = next(x for x in range(width) if lit(x, mid_y - 50, 1, 100))
    right = next(x for x in reversed(range(width)) if lit(x, mid_y - 50, 1, 100))
    return left, top, right, bottom


def black(p):
    return p == (0, 0, 0)


def background_in_place(s, size, timeout=5):
    """Waits until the background is of the given size and centred on the screen; returns the
    picture, the last one looked at if it never is."""
    width, height = s.x.width, s.x.height
    place = ((width - size[0]) // 2, (height - size[1]) // 2)
    last = {}

    def in_place():
        last["image"] = s.grab()
        try:
            box = background_box(last["image"])
        except StopIteration:  # nothing drawn yet
            return False
        return box[:2] == place and (box[2] - box[0] + 1, box[3] - box[1] + 1) == size
    wait_until(in_place, timeout, 0.05)
    return last["image"]


def board_geometry(box, scale):
    """The top-left corner of the board and the side of a cell, for a background box."""
    return box[0] + round(180 * scale), box[1] + round(40 * scale), round(20 * scale)


def top_wall_lit(image, box, scale):
    """Shipped level 1's top row is walls: three cells of it are lit without a gap of black."""
    board_x, board_y, cell = board_geometry(box, scale)
    return all(not black(image.pixel(board_x + x, board_y + cell // 2)) for x in range(cell * 3))


def crisp_edges(s, image, box, scale):
    """Wall cells end on a device pixel: the last pixel row or column of a wall is lit and the
    first of the open cell beside it is black, with no blur or seam between them."""
    r = s.report
    board_x, board_y, cell = board_geometry(box, scale)
    # Shipped level 1: the top row and the left column are walls, row 1 column 1 is open.
    x_mid = board_x + cell + cell // 2
    y_mid = board_y + cell + cell // 2
    below_wall = image.pixel(x_mid, board_y + cell - 1), image.pixel(x_mid, board_y + cell)
    beside_wall = image.pixel(board_x + cell - 1, y_mid), image.pixel(board_x + cell, y_mid)
    r.expect(not black(below_wall[0]) and black(below_wall[1]),
             "a wall's bottom edge ends on a device pixel", str(below_wall))
    r.expect(not black(beside_wall[0]) and black(beside_wall[1]),
             "a wall's right edge ends on a device pixel", str(beside_wall))
    # Two neighbouring walls of the top row touch without a gap of the window's black.
    r.expect(top_wall_lit(image, box, scale), "no seam between the cells of a wall row")


def scale_on(scale):
    def scenario(s):
        common.start_idle(s)
        r = s.report
        expected = (round(800 * scale), round(640 * scale))
        idle = s.keep(background_in_place(s, expected), "idle-%dx%d" % s.size)
        box = background_box(idle)
        width, height = box[2] - box[0] + 1, box[3] - box[1] + 1
        r.expect(height >= 0.8 * s.size[1], "the background takes at least 80 % of the height",
                 f"{width} x {height} at {box[:2]}")
        r.expect((width, height) == expected, f"the layout is scaled by {scale}",
                 f"{width} x {height}")
        r.expect(abs(box[0] - (s.size[0] - 1 - box[2])) <= 1
                 and abs(box[1] - (s.size[1] - 1 - box[3])) <= 1, "it is centred")
        s.key("F1")
        play = wait_until(lambda: (lambda i: i if top_wall_lit(i, box, scale) else None)(
            s.grab()), 3)
        play = s.keep(play or s.grab(), "play-%dx%d" % s.size)
        crisp_edges(s, play, box, scale)
    return scenario


def scale_too_large(s):
    """--scale 3 on a 1024 x 768 screen would crop the layout: the game takes the largest scale
    that fits, 1, and says so in one line on stderr."""
    common.start_idle(s, args=("--scale", "3"))
    r = s.report
    box = background_box(s.keep(background_in_place(s, (800, 640)), "scale-3-on-1024x768"))
    r.expect(box == (112, 64, 911, 703), "the background shows whole, centred at scale 1",
             str(box))
    with open(os.path.join(s.out, "game.log")) as f:
        said = [line for line in f.read().splitlines() if "--scale" in line]
    r.expect(len(said) == 1, "one line on stderr says so", repr(said))


def two_monitors(s):
    """A second, smaller monitor below the first: the scale follows the primary monitor, where
    the window opens, not the desktop that spans both."""
    for step in (["--addmode", "DUMMY1", "1024x768"],
                 ["--output", "DUMMY1", "--mode", "1024x768", "--below", "DUMMY0"]):
        subprocess.run(["xrandr", *step], env=s.env, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
    common.start_idle(s)
    box = background_box(s.keep(background_in_place(s, (1200, 960)), "primary-monitor"))
    size = (box[2] - box[0] + 1, box[3] - box[1] + 1)
    s.report.expect(size == (1200, 960), "the layout is scaled for the 1920 x 1080 monitor",
                    str(size))


def screen_change(s):
    """The screen shrinks during play (xrandr): the full-screen window refits it and the layout
    is centred in the new size. The layout keeps the scale of 1 here, so that it is centred in
    the smaller screen too."""
    s.env["QT_SCALE_FACTOR"] = "1"
    lay = common.start_idle(s)
    r = s.report
    common.start_game(s, lay)
    new_size = (1024, 768)
    subprocess.run(["xrandr", "-s", "%dx%d" % new_size], env=s.env, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    refit = wait_until(lambda: s.x.geometry(s.window) == (0, 0) + new_size, 5)
    r.expect(refit is not None, "the window refits the new screen size",
             str(s.x.geometry(s.window)))
    s.x.width, s.x.height = new_size  # the root's size as the X connection began is gone
    image = s.keep(background_in_place(s, (800, 640)), "refit")
    box = background_box(image)
    r.expect(box[:2] == (112, 64), "the layout is centred in the new size", str(box))


def kept_by_the_window_manager(s, window, what):
    """The window manager has not let the window go and taken it on again since the last look:
    a window withdrawn and mapped anew while it is still busy with it can stay unmapped, or get
    back the place and state it had."""
    parents = s.x.new_parents(window)
    s.report.expect(parents == [], what, " ".join(f"0x{p:x}" for p in parents))


def remembered(s):
    """F8 and F11 in the real window, remembered at the next start: the game comes back in a
    framed window with the music off, and F11 fills the screen again. The window manager takes
    the window on once at each start and keeps it through every switch."""
    common.start_idle(s)
    r = s.report
    s.x.watch_maps()
    s.key("F8", "F11")
    framed = wait_until(lambda: (lambda w: w and s.x.geometry(w)[2:] == (1008, 720))(
        s.main_window(0)), 5)
    r.expect(framed is not None, "F11 gives a window of the layout's size beside its frame",
             common.describe_windows(s))
    kept_by_the_window_manager(s, s.window, "F11 keeps the window on the desktop")
    s.screenshot("windowed")
    s.key("F4")
    r.require(s.wait_exit(5), "F4 quits")
    with open(os.path.join(s.out, "config", "zandrel", "zandrel.conf")) as f:
        text = f.read()
    r.expect("music=false" in text and "windowed=true" in text, "both choices are written",
             repr(text))

    s.x.new_parents(s.window)  # the window ids of the next start may be the same again
    s.launch()
    common.started_up(s)
    again = wait_until(lambda: (lambda w: w and s.x.geometry(w)[2:] == (1008, 720))(
        s.main_window(0)), 10)
    r.require(again is not None, "the next start opens the framed window",
              common.describe_windows(s))
    window = s.main_window(0)
    frames = s.x.new_parents(window)
    r.expect(len(frames) == 1 and frames[0] != s.x.root,
             "the window manager takes the window on once", " ".join(f"0x{p:x}" for p in frames))
    mark = s.audio_seconds()
    wait_until(lambda: s.audio_seconds() > mark + 2.0, 10)
    cap = s.audio()
    rms = cap.rms(mark, cap.seconds)
    r.expect(rms < 30, "and the music stays off", f"rms {rms:.0f}")
    common.take_keys(s, window)
    s.key("F11")
    full = wait_until(lambda: (lambda w: w and s.x.geometry(w) == (0, 0) + s.size)(
        s.main_window(0)), 5)
    r.expect(full is not None, "F11 fills the screen again", common.describe_windows(s))
    kept_by_the_window_manager(s, window, "and keeps the window on the desktop")
    s.screenshot("full-screen-again")


SCENARIOS = {"focus-loss": focus_loss, "focus-loss-after-f11": focus_loss_after_f11, "scale-1920": scale_on(1.5), "scale-3840": scale_on(3.0),
             "scale-1280x800": scale_on(1.0), "scale-1280x720": scale_on(1.0),
             "screen-change": screen_change, "two-monitors": two_monitors,
             "remembered": remembered, "scale-too-large": scale_too_large}
