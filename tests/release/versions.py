#!/usr/bin/env python3
"""Checks that every release file carries the one version and release day of CMakeLists.txt.

Reads the built files themselves: the version box's text inside the Linux and Windows programs,
the metainfo's <release>, the Debian changelog and the package's version (the project's version
with the Debian revision of debian/changelog's newest entry), the version resource
of the Windows program and of its installer, the Windows program's manifest, the newest release
that the players' record of changes (NEWS) in each archive tells of, and the files' names.

Usage: versions.py SOURCE_FOLDER DIST_FOLDER
"""

import datetime
import email.utils
import gzip
import io
import re
import struct
import sys
import tarfile
import xml.etree.ElementTree as ElementTree
import zipfile
from pathlib import Path

PRODUCT = "ぽにぷらむ"
problems = []


def check(ok, what):
    if not ok:
        problems.append(what)
    return ok


def project_version_and_date(source):
    text = (source / "CMakeLists.txt").read_text(encoding="utf-8")
    version = re.search(r"^project\(ponipuramu VERSION ([0-9.]+)\b", text, re.M)
    date = re.search(r"^set\(PONIPURAMU_RELEASE_DATE ([0-9-]+)\)", text, re.M)
    publisher = re.search(r'^set\(PONIPURAMU_PUBLISHER "([^"]+)"\)', text, re.M)
    if not (version and date and publisher):
        sys.exit("versions.py: no project(VERSION), release date or publisher in CMakeLists.txt")
    return version.group(1), date.group(1), publisher.group(1)


def debian_version(source, version):
    """The version of debian/changelog's newest entry, which must be the project's with a revision."""
    first = (source / "debian" / "changelog").read_text(encoding="utf-8").split("\n", 1)[0]
    found = re.match(r"ponipuramu \(([^)]+)\) ", first)
    check(found and re.fullmatch(rf"{re.escape(version)}-[0-9]+", found.group(1)),
          f"debian/changelog begins {first!r}, not version {version}-N")
    return found.group(1) if found else f"{version}-?"


def ar_members(data):
    """The members of an ar archive (a .deb) by name."""
    if not data.startswith(b"!<arch>\n"):
        return {}
    members, pos = {}, 8
    while pos + 60 <= len(data):
        name = data[pos:pos + 16].decode().strip().rstrip("/")
        size = int(data[pos + 48:pos + 58].decode())
        members[name] = data[pos + 60:pos + 60 + size]
        pos += 60 + size + (size & 1)
    return members


def tar_file(data, suffix):
    """The one member of a tar archive whose name ends with suffix."""
    with tarfile.open(fileobj=io.BytesIO(data), mode="r:*") as archive:
        for member in archive.getmembers():
            if member.isfile() and member.name.endswith(suffix):
                return archive.extractfile(member).read()
    return None


def version_box(program, version):
    return f"\nバージョン {version}\0".encode() in program


RT_MANIFEST, RT_VERSION = 24, 16


def pe_resource(data, kind):
    """The first resource of a kind in a PE file, or None."""
    if data[:2] != b"MZ":
        return None
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        return None
    sections_count, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
    optional = pe + 24
    magic = struct.unpack_from("<H", data, optional)[0]
    directories = optional + (96 if magic == 0x10B else 112)
    resource_rva = struct.unpack_from("<I", data, directories + 2 * 8)[0]
    sections = [struct.unpack_from("<8xIIII", data, optional + optional_size + 40 * i)
                for i in range(sections_count)]

    def offset(rva):
        for size, address, raw_size, raw in sections:
            if address <= rva < address + max(size, raw_size):
                return raw + rva - address
        raise ValueError(f"RVA {rva:#x} in no section")

    if not resource_rva:
        return None
    base = offset(resource_rva)

    def entries(folder):
        named, numbered = struct.unpack_from("<HH", data, folder + 12)
        return [struct.unpack_from("<II", data, folder + 16 + 8 * i) for i in range(named + numbered)]

    for number, names in entries(base):
        if number == kind:
            for _, languages in entries(base + (names & 0x7FFFFFFF)):
                for _, entry in entries(base + (languages & 0x7FFFFFFF)):
                    rva, size = struct.unpack_from("<II", data, base + entry)
                    return data[offset(rva):offset(rva) + size]
    return None


