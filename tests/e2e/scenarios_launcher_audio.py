"""The launcher's choice of audio output, asked of the game itself: with a real sound server the
game plays through it; with a crashed server's stale socket, a PULSE_SERVER that names nothing
or no server at all it plays silently and says so in one line; PipeWire without its PulseAudio
service is a real output too. In every case the game starts, shows no box and can be played."""

import os
import subprocess

import common
import sound_server
from harness import wait_until
from layout import Layout

LAUNCHER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "dist",
                        "zandrel")
SILENT_LINE = "zandrel: no audio output found; playing without sound"
HEARD_RMS = 400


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


def no_server(s, base):
    return None, pulse_server(s, base).env(s.env)


# name, set-up, whether sound is expected
CASES = [
    ("pulseaudio", pulse_running, True),
    ("stale-pulse-socket", stale_socket, False),
    ("pulse-server-names-nothing", dead_pulse_server, False),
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


def run_case(s, name, set_up, with_sound):
    r = s.report
    r.note(f"--- {name}")
    base = sound_server.private_dir(s.out, name)
    server, env = set_up(s, base)
    env = dict(env, ZANDREL_BIN=s.game_binary, ZANDREL_DATA=s.data_dir,
               XDG_DATA_HOME=sound_server.private_dir(base, "data"))
    env.pop("SDL_AUDIODRIVER", None)
    out_path = os.path.join(s.out, f"{name}-launcher.log")
    try:
        with open(out_path, "w") as out:
            s.game = subprocess.Popen([LAUNCHER], env=env, stdout=out, stderr=subprocess.STDOUT)
        s.procs.append(s.game)
        window = s.wait_maximised(15)
        r.expect(window is not None, f"{name}: the game starts", common.describe_windows(s))
        if window is None:
            return
        common.take_keys(s, window)
        r.expect(s.message_box(1) is None and s.alive(), f"{name}: no message box")
        lines = open(out_path).read().splitlines()
        r.expect((SILENT_LINE in lines) == (not with_sound),
                 f"{name}: " + ("no line about sound" if with_sound else "one line says it is silent"),
                 repr([line for line in lines if line.startswith("zandrel:")]))
        if with_sound:
            level = heard(s, server, env, name)
            r.expect(level > HEARD_RMS, f"{name}: the music is heard", f"rms {level:.0f}")
        if isinstance(server, sound_server.PulseServer):
            plays, seen = sound_server.game_stream_plays(env)
            r.expect(plays, f"{name}: the game plays through its own PulseAudio stream", seen)
        s.key("F1")
        lay = Layout(*s.size)
        drawn = common.wait_for_board(s, lay, lambda im: common.level_drawn(im, lay), 3)
        r.expect(drawn is not None, f"{name}: F1 starts a game")
        s.key("F4")
        r.expect(s.wait_exit(5) and s.game.returncode == 0, f"{name}: F4 quits with status 0",
                 f"status {s.game.returncode}")
    finally:
        if s.alive():
            s.game.kill()
            s.game.wait()
        if server:
            server.stop()


def launcher_audio(s):
    for name, set_up, with_sound in CASES:
        run_case(s, name, set_up, with_sound)


SCENARIOS = {"launcher-audio": launcher_audio}
