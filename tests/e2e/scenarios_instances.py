"""Two starts in one working directory: the second brings the first game to the front and ends,
and the first game's high scores are saved whole, with nothing of the table lost."""

import os
import signal
import struct
import subprocess
import sys
import time

import common
from harness import holds, wait_until
from scenarios_errors import read_box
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


def second_start(s, wrapper=()):
    """Starts the game once more in the same directory; returns (exit status, seconds taken)."""
    env = dict(s.env, SDL_AUDIODRIVER="disk",
               SDL_DISKAUDIOFILE=os.path.join(s.out, "audio-second-start.raw"))
    log = open(os.path.join(s.out, "second-start.log"), "w")
    started = time.monotonic()
    s.report.note("second start in the same directory")
    second = subprocess.Popen(list(wrapper) + [s.game_binary], cwd=s.work, env=env, stdout=log,
                              stderr=log)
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


def only_the_first_game(s, first, status, seconds):
    r = s.report
    r.expect(status == 0, "the second start ends with exit status 0",
             f"status {status} after {seconds:.2f} s")
    # A window the second start opened would show within a moment.
    r.expect(holds(lambda: s.game_windows() == [first], 0.5),
             "one game window is on screen, the first game's", common.describe_windows(s))
    r.expect(s.alive(), "the first game runs on")


def quit_and_check_lock_gone(s, lock_exists):
    s.key("F4")
    s.report.expect(s.wait_exit(5), "F4 ends the game")
    s.report.expect(not lock_exists(), "the lock file goes with the game")


def beside_strangers(s):
    """No runtime directory, and the shared temporary directory holds what another user could
    have put there first: a link at the name of the player's socket directory and a directory at
    the name the socket once had. A second start still finds the first game and ends with 0."""
    shared = s.socket_dir("tmp")  # the game's socket goes below it: a short path
    os.chmod(shared, 0o1777)
    elsewhere = os.path.join(s.out, "elsewhere")
    os.makedirs(elsewhere, mode=0o700)
    s.env.pop("XDG_RUNTIME_DIR", None)
    s.env["TMPDIR"] = shared
    uid = os.geteuid()
    os.symlink(elsewhere, os.path.join(shared, f"zandrel-{uid}"))
    work = os.stat(s.work)
    os.mkdir(os.path.join(shared, f"zandrel-{uid}-{work.st_dev}-{work.st_ino}"))

    common.start_idle(s)
    first = s.window
    r = s.report
    socket_path = socket_named_in_lock(s)
    r.expect(socket_path != "", "the lock file names the game's socket")
    if socket_path:
        directory = os.lstat(os.path.dirname(socket_path))
        r.expect(not socket_path.startswith(elsewhere) and directory.st_uid == uid
                 and (directory.st_mode & 0o7777) == 0o700,
                 "the socket lives in a private directory of the player's own", socket_path)
    only_the_first_game(s, first, *second_start(s))
    quit_and_check_lock_gone(s, lambda: os.path.exists(os.path.join(s.work, LOCK)))
    r.expect(socket_path and not os.path.exists(socket_path), "and the socket too")


DEPTH = 45  # directories of 100 characters: a path of some 4500, past PATH_MAX


def deep_directory(s):
    """A working directory whose path is longer than any the system takes whole: the lock holds
    there too, and a second start finds the first game."""
    name = "d" * 100
    fd = os.open(s.work, os.O_RDONLY | os.O_DIRECTORY)
    for _ in range(DEPTH):
        os.mkdir(name, dir_fd=fd)
        deeper = os.open(name, os.O_RDONLY | os.O_DIRECTORY, dir_fd=fd)
        os.close(fd)
        fd = deeper
    files = [os.path.join(s.data_dir, f) for f in os.listdir(s.data_dir)
             if f.endswith(".qwe") or f == "sndfx.sdl"]
    for source in files:
        out = os.open(os.path.basename(source), os.O_WRONLY | os.O_CREAT, 0o644, dir_fd=fd)
        with open(source, "rb") as f:
            os.write(out, f.read())
        os.close(out)
    # The game is started after a walk down step by step, as no single path reaches the bottom.
    walk = (sys.executable, "-c", f"import os, sys\nfor _ in range({DEPTH}): os.chdir({name!r})\n"
            "os.execv(sys.argv[1], sys.argv[1:])")
    s.launch(wrapper=walk)
    r = s.report
    first = s.wait_maximised(15)
    r.require(first is not None, "the game starts at the bottom", common.describe_windows(s))
    s.window = first
    if not s.wm:
        s.focus(first)

    def lock_exists():
        try:
            os.stat(LOCK, dir_fd=fd)
            return True
        except FileNotFoundError:
            return False
    r.expect(lock_exists(), "the running game holds its lock file there")
    only_the_first_game(s, first, *second_start(s, wrapper=walk))
    if not s.wm:
        s.focus(first)
    quit_and_check_lock_gone(s, lock_exists)
    os.close(fd)


def socket_named_in_lock(s):
    with open(os.path.join(s.work, LOCK), "rb") as f:
        lines = f.read().decode(errors="replace").split("\n")
    return lines[1] if len(lines) > 1 and lines[1].startswith("/") else ""


def quit_signals(s):
    """SIGTERM (during play), SIGINT and SIGHUP end the game as F4 does: status 0, and the lock
    file and the socket are gone."""
    r = s.report
    for number, during_play in ((signal.SIGTERM, True), (signal.SIGINT, False),
                                (signal.SIGHUP, False)):
        name = signal.Signals(number).name
        lay = common.start_idle(s)
        if during_play:
            common.start_game(s, lay)
        socket_path = socket_named_in_lock(s)
        r.require(socket_path and os.path.exists(socket_path), "the game listens on its socket",
                  socket_path)
        r.note(f"{name} to the game")
        s.game.send_signal(number)
        r.expect(s.wait_exit(5) and s.game.returncode == 0, f"{name} ends the game with status 0",
                 f"status {s.game.returncode}")
        r.expect(not os.path.exists(os.path.join(s.work, LOCK)), f"{name}: the lock file is gone")
        r.expect(not os.path.exists(socket_path), f"{name}: the socket is gone")


def unlockable(s):
    """Where no lock can be had (a directory stands at the lock file's name), no game starts:
    it would share the table with any other. A box says why, and the start ends with 1."""
    os.mkdir(os.path.join(s.work, LOCK))
    s.install_shipped_levels()
    s.install_sounds()
    s.launch()
    text = read_box(s, "cannot-lock")
    r = s.report
    r.expect("cannot lock" in text and "high scores" in text, "the box says why", repr(text))
    r.expect(s.wait_exit(5) and s.game.returncode == 1, "the start ends with status 1",
             f"status {s.game.returncode}")


SCENARIOS = {"two-starts": two_starts, "quit-signals": quit_signals, "unlockable": unlockable, "beside-strangers": beside_strangers,
             "deep-directory": deep_directory}
