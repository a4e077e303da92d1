#!/usr/bin/env python3
"""Draws the fifty Zandrel levels into data/levels/b1.qwe ... b50.qwe.

A design aid: each level below is one layout idea (halls, rooms, spirals, mazes, pillars,
letters, fortresses ...) drawn with the helpers of level_drawing.py, then stocked with enemies
and pickups by the level's own numbers. Every level is played by the autoplayer afterwards:

    python3 tools/levels/design_levels.py data/levels
    build/zandrel-levels check data/levels
    build/zandrel-levels play data/levels --seeds 5
    build/zandrel-levels play data/levels --seeds 20 --human

The levels in data/levels are exactly what this draws; a test regenerates them and compares.
"""

import random
import sys
from pathlib import Path

from level_drawing import Grid, letters, maze, spiral, stock


def l_first_contact(g, rng):
    g.carve(1, 1, 26, 20)
    g.wall(11, 8, 16, 13)
    for r, c in ((5, 5), (5, 16), (22, 5), (22, 16)):
        g.wall(r, c, r + 1, c + 1)
    return (25, 10)


def l_long_halls(g, rng):
    for k, r in enumerate(range(2, 26, 4)):
        g.carve(r, 2, r, 19)
        door = 2 if k % 2 else 19
        if r + 4 < 26:
            g.carve(r, door, r + 4, door)
    g.carve(2, 10, 22, 10)
    return (22, 2)


def l_twin_rooms(g, rng):
    g.carve(2, 2, 11, 19)
    g.carve(16, 2, 25, 19)
    g.carve(11, 4, 16, 4)
    g.carve(11, 17, 16, 17)
    g.wall(6, 9, 7, 12)
    g.wall(20, 9, 21, 12)
    return (23, 10)


def l_spiral(g, rng):
    spiral(g, 1, 1, 26, 20)
    return (1, 1)


def l_pillar_hall(g, rng):
    g.carve(1, 1, 26, 20)
    for r in range(3, 25, 3):
        for c in range(3, 20, 3):
            g.wall(r, c, r, c)
    return (26, 10)


def l_crossroads(g, rng):
    for r in range(1, 27, 5):
        g.carve(r, 1, r, 20)
    for c in range(1, 21, 5):
        g.carve(1, c, 26, c)
    g.carve(26, 1, 26, 20)
    g.carve(1, 20, 26, 20)
    return (26, 1)


def l_comb(g, rng):
    g.carve(25, 1, 26, 20)
    for c in range(2, 20, 3):
        g.carve(2 + (c % 4), c, 24, c)
    g.carve(2, 1, 2, 20)
    g.carve(2, 1, 26, 1)
    return (26, 10)


def l_ladder(g, rng):
    g.carve(1, 3, 26, 3)
    g.carve(1, 18, 26, 18)
    for r in range(2, 26, 3):
        g.carve(r, 3, r, 18)
    g.carve(1, 1, 26, 1)
    g.carve(1, 1, 1, 3)
    g.carve(26, 18, 26, 20)
    g.carve(1, 20, 26, 20)
    return (26, 3)


def l_four_quarters(g, rng):
    g.carve(1, 1, 26, 20)
    g.wall(13, 1, 14, 20)
    g.wall(1, 10, 26, 11)
    g.frame(4, 4, 9, 7)
    g.carve(9, 5, 9, 6)
    g.mirror_lr()
    g.mirror_tb()
    g.carve(13, 5, 14, 5)
    g.carve(13, 16, 14, 16)
    g.carve(6, 10, 6, 11)
    g.carve(21, 10, 21, 11)
    return (23, 3)


def l_meadow(g, rng):
    g.carve(1, 1, 26, 20)
    for r, c0, c1 in ((5, 3, 8), (9, 12, 18), (14, 2, 7), (18, 14, 19), (22, 5, 11)):
        g.wall(r, c0, r, c1)
    return (25, 18)


