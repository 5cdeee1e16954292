#!/usr/bin/env python3
"""Generate engine/SeriesTables.cpp from the PLAN404 text tables.

Usage:
    python3 tools/gen_series.py PLAN404_DIR [OUTPUT]

PLAN404_DIR holds descriptors.txt and, per series, an argument stream and its
coefficient files (one term per line, '#' header lines). OUTPUT defaults to
engine/SeriesTables.cpp beside this script's folder.

The script checks every table before writing: each stream value fits a signed
byte, each integer coefficient fits int32, the three coefficient arrays are
consumed in step with the stream, and the counts, highest harmonics and highest
power of T that the stream implies equal those of the descriptor. A table that
fails any check stops the script with a message and nothing is written, so the
generated arrays and their descriptors always agree.
"""

import os
import sys

SLOTS = 18
MAX_MULTIPLE = 31

# (descriptor row, C++ name stem, file stem, coefficient type, coordinate files).
# A coordinate file of None means the series never reads that coordinate.
SERIES = [
    (1, "Mercury", "mercury", "double", ("longitude", "latitude", "radius")),
    (2, "Venus", "venus", "double", ("longitude", "latitude", "radius")),
    (3, "EarthMoonBarycentre", "earth_moon_barycentre", "int32",
     ("longitude", "latitude", "radius")),
    (4, "Mars", "mars", "double", ("longitude", "latitude", "radius")),
    (5, "Jupiter", "jupiter", "double", ("longitude", "latitude", "radius")),
    (6, "Saturn", "saturn", "double", ("longitude", "latitude", "radius")),
    (7, "Uranus", "uranus", "double", ("longitude", "latitude", "radius")),
    (8, "Neptune", "neptune", "double", ("longitude", "latitude", "radius")),
    (9, "Pluto", "pluto", "double", ("longitude", "latitude", "radius")),
    # The lunar longitude-and-distance series has no latitude coefficients.
    (10, "MoonLongitudeDistance", "moon_longitude_distance", "int32",
     ("longitude", None, "distance")),
    # The lunar latitude series keeps its coefficients in the longitude slot.
    (11, "MoonLatitude", "moon_latitude", "int32", ("coefficients", None, None)),
]

COORDINATE_NAMES = ("Longitude", "Latitude", "Radius")


class TableError(Exception):
    pass


def read_rows(path):
    """The data lines of a table file, each split into its fields."""
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#"):
                rows.append(line.split())
    return rows


def read_descriptors(folder):
    descriptors = {}
    for fields in read_rows(os.path.join(folder, "descriptors.txt")):
        if len(fields) != 2 + SLOTS + 7:
            raise TableError("descriptors.txt: row of %d fields" % len(fields))
        row = int(fields[0])
        descriptors[row] = {
            "argument_count": int(fields[1]),
            "harmonics": [int(v) for v in fields[2:2 + SLOTS]],
            "highest_power": int(fields[2 + SLOTS]),
            "periodic_terms": int(fields[3 + SLOTS]),
            "polynomial_terms": int(fields[4 + SLOTS]),
            "coefficients": int(fields[5 + SLOTS]),
            "distance": fields[6 + SLOTS],
            "time_scale": fields[7 + SLOTS],
            "unit": fields[8 + SLOTS],
        }
    return descriptors


def check_byte(value, where):
    if not -128 <= value <= 127:
        raise TableError("%s: %d does not fit a signed byte" % (where, value))


def walk_stream(rows, where):
    """Flattens the stream and derives what a descriptor must say about it."""
    stream = []
    harmonics = [0] * SLOTS
    highest_power = 0
    periodic = polynomial = coefficients = 0
    terms = []  # (values per coordinate) for each term, in order
    ended = False
    for number, fields in enumerate(rows, 1):
        if ended:
            raise TableError("%s line %d: data after the end of the table" % (where, number))
        values = [int(v) for v in fields]
        for v in values:
            check_byte(v, "%s line %d" % (where, number))
        header = values[0]
        if header < 0:
            if len(values) != 1:
                raise TableError("%s line %d: end marker with data" % (where, number))
            ended = True
        elif header == 0:
            if len(values) != 2 or values[1] < 0:
                raise TableError("%s line %d: bad polynomial term" % (where, number))
            polynomial += 1
            highest_power = max(highest_power, values[1])
            terms.append(values[1] + 1)
        else:
            if len(values) != 2 + 2 * header or values[-1] < 0:
                raise TableError("%s line %d: bad periodic term" % (where, number))
            for i in range(header):
                k, m = values[1 + 2 * i], values[2 + 2 * i]
                if not 1 <= m <= SLOTS or abs(k) > MAX_MULTIPLE:
                    raise TableError("%s line %d: pair (%d, %d) out of range" % (where, number, k, m))
                harmonics[m - 1] = max(harmonics[m - 1], abs(k))
            periodic += 1
            highest_power = max(highest_power, values[-1])
            terms.append(2 * (values[-1] + 1))
        stream.extend(values)
    if not ended:
        raise TableError("%s: no end marker" % where)
    coefficients = sum(terms)
    return {
        "stream": stream,
        "terms": terms,
        "harmonics": harmonics,
        "highest_power": highest_power,
        "periodic_terms": periodic,
        "polynomial_terms": polynomial,
        "coefficients": coefficients,
    }


