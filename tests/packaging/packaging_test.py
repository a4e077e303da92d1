#!/usr/bin/env python3
"""Builds the Debian packages, checks them (lintian, the desktop entry, the metainfo, the man
pages), installs them on this machine, plays the installed game under Xvfb with a fresh HOME to a
saved high score, purges them and checks that nothing of them is left but the player's file.

The machine must be one that may be changed: this test installs and removes packages as root.

usage: packaging_test.py --source DIR --out DIR --version V [--jobs N]
(--jobs defaults to $ZANDREL_JOBS, else every core)"""

import argparse
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))

import common  # noqa: E402
import harness  # noqa: E402

SKIP = 77
PACKAGES = ("zandrel", "zandrel-data")
APP_ID = "io.github.zandrel.Zandrel"
LAUNCHER = "/usr/games/zandrel"
# What the installed tree must hold, package by package (dpkg -c shows these with a leading '.').
EXPECTED = {
    "zandrel": ["/usr/games/zandrel", "/usr/games/zandrel-levels", "/usr/games/zandrel-sounds",
                "/usr/games/zandrel-replay", "/usr/lib/games/zandrel/zandrel",
                f"/usr/share/applications/{APP_ID}.desktop",
                f"/usr/share/metainfo/{APP_ID}.metainfo.xml",
                f"/usr/share/icons/hicolor/scalable/apps/{APP_ID}.svg",
                "/usr/share/man/man6/zandrel.6.gz", "/usr/share/man/man6/zandrel-levels.6.gz",
                "/usr/share/man/man6/zandrel-sounds.6.gz", "/usr/share/man/man6/zandrel-replay.6.gz",
                "/usr/share/doc/zandrel/copyright"]
    + [f"/usr/share/icons/hicolor/{n}x{n}/apps/{APP_ID}.png"
       for n in (16, 22, 24, 32, 48, 64, 128, 256, 512)],
    "zandrel-data": [f"/usr/share/games/zandrel/b{n}.qwe" for n in range(1, 51)]
    + ["/usr/share/games/zandrel/sndfx.sdl", "/usr/share/doc/zandrel-data/copyright"],
}


# How long dpkg waits for another package manager to let go of its lock, and how often it looks.
LOCK_WAIT_SECONDS = 600
LOCK_POLL_SECONDS = 5


def attempt(report, command, **kwargs):
    """Runs a command and keeps its output in the report; returns its status and output."""
    result = subprocess.run(command, capture_output=True, text=True, **kwargs)
    output = (result.stdout + result.stderr).strip()
    report.note(f"$ {' '.join(command)}" + (f"\n{output}" if output else ""))
    return result.returncode, output


def run(report, what, command, **kwargs):
    """Runs a command, keeps its output in the report, and says whether it succeeded."""
    status, output = attempt(report, command, **kwargs)
    return report.expect(status == 0, what, f"exit status {status}"), output


def dpkg(report, what, *args):
    """dpkg, waiting while another package manager holds its lock: a wait is no failed check,
    only the last attempt is judged."""
    deadline = time.monotonic() + LOCK_WAIT_SECONDS
    while True:
        status, output = attempt(report, ["dpkg", *args])
        if status == 0 or "lock" not in output or time.monotonic() > deadline:
            return report.expect(status == 0, what, f"exit status {status}")
        report.note(f"dpkg is locked by another package manager: trying again in "
                    f"{LOCK_POLL_SECONDS} s")
        time.sleep(LOCK_POLL_SECONDS)


def package_files(deb):
    """The paths a package installs: files and links, then directories."""
    listing = subprocess.run(["dpkg-deb", "-c", deb], capture_output=True, text=True,
                             check=True).stdout
    files, dirs = [], []
    for line in listing.splitlines():
        path = line.split(None, 5)[5].split(" -> ")[0].lstrip(".").rstrip("/")
        if path:
            (dirs if line.startswith("d") else files).append(path)
    return files, dirs


