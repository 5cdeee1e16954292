"""The Yale Bright Star Catalogue (5th revised ed.), pinned in tools/data/bsc5/, and how far a star's
spectral type lies from its type there.

The source's spectral types of some Hipparcos stars are another star's: xi Aqr (B-V 0.17) is typed
K0III where the catalogue has A7V, 17 Lib K2III for A1V. A star's class is the letter of the
Harvard sequence O B A F G K M; a type one class away is a classifier's judgement, two classes and
more is another star's spectrum. Both the converter's rule and the self-check use `differences`
here, so they agree on what a difference is.

The catalogue is fixed-width text whose lines end after their last value, so each field is read at
its place in the line, and a line too short to hold the spectral type, or a field that does not
read, stops the reader rather than being guessed at.
"""
import collections
import hashlib
import os
import re

FILE = 'bsc5.dat'
SHA256 = '0f82f182070853ca5de3a8e08c610536837401451dc371ed59d3548bb9f431b1'
# Character ranges (from 0, end excluded) of the fields read, as the catalogue's ReadMe lays them out.
HR = (0, 4)
NAME = (4, 14)               # Flamsteed number (3), Bayer letter and its index (4), constellation (3)
HD = (25, 31)
VMAG = (102, 107)
BV = (109, 114)              # blank where the catalogue has no colour
SPECTRAL = (127, 147)

CLASSES = 'OBAFGKM'
DIFFERENT_CLASSES = 2        # a type this many classes from the catalogue's is another star's

# The class letter after a prefix of lowercase letters ("gG8", "dF5", "sdB", "sgK1", "g:G9") or the
# k-line class of a metallic-line type ("kA2hA5mA7V").
_FIRST_CLASS = re.compile(r'[a-z:]*([A-Z])')
_HYDROGEN_CLASS = re.compile(r'h([A-Z])')
# A spectrum with its luminosity class ("K0III", "B3IV-V"); two of them in one type, the second not
# the hydrogen or metallic-line class of the first ("kA3VmF2III"), are two stars' spectra or the
# ends of a range that crosses classes ("F7Ib-K1Iab", a Cepheid's).
_SPECTRUM = r'[OBAFGKM]\d(?:\.\d+)?[^OBAFGKM+]*?[IV]'
_TWO_SPECTRA = re.compile(_SPECTRUM + r'.*?(?<![a-z])' + _SPECTRUM)

BrightStar = collections.namedtuple('BrightStar', 'hr name vmag bv spectral')


def _field(line, span):
    return line[span[0]:span[1]].strip()


def _name(text):
    """The name field as "23 Xi Aqr" ("23Xi  Aqr" in the line), '' for none."""
    return ' '.join(part.replace(' ', '') for part in (text[:3], text[3:7], text[7:]) if part.strip())


def parse_line(line, number):
    """(HD, BrightStar) of one line of the catalogue; fails where the line is too short or a field
    does not read. `number` is the line's number, for the message."""
    if len(line) < SPECTRAL[1]:
        raise ValueError('%s line %d: %d characters, too short for the spectral type' % (FILE, number, len(line)))
    hr, hd, vmag, bv = (_field(line, span) for span in (HR, HD, VMAG, BV))
    if not hr.isdigit() or not hd.isdigit():
        raise ValueError('%s line %d: HR %r, HD %r are not numbers' % (FILE, number, hr, hd))
    try:
        star = BrightStar(int(hr), _name(line[NAME[0]:NAME[1]]), float(vmag),
                          float(bv) if bv else None, _field(line, SPECTRAL))
    except ValueError:
        raise ValueError('%s line %d: V %r or B-V %r does not read' % (FILE, number, vmag, bv)) from None
    return int(hd), star


def read_catalogue(folder):
    """HD -> BrightStar for every star of the pinned catalogue in `folder`. Fails where the file is
    not the pinned one, a line does not read or an HD number is listed twice."""
    path = os.path.join(folder, FILE)
    with open(path, 'rb') as f:
        data = f.read()
    if hashlib.sha256(data).hexdigest() != SHA256:
        raise ValueError('%s is not the pinned Bright Star Catalogue (SHA-256 differs)' % path)
    out = {}
    for number, line in enumerate(data.decode('ascii').splitlines(), 1):
        hd, star = parse_line(line, number)
        if hd in out:
            raise ValueError('%s line %d: HD %d twice' % (FILE, number, hd))
        out[hd] = star
    return out


def spectral_class(text):
    """The Harvard class letter of a spectral type, or None where it cannot be read: a carbon or
    S star (C, R, N, S), a Wolf-Rayet star (WC, WN), a white dwarf (DA), a type in brackets."""
    text = text.strip()
    match = _HYDROGEN_CLASS.search(text) if text.startswith('k') else None
    match = match or _FIRST_CLASS.match(text)
    return match.group(1) if match and match.group(1) in CLASSES else None


def is_composite(text):
    """Whether a type gives two spectra: "K0III+A3V", or two written one after the other."""
    return '+' in text or _TWO_SPECTRA.search(text) is not None


def classes_apart(ours, theirs):
    """How many classes two spectral types lie apart; None where either is composite or its class
    cannot be read, since the two then need not describe one star's spectrum."""
    if is_composite(ours) or is_composite(theirs):
        return None
    a, b = spectral_class(ours), spectral_class(theirs)
    return abs(CLASSES.index(a) - CLASSES.index(b)) if a and b else None


def differences(entries, catalogue):
    """[(key, our type, HD, BrightStar)] of the entries (key, type, HD) whose type lies two classes
    or more from the catalogue's type of their HD number, in the entries' order."""
    out = []
    for key, ours, hd in entries:
        star = catalogue.get(hd)
        if star is not None and ours:
            apart = classes_apart(ours, star.spectral)
            if apart is not None and apart >= DIFFERENT_CLASSES:
                out.append((key, ours, hd, star))
    return out


def describe(star, hd):
    """"HR 8264 (23 Xi Aqr, HD 205767)": a catalogue star as the report and the check name it."""
    return 'HR %d (%sHD %d)' % (star.hr, star.name + ', ' if star.name else '', hd)
