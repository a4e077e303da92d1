"""The launcher's choice of audio output, asked of the game itself: with a real sound server the
game plays through it; with a crashed server's stale socket, a PULSE_SERVER that names nothing,
a server that accepts and never answers, or no server at all it plays silently and says so in
one line; PipeWire without its PulseAudio service is a real output too. In every case the game
starts, shows no box, can be played and quits at once. A game started silently takes a server
that starts later, and says so in one line."""

import os
import socket
import subprocess
import threading
import time

import common
import sound_server
from harness import wait_until
from layout import Layout

LAUNCHER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "dist",
                        "zandrel")
SILENT_LINE = "zandrel: no audio output found; playing without sound"
BACK_LINE = "zandrel: the audio output is back (pulseaudio)"
HEARD_RMS = 400
# Hang guards, far beyond what a server that never answers may cost: the game gives it up
# after 2 s, where it waited a minute.
PROBE_GUARD = 5
WINDOW_GUARD = 10
QUIT_GUARD = 5


class SilentServer:
    """A PulseAudio socket whose server accepts every connection and never answers, as a
    stopped or wedged daemon does."""

    def __init__(self):
        # A short private directory: a socket name holds at most 108 bytes.
        self.dir = sound_server.scratch("zandrel-silent-")
        self.path = os.path.join(self.dir, "native")
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.bind(self.path)
        self.sock.listen(16)
        self.held = []
        threading.Thread(target=self._accept, daemon=True).start()

    def _accept(self):
        while True:
            try:
                self.held.append(self.sock.accept()[0])
            except OSError:
                return

    def stop(self):
        self.sock.close()
        for conn in self.held:
            conn.close()
        sound_server.remove(self.dir)


def pulse_server(s, base):
    """A PulseAudio server's settings and sockets for one case, not yet started."""
    return sound_server.PulseServer(base, s.socket_dir(os.path.basename(base)))


def pulse_running(s, base):
    server = pulse_server(s, base)
    s.report.require(server.start(), "a private pulse server starts")
    return server, server.env(s.env)


def stale_socket(s, base):
    server, env = pulse_running(s, base)
    server.kill()
    socket = os.path.join(server.runtime, "pulse", "native")
    s.report.require(os.path.exists(socket), "the killed server's socket file is left behind")
    return None, env


def dead_pulse_server(s, base):
    server = pulse_server(s, base)
    env = server.env(s.env)
    env["PULSE_SERVER"] = "unix:" + os.path.join(server.runtime, "nothing-here")
    return None, env


def pipewire_alone(s, base):
    server = sound_server.PipeWireServer(base, s.socket_dir(os.path.basename(base)),
                                         pulse=False)
    s.report.require(server.start(), "pipewire and wireplumber start, without pipewire-pulse")
    return server, server.env(s.env)


