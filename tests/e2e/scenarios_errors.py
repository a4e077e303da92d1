"""Broken data files: what the player is told, and whether the game goes on."""

import common
from harness import holds, settled, wait_until
from scenarios_idle import next_twinkle


def read_box(s, label):
    """Finds the message box, reads its text and closes it with Enter."""
    box = s.message_box(10)
    s.report.require(box is not None, "a message box opens", common.describe_windows(s))
    x, y, w, h = s.x.geometry(box)
    drawn = settled(lambda: s.grab().region(x, y, w, h), 0.3, 5)
    s.report.expect(drawn is not None, "the message box is drawn in full")
    image = s.screenshot(label)
    text = " ".join(s.ocr(image, x, y, w, h, label).split())
    s.focus(box)
    s.key("Return")
    closed = wait_until(lambda: box not in s.game_windows(), 3)
    s.report.expect(closed is not None, "Enter closes the message box")
    return text


def missing_level(s):
    common.start_idle(s, levels=None)
    s.key("F1")
    text = read_box(s, "file-error")
    s.report.expect("File error. Run setup-file again" in text and "again." not in text,
                    "a missing level file is reported in exactly its words", repr(text))
    s.report.expect(s.wait_exit(3), "the program ends after the file error")


def broken_sounds(s):
    s.install_shipped_levels()
    s.write_file("sndfx.sdl", b"WAVE" + bytes(60))
    s.launch()
    text = read_box(s, "sound-error")
    r = s.report
    r.expect("Not a valid Sound Library File." in text, "a broken sound library is reported",
             repr(text))
    r.expect(holds(s.alive, 1.0), "the game stays open")
    main = s.main_window(3)
    r.expect(main is not None, "its window stays on screen")
    if main is not None:
        r.expect(s.x.geometry(main)[2:] == (792, 574), "the window keeps its first size",
                 str(s.x.geometry(main)))
    s.screenshot("after-sound-error")


def broken_high_scores(s):
    s.install_shipped_levels()
    s.install_sounds()
    s.write_file("highscr.qwe", b"abc\r\n" + b"0\r\n" * 17 + b"row\r\n" * 9)
    s.launch()
    r = s.report
    r.require(s.message_box(10) is not None, "a message box opens", common.describe_windows(s))
    main = s.main_window(0)
    r.expect(main is not None and s.x.geometry(main) == (0, 0) + s.size,
             "it opens over the window that already fills the screen", common.describe_windows(s))
    text = read_box(s, "high-score-error")
    r.expect("'abc' is not a valid integer value." in text, "a malformed high-score file is reported",
             repr(text))
    window = s.wait_maximised(10)
    r.require(window is not None, "the game still starts and fills the screen")
    common.take_keys(s, window)
    lay = common.Layout(*s.size)
    first = s.keep(common.idle_drawn(s, lay), "started-a")
    _, inside, _ = next_twinkle(s, first, lay, "started-b")
    r.expect(inside is not None, "the idle board twinkles")
    s.key("F1")
    r.expect(common.wait_for_board(s, lay, lambda im: common.level_drawn(im, lay), 3) is not None,
             "a game can be started")


SCENARIOS = {"missing-level": missing_level, "broken-sounds": broken_sounds,
             "broken-high-scores": broken_high_scores}
