"""Runs the real game on its own X server and watches it: windows, pixels, keys, clicks,
captured audio, message boxes and the files it writes. Every run keeps what it saw in its
output directory (screenshots, audio, the game's own output, a report) for a person to look at."""

import os
import shutil
import subprocess
import tempfile
import time
import traceback
import wave

import audio
import pictures
import processes
import xclient

TITLE = "Zandrel"
SAMPLE_RATE = 44100
FRAME_BYTES = 4  # S16LE stereo, as the game opens its audio device


class CheckFailed(AssertionError):
    pass


class Report:
    """Collects the outcome of every check; a failed one does not stop the scenario unless the
    later steps depend on it (require)."""

    def __init__(self, path):
        self.path = path
        self.failures = []
        self.lines = []
        self.started = time.monotonic()

    def note(self, text):
        stamp = f"[{time.monotonic() - self.started:7.2f}s] "
        self.lines.append(stamp + text)
        print(stamp + text, flush=True)
        with open(self.path, "a") as f:
            f.write(stamp + text + "\n")

    def expect(self, ok, what, detail=""):
        self.note(("PASS " if ok else "FAIL ") + what + (f" ({detail})" if detail else ""))
        if not ok:
            self.failures.append(what)
        return ok

    def require(self, ok, what, detail=""):
        if not self.expect(ok, what, detail):
            raise CheckFailed(what)

    def finish(self, out):
        """Sums up the checks, naming where the screenshots and logs are; returns the exit status."""
        if self.failures:
            self.note(f"{len(self.failures)} check(s) failed: " + "; ".join(self.failures))
            self.note(f"screenshots and logs: {out}")
            return 1
        self.note("all checks passed")
        return 0


