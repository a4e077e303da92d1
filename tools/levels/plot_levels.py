#!/usr/bin/env python3
"""Draws the autoplayer's results for the fifty levels as an SVG chart.

    build/zandrel-levels play data/levels --seeds 5 --csv build/levels.csv
    python3 tools/levels/plot_levels.py build/levels.csv docs/levels.svg

Three panels over the level number: enemies per level, median ticks to clear (100 ms each),
and median power left with the median number of hits taken.
"""

import csv
import sys

WIDTH, LEFT, RIGHT = 900, 70, 20
PANEL, GAP, TOP = 170, 45, 50
COLOURS = {"enemies": "#5a9e3a", "ticks": "#3b6fb6", "power": "#c0392b", "hits": "#e08a1e"}


def read(path):
    names = {"median_ticks": "ticks", "median_power": "power", "median_hits": "hits"}
    with open(path, newline="") as f:
        return [{names.get(k, k): int(v) for k, v in row.items()} for row in csv.DictReader(f)]


def x_of(level, count):
    return LEFT + (level - 0.5) * (WIDTH - LEFT - RIGHT) / count


def panel(out, rows, top, title, series, y_max, y_label):
    count = len(rows)
    bottom = top + PANEL
    out.append(f'<text x="{LEFT}" y="{top - 10}" class="title">{title}</text>')
    out.append(f'<rect x="{LEFT}" y="{top}" width="{WIDTH - LEFT - RIGHT}" height="{PANEL}" '
               'fill="none" stroke="#999"/>')
    for k in range(5):
        value = y_max * k / 4
        y = bottom - PANEL * k / 4
        out.append(f'<line x1="{LEFT}" y1="{y:.1f}" x2="{WIDTH - RIGHT}" y2="{y:.1f}" '
                   'stroke="#ddd"/>')
        out.append(f'<text x="{LEFT - 6}" y="{y + 4:.1f}" class="axis" '
                   f'text-anchor="end">{value:g}</text>')
    out.append(f'<text x="16" y="{top + PANEL / 2}" class="axis" transform="rotate(-90 16 '
               f'{top + PANEL / 2})" text-anchor="middle">{y_label}</text>')
    for level in range(10, count + 1, 10):
        out.append(f'<line x1="{x_of(level, count) + 0.5 * (WIDTH - LEFT - RIGHT) / count:.1f}" '
                   f'y1="{top}" x2="{x_of(level, count) + 0.5 * (WIDTH - LEFT - RIGHT) / count:.1f}"'
                   f' y2="{bottom}" stroke="#eee"/>')
    for key, kind in series:
        colour = COLOURS[key]
        if kind == "bar":
            w = 0.7 * (WIDTH - LEFT - RIGHT) / count
            for row in rows:
                h = PANEL * row[key] / y_max
                out.append(f'<rect x="{x_of(row["level"], count) - w / 2:.1f}" '
                           f'y="{bottom - h:.1f}" width="{w:.1f}" height="{h:.1f}" '
                           f'fill="{colour}"/>')
        else:
            points = " ".join(f'{x_of(r["level"], count):.1f},{bottom - PANEL * r[key] / y_max:.1f}'
                              for r in rows)
            out.append(f'<polyline points="{points}" fill="none" stroke="{colour}" '
                       'stroke-width="2"/>')
            for r in rows:
                if r["cleared"] * 5 < r["runs"] * 3:
                    out.append(f'<circle cx="{x_of(r["level"], count):.1f}" '
                               f'cy="{bottom - PANEL * r[key] / y_max:.1f}" r="4" fill="black"/>')
    for row in rows:
        if row["level"] % 5 == 0 or row["level"] == 1:
            out.append(f'<text x="{x_of(row["level"], count):.1f}" y="{bottom + 14}" '
                       f'class="axis" text-anchor="middle">{row["level"]}</text>')


def nice(value):
    for step in (5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000):
        if value <= step * 4:
            return step * 4
    return value


def main():
    rows = read(sys.argv[1])
    out_path = sys.argv[2] if len(sys.argv) > 2 else "docs/levels.svg"
    height = TOP + 3 * PANEL + 3 * GAP
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{height}" '
           f'viewBox="0 0 {WIDTH} {height}">',
           '<style>text{font-family:sans-serif}.title{font-size:14px;font-weight:bold}'
           '.axis{font-size:11px;fill:#444}</style>',
           f'<rect width="{WIDTH}" height="{height}" fill="white"/>',
           f'<text x="{LEFT}" y="24" style="font-size:17px;font-weight:bold">Zandrel levels: '
           f'the autoplayer over {rows[0]["runs"]} seeds per level</text>']
    top = TOP + 12
    panel(out, rows, top, "Enemies per level", [("enemies", "bar")],
          nice(max(r["enemies"] for r in rows)), "enemies")
    top += PANEL + GAP
    panel(out, rows, top, "Median ticks to clear (10 ticks = 1 second)", [("ticks", "line")],
          nice(max(r["ticks"] for r in rows)), "ticks")
    top += PANEL + GAP
    panel(out, rows, top, "Median power left (red) and hits taken (orange)",
          [("power", "line"), ("hits", "line")], 100, "power / hits")
    out.append("</svg>")
    with open(out_path, "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
