"""The 27 asterisms the program names, in its fixed order, from the stellarium and d3 figures.

The stellarium lines name stars by Hipparcos number; their J2000 places come from the star
catalogue. The Teaspoon exists only among the d3 figures. The label point, which is also where
the chart centres on an asterism, is the mean direction of the figure's stars (d3's own label
points sit beside the figures, where its text goes).
"""
import json
import math
import struct

from . import astro, constellations
from .formats import pack_radec, unicode_text

# (name, stellarium line id or None, d3 id), in the program's order; each line of the
# program's own table of the constellation an asterism lies in stands beside it.
ASTERISMS = (
    ('Belt of Orion', 'OrB', 'Belt'),                         # Orion
    ('Big Dipper', 'BDr', 'BigDipper'),                       # Ursa Major
    ('Bull of Poniatowski', 'BPN', 'PoniatowskisBull'),       # Ophiuchus
    ('Circlet', 'Cir', 'CircletofPisces'),                    # Pisces
    ('Diamond Cross', 'DCr', 'DiamondCross'),                 # Carina
    ('False Cross', 'FCr', 'FalseCross'),                     # Multiple
    ('Fish Hook', 'FHA', 'Fishhook'),                         # Scorpius
    ("Frederick's Glory", 'BA2', 'FredericksGlory'),          # Andromeda
    ('Great Square of Pegasus', 'GSP', 'PegasusSquare'),      # Multiple
    ("Job's Coffin", 'JbC', 'JobsCoffin'),                    # Delphinus
    ('Keystone', 'KSt', 'Keystone'),                          # Hercules
    ('Kids', 'Goa', 'TheKids'),                               # Auriga
    ('Little Dipper', 'LDr', 'LittleDipper'),                 # Ursa Minor
    ('Lozenge', 'HDr', 'Lozenge'),                            # Draco
    ('Northern Fly', 'NFy', None),                            # Aries
    ('Sail', 'Sal', 'Sail'),                                  # Corvus
    ('Segment of Perseus', 'SoP', None),                      # Perseus
    ('Sickle', 'Sic', 'TheSickle'),                           # Leo
    ('Summer Triangle', 'STr', 'SummerTriangle'),             # Multiple
    ('Sword of Orion', 'OrS', 'Sword'),                       # Orion
    ('Teapot', 'Tea', 'Teapot'),                              # Sagittarius
    ('Teaspoon', None, 'Teaspoon'),                           # Sagittarius
    ('Terebellum', 'Ter', None),                              # Sagittarius
    ('Kite', 'Kit', 'Kite'),                                  # Bootes
    ('Southern Pointers', 'Ptr', 'SouthernPointer'),          # Multiple
    ('Water Jar', 'Urn', 'WaterJar'),                         # Aquarius
    ('Winter Triangle', 'WTr', 'WinterTriangle'),             # Multiple
)
# The constellation each asterism lies in, by index, as the program's table gives it (None:
# several); the converter checks the figures against it.
HOME = ('Ori', 'UMa', 'Oph', 'Psc', 'Car', None, 'Sco', 'And', None, 'Del', 'Her', 'Aur', 'UMi', 'Dra',
        'Ari', 'Crv', 'Per', 'Leo', None, 'Ori', 'Sgr', 'Sgr', 'Sgr', 'Boo', None, 'Aqr', None)


def read_stellarium_lines(path):
    """id -> list of star pairs (HIP numbers) of the asterisms drawn between Hipparcos stars."""
    lines = {}
    for line in open(path, encoding='utf-8'):
        fields = line.split()
        if len(fields) < 3 or line.startswith('#') or fields[1] != '1':
            continue
        hips = [int(h) for h in fields[3:]]
        if len(hips) != 2 * int(fields[2]):
            raise ValueError('asterism %s: %d stars for %s lines' % (fields[0], len(hips), fields[2]))
        lines[fields[0]] = list(zip(hips[0::2], hips[1::2]))
    return lines


def read_d3(path):
    out = {}
    for feature in json.load(open(path, encoding='utf-8'))['features']:
        segments = []
        for line in feature['geometry']['coordinates']:
            pts = [(astro.normalize(math.radians(lon)), math.radians(lat)) for lon, lat in line]
            segments.extend(zip(pts, pts[1:]))
        out.setdefault(feature['id'], segments)
    return out


def mean_direction(points):
    return astro.vector_radec(tuple(sum(c) for c in zip(*(astro.unit_vector(*p) for p in points))))


def build(stellarium, d3, hip_places, report):
    """hip_places: HIP -> (ra, dec) at J2000.0 of the stars the figures join."""
    lines = read_stellarium_lines(stellarium + '/skycultures/western/asterism_lines.fab')
    d3_figures = read_d3(d3 + '/data/asterisms.json')
    segments, labels, names = [], [], []
    for name, line_id, d3_id in ASTERISMS:
        if line_id is not None:
            figure = [(hip_places[a], hip_places[b]) for a, b in lines[line_id]]
        else:
            figure = d3_figures[d3_id]
        segments.extend(figure)
        labels.append(mean_direction(sorted({p for seg in figure for p in seg})))
        names.append(name)
    report['asterisms'] = len(names)
    report['asterism segments'] = len(segments)
    data = struct.pack('<i', len(segments)) + b''.join(pack_radec(*a) + pack_radec(*b) for a, b in segments)
    return {
        'Figures.dat': data,
        'Names.txt': unicode_text(names),
        'Coordinates.txt': unicode_text(constellations.coordinate_lines(labels)),
    }
