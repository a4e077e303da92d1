"""A game: the level drawn, walking and the stop rule, a shot and a kill, the sounds of play,
the pause, and a game lost to enemy fire with its name entry and high-score file."""

import os
import time

import common
from harness import wait_until

QUIET_RMS = 60    # what is left when the music is off and no effect sounds
BURST_RMS = 400   # an effect sound


def start_fixture(s, fixture, levels=(1, 2)):
    for n in levels:
        s.install_level(fixture, n)
    return common.start_idle(s, levels=None)


def player_columns(image, lay, row):
    return common.cells_of(image, lay, "player", row)


def game(s):
    lay = start_fixture(s, "corridor.qwe")
    r = s.report
    time.sleep(1.0)
    music_mark = s.audio_seconds()
    s.key("F1")
    start_mark = s.audio_seconds()
    image = common.wait_for_board(s, lay, lambda im: common.level_drawn(im, lay), 3)
    r.require(image is not None, "F1 draws level 1 (wall pixels on the board)")
    image = s.screenshot("level-1")
    r.expect(common.wall_count(image, lay) >= 560, "every wall cell of the level is drawn",
             f"{common.wall_count(image, lay)} wall cells")
    r.expect(1 in player_columns(image, lay, 2), "the player stands on its start cell")

    s.key("Right")
    # The walk is one cell per 100 ms; it has to end on the cell beside the side opening.
    wait_until(lambda: 8 in player_columns(s.grab(), lay, 2), 3)
    time.sleep(0.8)
    image = s.screenshot("walk-ended")
    columns = [c for c in player_columns(image, lay, 2) if c > 1]
    r.expect(columns == [8], "the walk ends at the first side opening", f"player at {columns}")

    time.sleep(max(0.0, start_mark + 3.0 - s.audio_seconds()))
    fire_mark = s.audio_seconds()
    side_before = s.grab().region(*lay.score)
    s.key("space")
    time.sleep(0.35)
    first = s.screenshot("shot-flying")
    time.sleep(0.3)
    second = s.screenshot("shot-further")
    a = common.cells_of(first, lay, "player-shot", 2, range(9, 22))
    b = common.cells_of(second, lay, "player-shot", 2, range(9, 22))
    r.expect(len(a) == 1 and len(b) == 1 and b[0] > a[0], "space fires a shot that flies on",
             f"shot at {a}, then {b}")

    changed = wait_until(lambda: s.grab().region(*lay.score) != side_before, 3)
    kill_mark = s.audio_seconds()
    r.require(changed, "the score changes when the shot reaches the enemy")
    time.sleep(0.4)
    image = s.screenshot("enemy-destroyed")
    score = s.ocr(image, *lay.score, "score", digits=True)
    level = s.ocr(image, *lay.level, "level", digits=True)
    r.expect(score == "10", "the score reads 10", repr(score))
    r.expect(level == "2", "the level cleared by the kill moves the game to level 2", repr(level))

    wait_until(lambda: s.audio_seconds() > kill_mark + 1.0, 5)
    cap = s.audio()
    r.note(f"audio marks: F1 {start_mark:.2f} s, fire {fire_mark:.2f} s, kill {kill_mark:.2f} s")
    r.expect(cap.rms(music_mark - 1.0, music_mark) > BURST_RMS, "the music plays before F1")
    quiet = max(cap.levels(fire_mark - 1.0, fire_mark))
    r.expect(quiet < QUIET_RMS, "the music has stopped during play",
             f"loudest 50 ms in the second before the shot: {quiet:.0f}")
    r.expect(max(cap.levels(start_mark, start_mark + 0.5)) > BURST_RMS,
             "the start of the game sounds")
    r.expect(max(cap.levels(fire_mark, fire_mark + 0.4)) > BURST_RMS, "the shot sounds")
    r.expect(max(cap.levels(kill_mark - 0.3, kill_mark + 0.4)) > BURST_RMS, "the kill sounds")


def pause(s):
    lay = common.start_idle(s)
    r = s.report
    common.start_game(s, lay)
    time.sleep(1.0)
    s.key("p")
    time.sleep(0.3)
    first = s.screenshot("paused")
    r.expect(common.pause_label_lit(first, lay), "P shows the pause label")
    text = s.ocr(first, *lay.pause, "pause-label")
    r.expect("Pause" in text and "P" in text.replace("Pause", ""), "the label reads Pause (P)",
             repr(text))
    s.key("Left", "space", "Down")
    time.sleep(1.2)
    second = s.screenshot("still-paused")
    r.expect(second.region(*lay.board) == first.region(*lay.board),
             "the board stands still while paused, arrows and space included")
    r.expect(second.region(*lay.side) == first.region(*lay.side),
             "space while paused spends no ammunition")
    s.key("p")
    time.sleep(1.2)
    third = s.screenshot("resumed")
    r.expect(not common.pause_label_lit(third, lay), "P again hides the pause label")
    r.expect(third.region(*lay.board) != second.region(*lay.board),
             "P again resumes play (the enemies move)")


