"""Runs the real game under a Wayland compositor of its own (Weston with its XWayland) and
watches it through the compositor's screenshots.

Weston runs headless, or, where a test needs a keyboard, on its X11 backend inside a private
Xvfb: that backend has a real seat, and xdotool types into Weston's window. Each session has
its own runtime directory (mode 700) and its own Wayland socket. XWayland takes the first X
display number that no lock file in /tmp claims, as Xvfb -displayfd does, so it cannot collide
with the X servers of other tests; the number it took is read from Weston's log."""

import os
import re
import shutil
import subprocess

import harness
import xclient
from harness import CheckFailed, wait_until

SOCKET = "zandrel-wayland"
# Colours that nothing in the game shows, so any pixel of the desktop or its panel stands out.
DESKTOP = (0, 255, 255)
PANEL = (255, 0, 255)
WESTON_INI = f"""[shell]
background-color=0xff{DESKTOP[0]:02x}{DESKTOP[1]:02x}{DESKTOP[2]:02x}
panel-color=0xff{PANEL[0]:02x}{PANEL[1]:02x}{PANEL[2]:02x}
locking=false
"""


class Screenshot(xclient.Image):
    """A screenshot of the whole output, with the raw RGB bytes kept for quick scans."""

    def __init__(self, width, height, rgb):
        bgrx = bytearray(width * height * 4)
        bgrx[0::4], bgrx[1::4], bgrx[2::4] = rgb[2::3], rgb[1::3], rgb[0::3]
        super().__init__(0, 0, width, height, bytes(bgrx))
        self.rgb = rgb

    def count(self, colour):
        """How many pixels have exactly this colour."""
        pattern = re.escape(bytes(colour))
        return sum(1 for m in re.finditer(pattern, self.rgb) if m.start() % 3 == 0)

    def lit_box(self, limit=24):
        """The bounding box (x0, y0, x1, y1) of the pixels brighter than black, or None."""
        mask = self.rgb.translate(bytes(0 if v <= limit else 1 for v in range(256)))
        stride = 3 * self.width
        rows = [y for y in range(self.height) if 1 in mask[y * stride:(y + 1) * stride]]
        if not rows:
            return None
        firsts, lasts = [], []
        for y in rows:
            row = mask[y * stride:(y + 1) * stride]
            firsts.append(row.find(1) // 3)
            lasts.append(row.rfind(1) // 3)
        return min(firsts), rows[0], max(lasts), rows[-1]


class WestonSession(harness.Session):
    """One Weston (headless, or on X11 inside Xvfb when keys are needed), one scratch working
    directory, one game on Qt's wayland platform or on xcb through XWayland."""

    def __init__(self, out_dir, game, data_dir, platform, size, keyboard=False):
        super().__init__(out_dir, game, data_dir, wm=False, size=size)
        self.platform = platform
        self.keyboard = keyboard
        self.runtime = self.socket_dir("weston")
        self.weston_log = os.path.join(self.out, "weston.log")
        self.xwayland = None
        self.xw = None  # the connection to XWayland

    def start_display(self):
        if self.keyboard:
            super().start_display()  # the Xvfb that Weston's X11 backend draws into
            self.host_env = self.env
        self.start_weston()
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=SOCKET,
                        DISPLAY=f":{self.xwayland}", XDG_SESSION_TYPE="wayland")
        # The game is left to pick its platform as in a player's Wayland session; XWayland is
        # what a player gets who asks for xcb (or who has no Wayland platform installed).
        self.env.pop("QT_QPA_PLATFORM", None)
        self.env.pop("XAUTHORITY", None)
        if self.platform == "xcb":
            self.env["QT_QPA_PLATFORM"] = "xcb"
        else:
            # The game's protocol log tells the size of its buffers and when it has the keys.
            self.env["WAYLAND_DEBUG"] = "client"
        self.report.note(f"Weston {'on X11' if self.keyboard else 'headless'} "
                         f"{self.size[0]}x{self.size[1]}, XWayland :{self.xwayland}, "
                         f"the game on {self.platform}")

    def start_weston(self):
        ini = os.path.join(self.out, "weston.ini")
        with open(ini, "w") as f:
            f.write(WESTON_INI)
        width, height = self.size
        backend = "x11-backend.so" if self.keyboard else "headless-backend.so"
        env = dict(self.env if self.keyboard else os.environ, XDG_RUNTIME_DIR=self.runtime)
        env.pop("WAYLAND_DISPLAY", None)
        out = open(os.path.join(self.out, "weston.out"), "w")
        self.weston = subprocess.Popen(
            ["weston", f"--backend={backend}", "--use-pixman", f"--width={width}",
             f"--height={height}", f"--socket={SOCKET}", "--xwayland", "--idle-time=0",
             "--debug", f"--config={ini}", f"--log={self.weston_log}"],
            env=env, stdout=out, stderr=out)
        self.procs.append(self.weston)
        number = wait_until(self.xwayland_number, 20, 0.05)
        if number is None:
            raise CheckFailed("Weston did not come up with XWayland (see weston.log)")
        self.xwayland = int(number)
        if self.keyboard:
            self.focus_weston()
        # Until the shell has drawn the desktop, an output the game leaves uncovered is black.
        if not wait_until(self.desktop_drawn, 30, 0.1):
            raise CheckFailed("Weston's shell did not draw the desktop and its panel")

    def desktop_drawn(self):
        shot = self.shoot("desktop", keep=False)
        return shot.count(DESKTOP) > 0 and shot.count(PANEL) > 0

    def xwayland_number(self):
        if self.weston.poll() is not None:
            raise CheckFailed(f"Weston ended with {self.weston.returncode} (see weston.log)")
        if not os.path.exists(os.path.join(self.runtime, SOCKET)):
            return None
        try:
            with open(self.weston_log) as f:
                found = re.search(r"xserver listening on display :(\d+)", f.read())
        except OSError:
            return None
        return found.group(1) if found else None  # a string: display 0 is a number too

    def focus_weston(self):
        """Gives Weston's window on the Xvfb the keyboard, as a desktop has it from the start."""
        window = wait_until(lambda: self.x.find("Weston Compositor - screen0"), 10)
        if not window:
            raise CheckFailed("Weston's window did not appear on the Xvfb")
        subprocess.run(["xdotool", "windowfocus", "--sync", str(window[0])], env=self.host_env,
                       check=True, timeout=10)

    def key(self, *keys):
        self.report.note("key " + " ".join(keys))
        subprocess.run(["xdotool", "key", "--delay", "30", *keys], env=self.host_env,
                       check=True, timeout=10)

    def platform_plugin(self):
        """The Qt platform plugin the running game has loaded."""
        with open(f"/proc/{self.game.pid}/maps") as f:
            maps = f.read()
        found = set(re.findall(r"libq(wayland-generic|wayland-egl|xcb)\.so", maps))
        return ", ".join(sorted(found)) or None

    def buffer_size(self):
        """The size of the last buffer the game made for its window on Wayland."""
        with open(os.path.join(self.out, "game.log"), errors="replace") as f:
            sizes = re.findall(r"create_buffer\(new id wl_buffer@\d+, \d+, (\d+), (\d+),", f.read())
        return tuple(map(int, sizes[-1])) if sizes else None

    def has_keyboard(self):
        """Whether the compositor has given the game's window the keyboard."""
        if self.platform == "xcb":
            if self.xw is None:
                self.xw = xclient.connect(self.xwayland)
            return self.xw.input_focus() in self.xw.find(harness.TITLE)
        with open(os.path.join(self.out, "game.log"), errors="replace") as f:
            return re.search(r"wl_keyboard@\d+\.enter\(", f.read()) is not None

    def xwayland_geometry(self):
        """The place and size of the game's largest window on XWayland, or None."""
        if self.xw is None:
            self.xw = xclient.connect(self.xwayland)
        windows = wait_until(lambda: self.xw.find(harness.TITLE), 10)
        if not windows:
            return None
        return max((self.xw.geometry(w) for w in windows), key=lambda g: g[2] * g[3])

    def shoot(self, label, keep=True):
        """Takes the whole output with Weston's screenshooter, keeps it as NN-label.png unless
        told not to, and returns its pixels."""
        shots = os.path.join(self.runtime, "shots")
        os.makedirs(shots, exist_ok=True)
        for name in os.listdir(shots):
            os.remove(os.path.join(shots, name))
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=SOCKET)
        subprocess.run(["weston-screenshooter"], cwd=shots, env=env, check=True,
                       timeout=20, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        taken = [n for n in os.listdir(shots) if n.endswith(".png")]
        if not taken:
            raise CheckFailed("weston-screenshooter wrote no picture")
        path = os.path.join(shots, taken[0])
        if keep:
            self.shots += 1
            path = shutil.move(path, os.path.join(self.out, f"{self.shots:02d}-{label}.png"))
        rgb = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                             capture_output=True, timeout=20).stdout
        width, height = self.size
        if len(rgb) != width * height * 3:
            raise CheckFailed(f"the screenshot is not {width} x {height}")
        return Screenshot(width, height, rgb)

    def close(self):
        if self.xw:
            self.xw.close()
        super().close()
