"""The game on a real sound server: a private PulseAudio (or PipeWire) server with a null sink,
recorded from its monitor. The music of the idle screen, the start sound after F1, a shot at its
header volume, and the server killed and started again while a game runs or while idle: no
message box, the game goes on, and the sound comes back by itself."""

import os
import subprocess
import time

import common
import sound_server
from harness import holds, wait_until
from layout import Layout

MUSIC_SLOT, START_SLOT, SHOT_SLOT = 9, 8, 4
HEARD_RMS = 400      # an effect or the music
QUIET_RMS = 60       # nothing sounding
LEVEL_TOLERANCE_DB = 0.5
DOWN_SECONDS = 3.0


def launch(s, env):
    """Starts the game with the sound server's environment and SDL's own choice of driver."""
    env = dict(env)
    env.pop("SDL_AUDIODRIVER", None)
    log = open(os.path.join(s.out, "game.log"), "a")
    s.game = subprocess.Popen([s.game_binary], cwd=s.work, env=env, stdout=log, stderr=log)
    s.procs.append(s.game)


def start_game_window(s, server):
    for n in (1, 2, 3, 4):  # every kill clears a level
        s.install_level("corridor.qwe", n)
    s.install_sounds()
    launch(s, server.env(s.env))
    window = s.wait_maximised(15)
    s.report.require(window is not None, "the window is maximised to fill the screen",
                     common.describe_windows(s))
    common.take_keys(s, window)
    return Layout(*s.size)


def recorder(s, server, name):
    rec = sound_server.Recorder(server.env(os.environ), os.path.join(s.out, name))
    s.report.require(rec.wait_started(), "parec records the null sink's monitor")
    return rec


def window_rms(rec, start, end):
    samples = rec.samples()
    return sound_server.rms(sound_server.left(samples, int(start * 44100), int(end * 44100)))


def expect_sound(s, rec, slot, mark, what, within=0.5):
    """Finds a library sound in the recording after a mark; checks its level. Returns the time
    in the recording where it has ended, or None."""
    r = s.report
    sound, volume = sound_server.library_sound(os.path.join(s.data_dir, "sndfx.sdl"), slot)
    wait_until(lambda: rec.mark() > mark + within + len(sound) / 44100 + 0.1, 5)
    samples = rec.samples()
    start = int(mark * 44100)
    at = sound_server.find_sound(samples, sound, start, start + int(within * 44100))
    if not r.expect(at is not None, f"{what} is heard", "" if at else f"nothing within {within} s"):
        return None
    heard, wanted, end = sound_server.heard_sound(samples, sound, at)
    level = sound_server.level_db(heard, wanted)
    part = ("" if len(heard) == len(sound)
            else f", on {len(heard) * 1000 // 44100} ms heard without a dropout")
    r.expect(abs(level) <= LEVEL_TOLERANCE_DB,
             f"{what} plays at its header volume ({volume / 100:+.1f} dB)",
             f"{level:+.2f} dB from it, {(at / 44100 - mark) * 1000:.0f} ms after the key{part}")
    return end / 44100


def music_plays(s, rec):
    """Listens to a second and a half of the idle screen: the music is heard in its last second."""
    start = rec.mark()
    wait_until(lambda: rec.mark() >= start + 1.5, 5)
    mark = rec.mark()
    s.report.expect(window_rms(rec, mark - 1.0, mark) > HEARD_RMS, "the idle music is heard")


def expect_game_stream(s, server, when):
    plays, seen = sound_server.game_stream_plays(server.env(os.environ))
    s.report.expect(plays, f"{when}: the game plays through its own PulseAudio stream", seen)


def expect_no_sdl(s):
    """SDL is opened only for a controller or for SDL's own sound devices: with neither, the
    game never maps it."""
    with open(f"/proc/{s.game.pid}/maps") as f:
        sdl = [line.split()[-1] for line in f if "libSDL2" in line]
    s.report.expect(not sdl, "with no controller and its own stream the game maps no SDL",
                    sdl[0] if sdl else "")


def no_box_while(s, seconds):
    """Watches for a message box for a while; True when none opened."""
    if holds(lambda: s.message_box(0) is None, seconds, 0.1):
        return True
    s.screenshot("message-box")
    return False


def walk_to_the_opening(s, lay):
    """Walks right to the side opening and waits until the walk has ended there."""
    s.key("Right")
    def at_opening():
        return 8 in common.cells_of(s.grab(), lay, "player", 2)
    wait_until(lambda: at_opening() and holds(at_opening, 0.3), 3, 0)