def l_first_maze(g, rng):
    maze(g, rng, braid=0.35)
    return (25, 1)


def l_zan(g, rng):
    g.carve(1, 1, 26, 20)
    letters(g, 3, 3, "ZAN", scale=1)
    letters(g, 10, 1, "ZA", scale=2)
    g.wall(22, 2, 22, 19)
    g.carve(22, 10, 22, 11)
    return (25, 10)


def l_fortress(g, rng):
    g.carve(1, 1, 26, 20)
    g.frame(7, 5, 20, 16)
    g.frame(9, 7, 18, 14)
    g.carve(20, 10, 20, 11)
    g.carve(9, 10, 9, 11)
    g.carve(8, 6, 19, 6)
    g.wall(13, 6, 14, 6)
    return (25, 10)


def l_serpent(g, rng):
    for k, r in enumerate(range(1, 27, 2)):
        g.carve(r, 1, r, 20)
        if r + 2 <= 25:
            link = 20 if k % 2 == 0 else 1
            g.carve(r + 1, link, r + 1, link)
    g.carve(13, 10, 15, 10)
    return (25, 1)


def l_diamonds(g, rng):
    g.carve(1, 1, 26, 20)
    for cr in range(4, 26, 7):
        for cc in range(4, 20, 7):
            for d in range(3):
                g.set(cr - d, cc - (2 - d), "X")
                g.set(cr - d, cc + (2 - d), "X")
                g.set(cr + d, cc - (2 - d), "X")
                g.set(cr + d, cc + (2 - d), "X")
            g.set(cr, cc, "X")
    return (26, 1)


def l_cell_block(g, rng):
    g.carve(12, 1, 15, 20)
    for c in range(1, 21, 4):
        g.carve(2, c, 10, c + 2)
        g.carve(17, c, 25, c + 2)
        g.carve(11, c + 1, 11, c + 1)
        g.carve(16, c + 1, 16, c + 1)
    return (14, 20)


def l_ring(g, rng):
    g.carve(1, 1, 26, 20)
    g.wall(4, 4, 23, 17)
    g.carve(8, 8, 19, 13)
    g.carve(4, 10, 7, 10)
    g.carve(20, 11, 23, 11)
    g.wall(12, 10, 15, 11)
    return (26, 1)


def l_staircase(g, rng):
    for k in range(0, 9):
        r = 2 + k * 3
        c = 1 + k * 2
        g.carve(r, 1, r, min(20, c + 6))
        g.carve(r, min(20, c + 6), min(26, r + 3), min(20, c + 6))
    g.carve(26, 1, 26, 20)
    g.carve(1, 1, 26, 1)
    g.carve(1, 20, 26, 20)
    return (26, 10)


def l_mirror_halls(g, rng):
    maze(g, rng, r0=1, c0=1, r1=25, c1=9, braid=0.25)
    g.mirror_lr()
    for r in (3, 13, 23):
        g.carve(r, 9, r, 12)
    return (25, 1)


def l_garden(g, rng):
    g.carve(1, 1, 26, 20)
    for r in range(4, 25, 5):
        g.wall(r, 3, r, 8)
        g.wall(r, 13, r, 18)
    g.wall(11, 10, 16, 11)
    return (26, 10)


def l_second_maze(g, rng):
    maze(g, rng, braid=0.2, straight=0.4)
    return (1, 1)


def l_twin_spirals(g, rng):
    spiral(g, 1, 1, 12, 20)
    spiral(g, 14, 1, 26, 20)
    g.carve(13, 1, 14, 1)
    return (1, 1)


def l_checkerboard(g, rng):
    g.carve(1, 1, 26, 20)
    for r in range(2, 26, 2):
        for c in range(2, 20, 2):
            g.set(r, c, "X")
    return (26, 10)