def never_answers(s, base):
    env = pulse_server(s, base).env(s.env)
    server = SilentServer()
    env["PULSE_SERVER"] = "unix:" + server.path
    try:
        started = time.monotonic()
        probe = subprocess.run([s.game_binary, "--probe-audio"], env=env, timeout=PROBE_GUARD,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        s.report.expect(probe.returncode == 1, "the probe finds no output in a server that "
                        "never answers", f"status {probe.returncode}")
    except subprocess.TimeoutExpired:
        s.report.expect(False, f"the probe answers within {PROBE_GUARD} s",
                        f"still waiting after {time.monotonic() - started:.1f} s")
    return server, env


def no_server(s, base):
    return None, pulse_server(s, base).env(s.env)


# name, set-up, whether sound is expected
CASES = [
    ("pulseaudio", pulse_running, True),
    ("stale-pulse-socket", stale_socket, False),
    ("pulse-server-names-nothing", dead_pulse_server, False),
    ("pulse-server-never-answers", never_answers, False),
    ("pipewire-without-pulse", pipewire_alone, True),
    ("no-sound-server", no_server, False),
]


def heard(s, server, env, name):
    if isinstance(server, sound_server.PipeWireServer):
        samples = sound_server.record_pipewire(env, os.path.join(s.out, f"{name}.wav"), 1.5)
    else:
        rec = sound_server.Recorder(env, os.path.join(s.out, f"{name}.raw"))
        rec.wait_started()
        wait_until(lambda: rec.mark() >= 1.5, 5)
        rec.stop()
        samples = list(rec.samples()[::2])
    return sound_server.rms(samples[-44100:])


def launch(s, name, base, env):
    """Starts the launcher; returns its output's path once the window is maximised, or None."""
    env = dict(env, ZANDREL_BIN=s.game_binary, ZANDREL_DATA=s.data_dir,
               XDG_DATA_HOME=sound_server.private_dir(base, "data"))
    env.pop("SDL_AUDIODRIVER", None)
    out_path = os.path.join(s.out, f"{name}-launcher.log")
    started = time.monotonic()
    with open(out_path, "w") as out:
        s.game = subprocess.Popen([LAUNCHER], env=env, stdout=out, stderr=subprocess.STDOUT)
    s.procs.append(s.game)
    window = s.wait_maximised(WINDOW_GUARD)
    s.report.expect(window is not None, f"{name}: the window shows within {WINDOW_GUARD} s",
                    f"{common.describe_windows(s)} after {time.monotonic() - started:.1f} s")
    if window is None:
        return None
    common.take_keys(s, window)
    s.report.expect(s.message_box(1) is None and s.alive(), f"{name}: no message box")
    return out_path


def game_lines(out_path):
    return [line for line in open(out_path).read().splitlines() if line.startswith("zandrel:")]


def play_and_quit(s, name):
    r = s.report
    s.key("F1")
    lay = Layout(*s.size)
    drawn = common.wait_for_board(s, lay, lambda im: common.level_drawn(im, lay), 3)
    r.expect(drawn is not None, f"{name}: F1 starts a game")
    s.key("F4")
    r.expect(s.wait_exit(QUIT_GUARD) and s.game.returncode == 0,
             f"{name}: F4 quits with status 0 within {QUIT_GUARD} s", f"status {s.game.returncode}")


def run_case(s, name, set_up, with_sound):
    r = s.report
    r.note(f"--- {name}")
    base = sound_server.private_dir(s.out, name)
    server, env = set_up(s, base)
    try:
        out_path = launch(s, name, base, env)
        if out_path is None:
            return
        lines = game_lines(out_path)
        r.expect((SILENT_LINE in lines) == (not with_sound),
                 f"{name}: " + ("no line about sound" if with_sound else "one line says it is silent"),
                 repr(lines))
        if with_sound:
            level = heard(s, server, env, name)
            r.expect(level > HEARD_RMS, f"{name}: the music is heard", f"rms {level:.0f}")
        if isinstance(server, sound_server.PulseServer):
            plays, seen = sound_server.game_stream_plays(env)
            r.expect(plays, f"{name}: the game plays through its own PulseAudio stream", seen)
        play_and_quit(s, name)
    finally:
        if s.alive():
            s.game.kill()
            s.game.wait()
        if server:
            server.stop()


def server_starts_later(s):
    """No server at the start; one starts while the game runs silently, and the game takes it."""
    r = s.report
    name = "pulse-server-starts-later"
    r.note(f"--- {name}")
    base = sound_server.private_dir(s.out, name)
    server = pulse_server(s, base)
    try:
        out_path = launch(s, name, base, server.env(s.env))
        if out_path is None:
            return
        r.expect(game_lines(out_path) == [SILENT_LINE], f"{name}: one line says it is silent",
                 repr(game_lines(out_path)))
        r.require(server.start(), "a private pulse server starts")
        env = server.env(s.env)
        back = wait_until(lambda: BACK_LINE in game_lines(out_path), 30)
        r.expect(back, f"{name}: one line says the sound is back", repr(game_lines(out_path)))
        level = heard(s, server, env, name)
        r.expect(level > HEARD_RMS, f"{name}: the music is heard", f"rms {level:.0f}")
        r.expect(not any(line.startswith("ALSA lib") for line in open(out_path)),
                 f"{name}: no lines of ALSA's own while it waited")
        play_and_quit(s, name)
    finally:
        if s.alive():
            s.game.kill()
            s.game.wait()
        server.stop()


def launcher_audio(s):
    for name, set_up, with_sound in CASES:
        run_case(s, name, set_up, with_sound)
    server_starts_later(s)


SCENARIOS = {"launcher-audio": launcher_audio}