def build(r, args):
    started = time.monotonic()
    # The suite that runs this test has already built and run the unit tests; the package build
    # skips them (`nocheck`), which halves its time on a two-core machine.
    options = " ".join(filter(None, [os.environ.get("DEB_BUILD_OPTIONS", ""), "nocheck"]))
    ok, _ = run(r, "the packages build",
                [os.path.join(args.source, "scripts", "build-packages"), args.packages,
                 str(args.jobs)], env=dict(os.environ, DEB_BUILD_OPTIONS=options))
    r.note(f"package build took {time.monotonic() - started:.0f} s")
    r.require(ok, "dpkg-buildpackage succeeded")
    debs = {}
    for name in PACKAGES:
        found = glob.glob(os.path.join(args.packages, f"{name}_*.deb"))
        r.require(len(found) == 1, f"one {name} package", str(found))
        debs[name] = found[0]
    r.expect(sorted(os.listdir(args.packages)) == sorted(
        [os.path.basename(d) for d in debs.values()] + ["stage"]), "no other package is built")
    for name, deb in debs.items():
        version = subprocess.run(["dpkg-deb", "-f", deb, "Version"], capture_output=True,
                                 text=True).stdout.strip()
        r.expect(version.split("-")[0] == args.version,
                 f"{name}'s version is the build's ({args.version})", version)
        files, _ = package_files(deb)
        missing = [p for p in EXPECTED[name] if p not in files]
        r.expect(not missing, f"{name} holds the games layout", f"missing {missing}")
    # The game uses Qt's private API, which holds only for the Qt it was built with.
    qt = subprocess.run(["pkg-config", "--modversion", "Qt6Gui"], capture_output=True,
                        text=True).stdout.strip()
    depends = subprocess.run(["dpkg-deb", "-f", debs["zandrel"], "Depends"], capture_output=True,
                             text=True).stdout
    r.expect(f"qt6-base-abi (= {qt})" in depends, f"zandrel depends on the ABI of Qt {qt}",
             depends.strip())
    # SDL2 is opened at run time, for the controllers and SDL's sound devices: no shlibs see it.
    r.expect("libsdl2-2.0-0" in depends, "zandrel depends on SDL2, which it opens when needed",
             depends.strip())
    # Opened at run time rather than linked, so not found by dpkg-shlibdeps.
    r.expect("libpulse0" in [d.strip().split(" ")[0] for d in depends.split(",")],
             "zandrel depends on libpulse0", depends.strip())
    return debs


def check_contents(r, debs, scratch):
    ok, output = run(r, "lintian runs", ["lintian", "--info", *debs.values()])
    flagged = [line for line in output.splitlines() if line[:2] in ("E:", "W:")]
    r.expect(ok and not flagged, "lintian finds no error and no warning", "; ".join(flagged))
    root = os.path.join(scratch, "unpacked")
    for deb in debs.values():
        subprocess.run(["dpkg-deb", "-x", deb, root], check=True)
    ok, output = run(r, "desktop-file-validate runs", [
        "desktop-file-validate", f"{root}/usr/share/applications/{APP_ID}.desktop"])
    r.expect(ok and not output, "desktop-file-validate prints nothing")
    ok, output = run(r, "appstreamcli validate runs", [
        "appstreamcli", "validate", "--no-net", f"{root}/usr/share/metainfo/{APP_ID}.metainfo.xml"])
    r.expect(ok and "W:" not in output and "E:" not in output,
             "appstreamcli validate passes with no warnings")
    for page in glob.glob(f"{root}/usr/share/man/man6/*.6.gz"):
        result = subprocess.run(["man", "--warnings", "-l", page], capture_output=True, text=True,
                                env=dict(os.environ, MANWIDTH="80"))
        r.expect(result.returncode == 0 and not result.stderr.strip(),
                 f"{os.path.basename(page)} renders without warnings", result.stderr.strip())


def install(r, debs):
    for name in PACKAGES:
        if subprocess.run(["dpkg-query", "-W", name], capture_output=True).returncode == 0:
            r.note(f"{name} was installed before the test: purging it first")
            dpkg(r, f"the earlier {name} is purged", "--purge", name)
    r.require(dpkg(r, "dpkg -i installs both packages", "-i", *debs.values()),
              "both packages installed")
    ok, output = run(r, "the installed launcher answers --version", [LAUNCHER, "--version"])
    r.expect(output == f"zandrel {r.version}", "it reports the build's version", output)
    entry = desktop_entry(f"/usr/share/applications/{APP_ID}.desktop")
    r.expect(os.path.exists(os.path.join("/usr/games", entry.get("Exec", "?"))),
             "the menu's command is the installed launcher", entry.get("Exec", "no Exec"))
    for icon in (f"/usr/share/icons/hicolor/48x48/apps/{entry.get('Icon')}.png",
                 f"/usr/share/icons/hicolor/scalable/apps/{entry.get('Icon')}.svg"):
        r.expect(os.path.exists(icon), f"the menu finds its icon {icon}")


def desktop_entry(path):
    """The keys of a desktop entry's main group."""
    keys = {}
    with open(path) as f:
        for line in f:
            key, equals, value = line.strip().partition("=")
            if equals:
                keys[key] = value
    return keys