def wait_until(condition, timeout, interval=0.02):
    """Polls condition until it returns something true; returns that, or None at the timeout.
    Scenarios wait through this (or holds) for what they need, never for a fixed time."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            return None
        time.sleep(interval)


def holds(condition, seconds, interval=0.05):
    """Whether condition stays true for the whole of some seconds; False at its first lapse.
    For what must last (a frozen board, a walk that has ended), not for waiting."""
    end = time.monotonic() + seconds
    while True:
        if not condition():
            return False
        if time.monotonic() >= end:
            return True
        time.sleep(interval)


def settled(look, quiet, timeout):
    """Waits until what look() returns stays the same for quiet seconds (a picture that is
    drawn in full); returns it, or None at the timeout."""
    def still():
        first = look()
        return first if holds(lambda: look() == first, quiet) else None
    return wait_until(still, timeout, 0)


def private_dir(parent, name):
    """A directory of mode 700 under parent, made when missing."""
    path = os.path.join(parent, name)
    os.makedirs(path, mode=0o700, exist_ok=True)
    os.chmod(path, 0o700)
    return path


def socket_root():
    """A fresh private directory in /tmp for a run's sockets. A socket's name holds at most 107
    bytes, which a path under the build tree can pass; /tmp/zandrel-XXXXXXXX leaves room."""
    return tempfile.mkdtemp(prefix="zandrel-", dir="/tmp")


def run_scenario(session, scenario):
    """Runs one scenario on its own display and reports it; returns the exit status (0 passed)."""
    report = session.report
    try:
        session.start_display()
        scenario(session)
    except CheckFailed as failed:
        if str(failed) not in report.failures:  # a step that could not go on, not a check
            report.expect(False, str(failed))
    except Exception:  # a broken step is a failed test, with its trace kept in the report
        report.failures.append("scenario raised")
        report.note("ERROR\n" + traceback.format_exc())
    finally:
        session.close()
    return report.finish(session.out)


class Session:
    """One X server (optionally with openbox), one scratch working directory, one game."""

    def __init__(self, out_dir, game, data_dir, wm=False, size=(1024, 768), server="xvfb"):
        self.out = os.path.abspath(out_dir)
        shutil.rmtree(self.out, ignore_errors=True)
        os.makedirs(self.out)
        self.work = os.path.join(self.out, "work")
        os.makedirs(self.work)
        self.game_binary = os.path.abspath(game)
        self.data_dir = os.path.abspath(data_dir)
        self.wm = wm
        self.size = size
        self.server = server
        self.report = Report(os.path.join(self.out, "report.txt"))
        self.procs = []
        self.game = None
        self.audio_path = os.path.join(self.out, "audio.raw")
        self.shots = 0
        self.x = None
        self.sockets = socket_root()

    def socket_dir(self, name):
        """A private directory for sockets (a runtime directory, a sound server's), removed when
        the session closes."""
        return private_dir(self.sockets, name)

    # --- the X server -------------------------------------------------------------------------

    def server_command(self, fd):
        if self.server == "xorg-dummy":
            # Relative to its own directory, as Xorg takes a configuration file from anyone.
            return ["/usr/lib/xorg/Xorg", "-displayfd", str(fd), "-config", "xorg-dummy.conf",
                    "-logfile", os.path.join(self.out, "xorg.log"), "-nolisten", "tcp",
                    "-noreset"]
        return ["Xvfb", "-displayfd", str(fd), "-screen", "0",
                f"{self.size[0]}x{self.size[1]}x24", "-nolisten", "tcp", "-noreset"]

    def start_display(self):
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            self.server_command(write_end), cwd=os.path.dirname(os.path.abspath(__file__)),
            pass_fds=[write_end], stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(self.out, "xvfb.log"), "w"))
        os.close(write_end)
        self.procs.append(xvfb)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                raise CheckFailed("Xvfb did not start")
            number += chunk
        os.close(read_end)
        self.display = int(number)
        # The game's own socket goes to its runtime directory when that is private.
        self.env = dict(os.environ, DISPLAY=f":{self.display}",
                        XDG_RUNTIME_DIR=self.socket_dir("runtime"))
        self.env.pop("XAUTHORITY", None)
        self.x = xclient.connect(self.display)
        if self.wm:
            self.start_openbox()
        self.report.note(f"display :{self.display} {self.size[0]}x{self.size[1]}"
                         + (" with openbox" if self.wm else " without a window manager"))

    def start_openbox(self):
        log = open(os.path.join(self.out, "openbox.log"), "w")
        self.procs.append(subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                           stdout=log, stderr=log))
        check = self.x.atom("_NET_SUPPORTING_WM_CHECK")
        if not wait_until(lambda: self.x.property(self.x.root, check), 10):
            raise CheckFailed("openbox did not come up")
        if not self.openbox_shows_windows(10):
            raise CheckFailed("openbox does not show windows")

    def openbox_shows_windows(self, timeout):
        """Whether openbox shows a window of ours. It announces itself a moment before it
        handles windows, and a window mapped in that moment is never shown; a busy machine
        stretches the moment, so the game starts only once openbox has shown this one."""
        probe = self.x.create_window(0, 0, 16, 16)

        def shown():
            if self.x.map_state(probe) == 2:
                return True
            self.x.map_window(probe)  # again, should openbox have lost the first request
            return False

        ok = wait_until(shown, timeout, 0.1)
        self.x.destroy_window(probe)
        return ok

    # --- the working directory ----------------------------------------------------------------

    def install_shipped_levels(self):
        for n in range(1, 51):
            src = os.path.join(self.data_dir, f"b{n}.qwe")
            if os.path.exists(src):
                shutil.copy(src, self.work)

    def install_sounds(self):
        shutil.copy(os.path.join(self.data_dir, "sndfx.sdl"), self.work)

    def write_file(self, name, data):
        mode = "wb" if isinstance(data, bytes) else "w"
        with open(os.path.join(self.work, name), mode) as f:
            f.write(data)

    def install_level(self, fixture, number):
        here = os.path.dirname(os.path.abspath(__file__))
        shutil.copy(os.path.join(here, "levels", fixture), os.path.join(self.work, f"b{number}.qwe"))

    # --- the game -------------------------------------------------------------------------------

    def launch(self, wrapper=(), args=()):
        # The game's own English, whatever the machine speaks: the checks read its texts.
        env = dict(self.env, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=self.audio_path,
                   XDG_CONFIG_HOME=os.path.join(self.out, "config"), LC_ALL="C")
        env.pop("LANGUAGE", None)
        log = open(os.path.join(self.out, "game.log"), "w")
        self.launched_at = time.monotonic()
        self.game = subprocess.Popen(list(wrapper) + [self.game_binary] + list(args),
                                     cwd=self.work, env=env, stdout=log, stderr=log)
        self.procs.append(self.game)
        return self.game

    def wait_keys(self, window, timeout=5):
        """Waits until the window holds the keyboard focus, so that the keys typed next reach
        it; True when it does."""
        return wait_until(lambda: self.x.input_focus() == window, timeout) is not None

    def wait_audio(self, seconds, timeout=10):
        """Waits until the game has played some seconds of audio in all: a mark of the capture."""
        return wait_until(lambda: self.audio_seconds() >= seconds, timeout) is not None

    def game_windows(self, viewable=True):
        return self.x.find(TITLE, viewable=viewable)

    def main_window(self, timeout=10):
        """The game's largest mapped window titled Zandrel."""
        def largest():
            ws = self.game_windows()
            if not ws:
                return None
            return max(ws, key=lambda w: self.x.geometry(w)[2] * self.x.geometry(w)[3])
        return wait_until(largest, timeout)

    def wait_maximised(self, timeout=10):
        def full():
            w = self.main_window(0)
            return w if w and self.x.geometry(w) == (0, 0) + self.size else None
        return wait_until(full, timeout)

    def message_box(self, timeout=10):
        """A low Zandrel window: an error or information box (the main window is never lower
        than its first size, 792 x 574). Only the height tells: a box that names a long path is
        as wide as the path."""
        def small():
            for w in self.game_windows():
                g = self.x.geometry(w)
                if g[3] < 450:
                    return w
            return None
        return wait_until(small, timeout)

    def alive(self):
        return self.game is not None and self.game.poll() is None

    def wait_exit(self, timeout):
        try:
            self.game.wait(timeout)
            return True
        except subprocess.TimeoutExpired:
            return False

    # --- input ----------------------------------------------------------------------------------

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def focus(self, window):
        self.xdotool("windowfocus", "--sync", str(window))

    def key(self, *keys):
        self.report.note("key " + " ".join(keys))
        self.xdotool("key", "--delay", "30", *keys)

    def type_text(self, text):
        self.report.note(f"type {text!r}")
        self.xdotool("type", "--delay", "40", text)

    def click(self, x, y):
        self.report.note(f"click at ({x}, {y})")
        # A move onto the spot where the pointer already is never ends with --sync.
        self.xdotool("mousemove", str(x), str(y))
        if not wait_until(lambda: self.x.pointer() == (x, y), 2):
            self.report.note(f"the pointer is at {self.x.pointer()}, not at ({x}, {y})")
        self.xdotool("click", "1")

    # --- screen ---------------------------------------------------------------------------------

    def screenshot(self, label):
        """Takes the whole screen, keeps it as NN-label.png and returns its pixels."""
        return self.keep(self.x.image(), label)

    def keep(self, image, label):
        """Keeps a picture taken earlier as NN-label.png; returns it."""
        self.shots += 1
        path = os.path.join(self.out, f"{self.shots:02d}-{label}.png")
        pictures.write_png(path, image.width, image.height, image.rgb_bytes())
        return image

    def grab(self):
        return self.x.image()

    def ocr(self, image, x, y, w, h, label, digits=False):
        x0, y0 = max(0, x), max(0, y)
        w, h = min(x + w, image.width) - x0, min(y + h, image.height) - y0
        x, y = x0, y0
        return pictures.ocr(image, x, y, w, h, os.path.join(self.out, f"ocr-{label}"), digits)

    # --- audio ----------------------------------------------------------------------------------

    def audio_seconds(self):
        """How much audio the game has produced so far: a time mark for the capture."""
        try:
            return os.path.getsize(self.audio_path) / (SAMPLE_RATE * FRAME_BYTES)
        except OSError:
            return 0.0

    def audio(self):
        return audio.Capture(self.audio_path, SAMPLE_RATE)

    def keep_audio_as_wav(self):
        if not os.path.exists(self.audio_path):
            return
        with open(self.audio_path, "rb") as f:
            raw = f.read()
        with wave.open(os.path.join(self.out, "audio.wav"), "wb") as w:
            w.setnchannels(2)
            w.setsampwidth(2)
            w.setframerate(SAMPLE_RATE)
            w.writeframes(raw[:len(raw) - len(raw) % FRAME_BYTES])
        stat = subprocess.run(["sox", "-t", "raw", "-r", str(SAMPLE_RATE), "-e", "signed", "-b",
                               "16", "-c", "2", self.audio_path, "-n", "stat"],
                              capture_output=True, text=True)
        with open(os.path.join(self.out, "audio-stat.txt"), "w") as f:
            f.write(stat.stderr)

    # --- the end --------------------------------------------------------------------------------

    def close(self):
        # The game first, then the window manager, then the X server under them.
        processes.stop_all(self.procs, 1)
        if self.x:
            self.x.close()
        shutil.rmtree(self.sockets, ignore_errors=True)
        self.keep_audio_as_wav()
