"""The automatic scale follows the screen: xrandr switches a 1920 x 1080 screen to 1280 x 720
during play and back, and the layout takes the scale of each size, centred, crisp and whole,
while the game goes on."""

import subprocess

import common
from harness import wait_until
from scenarios_desktop import background_box, background_in_place, crisp_edges, top_wall_lit


def box_size(box):
    return box[2] - box[0] + 1, box[3] - box[1] + 1


def board_moves(s, box, scale):
    """The board changes within a few seconds: the enemies still move."""
    cell = round(20 * scale)
    x, y = box[0] + round(180 * scale), box[1] + round(40 * scale)
    first = s.grab().region(x, y, 22 * cell, 28 * cell)
    return wait_until(lambda: s.grab().region(x, y, 22 * cell, 28 * cell) != first, 3) is not None


def check_layout(s, label, scale):
    """The background at this scale, whole and centred on the screen, its wall edges crisp."""
    r = s.report
    width, height = s.size
    expected = (round(800 * scale), round(640 * scale))
    left, top = (width - expected[0]) // 2, (height - expected[1]) // 2

    def in_place(box):
        return box[:2] == (left, top) and box_size(box) == expected

    image = s.keep(background_in_place(s, expected), label)
    found = background_box(image)
    r.expect(in_place(found), f"the background is {expected[0]} x {expected[1]} at ({left}, {top})",
             f"{box_size(found)} at {found[:2]}")
    crisp_edges(s, image, found, scale)
    r.expect(board_moves(s, found, scale), "the game goes on: the enemies move")
    # A late report of the old size must not move the layout once it is in place.
    later = background_box(s.grab())
    r.expect(in_place(later), "a second later the background is still in place",
             f"{box_size(later)} at {later[:2]}")


def change_screen(s, size):
    subprocess.run(["xrandr", "-s", "%dx%d" % size], env=s.env, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    refit = wait_until(lambda: s.x.geometry(s.window) == (0, 0) + size, 5)
    s.report.expect(refit is not None, "the window refits the %d x %d screen" % size,
                    str(s.x.geometry(s.window)))
    # The root's size as the X connection began is gone.
    s.size = size
    s.x.width, s.x.height = size


def scale_follows(s):
    common.start_idle(s)
    s.key("F1")
    box = background_box(background_in_place(s, (1200, 960)))
    s.report.require(wait_until(lambda: top_wall_lit(s.grab(), box, 1.5), 3),
                     "F1 draws level 1")
    check_layout(s, "play-1920x1080", 1.5)
    change_screen(s, (1280, 720))
    check_layout(s, "play-1280x720", 1.0)
    change_screen(s, (1920, 1080))
    check_layout(s, "play-1920x1080-again", 1.5)


SCENARIOS = {"scale-follows": scale_follows}
