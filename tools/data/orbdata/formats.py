"""The byte layouts the program reads: packed positions, flagged points and UTF-16 name lists.

Every writer here has a reader beside it, so the converter can read back what it wrote and the
self-test can read the committed files without the source packages.
"""
import math
import struct
import unicodedata

PACKED_RADEC = struct.Struct('<bbhbbh')
FLAGGED_POINT = struct.Struct('<Bbbhbbh')

HUNDREDTHS_PER_HOUR = 360000      # hundredths of a second of time in an hour
HUNDREDTHS_PER_DEGREE = 360000    # hundredths of a second of arc in a degree


def _split_hundredths(total):
    """Whole units, minutes and hundredths of a second of a non-negative count of hundredths."""
    units, rest = divmod(total, 360000)
    minutes, hundredths = divmod(rest, 6000)
    return units, minutes, hundredths


def packed_parts(ra, dec):
    """The six fields of a packed position for (ra, dec) in radians, rounded to 0.01 s and 0.01".

    The sign of a negative declination sits on its leading non-zero part, so that declinations
    between 0 and -1 degree survive: the reader makes the whole angle negative when any part is.
    """
    ra_hundredths = math.floor(ra * 12.0 / math.pi * HUNDREDTHS_PER_HOUR + 0.5) % (24 * HUNDREDTHS_PER_HOUR)
    h, m, s = _split_hundredths(ra_hundredths)
    dec_deg = math.degrees(dec)
    dec_hundredths = min(math.floor(abs(dec_deg) * HUNDREDTHS_PER_DEGREE + 0.5), 90 * HUNDREDTHS_PER_DEGREE)
    d, dm, ds = _split_hundredths(dec_hundredths)
    if dec_deg < 0 and dec_hundredths > 0:
        if d:
            d = -d
        elif dm:
            dm = -dm
        else:
            ds = -ds
    return h, m, s, d, dm, ds


def pack_radec(ra, dec):
    return PACKED_RADEC.pack(*packed_parts(ra, dec))


def pack_flagged(flag, ra, dec):
    return FLAGGED_POINT.pack(flag, *packed_parts(ra, dec))


def decode_parts(h, m, s, d, dm, ds):
    """(ra, dec) in radians from the six packed fields, as the program decodes them."""
    ra = (abs(h) + abs(m) / 60.0 + abs(s) / 100.0 / 3600.0) * math.pi / 12.0
    if h < 0 or m < 0 or s < 0:
        ra = -ra
    dec = (abs(d) + abs(dm) / 60.0 + abs(ds) / 100.0 / 3600.0) * math.pi / 180.0
    if d < 0 or dm < 0 or ds < 0:
        dec = -dec
    return ra, dec


def unpack_radec(data, offset=0):
    return decode_parts(*PACKED_RADEC.unpack_from(data, offset))


def unpack_flagged(data, offset=0):
    flag, *parts = FLAGGED_POINT.unpack_from(data, offset)
    return (flag,) + decode_parts(*parts)


def fixed_text(text, width):
    """An 8-bit text field: at most width - 1 ASCII characters, zero-padded to width."""
    raw = text.encode('ascii')[:width - 1]
    return raw + b'\0' * (width - len(raw))


def read_fixed_text(data, offset, width):
    return data[offset:offset + width].split(b'\0', 1)[0].decode('ascii')


def unicode_text(lines):
    """A Unicode text file as the program reads it: UTF-16LE with byte-order mark, CR LF ends."""
    return b'\xff\xfe' + ''.join(line + '\r\n' for line in lines).encode('utf-16-le')


def read_unicode_lines(data):
    if not data.startswith(b'\xff\xfe'):
        raise ValueError('missing UTF-16LE byte-order mark')
    text = data[2:].decode('utf-16-le')
    if text and not text.endswith('\r\n'):
        raise ValueError('last line without CR LF')
    return text.split('\r\n')[:-1] if text else []


def name_list(entries):
    """A name list: record index in columns 1-8, a blank, the name from column 10."""
    lines = []
    for index, name in entries:
        if not 0 <= index <= 99999999 or not name or len(name) > 127:
            raise ValueError('name list entry out of range: %r %r' % (index, name))
        lines.append('%8d %s' % (index, name))
    return unicode_text(lines)


def read_name_list(data):
    entries = []
    for line in read_unicode_lines(data):
        entries.append((int(line[:8]), line[9:]))
    return entries


def ascii_text(lines):
    """An 8-bit text catalogue: ASCII only (every ANSI code page agrees on it), CR LF ends."""
    return ''.join(line + '\r\n' for line in lines).encode('ascii')


def to_ascii(text):
    """The text in plain ASCII: accents dropped, anything else without an ASCII form as '?'."""
    out = []
    for ch in unicodedata.normalize('NFKD', text):
        if ord(ch) < 128:
            out.append(ch)
        elif not unicodedata.combining(ch):
            out.append({'\u2019': "'", '\u2018': "'", '\u2013': '-', '\u2014': '-'}.get(ch, '?'))
    return ''.join(out)
