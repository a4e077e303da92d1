"""Steps that several scenarios share: starting the game to its idle screen, telling whether
the board twinkles, a panel is shown or a label is lit."""

import pictures
from harness import wait_until
from layout import Layout


def start_idle(s, levels="shipped", sounds=True, args=()):
    """Starts the game and waits for its maximised window; returns the layout."""
    if levels == "shipped":
        s.install_shipped_levels()
    if sounds:
        s.install_sounds()
    s.launch(args=args)
    started_up(s)
    window = s.wait_maximised(15)
    s.report.require(window is not None, "the window is maximised to fill the screen",
                     describe_windows(s))
    s.window = window
    take_keys(s, window)
    return Layout(*s.size)


def started_up(s):
    """Waits until the game has started up, which it does once its window is shown: it opens
    its sound then (the capture begins) and takes its window mode. A key that came before would
    find it not started."""
    s.report.require(wait_until(lambda: s.audio_seconds() > 0, 15), "the game starts its sound")


def take_keys(s, window):
    """Gives the window the keyboard focus and waits until it has it: keys typed before would go
    elsewhere. Without a window manager nobody hands out the focus; with one, the moment it does
    can come well after the window is mapped on a busy machine."""
    s.report.require(window is not None, "a game window is there", describe_windows(s))
    if not s.wm:
        s.focus(window)
    s.report.require(s.wait_keys(window), "the window has the keyboard focus",
                     f"focus 0x{s.x.input_focus():x}, window 0x{window:x}")


def start_game(s, lay):
    """F1 from the idle screen; goes on once level 1 is drawn on the board."""
    s.key("F1")
    s.report.require(wait_for_board(s, lay, lambda im: level_drawn(im, lay), 3) is not None,
                     "F1 draws level 1")


def describe_windows(s):
    parts = []
    for w in s.game_windows(viewable=False):
        parts.append(f"0x{w:x} {s.x.geometry(w)} state {s.x.map_state(w)}")
    return "; ".join(parts) or "no Zandrel window"


def board_box(lay):
    return lay.board


def changes(a, b, lay):
    """Where two screenshots differ: (inside the board, outside the board) bounding boxes."""
    bx, by, bw, bh = lay.board
    inside = pictures.differing_box(a, b, bx, by, bw, bh)
    whole = pictures.differing_box(a, b, 0, 0, a.width, a.height)
    outside = None
    if whole is not None:
        x0, y0, x1, y1 = whole
        if x0 < bx or y0 < by or x1 >= bx + bw or y1 >= by + bh:
            outside = whole
    return inside, outside


def white_fraction(image, rect):
    return pictures.fraction(image, *rect, pictures.is_white)


def pause_label_lit(image, lay):
    return white_fraction(image, lay.pause) > 0.03


def not_dark(p):
    return max(p) > 24


def credits_shown(image, lay):
    x, y, _, _ = lay.credits
    # The credits panel's left edge stays uncovered even under the high-score panel.
    return pictures.fraction(image, x + 1, y + 40, 4, 200, not_dark) > 0.95


def high_shown(image, lay):
    x, y, _, _ = lay.high
    plate = pictures.fraction(image, x + 8, y + 60, 24, 130, not_dark)
    listbox = pictures.fraction(image, x + 150, y + 60, 150, 80, pictures.is_dark)
    return plate > 0.95 and listbox > 0.7


def ok_strip_shown(image, lay):
    """The black strip that carries the OK button, left of the button."""
    x, y, _, _ = lay.high
    return pictures.fraction(image, x + 64, y + 214, 28, 30, pictures.is_dark) > 0.9


def name_entry_open(image, lay):
    """The OK strip is hidden and uncovers the name box."""
    return high_shown(image, lay) and not ok_strip_shown(image, lay)


def cells_of(image, lay, kind, row, columns=range(22)):
    return [c for c in columns if pictures.classify_cell(image, *lay.cell(row, c)) == kind]


def wall_count(image, lay):
    return sum(pictures.looks_like_wall(image, *lay.cell(r, c)) for r in range(28)
               for c in range(22))


def level_drawn(image, lay):
    return wall_count(image, lay) > 40


def wait_for_board(s, lay, predicate, timeout, interval=0.05):
    return wait_until(lambda: (lambda im: im if predicate(im) else None)(s.grab()),
                      timeout, interval)


def music_level(s, start, end):
    cap = s.audio()
    return cap.rms(start, end)


def idle_drawn(s, lay, timeout=10):
    """Waits until the background picture is drawn left of the menu column; returns the
    picture, the last one looked at if it never is."""
    last = {}

    def drawn():
        last["image"] = s.grab()
        return pictures.fraction(last["image"], *lay.at(2, 2), 10, 600, not_dark) > 0.95
    wait_until(drawn, timeout, 0.05)
    return last["image"]


def board_moves(s, lay, image, timeout=3):
    """Waits until the board differs from an earlier picture (the enemies move); returns the new
    picture, or None."""
    return wait_for_board(s, lay, lambda im: changes(image, im, lay)[0] is not None, timeout)
