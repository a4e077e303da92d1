#!/usr/bin/env python3
"""Draws the difficulty curve of the fifty levels as an SVG chart.

    build/zandrel-levels play data/levels --seeds 5 --csv build/levels.csv
    build/zandrel-levels play data/levels --seeds 20 --human --csv build/levels-human.csv
    python3 tools/levels/plot_levels.py build/levels.csv build/levels-human.csv docs/levels.svg

The first file is the perfect player's, the second the human-like player's (it sees the board
a few ticks late and presses one key a tick). Four panels over the level number: enemies per
level; the perfect player's median ticks to clear, which measures how long a level is; the
human-like player's median power left and hits taken, which measure what a level costs a
person; and how many of its runs the human-like player cleared. The breathers (every tenth
level) are shaded.
"""

import csv
import sys

WIDTH, LEFT, RIGHT = 900, 70, 60
PANEL, STRIP, GAP, TOP = 160, 60, 45, 62
PLOT_WIDTH = WIDTH - LEFT - RIGHT
COLOURS = {"enemies": "#5a9e3a", "ticks": "#3b6fb6", "power": "#c0392b", "hits": "#e08a1e",
           "cleared": "#7f8c9a", "lost": "#c0392b"}


def read(path):
    with open(path, newline="") as f:
        rows = list(csv.DictReader(f))
    names = {"median_ticks": "ticks", "median_power": "power", "median_hits": "hits"}
    return [{names.get(k, k): (v if k == "player" else int(v)) for k, v in row.items()}
            for row in rows]


def x_of(level, count):
    return LEFT + (level - 0.5) * PLOT_WIDTH / count


def frame(out, count, top, height, title, y_max, y_label, ticks=4):
    bottom = top + height
    column = PLOT_WIDTH / count
    out.append(f'<text x="{LEFT}" y="{top - 10}" class="title">{title}</text>')
    for level in range(10, count, 10):
        out.append(f'<rect x="{x_of(level, count) - column / 2:.1f}" y="{top}" '
                   f'width="{column:.1f}" height="{height}" fill="#eef4ea"/>')
    for k in range(ticks + 1):
        y = bottom - height * k / ticks
        out.append(f'<line x1="{LEFT}" y1="{y:.1f}" x2="{WIDTH - RIGHT}" y2="{y:.1f}" '
                   'stroke="#ddd"/>')
        out.append(f'<text x="{LEFT - 6}" y="{y + 4:.1f}" class="axis" '
                   f'text-anchor="end">{y_max * k / ticks:g}</text>')
    out.append(f'<rect x="{LEFT}" y="{top}" width="{PLOT_WIDTH}" height="{height}" '
               'fill="none" stroke="#999"/>')
    out.append(f'<text x="16" y="{top + height / 2}" class="axis" transform="rotate(-90 16 '
               f'{top + height / 2})" text-anchor="middle">{y_label}</text>')
    for level in range(1, count + 1):
        if level % 5 == 0 or level == 1:
            out.append(f'<text x="{x_of(level, count):.1f}" y="{bottom + 14}" class="axis" '
                       f'text-anchor="middle">{level}</text>')


def bars(out, rows, top, height, key, y_max, colour):
    count = len(rows)
    w = 0.7 * PLOT_WIDTH / count
    for row in rows:
        h = height * row[key] / y_max
        out.append(f'<rect x="{x_of(row["level"], count) - w / 2:.1f}" y="{top + height - h:.1f}" '
                   f'width="{w:.1f}" height="{h:.1f}" fill="{colour}"/>')


def line(out, rows, top, height, key, y_max, colour, dashed=False):
    count = len(rows)
    points = " ".join(f'{x_of(r["level"], count):.1f},{top + height - height * r[key] / y_max:.1f}'
                      for r in rows)
    dash = ' stroke-dasharray="5 3"' if dashed else ""
    out.append(f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="2"'
               f'{dash}/>')


def cleared_strip(out, rows, top):
    count = len(rows)
    runs = rows[0]["runs"]
    frame(out, count, top, STRIP, f"Human-like player: runs cleared out of {runs}", runs, "runs",
          ticks=1)
    w = 0.7 * PLOT_WIDTH / count
    for row in rows:
        h = STRIP * row["cleared"] / runs
        lost = row["cleared"] < runs
        out.append(f'<rect x="{x_of(row["level"], count) - w / 2:.1f}" y="{top + STRIP - h:.1f}" '
                   f'width="{w:.1f}" height="{h:.1f}" '
                   f'fill="{COLOURS["lost" if lost else "cleared"]}"/>')
        if lost:
            out.append(f'<text x="{x_of(row["level"], count):.1f}" y="{top - 2}" class="axis" '
                       f'text-anchor="middle">{row["cleared"]}</text>')


def nice(value):
    for step in (5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000):
        if value <= step * 4:
            return step * 4
    return value


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: plot_levels.py PERFECT.csv HUMAN.csv OUT.svg")
    perfect, human = read(sys.argv[1]), read(sys.argv[2])
    if [r["level"] for r in perfect] != [r["level"] for r in human]:
        sys.exit("the two files cover different levels")
    reaction = human[0]["reaction"]
    height = TOP + 3 * PANEL + STRIP + 4 * GAP
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{height}" '
           f'viewBox="0 0 {WIDTH} {height}">',
           '<style>text{font-family:sans-serif}.title{font-size:14px;font-weight:bold}'
           '.axis{font-size:11px;fill:#444}</style>',
           f'<rect width="{WIDTH}" height="{height}" fill="white"/>',
           f'<text x="{LEFT}" y="22" style="font-size:17px;font-weight:bold">Zandrel levels: '
           'the difficulty curve</text>',
           f'<text x="{LEFT}" y="40" class="axis">the perfect player over {perfect[0]["runs"]} '
           f'seeds a level; the human-like player, who sees the board {reaction * 100} ms late and '
           f'presses one key a tick, over {human[0]["runs"]}</text>']
    count = len(perfect)
    top = TOP + 12
    y_max = nice(max(r["enemies"] for r in perfect))
    frame(out, count, top, PANEL, "Enemies per level (breathers shaded)", y_max, "enemies")
    bars(out, perfect, top, PANEL, "enemies", y_max, COLOURS["enemies"])
    top += PANEL + GAP
    y_max = nice(max(r["ticks"] for r in perfect))
    frame(out, count, top, PANEL, "Perfect player: median ticks to clear (10 ticks = 1 s)",
          y_max, "ticks")
    line(out, perfect, top, PANEL, "ticks", y_max, COLOURS["ticks"])
    top += PANEL + GAP
    frame(out, count, top, PANEL,
          f'Human-like player: median <tspan fill="{COLOURS["power"]}">power left</tspan> and '
          f'<tspan fill="{COLOURS["hits"]}">hits taken (dashed)</tspan>', 100, "power / hits")
    line(out, human, top, PANEL, "power", 100, COLOURS["power"])
    line(out, human, top, PANEL, "hits", 100, COLOURS["hits"], dashed=True)
    top += PANEL + GAP
    cleared_strip(out, human, top)
    out.append("</svg>")
    with open(sys.argv[3], "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
