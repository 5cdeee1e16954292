"""The five Milky Way levels from the d3 outlines (J2000, 0.001 degree), faint outer level first."""
import json
import math
import struct

from . import astro
from .formats import pack_flagged

LEVELS = 5


def read_levels(path):
    """For each level 1-5 the list of rings, each a list of (ra, dec) in radians."""
    features = {f['id']: f for f in json.load(open(path, encoding='utf-8'))['features']}
    levels = []
    for level in range(1, LEVELS + 1):
        feature = features['ol%d' % level]
        if feature['geometry']['type'] != 'MultiPolygon':
            raise ValueError('Milky Way level %d is not a set of polygons' % level)
        rings = []
        for polygon in feature['geometry']['coordinates']:
            for ring in polygon:
                rings.append([(astro.normalize(math.radians(lon)), math.radians(lat)) for lon, lat in ring])
        levels.append(rings)
    return levels


def level_file(rings):
    points = [pack_flagged(0 if k == 0 else 1, ra, dec) for ring in rings for k, (ra, dec) in enumerate(ring)]
    return struct.pack('<i', len(points)) + b''.join(points)


def build(d3, report):
    files = {}
    for level, rings in enumerate(read_levels(d3 + '/data/mw.json'), start=1):
        files['Level %d.dat' % level] = level_file(rings)
        report['Milky Way level %d points' % level] = sum(len(r) for r in rings)
    return files
