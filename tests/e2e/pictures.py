"""Pictures: writing PNG files, telling what a board cell shows, comparing screen areas and
reading text with tesseract."""

import os
import struct
import subprocess
import zlib


def write_png(path, width, height, rgb, channels=3):
    stride = width * channels
    raw = b"".join(b"\0" + rgb[y * stride:(y + 1) * stride] for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    colour_type = 2 if channels == 3 else 0
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def pixels(image, x, y, w, h):
    for yy in range(y, y + h):
        for xx in range(x, x + w):
            yield image.pixel(xx, yy)


def is_white(p):
    return min(p) > 225


def is_dark(p, limit=24):
    return max(p) <= limit


def is_craft_red(p):
    r, g, b = p
    return r > 90 and r > 2.2 * g and r > 2.2 * b


def is_craft_olive(p):
    r, g, b = p
    return g > 80 and r > 60 and b < 0.55 * g and abs(r - g) < 60


def is_shot_yellow(p):
    r, g, b = p
    return r > 200 and g > 170 and b < 130


WALL_CENTRES = [(141, 64, 7), (140, 140, 140), (148, 104, 0), (121, 27, 93), (82, 27, 121)]


def looks_like_wall(image, x, y):
    """A quick test on two pixels: a wall block glows in its colour at the centre and is black
    at the corners."""
    centre = image.pixel(x + 10, y + 10)
    return is_dark(image.pixel(x, y), 40) and any(
        max(abs(a - b) for a, b in zip(centre, c)) < 40 for c in WALL_CENTRES)


def classify_cell(image, x, y):
    """What the 20 x 20 cell whose top-left corner is at (x, y) shows: 'empty', 'player',
    'enemy', 'player-shot', 'wall' or 'other'."""
    px = list(pixels(image, x, y, 20, 20))
    white = sum(map(is_white, px))
    if all(is_dark(p) for p in px):
        return "empty"
    if white >= 12 and sum(map(is_craft_red, px)) >= 15:
        return "player"
    if white >= 12 and sum(map(is_craft_olive, px)) >= 15:
        return "enemy"
    if white < 4 and 4 <= sum(map(is_shot_yellow, px)) <= 60:
        return "player-shot"
    if looks_like_wall(image, x, y):
        return "wall"
    return "other"


def differing_box(a, b, x, y, w, h):
    """The bounding box (x0, y0, x1, y1) of the pixels that differ inside a rectangle, or None."""
    box = None
    for yy in range(y, y + h):
        ra, rb = a.region(x, yy, w, 1), b.region(x, yy, w, 1)
        if ra == rb:
            continue
        cols = [i // 4 for i in range(0, len(ra), 4) if ra[i:i + 3] != rb[i:i + 3]]
        if not cols:
            continue
        x0, x1 = x + cols[0], x + cols[-1]
        box = (x0, yy, x1, yy) if box is None else (min(box[0], x0), box[1], max(box[2], x1), yy)
    return box


def fraction(image, x, y, w, h, test):
    px = list(pixels(image, x, y, w, h))
    return sum(map(test, px)) / len(px)


def ocr(image, x, y, w, h, path_stem, digits=False, scale=3, invert=None):
    """Reads the text in a rectangle: grey, scaled up, dark text on light ground; a number
    when digits is set, else one block of text."""
    grey = [max(p) for p in pixels(image, x, y, w, h)]
    if invert is None:
        invert = sum(grey) / len(grey) < 128
    if invert:
        grey = [255 - v for v in grey]
    rows = []
    for yy in range(h):
        row = bytes(v for v in grey[yy * w:(yy + 1) * w] for _ in range(scale))
        rows.extend([row] * scale)
    png = path_stem + ".png"
    write_png(png, w * scale, h * scale, b"".join(rows), channels=1)
    mode = ["--psm", "7", "-c", "tessedit_char_whitelist=0123456789"] if digits else ["--psm", "6"]
    # One thread: the suite runs many scenarios at once, and tesseract's own threads spin while
    # they wait for a core, which turned a two-second read into minutes on a busy machine.
    result = subprocess.run(["tesseract", png, "stdout", *mode], capture_output=True, text=True,
                            env=dict(os.environ, OMP_THREAD_LIMIT="1"))
    text = result.stdout.strip()
    for curly, plain in (("\u2018", "'"), ("\u2019", "'"), ("\u201c", '"'), ("\u201d", '"')):
        text = text.replace(curly, plain)
    with open(path_stem + ".txt", "w") as f:
        f.write(text + "\n")
    return text