def l_barracks(g, rng):
    for r0 in (1, 10, 19):
        g.carve(r0 + 6, 1, r0 + 7, 20)
        for c in range(1, 20, 5):
            g.carve(r0, c, r0 + 4, c + 3)
            g.carve(r0 + 5, c + 1 + (r0 % 3), r0 + 5, c + 1 + (r0 % 3))
    g.carve(1, 20, 26, 20)
    return (26, 20)


def l_long_walks(g, rng):
    maze(g, rng, braid=0.05, straight=0.8)
    return (25, 19)


def l_drel(g, rng):
    g.carve(1, 1, 26, 20)
    letters(g, 2, 3, "DREL", scale=1)
    letters(g, 9, 2, "DR", scale=2)
    letters(g, 20, 3, "ELD", scale=1)
    return (26, 10)


def l_islands(g, rng):
    g.carve(1, 1, 26, 20)
    for _ in range(16):
        h, w = rng.randint(1, 3), rng.randint(2, 5)
        r, c = rng.randint(2, 24 - h), rng.randint(2, 19 - w)
        g.wall(r, c, r + h - 1, c + w - 1)
    return (26, 1)


def l_keep(g, rng):
    g.carve(1, 1, 26, 20)
    g.frame(4, 3, 23, 18)
    g.frame(7, 6, 20, 15)
    g.frame(10, 9, 17, 12)
    g.carve(4, 10, 4, 11)
    g.carve(20, 7, 20, 7)
    g.carve(13, 6, 13, 6)
    g.carve(23, 14, 23, 14)
    g.carve(10, 10, 10, 10)
    return (26, 10)


def l_city_grid(g, rng):
    g.carve(1, 1, 26, 20)
    for r0, r1 in ((2, 5), (7, 11), (13, 15), (17, 21), (23, 25)):
        c = 2
        while c < 19:
            w = rng.randint(2, 4)
            g.wall(r0, c, r1, min(19, c + w - 1))
            c += w + 1
    return (26, 1)


def l_plaza(g, rng):
    g.carve(1, 1, 26, 20)
    g.frame(10, 7, 17, 14)
    g.carve(10, 10, 10, 11)
    g.carve(17, 10, 17, 11)
    for r, c in ((3, 3), (3, 18), (24, 3), (24, 18)):
        g.wall(r, c, r, c)
    return (25, 10)


def l_third_maze(g, rng):
    maze(g, rng, braid=0.08, straight=0.2)
    return (13, 9)


def l_tunnels(g, rng):
    for r in range(2, 26, 3):
        g.carve(r, 1, r, 20)
    g.carve(26, 1, 26, 20)
    for r in range(2, 24, 3):
        for c in rng.sample(range(1, 21), 2):
            g.carve(r, c, r + 3, c)
    return (26, 10)


def l_honeycomb(g, rng):
    for k, r in enumerate(range(1, 25, 4)):
        shift = 0 if k % 2 == 0 else 3
        for c in range(1 + shift, 20, 6):
            g.carve(r, c, r + 2, min(20, c + 3))
            g.carve(r + 3, c + 1, r + 3, c + 1)
            g.carve(r + 1, min(20, c + 4), r + 1, min(20, c + 5))
    g.carve(25, 1, 26, 20)
    g.carve(1, 1, 26, 1)
    return (26, 10)


def l_concentric(g, rng):
    g.carve(1, 1, 26, 20)
    for k, inset in enumerate((2, 4, 6, 8)):
        g.frame(1 + inset, 1 + inset, 26 - inset, 20 - inset)
        side = k % 4
        if side == 0:
            g.carve(1 + inset, 10, 1 + inset, 11)
        elif side == 1:
            g.carve(13, 20 - inset, 14, 20 - inset)
        elif side == 2:
            g.carve(26 - inset, 10, 26 - inset, 11)
        else:
            g.carve(13, 1 + inset, 14, 1 + inset)
    return (26, 1)