def play(s, server_kind="pulse"):
    r = s.report
    server = make_server(s, server_kind)
    r.require(server.start(), f"a private {server_kind} server starts")
    try:
        rec = recorder(s, server, "sound-1.raw")
        lay = start_game_window(s, server)
        music_plays(s, rec)
        expect_game_stream(s, server, "idle")
        if server_kind == "pulse":
            expect_no_sdl(s)
        mark = rec.mark()
        s.key("F1")
        ended = expect_sound(s, rec, START_SLOT, mark, "F1: the start sound") or mark + 1.5
        wait_until(lambda: rec.mark() > ended + 0.6, 5)
        quiet = window_rms(rec, ended + 0.1, ended + 0.6)
        r.expect(quiet < QUIET_RMS, "F1 stops the music", f"rms {quiet:.0f} after the start sound")
        walk_to_the_opening(s, lay)
        mark = rec.mark()
        score = s.grab().region(*lay.score)
        s.key("space")
        expect_sound(s, rec, SHOT_SLOT, mark, "space: the shot sound")
        expect_game_stream(s, server, "in play")
        # The kill clears the level: the next one is up before the server goes.
        r.require(wait_until(lambda: s.grab().region(*lay.score) != score, 3) is not None,
                  "the shot scores")
        kill_during_play(s, server, rec, lay)
    finally:
        server.stop()


def kill_during_play(s, server, rec, lay):
    """The server goes while the player walks and shoots: the shot's and the kill's requests
    find no device."""
    r = s.report
    server.kill()
    rec.stop()
    r.note(f"sound server {server_name(server)} killed during play")
    down = time.monotonic()
    score = s.grab().region(*lay.score)
    walk_to_the_opening(s, lay)
    r.expect(8 in common.cells_of(s.grab(), lay, "player", 2),
             "the player walks while the server is away")
    s.key("space")
    r.expect(wait_until(lambda: s.grab().region(*lay.score) != score, 2.5) is not None,
             "the shot fired while the server is away scores")
    r.expect(no_box_while(s, DOWN_SECONDS - (time.monotonic() - down)),
             "no message box while the server is away")
    r.expect(s.alive(), "the game runs on without its sound server")
    r.require(server.start(), "the sound server starts again")
    rec = recorder(s, server, "sound-2.raw")
    r.expect(no_box_while(s, 1.5), "no message box once the server is back")
    walk_to_the_opening(s, lay)
    mark = rec.mark()
    s.key("space")
    expect_sound(s, rec, SHOT_SLOT, mark, "the next shot after the restart")
    if isinstance(server, sound_server.PulseServer):
        expect_game_stream(s, server, "after the restart")
    else:
        # PipeWire comes back before its PulseAudio service: the game may find it alone and
        # play through SDL's PipeWire driver, which is as good a way to be heard.
        r.note("after the restart: " + sound_server.game_stream_plays(server.env(os.environ))[1])
    rec.stop()


def idle_restart(s):
    r = s.report
    server = make_server(s, "pulse")
    r.require(server.start(), "a private pulse server starts")
    try:
        rec = recorder(s, server, "sound-1.raw")
        start_game_window(s, server)
        music_plays(s, rec)
        server.kill()
        rec.stop()
        r.note("sound server killed while idle")
        r.expect(no_box_while(s, DOWN_SECONDS), "no message box while the server is away")
        r.require(server.start(), "the sound server starts again")
        restarted = time.monotonic()
        rec = recorder(s, server, "sound-2.raw")
        back = wait_until(lambda: rec.mark() > 0.1 and
                          window_rms(rec, rec.mark() - 0.1, rec.mark()) > HEARD_RMS, 5)
        after = time.monotonic() - restarted
        r.expect(back is not None and after <= 3.0, "the music comes back within 3 s",
                 f"after {after:.1f} s")
        r.expect(s.message_box(0) is None and s.alive(), "no message box, the game still runs")
        expect_game_stream(s, server, "after the restart")
        rec.stop()
    finally:
        server.stop()


def server_name(server):
    return "pulseaudio" if isinstance(server, sound_server.PulseServer) else "pipewire"


def make_server(s, kind):
    base = sound_server.private_dir(s.out, kind)
    if kind == "pulse":
        return sound_server.PulseServer(base, s.socket_dir(kind))
    return sound_server.PipeWireServer(base, s.socket_dir(kind), pulse=True)


SCENARIOS = {
    "sound-server-play": lambda s: play(s, "pulse"),
    "sound-server-idle": idle_restart,
    "sound-server-pipewire": lambda s: play(s, "pipewire"),
}