class PeVersion:
    """The version resource (RT_VERSION) of a PE file: its fixed part and its strings."""

    def __init__(self, data):
        self.fixed_file = self.fixed_product = None
        self.strings, self.tables, self.translations = {}, [], []
        resource = pe_resource(data, RT_VERSION)
        if resource:
            self._block(resource, 0, [])

    def _block(self, data, pos, path):
        length, value_length, text = struct.unpack_from("<HHH", data, pos)
        end = pos + length
        key_end = pos + 6
        while data[key_end:key_end + 2] != b"\0\0":
            key_end += 2
        key = data[pos + 6:key_end].decode("utf-16-le")
        at = (key_end + 2 + 3) & ~3
        value = data[at:at + (value_length * 2 if text else value_length)]
        if key == "VS_VERSION_INFO" and len(value) >= 24:
            signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", value)
            if signature == 0xFEEF04BD:
                self.fixed_file = (file_ms >> 16, file_ms & 0xFFFF, file_ls >> 16, file_ls & 0xFFFF)
                self.fixed_product = (product_ms >> 16, product_ms & 0xFFFF, product_ls >> 16, product_ls & 0xFFFF)
        elif len(path) == 3 and path[1] == "StringFileInfo":
            self.strings[key] = value.decode("utf-16-le").rstrip("\0")
        elif key == "Translation":
            self.translations = list(struct.iter_unpack("<HH", value))
        if len(path) == 2 and path[1] == "StringFileInfo":
            self.tables.append(key)
        at = (at + len(value) + 3) & ~3
        while at < end:
            at = (self._block(data, at, path + [key]) + 3) & ~3
        return end


def news_release(data):
    """The version and day of the newest release that a NEWS file tells of, as "1.0.0 (2026-12-20)"."""
    text = data.decode("utf-8-sig") if data else ""
    found = re.search(r"^([0-9]+(?:\.[0-9]+)+) \(([0-9]{4}-[0-9]{2}-[0-9]{2})\)\r?$", text, re.M)
    return found.groups() if found else None


def check_news(name, data, version, date):
    newest = news_release(data)
    check(newest == (version, date), f"{name}: its NEWS tells first of release {newest}, not of {version} of {date}"
          if data else f"{name}: no NEWS")


def four_parts(version):
    return tuple(int(part) for part in version.split(".")) + (0,)


def check_pe(name, data, version, strings):
    info = PeVersion(data)
    four = four_parts(version)
    check(info.fixed_file == four, f"{name}: the fixed file version is {info.fixed_file}, not {four}")
    check(info.fixed_product == four, f"{name}: the fixed product version is {info.fixed_product}, not {four}")
    check([table.upper() for table in info.tables] == ["041104B0"], f"{name}: the string tables are {info.tables}, not Japanese Unicode")
    check((0x0411, 1200) in info.translations, f"{name}: the translations are {info.translations}")
    for key, wanted in strings.items():
        got = info.strings.get(key)
        check(got == wanted, f"{name}: {key} is {got!r}, not {wanted!r}")