def l_crossfire(g, rng):
    g.carve(1, 1, 26, 20)
    for r in range(3, 26, 3):
        g.wall(r, 1, r, 20)
        for c in rng.sample(range(1, 21), 4):
            g.carve(r, c, r, c)
    return (26, 10)


def l_catacombs(g, rng):
    rooms = [(r, c) for r in range(1, 26, 4) for c in range(1, 20, 4)]
    for r, c in rooms:
        g.carve(r, c, min(26, r + 2), min(20, c + 2))
    sub = Grid()
    maze(sub, rng, r0=1, c0=1, r1=13, c1=9, braid=0.2)
    for r, c in rooms:
        mr, mc = 1 + (r - 1) // 2, 1 + (c - 1) // 2
        if mr + 1 <= 13 and sub.get(mr + 1, mc) == "O" and r + 3 <= 26:
            g.carve(r + 3, c + 1, r + 3, c + 1)
        if mc + 1 <= 9 and sub.get(mr, mc + 1) == "O" and c + 3 <= 20:
            g.carve(r + 1, c + 3, r + 1, c + 3)
    return (25, 1)


def l_arrows(g, rng):
    g.carve(1, 1, 26, 20)
    for cr in range(3, 24, 6):
        for cc in (5, 15):
            for d in range(4):
                g.set(cr + d, cc - d, "X")
                g.set(cr + d, cc + d, "X")
    return (26, 10)


def l_cathedral(g, rng):
    g.carve(1, 1, 26, 20)
    g.wall(1, 1, 26, 1)
    g.wall(4, 4, 26, 4)
    for r in range(6, 25, 3):
        g.carve(r, 4, r, 4)
    for r in range(6, 24, 3):
        g.wall(r, 7, r, 7)
    g.wall(1, 6, 3, 9)
    g.mirror_lr()
    g.carve(1, 1, 26, 1)
    g.carve(1, 20, 26, 20)
    return (26, 10)


def l_switchbacks(g, rng):
    for k, c in enumerate(range(1, 21, 2)):
        g.carve(1, c, 26, c)
        if c + 2 <= 20:
            link = 26 if k % 2 == 0 else 1
            g.carve(link, c + 1, link, c + 1)
    for c in (4, 12, 16):
        g.carve(13, c, 13, c)
    return (13, 9)


def l_courtyard(g, rng):
    g.carve(1, 1, 26, 20)
    g.frame(3, 3, 24, 18)
    for r in range(5, 23, 3):
        g.carve(r, 3, r, 3)
        g.carve(r, 18, r, 18)
    g.carve(3, 10, 3, 11)
    g.carve(24, 10, 24, 11)
    return (26, 10)


def l_deep_maze(g, rng):
    maze(g, rng, braid=0.1, straight=0.3)
    return (25, 1)


def l_citadel(g, rng):
    g.carve(1, 1, 26, 20)
    g.frame(6, 6, 21, 15)
    for r, c in ((4, 4), (4, 14), (19, 4), (19, 14)):
        g.wall(r, c, r + 3, c + 3)
        g.carve(r + 1, c + 1, r + 2, c + 2)
    g.carve(5, 6, 5, 6)
    g.carve(6, 15, 6, 15)
    g.carve(21, 5, 21, 5)
    g.carve(20, 14, 20, 14)
    g.carve(13, 6, 14, 6)
    g.carve(13, 15, 14, 15)
    g.frame(10, 9, 17, 12)
    g.carve(10, 10, 10, 11)
    return (26, 10)


def l_gauntlet(g, rng):
    g.carve(2, 10, 25, 11)
    for r in range(2, 25, 3):
        g.carve(r, 2, r + 1, 8)
        g.carve(r, 13, r + 1, 19)
        g.carve(r, 9, r, 9)
        g.carve(r + 1, 12, r + 1, 12)
    g.carve(26, 1, 26, 20)
    g.carve(25, 10, 26, 11)
    return (26, 10)


