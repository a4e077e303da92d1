"""The drawing toolkit behind the level designs: a 28 x 22 grid of codes with wall and carve
helpers, mazes, spirals and block letters, and the stocking that places a level's enemies and
pickups by its numbers. design_levels.py draws the fifty levels with it.

Placement rules: enemies keep their distance from the start and from each other, bonus items go
to the dead ends and corners farthest from the start, energy and ammunition are spread over the
walk between.
"""

from collections import deque

ROWS, COLS = 28, 22
LAST_ROW, LAST_COL = ROWS - 1, COLS - 1


class Grid:
    def __init__(self):
        self.g = [["X"] * COLS for _ in range(ROWS)]

    def inside(self, r, c):
        return 0 < r < LAST_ROW and 0 < c < LAST_COL

    def set(self, r, c, code):
        if self.inside(r, c):
            self.g[r][c] = code

    def get(self, r, c):
        return self.g[r][c]

    def carve(self, r0, c0, r1, c1):
        for r in range(min(r0, r1), max(r0, r1) + 1):
            for c in range(min(c0, c1), max(c0, c1) + 1):
                self.set(r, c, "O")

    def wall(self, r0, c0, r1, c1):
        for r in range(min(r0, r1), max(r0, r1) + 1):
            for c in range(min(c0, c1), max(c0, c1) + 1):
                self.set(r, c, "X")

    def frame(self, r0, c0, r1, c1):
        self.wall(r0, c0, r0, c1)
        self.wall(r1, c0, r1, c1)
        self.wall(r0, c0, r1, c0)
        self.wall(r0, c1, r1, c1)

    def mirror_lr(self):
        for r in range(ROWS):
            for c in range(COLS // 2):
                self.g[r][LAST_COL - c] = self.g[r][c]

    def mirror_tb(self):
        for r in range(ROWS // 2):
            self.g[LAST_ROW - r] = list(self.g[r])

    def open_cells(self):
        return [(r, c) for r in range(ROWS) for c in range(COLS) if self.g[r][c] != "X"]

    def neighbours(self, r, c):
        for dr, dc in ((-1, 0), (1, 0), (0, -1), (0, 1)):
            rr, cc = r + dr, c + dc
            if 0 <= rr < ROWS and 0 <= cc < COLS:
                yield rr, cc

    def distances(self, start):
        dist = {start: 0}
        queue = deque([start])
        while queue:
            cell = queue.popleft()
            for n in self.neighbours(*cell):
                if n not in dist and self.g[n[0]][n[1]] != "X":
                    dist[n] = dist[cell] + 1
                    queue.append(n)
        return dist

    def in_sight(self, cell):
        """The cells an enemy could shoot the player from: same row or column, no wall between."""
        seen = set()
        for dr, dc in ((-1, 0), (1, 0), (0, -1), (0, 1)):
            r, c = cell[0] + dr, cell[1] + dc
            while 0 <= r < ROWS and 0 <= c < COLS and self.g[r][c] != "X":
                seen.add((r, c))
                r, c = r + dr, c + dc
        return seen

    def wall_count(self, r, c):
        return sum(1 for n in self.neighbours(r, c) if self.g[n[0]][n[1]] == "X")


def maze(grid, rng, r0=1, c0=1, r1=25, c1=19, braid=0.0, straight=0.0):
    """A depth-first maze on the odd cells of a region; braid opens dead ends into loops and
    straight keeps the carver going on, which makes the long corridors of the later mazes."""
    cells = [(r, c) for r in range(r0, r1 + 1, 2) for c in range(c0, c1 + 1, 2)]
    seen = {cells[0]}
    grid.carve(*cells[0], *cells[0])
    stack = [(cells[0], None)]
    while stack:
        (r, c), last = stack[-1]
        options = [(dr, dc) for dr, dc in ((-2, 0), (2, 0), (0, -2), (0, 2))
                   if r0 <= r + dr <= r1 and c0 <= c + dc <= c1 and (r + dr, c + dc) not in seen]
        if not options:
            stack.pop()
            continue
        step = last if last in options and rng.random() < straight else rng.choice(options)
        nr, nc = r + step[0], c + step[1]
        grid.carve(r + step[0] // 2, c + step[1] // 2, nr, nc)
        seen.add((nr, nc))
        stack.append(((nr, nc), step))
    for r, c in cells:
        if grid.wall_count(r, c) == 3 and rng.random() < braid:
            walls = [(dr, dc) for dr, dc in ((-1, 0), (1, 0), (0, -1), (0, 1))
                     if r0 <= r + 2 * dr <= r1 and c0 <= c + 2 * dc <= c1
                     and grid.get(r + dr, c + dc) == "X"]
            if walls:
                dr, dc = rng.choice(walls)
                grid.carve(r + dr, c + dc, r + dr, c + dc)


FONT = {
    "Z": ["XXX", "..X", ".X.", "X..", "XXX"],
    "A": [".X.", "X.X", "XXX", "X.X", "X.X"],
    "N": ["X.X", "XXX", "XXX", "XXX", "X.X"],
    "D": ["XX.", "X.X", "X.X", "X.X", "XX."],
    "R": ["XX.", "X.X", "XX.", "X.X", "X.X"],
    "E": ["XXX", "X..", "XX.", "X..", "XXX"],
    "L": ["X..", "X..", "X..", "X..", "XXX"],
}


def letters(grid, r, c, word, scale=1):
    for k, ch in enumerate(word):
        for dr, line in enumerate(FONT[ch]):
            for dc, pixel in enumerate(line):
                if pixel == "X":
                    rr, cc = r + dr * scale, c + (k * 4 + dc) * scale
                    grid.wall(rr, cc, rr + scale - 1, cc + scale - 1)


def spiral(grid, r0, c0, r1, c1):
    """A one-wide corridor winding clockwise from the region's top-left corner to its middle,
    with one-wide walls between the laps."""
    inside = lambda r, c: r0 <= r <= r1 and c0 <= c <= c1
    carved = {(r0, c0)}
    grid.carve(r0, c0, r0, c0)
    r, c, heading = r0, c0, 0
    steps = ((0, 1), (1, 0), (0, -1), (-1, 0))
    turns = 0
    while turns < 2:
        dr, dc = steps[heading]
        ahead, beyond = (r + dr, c + dc), (r + 2 * dr, c + 2 * dc)
        if inside(*ahead) and ahead not in carved and beyond not in carved:
            r, c = ahead
            carved.add(ahead)
            grid.carve(r, c, r, c)
            turns = 0
        else:
            heading = (heading + 1) % 4
            turns += 1


def spread(cells, count, rng, keep_from, min_gap):
    """Picks count cells far from each other and from keep_from, greedily."""
    chosen = []
    pool = list(cells)
    rng.shuffle(pool)
    while len(chosen) < count and pool:
        def gap(cell):
            others = chosen + keep_from
            return min((abs(cell[0] - o[0]) + abs(cell[1] - o[1]) for o in others), default=99)
        best = max(pool[:60], key=gap)
        if gap(best) < min_gap and len(chosen) + len(pool) > count:
            min_gap -= 1
            continue
        chosen.append(best)
        pool.remove(best)
    return chosen


def stock(grid, start, counts, rng):
    enemies, energy, ammo, bonus = counts
    dist = grid.distances(start)
    for r, c in grid.open_cells():
        if (r, c) not in dist:
            grid.g[r][c] = "X"  # a sealed pocket is just more wall
    far = max(dist.values())
    free = [cell for cell in dist if cell != start]
    dead_ends = sorted((cell for cell in free if grid.wall_count(*cell) >= 3),
                       key=lambda cell: -dist[cell])
    corners = sorted(free, key=lambda cell: -dist[cell])
    bonus_cells = (dead_ends + [cell for cell in corners if cell not in dead_ends])[:bonus]
    taken = set(bonus_cells) | {start}
    seen_from_start = grid.in_sight(start)
    enemy_pool = [cell for cell in free if dist[cell] >= min(8, far // 2) and cell not in taken
                  and cell not in seen_from_start]
    enemy_cells = spread(enemy_pool, enemies, rng, [start], 6)
    taken |= set(enemy_cells)
    pickup_pool = [cell for cell in free if cell not in taken and dist[cell] >= 3]
    pickups = spread(pickup_pool, energy + ammo, rng, list(taken), 5)
    for cell in bonus_cells:
        grid.g[cell[0]][cell[1]] = "K"
    for cell in enemy_cells:
        grid.g[cell[0]][cell[1]] = "F"
    for k, cell in enumerate(pickups):
        grid.g[cell[0]][cell[1]] = "E" if k < energy else "A"
    grid.g[start[0]][start[1]] = "S"