def game_over(s):
    lay = start_fixture(s, "ambush.qwe", levels=(1,))
    r = s.report
    s.key("F1")
    over = common.wait_for_board(s, lay, lambda im: common.name_entry_open(im, lay), 60, 0.2)
    over_mark = s.audio_seconds()
    r.require(over is not None, "enemy fire ends the game and opens the name entry")
    s.screenshot("game-over")
    wait_until(lambda: s.audio_seconds() > over_mark + 2.5, 5)
    r.expect(s.audio().rms(over_mark + 1.0, over_mark + 2.5) > BURST_RMS,
             "the music plays again after the game")

    s.type_text("Ada")
    s.key("Return")
    image = common.wait_for_board(s, lay, lambda im: not common.name_entry_open(im, lay), 3)
    image = s.screenshot("name-entered")
    r.expect(common.high_shown(image, lay), "the table stays on screen after the name")
    row = " ".join(s.ocr(image, *lay.high_row(1), "row-1").split())
    r.expect(row == "1 Level 100 Points Ada", "the table shows the new row first", repr(row))
    first_row = image.region(*lay.high_row(1))
    s.key("Return")
    image = common.wait_for_board(s, lay, lambda im: not common.high_shown(im, lay), 3)
    r.expect(image is not None, "a second Enter presses OK and closes the table")

    path = os.path.join(s.work, "highscr.qwe")
    r.require(wait_until(lambda: os.path.exists(path), 3), "highscr.qwe is written")
    data = open(path, "rb").read()
    lines = data.split(b"\r\n")
    r.expect(len(lines) == 28 and lines[-1] == b"" and b"\n" not in data.replace(b"\r\n", b""),
             "highscr.qwe holds 27 lines ending in CR LF", f"{len(lines) - 1} lines")
    r.expect(lines[0] == b"1" and lines[1] == b"100", "its first entry is level 1, score 100",
             repr(lines[:2]))
    r.expect(lines[18] == b"1   Level   100 Points  Ada", "its line 19 is the new row",
             repr(lines[18]))
    r.expect(lines[19] == b"              .", "the former first row moved down", repr(lines[19]))

    s.game.kill()  # the file is written; how the first run ends does not matter here
    r.require(s.wait_exit(3), "the first run ends")
    s.audio_path = os.path.join(s.out, "audio-second-run.raw")
    s.launch()
    r.require(s.wait_maximised(15) is not None, "the game starts again")
    if not s.wm:
        s.focus(s.main_window())
    time.sleep(0.5)
    s.key("F2")
    image = common.wait_for_board(s, lay, lambda im: common.high_shown(im, lay), 3)
    image = s.screenshot("next-start-high-scores")
    r.expect(image.region(*lay.high_row(1)) == first_row,
             "the next start shows the new row in the table")


def fire_held_at_the_end(s):
    """The player holds the space bar down as the game ends: its repeats type nothing into the
    name box, and the saved name starts with what was typed after it."""
    lay = start_fixture(s, "ambush.qwe", levels=(1,))
    r = s.report
    s.key("F1")
    s.xdotool("keydown", "space")
    over = common.wait_for_board(s, lay, lambda im: common.name_entry_open(im, lay), 60, 0.2)
    r.require(over is not None, "enemy fire ends the game and opens the name entry")
    time.sleep(1.0)  # the held key repeats into the open name box
    s.screenshot("space-still-held")
    s.xdotool("keyup", "space")
    s.type_text("Ada")
    s.key("Return")
    path = os.path.join(s.work, "highscr.qwe")
    r.require(wait_until(lambda: os.path.exists(path), 3), "highscr.qwe is written")
    rows = [line for line in open(path, "rb").read().split(b"\r\n") if b"Points" in line]
    r.expect(any(row.endswith(b" Points  Ada") for row in rows),
             "the saved name is the one typed, with no blank in front", repr(rows[:1]))


SCENARIOS = {"game": game, "pause": pause, "game-over": game_over,
             "fire-held-at-the-end": fire_held_at_the_end}
