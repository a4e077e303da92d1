#!/usr/bin/env python3
"""The level designs still draw the shipped levels: design_levels.py regenerates b1.qwe ...
b50.qwe into a temporary directory, and each must equal data/levels byte for byte.
Usage: design_levels_test.py SOURCE_DIR"""

import subprocess
import sys
import tempfile
from pathlib import Path


def main():
    source = Path(sys.argv[1])
    shipped = source / "data" / "levels"
    with tempfile.TemporaryDirectory() as scratch:
        drawn = Path(scratch)
        subprocess.run([sys.executable, "-B", str(source / "tools" / "levels" / "design_levels.py"),
                        str(drawn)], check=True)
        names = sorted({p.name for p in shipped.glob("b*.qwe")} | {p.name for p in drawn.iterdir()})
        differing = [name for name in names
                     if not (drawn / name).is_file() or not (shipped / name).is_file()
                     or (drawn / name).read_bytes() != (shipped / name).read_bytes()]
    if len(names) != 50 or differing:
        print(f"{len(names)} level files; differing from data/levels: {' '.join(differing)}")
        return 1
    print("design_levels.py draws the 50 shipped levels exactly")
    return 0


if __name__ == "__main__":
    sys.exit(main())
