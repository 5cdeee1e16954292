#!/usr/bin/env python3
"""Writes the seed inputs of the catalogue fuzz targets into seeds/<target>/.

Each seed is a small well-formed file of the kind its target reads, behind the
selector byte that picks the reader, so that the fuzzer starts from inputs
that reach deep into the readers. Run again only when a layout changes.
"""

import struct
from pathlib import Path

SEEDS = Path(__file__).resolve().parent / "seeds"


def packed(h, m, s100, d, am, as100):
    return struct.pack("<bbhbbh", h, m, s100, d, am, as100)


def utf16(lines):
    return b"\xff\xfe" + "\r\n".join(lines).encode("utf-16-le")


def star(h, d, b, v):
    return packed(h, 30, 1234, d, -5, 0) + struct.pack("<fffhh", 37921.0, -54601.0, -122.0, b, v)


def dso(number, kind):
    text = lambda s, w: s.encode("cp1252")[: w - 1].ljust(w, b"\0")
    return (packed(5, 34, 3200, 22, 0, 5200)
            + struct.pack("<hhhchchb", 84, 110, 60, b"m", 40, b"m", 135, kind)
            + text("SNR", 12) + struct.pack("<hh", -1, 160)
            + text("Filaments", 56) + text("Pulsar", 87) + text(number, 19) + text("M 1", 19))


def flagged(flag, h, d):
    return struct.pack("<B", flag) + packed(h, 0, 0, d, 0, 0)


def header(value):
    return b"\0\0\0" + struct.pack("<h", value) + b"\0\0\0\0"


def counted(records):
    return struct.pack("<i", len(records)) + b"".join(records)


def seeds():
    yield "stars", "stars", b"\0" + counted([star(0, 29, 32767, -1460), star(6, -16, 3360, 1500), star(23, 0, -296, 0)])
    yield "stars", "flamsteed", b"\1" + struct.pack("<iBB", 2, 9, 13) + struct.pack("<iBB", 0, 21, 0)
    yield "stars", "bayer", b"\2" + struct.pack("<iHHB", 2, 0x3B1, 0, 12) + struct.pack("<iHHB", 1, 0x3C0, ord("2"), 80)
    yield "stars", "names", b"\3" + utf16(["00000002 Sirius", "       0 Alpheratz", "      -1 Nowhere"])
    yield "star_lookups", "tycho2", b"\0" + struct.pack("<i", 1) + struct.pack("<hhb", 1, 2, 1) * 3
    yield "star_lookups", "hipparcos", b"\1" + struct.pack("<i", 1) + struct.pack("<iii", 0, 32349, -1)
    yield "star_lookups", "stellar_class", b"\4" + struct.pack("<i", 2) + struct.pack("<i", 2) + b"B2IV-V+B9.5V:k:ppppp"
    yield "dsos", "objects", b"\0" + counted([dso("NGC 1952", 22), dso("IC 434", 3)])
    yield "dsos", "names", b"\1" + utf16(["00000000 Crab Nebula", "00000001 Horsehead Nebula"])
    yield "outlines", "two", (header(1) + header(3) + flagged(0, 5, -5) + flagged(1, 5, -6) + flagged(1, 6, -6)
                              + header(0) + header(0))
    yield "milky_way", "level", counted([flagged(0, 0, 10), flagged(1, 1, 12), flagged(1, 2, -1)])
    boundary = struct.pack("<ddddBB", 0.5, 0.1, 0.5, 0.2, 58, 76)
    yield "constellations", "boundaries", b"\0" + counted([boundary, boundary])
    yield "constellations", "figures", b"\1" + counted([packed(1, 0, 0, 10, 0, 0) + packed(1, 5, 0, 12, 0, 0) + b"0"])
    yield "constellations", "names", b"\2" + utf16(["Andromeda", "Air Pump", "Bird of Paradise"])
    yield "constellations", "coordinates", b"\3" + utf16(["00h 40m +38\u00b0 00\u2032", "10h 15m -00\u00b0 30\u2032"])
    yield "asterisms", "figures", b"\0" + counted([packed(5, 36, 0, -1, 12, 0) + packed(5, 40, 0, -1, -56, 0)])
    yield "asterisms", "names", b"\1" + utf16(["Orion's Belt", "Big Dipper"])
    yield "asterisms", "coordinates", b"\2" + utf16(["05h 36m -01\u00b0 12\u2032"])
    # The user's files: the test fixtures, and a few shapes of their own.
    user = Path(__file__).resolve().parent.parent / "fixtures" / "user"
    for selector, name in enumerate(["Asteroids", "Comets"]):
        for kind in ["published", "faults"]:
            data = (user / f"{name} {kind}.txt").read_bytes()
            yield "user_catalogs", f"{name.lower()}_{kind}", bytes([selector]) + data
            yield "user_catalogs", f"{name.lower()}_{kind}_cr", bytes([selector]) + data.replace(b"\n", b"\r")
    showers = (user / "Meteor Showers.txt").read_bytes()
    yield "user_catalogs", "meteor_showers", b"\2" + showers
    yield "user_catalogs", "meteor_showers_blank_lines", b"\2" + showers.replace(b"\r\n", b"\r\n\r\n \t\n")
    # The download's check: whole catalogues, one cut inside a line, one with
    # a line of something else, in pieces of 1 byte (selectors 0-2) and of
    # 1 + 7 * 73 bytes (219-221).
    for selector, name in enumerate(["Asteroids published", "Comets published", "Meteor Showers"]):
        data = (user / f"{name}.txt").read_bytes()
        stem = name.split()[0].lower()
        yield "catalog_check", f"{stem}", bytes([selector]) + data
        yield "catalog_check", f"{stem}_cut", bytes([219 + selector]) + data[: len(data) * 2 // 3]
        yield "catalog_check", f"{stem}_junk", bytes([219 + selector]) + data + b"<html>\r\n" + data
    # The same text with a byte-order mark, as editors save it: UTF-8 and
    # UTF-16 of either byte order.
    comets = (user / "Comets published.txt").read_bytes().decode("cp1252")
    yield "catalog_check", "comets_utf8", b"\1" + b"\xEF\xBB\xBF" + comets.encode("utf-8")
    yield "catalog_check", "comets_utf16le", bytes([220]) + b"\xFF\xFE" + comets.encode("utf-16-le")
    yield "catalog_check", "comets_utf16be", b"\1" + b"\xFE\xFF" + comets.encode("utf-16-be")
    locations = (user / "Locations.dat").read_bytes()
    yield "locations", "file", b"\0" + locations
    yield "locations", "memory", b"\1" + locations
    yield "locations", "truncated", b"\0" + (user / "Locations truncated.dat").read_bytes()
    yield "settings", "sections", (b"[General]\nTheme=Blue\n\n[Deep-Sky%20Objects]\nLabelFont0=\"8,400,0,0,0,Arial, Narrow\"\n"
                                   b"Title=@@at \\x1f\\\"q\\\"\n[View]\nList=a, b\nRect=@Rect(1 2 3 4)\n; comment\n")


def main():
    for target, name, data in seeds():
        folder = SEEDS / target
        folder.mkdir(parents=True, exist_ok=True)
        (folder / name).write_bytes(data)


if __name__ == "__main__":
    main()
