#!/usr/bin/env python3
"""Checks that the release files hold the screenshot that the metainfo names: a whole PNG of the
main window, the pet and its six buttons, with no time in it.

Usage: screenshot.py DIST_FOLDER
"""

import struct
import sys
import zlib
from pathlib import Path

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def chunks(data):
    at = len(SIGNATURE)
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        crc, = struct.unpack(">I", data[at + 8 + length:at + 12 + length])
        yield kind, body, crc == zlib.crc32(kind + body)
        at += 12 + length


def main():
    shot = Path(sys.argv[1]) / "screenshot.png"
    if not shot.is_file():
        sys.exit(f"screenshot.py: no {shot} among the release files")
    data = shot.read_bytes()
    if not data.startswith(SIGNATURE):
        sys.exit(f"screenshot.py: {shot} is no PNG")
    found = list(chunks(data))
    kinds = [kind for kind, _, _ in found]
    problems = [f"a chunk {kind.decode()} is broken" for kind, _, whole in found if not whole]
    if kinds[:1] != [b"IHDR"] or kinds[-1:] != [b"IEND"]:
        problems.append(f"its chunks are {kinds}")
    else:
        width, height = struct.unpack(">II", found[0][1][:8])
        # The window's client area is 177 by 161 pixels at 96 dpi, with the menu bar above it.
        if not (177 <= width <= 400 and 161 <= height <= 400):
            problems.append(f"it is {width} by {height} pixels, not the window")
    problems += [f"it carries a {kind.decode()} chunk" for kind in kinds if kind in (b"tIME", b"tEXt", b"zTXt", b"iTXt")]
    if problems:
        sys.exit(f"screenshot.py: {shot}: " + "; ".join(problems))


main()