def read_coefficients(path, terms, kind, where):
    rows = read_rows(path)
    if len(rows) != len(terms):
        raise TableError("%s: %d lines for %d terms" % (where, len(rows), len(terms)))
    values = []
    for number, (fields, count) in enumerate(zip(rows, terms), 1):
        if len(fields) != count:
            raise TableError("%s line %d: %d values, the term takes %d"
                             % (where, number, len(fields), count))
        for text in fields:
            if kind == "int32":
                value = int(text)
                if not -2**31 <= value < 2**31:
                    raise TableError("%s line %d: %s does not fit int32" % (where, number, text))
                values.append(str(value))
            else:
                float(text)  # rejects anything the compiler would not read as a number
                values.append(text if any(c in text for c in ".eE") else text + ".0")
    return values


def wrap(values, indent="    ", width=100):
    lines, line = [], indent
    for text in values:
        piece = text + ","
        if len(line) + len(piece) + 1 > width and line.strip():
            lines.append(line.rstrip())
            line = indent
        line += piece + " "
    if line.strip():
        lines.append(line.rstrip())
    return "\n".join(lines)


def build_table(folder, descriptor, stem, file_stem, kind, coordinates):
    where = file_stem
    walked = walk_stream(read_rows(os.path.join(folder, file_stem + "_argument_stream.txt")),
                         file_stem + "_argument_stream.txt")
    for key in ("harmonics", "highest_power", "periodic_terms", "polynomial_terms", "coefficients"):
        if walked[key] != descriptor[key]:
            raise TableError("%s: the stream gives %s = %r, the descriptor %r"
                             % (where, key, walked[key], descriptor[key]))
    used = [i for i, h in enumerate(walked["harmonics"]) if h > 0]
    if used and used[-1] >= descriptor["argument_count"]:
        raise TableError("%s: argument %d beyond the argument count" % (where, used[-1] + 1))
    arrays = []
    for coordinate in coordinates:
        if coordinate is None:
            arrays.append(None)
            continue
        name = "%s_%s.txt" % (file_stem, coordinate)
        arrays.append(read_coefficients(os.path.join(folder, name), walked["terms"], kind, name))
    return walked, arrays


def emit(folder):
    descriptors = read_descriptors(folder)
    out = []
    out.append("// Generated by tools/gen_series.py from the PLAN404 tables (the analytical")
    out.append("// fits to the JPL DE404 ephemeris). Do not edit; run the script again.")
    out.append("//")
    out.append("// Argument streams are signed bytes, one term after another (see SeriesTable.h).")
    out.append("// Coefficients are arcseconds in the double tables and units of 0.0001 arcsecond")
    out.append("// in the int32 tables, highest power of T first, (cosine, sine) pairs in")
    out.append("// periodic terms.")
    out.append("")
    out.append('#include "SeriesTable.h"')
    out.append("")
    out.append("namespace {")
    declarations = []
    for row, stem, file_stem, kind, coordinates in SERIES:
        if row not in descriptors:
            raise TableError("descriptors.txt: no row %d" % row)
        d = descriptors[row]
        walked, arrays = build_table(folder, d, stem, file_stem, kind, coordinates)
        ctype = "double" if kind == "double" else "std::int32_t"
        out.append("")
        out.append("// %s: %d periodic terms, %d coefficients per coordinate."
                   % (stem, walked["periodic_terms"], walked["coefficients"]))
        out.append("constexpr std::int8_t k%sArguments[] = {" % stem)
        out.append(wrap([str(v) for v in walked["stream"]]))
        out.append("};")
        names = []
        for label, values in zip(COORDINATE_NAMES, arrays):
            if values is None:
                names.append("nullptr")
                continue
            array = "k%s%s" % (stem, label)
            names.append(array)
            out.append("constexpr %s %s[] = {" % (ctype, array))
            out.append(wrap(values))
            out.append("};")
        declarations.append((stem, kind, d, walked, names))
    out.append("")
    out.append("} // namespace")
    for stem, kind, d, walked, names in declarations:
        harmonics = ", ".join(str(h) for h in d["harmonics"])
        real = names if kind == "double" else ["nullptr"] * 3
        scaled = names if kind == "int32" else ["nullptr"] * 3
        distance = d["distance"] if any(c in d["distance"] for c in ".eE") else d["distance"] + ".0"
        out.append("")
        out.append("const SSeriesTable k%sSeries = {" % stem)
        out.append("    %d," % d["argument_count"])
        out.append("    { %s }," % harmonics)
        out.append("    %d," % d["highest_power"])
        out.append("    k%sArguments," % stem)
        out.append("    %s, %s, %s," % tuple(real))
        out.append("    %s, %s, %s," % tuple(scaled))
        out.append("    %s," % distance)
        out.append("    %s," % d["time_scale"])
        out.append("    %s," % d["unit"])
        out.append("    %d," % len(walked["stream"]))
        out.append("    %d," % walked["periodic_terms"])
        out.append("    %d," % walked["coefficients"])
        out.append("};")
    return "\n".join(out) + "\n"


def main(argv):
    if len(argv) not in (2, 3):
        sys.stderr.write(__doc__)
        return 2
    here = os.path.dirname(os.path.abspath(__file__))
    output = argv[2] if len(argv) == 3 else os.path.join(here, os.pardir, "engine", "SeriesTables.cpp")
    try:
        text = emit(argv[1])
    except (OSError, ValueError, TableError) as error:
        sys.stderr.write("gen_series: %s\n" % error)
        return 1
    temporary = output + ".tmp"
    with open(temporary, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(temporary, output)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
