#!/usr/bin/env python3
"""Compares two folders of release files and, for each file that differs, names the first member
that differs inside it: a .deb's ar members and the tar archives in them, a tarball's or a zip's
members (their names, order, modes, owners and times before their bytes), else the first
differing byte.

Usage: compare.py FOLDER_A FOLDER_B   (exit status 1 when anything differs)
"""

import gzip
import io
import lzma
import sys
import tarfile
import zipfile
from pathlib import Path


def unpacked(data):
    """The bytes inside a gzip or xz stream, or the data itself."""
    if data[:2] == b"\x1f\x8b":
        return gzip.decompress(data)
    if data[:6] == b"\xfd7zXZ\x00":
        return lzma.decompress(data)
    return data


def members(data):
    """The members of an archive in their order as (name, header, bytes), or None for no archive."""
    if data.startswith(b"!<arch>\n"):
        found, pos = [], 8
        while pos + 60 <= len(data):
            header = data[pos:pos + 60]
            size = int(header[48:58].decode())
            found.append((header[:16].decode().strip(), header.decode(errors="replace").strip(),
                          data[pos + 60:pos + 60 + size]))
            pos += 60 + size + (size & 1)
        return found
    if data[:4] == b"PK\x03\x04":
        with zipfile.ZipFile(io.BytesIO(data)) as archive:
            return [(info.filename, f"{info.date_time} {info.external_attr:o} {info.compress_type} {info.extra.hex()}",
                     archive.read(info)) for info in archive.infolist()]
    inner = unpacked(data)
    if len(inner) > 262 and inner[257:262] == b"ustar":
        with tarfile.open(fileobj=io.BytesIO(inner)) as archive:
            return [(m.name, f"{m.mode:o} {m.uid}:{m.gid} {m.uname}:{m.gname} {m.mtime} {m.type} {m.linkname} {m.pax_headers}",
                     archive.extractfile(m).read() if m.isfile() else b"") for m in archive.getmembers()]
    return None


def first_difference(a, b, where):
    """Describes where a and b first differ, looking into archives; None when they are equal."""
    if a == b:
        return None
    in_a, in_b = members(a), members(b)
    if in_a is None or in_b is None:
        at = next((i for i, (x, y) in enumerate(zip(a, b)) if x != y), min(len(a), len(b)))
        return f"{where}: the bytes differ from offset {at} on ({len(a)} and {len(b)} bytes)"
    for i, (x, y) in enumerate(zip(in_a, in_b)):
        if x[0] != y[0]:
            return f"{where}: member {i} is {x[0]} in one and {y[0]} in the other"
        if x[1] != y[1]:
            return f"{where}: member {x[0]}'s header differs: {x[1]} / {y[1]}"
        inner = first_difference(x[2], y[2], f"{where} → {x[0]}")
        if inner:
            return inner
    if len(in_a) != len(in_b):
        return f"{where}: {len(in_a)} and {len(in_b)} members"
    return f"{where}: the members are equal but the archive's bytes differ (its compression or framing)"


def main():
    a, b = Path(sys.argv[1]), Path(sys.argv[2])
    names_a = sorted(p.name for p in a.iterdir())
    names_b = sorted(p.name for p in b.iterdir())
    differences = []
    if names_a != names_b:
        differences.append(f"the files differ: {names_a} / {names_b}")
    for name in sorted(set(names_a) & set(names_b)):
        difference = first_difference((a / name).read_bytes(), (b / name).read_bytes(), name)
        if difference:
            differences.append(difference)
    if differences:
        print("compare.py: the two builds differ:", *differences, sep="\n  ", file=sys.stderr)
        sys.exit(1)
    print(f"compare.py: {len(names_a)} files alike, byte for byte")


main()