def main():
    source, dist = Path(sys.argv[1]), Path(sys.argv[2])
    version, date, publisher = project_version_and_date(source)
    deb_version = debian_version(source, version)
    changelog_date = email.utils.format_datetime(
        datetime.datetime.combine(datetime.date.fromisoformat(date), datetime.time(), datetime.timezone.utc))

    names = {
        "source": f"ponipuramu-{version}.tar.gz",
        "deb": f"ponipuramu_{deb_version}_amd64.deb",
        "tarball": f"ponipuramu-{version}-linux-x86_64.tar.gz",
        "zip": f"ponipuramu-{version}-win32.zip",
        "setup": f"ponipuramu-{version}-win32-setup.exe",
    }
    present = {file.name for file in dist.iterdir()}
    for name in names.values():
        check(name in present, f"no {name} in {dist}")
    for name in sorted(present - set(names.values()) - {"SHA256SUMS", "screenshot.png"}):
        problems.append(f"{name} in {dist} is not named for version {version}")

    if names["source"] in present:
        data = (dist / names["source"]).read_bytes()
        cmake = tar_file(data, f"ponipuramu-{version}/CMakeLists.txt")
        check(cmake is not None and f"project(ponipuramu VERSION {version} " in cmake.decode(),
              f"{names['source']}: its CMakeLists.txt is not version {version} under ponipuramu-{version}/")
        check(tar_file(data, f"ponipuramu-{version}/LICENSE") is not None, f"{names['source']}: no LICENSE")
        check_news(names["source"], tar_file(data, f"ponipuramu-{version}/NEWS"), version, date)

    if names["deb"] in present:
        deb = ar_members((dist / names["deb"]).read_bytes())
        control_tar = next((deb[n] for n in deb if n.startswith("control.tar")), None)
        data_tar = next((deb[n] for n in deb if n.startswith("data.tar")), None)
        control = tar_file(control_tar, "./control").decode() if control_tar else ""
        check(re.search(rf"^Version: {re.escape(deb_version)}$", control, re.M),
              f"{names['deb']}: the control file says {re.findall(r'^Version: .*', control, re.M)}")
        changelog = tar_file(data_tar, "/usr/share/doc/ponipuramu/changelog.Debian.gz") if data_tar else None
        changelog = gzip.decompress(changelog).decode() if changelog else ""
        check(changelog.startswith(f"ponipuramu ({deb_version}) "),
              f"{names['deb']}: the changelog begins {changelog[:40]!r}")
        trailer = re.search(r"^ -- .*>  (.*)$", changelog, re.M)
        check(trailer and trailer.group(1) == changelog_date,
              f"{names['deb']}: the changelog is dated {trailer.group(1) if trailer else None}, not {changelog_date}")
        metainfo = tar_file(data_tar, ".metainfo.xml") if data_tar else None
        releases = ElementTree.fromstring(metainfo).findall("./releases/release") if metainfo else []
        check([(r.get("version"), r.get("date")) for r in releases][:1] == [(version, date)],
              f"{names['deb']}: the metainfo's releases are {[(r.get('version'), r.get('date')) for r in releases]}")
        program = tar_file(data_tar, "/usr/games/ponipuramu") if data_tar else None
        check(program and version_box(program, version), f"{names['deb']}: the version box does not say {version}")
        # Debian's tools compress a document of more than a few KiB.
        news = tar_file(data_tar, "/usr/share/doc/ponipuramu/NEWS") if data_tar else None
        news_gz = tar_file(data_tar, "/usr/share/doc/ponipuramu/NEWS.gz") if data_tar else None
        check_news(names["deb"], gzip.decompress(news_gz) if news_gz else news, version, date)

    if names["tarball"] in present:
        data = (dist / names["tarball"]).read_bytes()
        program = tar_file(data, "/ponipuramu")
        check(program and version_box(program, version), f"{names['tarball']}: the version box does not say {version}")
        check_news(names["tarball"], tar_file(data, "/NEWS"), version, date)

    strings = {
        "ProductName": PRODUCT,
        "FileVersion": version,
        "ProductVersion": version,
    }
    if names["zip"] in present:
        with zipfile.ZipFile(dist / names["zip"]) as archive:
            program = archive.read(f"ponipuramu-{version}-win32/ponipuramu.exe")
            news = archive.read(f"ponipuramu-{version}-win32/NEWS.txt") \
                if f"ponipuramu-{version}-win32/NEWS.txt" in archive.namelist() else None
        check_news(names["zip"], news, version, date)
        check(version_box(program, version), f"{names['zip']}: the version box does not say {version}")
        check_pe(f"{names['zip']}'s ponipuramu.exe", program, version, strings | {
            "FileDescription": PRODUCT,
            "CompanyName": publisher,
            "OriginalFilename": "ponipuramu.exe",
        })
        manifest = pe_resource(program, RT_MANIFEST)
        identity = ElementTree.fromstring(manifest).find("{urn:schemas-microsoft-com:asm.v1}assemblyIdentity") \
            if manifest else None
        four = ".".join(map(str, four_parts(version)))
        check(identity is not None and identity.get("version") == four,
              f"{names['zip']}'s ponipuramu.exe: the manifest's version is "
              f"{identity.get('version') if identity is not None else None}, not {four}")
        copyright_line = PeVersion(program).strings.get("LegalCopyright", "")
        check(publisher in copyright_line and date[:4] in copyright_line,
              f"{names['zip']}'s ponipuramu.exe: LegalCopyright is {copyright_line!r}")
    if names["setup"] in present:
        check_pe(names["setup"], (dist / names["setup"]).read_bytes(), version, strings)

    if problems:
        print("versions.py: the release files disagree with version " + version + " of " + date + ":",
              *problems, sep="\n  ", file=sys.stderr)
        sys.exit(1)
    print(f"versions.py: every release file says version {version} of {date}")


main()
