"""A game: the level drawn, walking and the stop rule, a shot and a kill, the sounds of play,
the pause, and a game lost to enemy fire with its name entry and high-score file."""

import os

import common
from harness import holds, wait_until

QUIET_RMS = 60    # what is left when the music is off and no effect sounds
BURST_RMS = 400   # an effect sound


def start_fixture(s, fixture, levels=(1, 2)):
    for n in levels:
        s.install_level(fixture, n)
    return common.start_idle(s, levels=None)


def player_columns(image, lay, row):
    return common.cells_of(image, lay, "player", row)


def shot_columns(image, lay):
    """Where the player's shot is in the corridor, right of the side opening."""
    return common.cells_of(image, lay, "player-shot", 2, range(9, 22))


def game(s):
    lay = start_fixture(s, "corridor.qwe")
    r = s.report
    # A second of the idle music to compare the silence of play with.
    r.require(s.wait_audio(s.audio_seconds() + 1.0), "the idle music plays")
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
    # The walk is one cell per 100 ms; it has to end on the cell beside the side opening and
    # stay there for longer than eight more steps would take.
    def walked():
        return [c for c in player_columns(s.grab(), lay, 2) if c > 1]
    reached = wait_until(lambda: walked() == [8], 3)
    stays = reached and holds(lambda: walked() == [8], 0.8)
    image = s.screenshot("walk-ended")
    columns = [c for c in player_columns(image, lay, 2) if c > 1]
    r.expect(stays, "the walk ends at the first side opening", f"player at {columns}")

    # The start sound has ended: the second before the shot is the silence of play.
    r.require(s.wait_audio(start_mark + 3.0), "the game plays on for three seconds")
    fire_mark = s.audio_seconds()
    score_before = s.grab().region(*lay.score)
    level_before = s.grab().region(*lay.level)
    s.key("space")
    first = common.wait_for_board(s, lay, lambda im: len(shot_columns(im, lay)) == 1, 3)
    a = shot_columns(s.keep(first, "shot-flying"), lay) if first else []
    second = a and common.wait_for_board(
        s, lay, lambda im: (lambda b: len(b) == 1 and b[0] > a[0])(shot_columns(im, lay)), 3)
    b = shot_columns(s.keep(second, "shot-further"), lay) if second else []
    r.expect(len(a) == 1 and len(b) == 1 and b[0] > a[0], "space fires a shot that flies on",
             f"shot at {a}, then {b}")

    changed = wait_until(lambda: s.grab().region(*lay.score) != score_before, 3)
    kill_mark = s.audio_seconds()
    r.require(changed, "the score changes when the shot reaches the enemy")
    next_level = wait_until(lambda: s.grab().region(*lay.level) != level_before, 3)
    r.expect(next_level is not None, "the level number changes after the kill")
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
    r.require(common.board_moves(s, lay, s.grab()) is not None, "the game plays (the enemies move)")
    s.key("p")
    first = common.wait_for_board(s, lay, lambda im: common.pause_label_lit(im, lay), 3)
    r.require(first is not None, "P shows the pause label")
    s.keep(first, "paused")
    text = s.ocr(first, *lay.pause, "pause-label")
    r.expect("Pause" in text and "P" in text.replace("Pause", ""), "the label reads Pause (P)",
             repr(text))
    s.key("Left", "space", "Down")
    last = {}

    def frozen():
        last["image"] = s.grab()
        return (last["image"].region(*lay.board) == first.region(*lay.board)
                and last["image"].region(*lay.side) == first.region(*lay.side))
    holds(frozen, 1.2)  # ends at the first picture that differs
    second = s.keep(last["image"], "still-paused")
    r.expect(second.region(*lay.board) == first.region(*lay.board),
             "the board stands still while paused, arrows and space included")
    r.expect(second.region(*lay.side) == first.region(*lay.side),
             "space while paused spends no ammunition")
    s.key("p")
    third = common.wait_for_board(s, lay, lambda im: not common.pause_label_lit(im, lay), 3)
    r.expect(third is not None, "P again hides the pause label")
    third = common.board_moves(s, lay, second)
    r.expect(third is not None, "P again resumes play (the enemies move)")
    s.keep(third or s.grab(), "resumed")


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
    common.started_up(s)
    window = s.wait_maximised(15)
    r.require(window is not None, "the game starts again")
    common.take_keys(s, window)
    s.key("F2")
    image = common.wait_for_board(s, lay, lambda im: common.high_shown(im, lay), 3)
    image = s.screenshot("next-start-high-scores")
    r.expect(image.region(*lay.high_row(1)) == first_row,
             "the next start shows the new row in the table")


def xtest_key(s):
    """F1 pressed through XTEST on the harness's own X connection, as bench/measure-audio times
    its keys: the server takes the request, and the game starts."""
    lay = common.start_idle(s)
    f1 = 67  # in the X server's standard keyboard map
    s.x.fake_key(f1, press=True)
    s.x.fake_key(f1, press=False)
    s.report.expect(common.wait_for_board(s, lay, lambda im: common.level_drawn(im, lay), 3)
                    is not None, "F1 through XTEST draws level 1")


def fire_held_at_the_end(s):
    """The player holds the space bar down as the game ends: its repeats type nothing into the
    name box, and the saved name starts with what was typed after it."""
    lay = start_fixture(s, "ambush.qwe", levels=(1,))
    r = s.report
    s.key("F1")
    s.xdotool("keydown", "space")
    over = common.wait_for_board(s, lay, lambda im: common.name_entry_open(im, lay), 60, 0.2)
    r.require(over is not None, "enemy fire ends the game and opens the name entry")
    # The held key repeats into the open name box for a second.
    r.require(holds(lambda: common.name_entry_open(s.grab(), lay), 1.0),
              "the name entry stays open while the key is held")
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
             "fire-held-at-the-end": fire_held_at_the_end, "xtest-key": xtest_key}
