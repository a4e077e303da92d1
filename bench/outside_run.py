"""What the outside measurements share: an X server (Xvfb, under openbox when asked), a private
PulseAudio server with a null sink, a private D-Bus session bus, and the two programs they compare
in one run: the game and the bare Qt window of bench/baseline, both started under that display,
that sound server and that bus."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

BUILD = "@CMAKE_BINARY_DIR@"
E2E = "@ZANDREL_E2E_DIR@"
if BUILD.startswith("@"):  # run from the source tree, not from the build's bench folder
    here = os.path.dirname(os.path.abspath(__file__))
    BUILD, E2E = os.path.join(here, "..", "build"), os.path.join(here, "..", "tests", "e2e")
sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, E2E)

import sound_server  # noqa: E402
import xclient  # noqa: E402

GAME = ("Zandrel", os.path.join(BUILD, "zandrel"))
BARE = ("Bare Qt window", os.path.join(BUILD, "bench", "bare-qt-window"))


def missing_tools():
    """What the measurements need and the machine lacks, for a line that says so."""
    wanted = ["Xvfb", "xdotool", "pulseaudio", "pactl", "dbus-daemon"]
    missing = [tool for tool in wanted if not shutil.which(tool)]
    missing += [path for _, path in (GAME, BARE) if not os.access(path, os.X_OK)]
    return missing


def wait_until(condition, timeout, step=0.05):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(step)
    return None


class Desktop:
    """One X server of the given size, openbox on it when asked and installed, and one PulseAudio
    server. Its scratch directory is a short mkdtemp path, so that the server's socket path stays
    well within the length a Unix socket allows."""

    def __init__(self, size, window_manager=False):
        self.size = size
        self.scratch = tempfile.mkdtemp(prefix="zq-")
        self.procs = []
        read_end, write_end = os.pipe()
        self.procs.append(subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{size[0]}x{size[1]}x24",
             "-nolisten", "tcp", "-noreset"], pass_fds=[write_end], stderr=subprocess.DEVNULL))
        os.close(write_end)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            number += chunk
        os.close(read_end)
        self.x = xclient.connect(int(number))
        # The players' set-up: a sink nothing plays to sleeps, as on their desktops.
        self.pulse = sound_server.PulseServer(sound_server.private_dir(self.scratch, "pulse"),
                                              sound_server.private_dir(self.scratch, "run"),
                                              suspend_on_idle=True)
        if not self.pulse.start():
            raise RuntimeError("the PulseAudio server did not start")
        self.env = self.pulse.env(dict(os.environ, DISPLAY=f":{int(number)}",
                                       XDG_CONFIG_HOME=os.path.join(self.scratch, "config")))
        for name in ("SDL_AUDIODRIVER", "XAUTHORITY", "WAYLAND_DISPLAY"):
            self.env.pop(name, None)
        self.bus_pid = self.start_session_bus()
        self.window_manager = window_manager and shutil.which("openbox") is not None
        if self.window_manager:
            self.start_openbox()

    def start_session_bus(self):
        """A desktop session has a bus: without one, Qt's accessibility bridge and the game's
        desktop services would each fork dbus-launch to look for one, on the way to the first
        frame, which no player's desktop does. Returns the bus's process id."""
        bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1",
                              "--print-pid=1", f"--address=unix:dir={self.scratch}"],
                             capture_output=True, text=True, env=self.env, check=True)
        address, pid = bus.stdout.split()
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        return int(pid)

    def start_openbox(self):
        self.procs.append(subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        check = self.x.atom("_NET_SUPPORTING_WM_CHECK")
        if not wait_until(lambda: self.x.property(self.x.root, check), 10):
            raise RuntimeError("openbox did not come up")
        # openbox announces itself a moment before it handles windows: wait until it shows one.
        probe = self.x.create_window(0, 0, 16, 16)

        def shown():
            self.x.map_window(probe)
            return self.x.map_state(probe) == 2

        if not wait_until(shown, 10, 0.1):
            raise RuntimeError("openbox does not show windows")
        self.x.destroy_window(probe)

    def work_directory(self):
        """A fresh working directory with the shipped levels and sounds, as the launcher makes."""
        work = tempfile.mkdtemp(dir=self.scratch)
        data = os.path.join(BUILD, "data")
        for name in os.listdir(data):
            if name.endswith(".qwe") or name == "sndfx.sdl":
                shutil.copy(os.path.join(data, name), work)
        return work

    def launch(self, program, wrapper=()):
        """Starts the game or the bare window in a working directory of its own."""
        title, binary = program
        process = subprocess.Popen(list(wrapper) + [binary], cwd=self.work_directory(),
                                   env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        return Program(self, title, process)

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, stderr=subprocess.DEVNULL)

    def close(self):
        self.pulse.stop()
        try:
            os.kill(self.bus_pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        self.x.close()
        for proc in reversed(self.procs):
            proc.terminate()
            proc.wait()
        shutil.rmtree(self.scratch, ignore_errors=True)


class Program:
    def __init__(self, desktop, title, process):
        self.desktop = desktop
        self.title = title
        self.process = process
        self.window = None

    def full_screen_window(self):
        """The program's window once it fills the screen, or None."""
        x = self.desktop.x
        for window in x.find(self.title):
            if x.geometry(window) == (0, 0) + self.desktop.size:
                return window
        return None

    def wait_shown(self, timeout=15):
        self.window = wait_until(self.full_screen_window, timeout)
        if self.window is None:
            raise RuntimeError(f"{self.title}: the window did not fill the screen")
        if self.desktop.window_manager:
            self.desktop.xdotool("windowactivate", "--sync", str(self.window))
        self.desktop.xdotool("windowfocus", "--sync", str(self.window))

    def key(self, name):
        self.desktop.xdotool("key", name)

    def hide(self):
        """Minimised by the window manager, or unmapped where there is none."""
        x = self.desktop.x
        if self.desktop.window_manager:
            self.desktop.xdotool("windowminimize", "--sync", str(self.window))
        else:
            self.desktop.xdotool("windowunmap", "--sync", str(self.window))
        if not wait_until(lambda: x.map_state(self.window) != 2, 5):
            raise RuntimeError(f"{self.title}: the window stayed on the screen")

    def show(self):
        if self.desktop.window_manager:
            self.desktop.xdotool("windowactivate", "--sync", str(self.window))
        else:
            self.desktop.xdotool("windowmap", "--sync", str(self.window))
        self.wait_shown()

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
