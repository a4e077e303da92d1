"""Private sound servers for the tests: a PulseAudio server or PipeWire (with its session manager
and, if asked, its PulseAudio service), each with a null sink called out in a runtime directory
of its own, and a recorder of what reaches that sink, read as it arrives. Each server keeps its
logs and settings in one directory and its sockets in another, short one (harness.socket_dir)."""

import array
import math
import operator
import os
import shutil
import signal
import struct
import subprocess
import tempfile
import threading
import time

import processes
from harness import private_dir, wait_until

RATE = 44100
FRAME_BYTES = 4  # S16LE stereo


class PulseServer:
    """pulseaudio -n with a null sink; its clients find it through XDG_RUNTIME_DIR alone. With
    `suspend_on_idle` it also lets a sink that no stream plays to sleep after 5 s, as a desktop's
    default set-up does (Debian's default.pa; PipeWire's session manager does the same)."""

    def __init__(self, base, runtime, suspend_on_idle=False):
        self.base = base
        self.runtime = runtime
        self.suspend_on_idle = suspend_on_idle
        self.home = private_dir(base, "home")
        # A client that finds no server must not start one of its own in our runtime directory.
        self.client_conf = os.path.join(base, "client.conf")
        with open(self.client_conf, "w") as f:
            f.write("autospawn = no\n")
        self.proc = None
        self.starts = 0

    def env(self, base_env):
        return dict(base_env, XDG_RUNTIME_DIR=self.runtime, HOME=self.home,
                    PULSE_CLIENTCONFIG=self.client_conf)

    def start(self, timeout=10):
        self.starts += 1
        log = open(os.path.join(self.base, f"pulseaudio-{self.starts}.log"), "w")
        modules = ["-L", "module-null-sink sink_name=out rate=44100",
                   "-L", "module-native-protocol-unix"]
        if self.suspend_on_idle:
            modules += ["-L", "module-suspend-on-idle"]
        self.proc = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no"]
            + modules, env=self.env(os.environ), stdout=log, stderr=log)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.proc.poll() is not None:
                return False
            if subprocess.run(["pactl", "info"], env=self.env(os.environ),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0:
                return True
            time.sleep(0.05)
        return False

    def kill(self):
        """Kills the server outright, as a crash would: its socket file stays behind."""
        if self.proc and self.proc.poll() is None:
            self.proc.send_signal(signal.SIGKILL)
            self.proc.wait()

    def stop(self):
        processes.stop(self.proc, 3)

    def cpu_seconds(self):
        return cpu_seconds(self.proc.pid)


class PipeWireServer:
    """pipewire and wireplumber on a private session bus, with a null sink named out; with
    pulse=True pipewire-pulse serves PulseAudio clients too."""

    def __init__(self, base, runtime, pulse=False):
        self.base = base
        self.runtime = runtime
        self.home = private_dir(base, "home")
        self.config = private_dir(base, "config")
        self.pulse = pulse
        self.procs = []
        self.bus = None
        conf = private_dir(self.config, "pipewire/pipewire.conf.d")
        with open(os.path.join(conf, "null-sink.conf"), "w") as f:
            f.write("context.objects = [\n"
                    "  { factory = adapter args = { factory.name = support.null-audio-sink\n"
                    "    node.name = out media.class = Audio/Sink audio.position = [ FL FR ]\n"
                    "    audio.rate = 44100 monitor.channel-volumes = true } }\n]\n")

    def env(self, base_env):
        env = dict(base_env, XDG_RUNTIME_DIR=self.runtime, HOME=self.home,
                   XDG_CONFIG_HOME=self.config, PIPEWIRE_RUNTIME_DIR=self.runtime)
        if self.bus:
            env["DBUS_SESSION_BUS_ADDRESS"] = self.bus
        return env

    def start(self, timeout=10):
        """Starts the session bus once, then the servers; again after kill()."""
        if not self.bus and not self.start_bus():
            return False
        self.procs = []
        deadline = time.monotonic() + timeout
        socket = os.path.join(self.runtime, "pipewire-0")
        if os.path.exists(socket):  # left by a kill
            os.remove(socket)
        for name in ["pipewire", "wireplumber"] + (["pipewire-pulse"] if self.pulse else []):
            log = open(os.path.join(self.base, f"{name}.log"), "a")
            self.procs.append(subprocess.Popen([name], env=self.env(os.environ), stdout=log,
                                               stderr=log))
            # The others are clients of pipewire: they start once its socket is there.
            if not wait_until(lambda: os.path.exists(socket), deadline - time.monotonic()):
                return False
        while time.monotonic() < deadline:
            if any(p.poll() is not None for p in self.procs):
                return False
            if self.sink_ready():
                return True
            time.sleep(0.1)
        return False

    def sink_ready(self):
        """Whether the null sink is there as the clients see it: chosen as the default by the
        session manager, which links the streams to it, and through the PulseAudio service when
        it runs (the recorder and the game reach it so), else in PipeWire's own list."""
        env = self.env(os.environ)
        if subprocess.run(["wpctl", "inspect", "@DEFAULT_AUDIO_SINK@"], env=env,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode != 0:
            return False
        if self.pulse:
            sinks = subprocess.run(["pactl", "list", "short", "sinks"], capture_output=True,
                                   text=True, env=env).stdout
            return any(line.split("\t")[1:2] == ["out"] for line in sinks.splitlines())
        listing = subprocess.run(["pw-cli", "ls", "Node"], capture_output=True, text=True,
                                 env=env).stdout
        return "node.name = \"out\"" in listing

    def start_bus(self):
        bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1",
                              "--print-pid=1", f"--address=unix:dir={self.runtime}"],
                             capture_output=True, text=True, env=self.env(os.environ))
        if bus.returncode != 0:
            return False
        address, pid = bus.stdout.split()
        self.bus, self.bus_pid = address, int(pid)
        return True

    def kill(self):
        """Kills every server outright, as a crash would."""
        for p in self.procs:
            if p.poll() is None:
                p.send_signal(signal.SIGKILL)
                p.wait()

    def stop(self):
        processes.stop_all(self.procs, 3)
        if self.bus:
            try:
                os.kill(self.bus_pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            self.bus = None


class Recorder:
    """parec of out.monitor, read by a thread as it arrives. mark() is the number of seconds
    recorded so far: a time stamp within the recording."""

    def __init__(self, env, path):
        self.path = path
        self.data = bytearray()
        self.lock = threading.Lock()
        self.proc = subprocess.Popen(
            ["parec", "-d", "out.monitor", "--format=s16le", f"--rate={RATE}", "--channels=2",
             "--raw", "--latency-msec=5"],
            env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        while True:
            chunk = self.proc.stdout.read1(65536)
            if not chunk:
                break
            with self.lock:
                self.data += chunk

    def mark(self):
        with self.lock:
            return len(self.data) // FRAME_BYTES / RATE

    def wait_started(self, timeout=5):
        deadline = time.monotonic() + timeout
        while self.mark() == 0 and time.monotonic() < deadline:
            time.sleep(0.01)
        return self.mark() > 0

    def samples(self):
        with self.lock:
            raw = bytes(self.data[:len(self.data) - len(self.data) % FRAME_BYTES])
        out = array.array("h")
        out.frombytes(raw)
        return out

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            self.proc.wait()
        self.thread.join(2)
        with open(self.path, "wb") as f:
            f.write(self.data)


# What the game's own PulseAudio stream says of itself, as a desktop's sound settings show it.
APP_ID = "io.github.zandrel.Zandrel"
GAME_STREAM = {"media.name": "Game sound", "media.role": "game", "application.name": "Zandrel",
               "application.id": APP_ID, "application.icon_name": APP_ID}


def stream_properties(env):
    """The properties of every stream playing on the server, from `pactl list sink-inputs`."""
    listing = subprocess.run(["pactl", "list", "sink-inputs"], env=env, capture_output=True,
                             text=True).stdout
    streams = []
    for line in listing.splitlines():
        if line.startswith("Sink Input #"):
            streams.append({})
        elif streams and " = " in line and line.startswith("\t\t"):
            key, value = line.strip().split(" = ", 1)
            streams[-1][key] = value.strip('"')
    return streams


def game_stream_plays(env):
    """Whether one of the server's streams is the game's own (not SDL's), and what was seen."""
    streams = stream_properties(env)
    seen = [{k: p.get(k) for k in GAME_STREAM} for p in streams]
    return any(all(p.get(k) == v for k, v in GAME_STREAM.items()) for p in streams), repr(seen)


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


# --- the sounds the game should play -------------------------------------------------------------

def library_sound(path, slot):
    """The left channel of a mono 16-bit sound of the library as the game plays it: its samples
    at its header volume (pan centred), rounded as the game's mixer rounds."""
    with open(path, "rb") as f:
        data = f.read()
    offset = 8
    for index in range(struct.unpack_from("<i", data, 4)[0]):
        channels, rate = struct.unpack_from("<HI", data, offset + 2)
        bits = struct.unpack_from("<H", data, offset + 14)[0]
        volume, size = struct.unpack_from("<ii", data, offset + 36)
        if index == slot:
            if (channels, rate, bits) != (1, RATE, 16):
                raise ValueError(f"slot {slot} is not mono 16-bit at {RATE} Hz")
            raw = array.array("h")
            raw.frombytes(data[offset + 44:offset + 44 + size])
            gain = 10 ** (volume / 2000)
            return [round(v * gain) for v in raw], volume
        offset += 44 + size
    raise ValueError(f"no slot {slot}")


def rms(values):
    return math.sqrt(sum(v * v for v in values) / len(values)) if values else 0.0


def left(samples, start, end):
    return list(samples[2 * max(0, start):2 * max(0, end):2])


def find_sound(samples, sound, start, end, threshold=200):
    """The frame where `sound` begins in the recording between two frames, or None when nothing
    sounds there. The music may still play for a while after the key: the sound is found by its
    shape, first on its loud head (a frame in four), then refined on its first 2048 frames."""
    probe = sound[:2048]
    head = next(i for i, v in enumerate(probe) if abs(v) > threshold)
    points = range(head, min(len(probe), head + 1024), 4)
    channel = left(samples, start, end + len(probe))
    last = min(end - start, len(channel) - len(probe))
    if last < 0:
        return None
    def likeness(at, where):
        return match([channel[at + i] for i in where], [probe[i] for i in where])
    coarse = max(range(0, last + 1), key=lambda at: likeness(at, points))
    near = range(max(0, coarse - 8), min(last, coarse + 8) + 1)
    best = max(near, key=lambda at: likeness(at, range(0, len(probe), 2)))
    if rms(channel[best + head:best + head + 1024]) < threshold:
        return None
    return start + best


def match(heard, wanted):
    """How well heard samples follow the wanted ones in shape, whatever their level: their
    correlation, 1 for the same shape."""
    energy = math.sqrt(sum(v * v for v in heard) * sum(v * v for v in wanted))
    return sum(map(operator.mul, heard, wanted)) / energy if energy else 0.0


DROPOUT_FRAMES = 64      # the shortest silence a starved stream leaves in a sound
SILENCE_FRAMES = 4410    # a longer one is the end of the sound
AUDIBLE_RMS = 50
SLACK_FRAMES = 441
BLOCK_FRAMES = 441       # 10 ms
SAME_SHAPE = 0.5


def stretches(channel, sound):
    """The stretches of a sound heard from the channel's first frame up to its end: (first,
    last, silent frames before it). A starved stream lets the server play silence (runs of
    DROPOUT_FRAMES or more zero frames where the sound is audible) in place of what came late,
    which it then plays later or drops; a silence of SILENCE_FRAMES ends the sound."""
    out, first, gaps, j = [], 0, 0, 0
    while j < len(channel) and j - gaps < len(sound):
        if (channel[j] == 0 and not any(channel[j:j + DROPOUT_FRAMES])
                and rms(sound[j - gaps:j - gaps + DROPOUT_FRAMES]) > AUDIBLE_RMS):
            if j > first:
                out.append((first, j, gaps))
            if not any(channel[j:j + SILENCE_FRAMES]):
                return out
            gap = j
            while channel[j] == 0:
                j += 1
            gaps += j - gap
            first = j
            continue
        j += 1
    out.append((first, j, gaps))
    return out


def heard_sound(samples, sound, at):
    """The first stretch of the sound heard whole (without a dropout) from frame `at` that
    follows the sound's shape for at least two blocks, paired with the part of the sound it
    plays: the server kept (a delay of up to the silences before it) or dropped (no delay) what
    came late, and the stretch's shape tells which. Returns the samples heard, the sound's
    samples they stand for, and the frame after the sound's last heard."""
    channel = left(samples, at, at + 2 * len(sound) + RATE)
    parts = stretches(channel, sound)
    best = ([], [])
    for first, last, gaps in parts:
        heard, wanted = aligned(channel, sound, first, last, gaps)
        if len(heard) >= 2 * BLOCK_FRAMES:
            return heard, wanted, at + parts[-1][1]
        best = max(best, (heard, wanted), key=lambda pair: len(pair[0]))
    return best[0], best[1], at + parts[-1][1]


def aligned(channel, sound, first, last, gaps):
    """A stretch of the channel and the part of the sound it plays, as far as it follows the
    sound's shape: a server catching up may also skip what came late without a silence."""
    probe = range(first, min(last, first + 1024), 2)
    def likeness(offset):
        where = [j for j in probe if 0 <= j - offset < len(sound)]
        return match([channel[j] for j in where], [sound[j - offset] for j in where])
    # `at` itself may lie a few ms late, when the sound's head was cut short.
    offset = max(range(max(-SLACK_FRAMES, first - len(sound) + 1),
                       min(first, gaps + DROPOUT_FRAMES) + 1), key=likeness)
    end = min(last, len(sound) + offset)
    for block in range(first, end, BLOCK_FRAMES):
        if match(channel[block:block + BLOCK_FRAMES],
                 sound[block - offset:block - offset + BLOCK_FRAMES]) < SAME_SHAPE:
            end = block
            break
    return channel[first:end], sound[first - offset:end - offset]


def level_db(heard, wanted):
    """How loud the heard samples are against the sound's at its header volume."""
    return 20 * math.log10(max(rms(heard), 1e-9) / max(rms(wanted), 1e-9))


def scratch(prefix):
    return tempfile.mkdtemp(prefix=prefix)


def remove(path):
    shutil.rmtree(path, ignore_errors=True)


def record_pipewire(env, path, seconds):
    """What reaches PipeWire's null sink over some seconds, as left-channel samples (pw-record of
    the sink itself, for a PipeWire without its PulseAudio service)."""
    proc = subprocess.Popen(["pw-record", "--target", "out", "-P", "{ stream.capture.sink = true }",
                             "--rate", str(RATE), "--channels", "2", "--format", "s16", path],
                            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # The file holds a 44-byte header, then the frames as they arrive.
    wanted = 44 + int(seconds * RATE) * FRAME_BYTES
    wait_until(lambda: os.path.exists(path) and os.path.getsize(path) >= wanted, seconds + 5)
    proc.terminate()
    proc.wait()
    import wave
    with wave.open(path) as w:
        out = array.array("h")
        out.frombytes(w.readframes(w.getnframes()))
    return list(out[::2])
