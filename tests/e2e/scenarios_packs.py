"""A level pack of the player's own, started by the launcher with --levels: it plays from its own
working directory under packs/ and its result goes into its own high-score table, leaving the
table of the shipped levels alone."""

import hashlib
import os
import subprocess

import common
from harness import wait_until
from layout import Layout

HERE = os.path.dirname(os.path.abspath(__file__))
LAUNCHER = os.path.join(HERE, "..", "..", "dist", "zandrel")


def walled_ambush():
    """The ambush fixture inside a wall ring, so that it passes the level checker."""
    with open(os.path.join(HERE, "levels", "ambush.qwe"), "rb") as f:
        lines = f.read().split(b"\r\n")
    rows = [b"X" + row[1:21] + b"X" for row in lines[1:29]]
    rows[0] = rows[-1] = b"X" * 22
    return b"\r\n".join([b"Walled ambush"] + rows + [b""])


def make_pack(s, name):
    pack = os.path.join(s.out, name)
    tool = os.path.join(os.path.dirname(s.game_binary), "zandrel-levels")
    subprocess.run([tool, "new", pack], check=True, stdout=subprocess.DEVNULL)
    with open(os.path.join(pack, "b1.qwe"), "wb") as f:
        f.write(walled_ambush())
    return pack


def launch_pack(s, pack, data_home):
    env = dict(s.env, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=s.audio_path,
               XDG_DATA_HOME=data_home, ZANDREL_BIN=s.game_binary, ZANDREL_DATA=s.data_dir)
    log = open(os.path.join(s.out, "game.log"), "w")
    s.game = subprocess.Popen([LAUNCHER, "--levels", pack], env=env, stdout=log, stderr=log)
    s.procs.append(s.game)


def own_pack(s):
    r = s.report
    data_home = os.path.join(s.out, "data home")
    shipped_table = os.path.join(data_home, "zandrel", "highscr.qwe")
    os.makedirs(os.path.dirname(shipped_table))
    table = b"".join(b"%d\r\n" % v for v in [7, 700] * 9) + b"shipped\r\n" * 9
    with open(shipped_table, "wb") as f:
        f.write(table)

    pack = make_pack(s, "Ørjan's levels")
    key = hashlib.sha256(os.path.realpath(pack).encode()).hexdigest()[:8]
    work = os.path.join(data_home, "zandrel", "packs", "_rjan_s_levels-" + key)
    launch_pack(s, pack, data_home)
    window = s.wait_maximised(15)
    r.require(window is not None, "the launcher starts the game on the pack",
              common.describe_windows(s))
    common.take_keys(s, window)
    lay = Layout(*s.size)
    r.expect(os.path.realpath(f"/proc/{s.game.pid}/cwd") == os.path.realpath(work),
             "the game runs in the pack's own working directory",
             os.path.realpath(f"/proc/{s.game.pid}/cwd"))

    s.key("F1")
    over = common.wait_for_board(s, lay, lambda im: common.name_entry_open(im, lay), 60, 0.2)
    r.require(over is not None, "the pack's first level is played to the end of the game")
    s.screenshot("pack-game-over")
    s.type_text("Pat")
    s.key("Return")
    path = os.path.join(work, "highscr.qwe")
    r.require(wait_until(lambda: os.path.exists(path), 3), "the pack's highscr.qwe is written")
    s.screenshot("pack-name-entered")
    lines = open(path, "rb").read().split(b"\r\n")
    r.expect(lines[:2] == [b"1", b"100"] and lines[18] == b"1   Level   100 Points  Pat",
             "the pack's table holds the new result", repr(lines[:2] + lines[18:19]))
    r.expect(open(shipped_table, "rb").read() == table,
             "the shipped levels' table is left as it was")


SCENARIOS = {"own-pack": own_pack}