def first_start(s, home):
    """The installed game from the desktop's command, on the installed data: the window."""
    r = s.report
    lay = common.start_idle(s, levels=None, sounds=False)
    drawn = harness.wait_until(lambda: common.pictures.fraction(
        s.grab(), *lay.at(2, 2), 10, 600, common.not_dark) > 0.95, 10)
    s.screenshot("installed-idle")
    r.expect(drawn, "the window shows the idle screen, its background picture drawn")
    work = os.path.join(home, ".local", "share", "zandrel")
    link = os.path.join(work, "b1.qwe")
    r.expect(os.path.islink(link) and os.readlink(link) == "/usr/share/games/zandrel/b1.qwe",
             "the working directory links to the installed levels",
             os.readlink(link) if os.path.islink(link) else "no link")
    s.key("F4")
    r.expect(s.wait_exit(10) and s.game.returncode == 0, "F4 quits the installed game")
    return lay


def play_to_high_score(s, home, scratch):
    """The installed launcher and binary again, on a level where enemy fire ends the game soon:
    the high score is saved in the player's directory."""
    r = s.report
    data = os.path.join(scratch, "ambush-data")
    os.makedirs(data)
    shutil.copy(os.path.join(HERE, "..", "e2e", "levels", "ambush.qwe"),
                os.path.join(data, "b1.qwe"))
    os.symlink("/usr/share/games/zandrel/sndfx.sdl", os.path.join(data, "sndfx.sdl"))
    s.env["ZANDREL_DATA"] = data
    lay = common.start_idle(s, levels=None, sounds=False)
    s.key("F1")
    over = common.wait_for_board(s, lay, lambda im: common.name_entry_open(im, lay), 60, 0.2)
    r.require(over is not None, "enemy fire ends the game and opens the name entry")
    s.type_text("Ada")
    s.key("Return")
    path = os.path.join(home, ".local", "share", "zandrel", "highscr.qwe")
    r.require(harness.wait_until(lambda: os.path.exists(path), 5),
              "the high score is saved in ~/.local/share/zandrel/highscr.qwe")
    lines = open(path, "rb").read().split(b"\r\n")
    r.expect(b"Ada" in lines[18], "its first row is the new one", repr(lines[18]))
    s.screenshot("high-score")
    s.key("Return", "F4")
    r.expect(s.wait_exit(10), "the game quits")
    return path


def purge(r, debs, existed_before, high_scores):
    """Purges both packages; high_scores is the player's file and its bytes, when one was saved."""
    r.require(dpkg(r, "dpkg --purge removes both packages", "--purge", *PACKAGES),
              "both packages purged")
    left = []
    for deb in debs.values():
        files, dirs = package_files(deb)
        left += [p for p in files if os.path.lexists(p)]
        left += [d for d in dirs if d not in existed_before and os.path.lexists(d)]
    left += glob.glob("/var/lib/dpkg/info/zandrel*")
    r.expect(not left, "nothing of the packages is left on the system", " ".join(left))
    if high_scores:
        path, saved = high_scores
        r.expect(os.path.exists(path) and open(path, "rb").read() == saved,
                 "the player's highscr.qwe is still there, unchanged")


def play(r, args, scratch):
    home = os.path.join(scratch, "home")
    os.makedirs(home)
    s = harness.Session(os.path.join(args.out, "game"), LAUNCHER, "/usr/share/games/zandrel")
    s.report = r
    try:
        s.start_display()
        s.env["HOME"] = home
        for name in ("XDG_DATA_HOME", "ZANDREL_BIN", "ZANDREL_DATA"):
            s.env.pop(name, None)
        first_start(s, home)
        path = play_to_high_score(s, home, scratch)
        return path, open(path, "rb").read()
    finally:
        s.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--jobs", type=int,
                        default=int(os.environ.get("ZANDREL_JOBS", os.cpu_count() or 2)))
    args = parser.parse_args()
    if not shutil.which("dpkg-buildpackage"):
        print("packaging: dpkg-buildpackage not found (package dpkg-dev): skipped")
        return SKIP
    if os.geteuid() != 0:
        print("packaging: installing the packages needs root: skipped")
        return SKIP
    shutil.rmtree(args.out, ignore_errors=True)
    os.makedirs(args.out)
    args.packages = os.path.join(args.out, "packages")
    r = harness.Report(os.path.join(args.out, "report.txt"))
    r.version = args.version
    scratch = tempfile.mkdtemp(prefix="zandrel-packaging-")
    try:
        debs = build(r, args)
        check_contents(r, debs, scratch)
        existed_before = {d for deb in debs.values() for d in package_files(deb)[1]
                          if os.path.lexists(d)}
        install(r, debs)
        high_scores = None
        try:
            high_scores = play(r, args, scratch)
        finally:
            purge(r, debs, existed_before, high_scores)
    except harness.CheckFailed:
        pass
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    return r.finish(args.out)


if __name__ == "__main__":
    sys.exit(main())