def l_web(g, rng):
    g.carve(1, 1, 26, 20)
    for inset in (3, 6, 9):
        g.frame(inset, inset, 27 - inset, 21 - inset)
    for r in range(1, 27):
        g.carve(r, 10, r, 11)
    g.carve(13, 1, 14, 20)
    g.carve(3, 3, 3, 3)
    g.carve(24, 18, 24, 18)
    g.carve(6, 15, 6, 15)
    return (26, 1)


def l_teeth(g, rng):
    g.carve(1, 1, 26, 20)
    for c in range(3, 20, 2):
        if (c // 2) % 2:
            g.wall(1, c, 22, c)
        else:
            g.wall(5, c, 26, c)
    return (26, 1)


def l_chambers(g, rng):
    sub = Grid()
    maze(sub, rng, r0=1, c0=1, r1=9, c1=7, braid=0.15)
    for mr in range(1, 10, 2):
        for mc in range(1, 8, 2):
            r, c = 1 + (mr // 2) * 5, 1 + (mc // 2) * 5
            g.carve(r, c, r + 3, c + 3)
            if mr + 1 <= 9 and sub.get(mr + 1, mc) == "O":
                g.carve(r + 4, c + 1 + (mc % 3), r + 4, c + 1 + (mc % 3))
            if mc + 1 <= 7 and sub.get(mr, mc + 1) == "O":
                g.carve(r + 2, c + 4, r + 2, c + 4)
    g.carve(26, 1, 26, 20)
    g.carve(1, 20, 26, 20)
    return (26, 20)


def l_vault(g, rng):
    maze(g, rng, braid=0.15)
    g.wall(8, 6, 19, 15)
    g.carve(9, 7, 18, 14)
    g.frame(11, 9, 16, 12)
    g.carve(8, 10, 8, 10)
    g.carve(19, 13, 19, 13)
    g.carve(11, 11, 11, 11)
    for r in (7, 20):
        g.carve(r, 6, r, 15)
    for c in (5, 16):
        g.carve(7, c, 20, c)
    return (25, 1)


def l_labyrinth(g, rng):
    maze(g, rng, braid=0.03)
    return (13, 9)


def l_bastion(g, rng):
    g.carve(1, 1, 26, 20)
    g.frame(5, 5, 22, 16)
    for r, c in ((3, 3), (3, 16), (20, 3), (20, 16)):
        g.wall(r, c, r + 4, c + 2)
    g.carve(13, 5, 14, 5)
    g.carve(5, 10, 5, 11)
    g.carve(22, 10, 22, 11)
    g.carve(13, 16, 14, 16)
    g.wall(9, 9, 18, 12)
    g.carve(10, 10, 17, 11)
    g.carve(13, 9, 13, 9)
    return (26, 10)


def l_zandrel(g, rng):
    g.carve(1, 1, 26, 20)
    letters(g, 2, 5, "ZAN", scale=1)
    letters(g, 20, 3, "DREL", scale=1)
    g.frame(9, 3, 17, 18)
    g.frame(11, 6, 15, 15)
    g.carve(9, 10, 9, 11)
    g.carve(17, 5, 17, 5)
    g.carve(17, 16, 17, 16)
    g.carve(11, 10, 11, 11)
    g.carve(15, 8, 15, 8)
    return (26, 10)


# title, layout, enemies, energy, ammunition, bonus items
LEVELS = [
    ("First Contact", l_first_contact, 2, 6, 1, 1),
    ("The Long Halls", l_long_halls, 3, 5, 1, 2),
    ("Twin Rooms", l_twin_rooms, 4, 5, 1, 2),
    ("The Spiral", l_spiral, 4, 5, 1, 2),
    ("Pillar Hall", l_pillar_hall, 5, 4, 1, 2),
    ("Crossroads", l_crossroads, 6, 4, 1, 2),
    ("The Comb", l_comb, 6, 4, 2, 3),
    ("Ladder", l_ladder, 7, 4, 1, 2),
    ("Four Quarters", l_four_quarters, 8, 4, 2, 4),
    ("Meadow", l_meadow, 4, 6, 1, 3),
    ("First Maze", l_first_maze, 9, 4, 2, 3),
    ("ZAN", l_zan, 9, 3, 2, 2),
    ("The Fortress", l_fortress, 10, 3, 2, 2),
    ("Serpent", l_serpent, 10, 3, 2, 3),
    ("Diamonds", l_diamonds, 11, 3, 2, 2),
    ("Cell Block", l_cell_block, 12, 3, 2, 3),
    ("The Ring", l_ring, 12, 3, 2, 2),
    ("Staircase", l_staircase, 13, 3, 2, 2),
    ("Mirror Halls", l_mirror_halls, 14, 3, 2, 3),
    ("Garden", l_garden, 8, 5, 2, 4),
    ("Second Maze", l_second_maze, 15, 3, 2, 2),
    ("Twin Spirals", l_twin_spirals, 12, 4, 2, 3),
    ("Checkerboard", l_checkerboard, 16, 2, 3, 2),
    ("Barracks", l_barracks, 17, 2, 3, 3),
    ("Long Walks", l_long_walks, 17, 2, 3, 3),
    ("DREL", l_drel, 18, 2, 3, 3),
    ("Islands", l_islands, 19, 2, 3, 2),
    ("The Keep", l_keep, 19, 2, 3, 3),
    ("City Grid", l_city_grid, 20, 2, 3, 2),
    ("Plaza", l_plaza, 12, 4, 2, 4),
    ("Third Maze", l_third_maze, 21, 2, 3, 3),
    ("Tunnels", l_tunnels, 22, 2, 3, 3),
    ("Honeycomb", l_honeycomb, 22, 2, 3, 2),
    ("Chambers", l_chambers, 23, 2, 3, 3),
    ("Crossfire", l_crossfire, 24, 2, 3, 2),
    ("Catacombs", l_catacombs, 25, 0, 3, 3),
    ("Arrows", l_arrows, 25, 2, 3, 2),
    ("Cathedral", l_cathedral, 25, 1, 3, 3),
    ("Switchbacks", l_switchbacks, 22, 2, 3, 3),
    ("Courtyard", l_courtyard, 16, 3, 3, 4),
    ("Deep Maze", l_deep_maze, 26, 1, 3, 3),
    ("Citadel", l_citadel, 29, 0, 3, 4),
    ("Gauntlet", l_gauntlet, 30, 0, 3, 3),
    ("The Web", l_web, 28, 1, 3, 3),
    ("Teeth", l_teeth, 27, 3, 4, 3),
    ("Concentric", l_concentric, 30, 0, 4, 3),
    ("The Vault", l_vault, 29, 1, 4, 3),
    ("Labyrinth", l_labyrinth, 30, 1, 4, 3),
    ("Bastion", l_bastion, 35, 0, 3, 2),
    ("Zandrel", l_zandrel, 36, 0, 2, 2),
]


# Levels whose stocking was re-drawn after play-testing: the seed of the placement that played
# as the curve asks. Unlisted levels keep their first draw.
PLACEMENTS = {36: 2, 43: 2, 46: 1, 50: 2}


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "data/levels")
    out.mkdir(parents=True, exist_ok=True)
    for number, (title, layout, *counts) in enumerate(LEVELS, start=1):
        rng = random.Random(PLACEMENTS.get(number, 1000 + number))
        grid = Grid()
        start = layout(grid, rng)
        grid.carve(*start, *start)
        stock(grid, start, counts, rng)
        lines = [f"Level {number}: {title}"] + ["".join(row) for row in grid.g]
        (out / f"b{number}.qwe").write_bytes(("\r\n".join(lines) + "\r\n").encode("ascii"))


if __name__ == "__main__":
    main()
