#!/usr/bin/env python3
"""Draws the program's command icons as SVG files into res/icons/.

Every icon is a few flat shapes on a 24 x 24 grid, composed from the small
drawing vocabulary below, so that the set stays alike and each picture can be
changed in one line. Run from anywhere; the output replaces res/icons/*.svg
(the program's own icon, orbelune.svg, included). Standard library only.

    python3 tools/icons/make_icons.py [--check]

--check compares instead of writing and fails when a file would change.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, '..', '..', 'res', 'icons'))

INK = '#27466b'     # outlines and lines
SKY = '#1f3a5f'     # night sky fills
STAR = '#f2b705'    # stars and the Sun
PALE = '#dfe9f5'    # light fills
RED = '#c0392b'
GREEN = '#2e8b57'
BLUE = '#2f80ed'
GREY = '#8a96a3'
BROWN = '#8d6e63'
WHITE = '#ffffff'
W = 1.6             # the usual stroke width


def f(x):
    return ('%.2f' % x).rstrip('0').rstrip('.')


# --- The drawing vocabulary: each returns SVG elements as a string ------------------

def line(x1, y1, x2, y2, color=INK, width=W, dash=None):
    d = ' stroke-dasharray="%s"' % dash if dash else ''
    return ('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" '
            'stroke-linecap="round"%s/>' % (f(x1), f(y1), f(x2), f(y2), color, f(width), d))


def poly(points, color=INK, fill='none', width=W, closed=False, dash=None):
    tag = 'polygon' if closed else 'polyline'
    pts = ' '.join('%s,%s' % (f(x), f(y)) for x, y in points)
    d = ' stroke-dasharray="%s"' % dash if dash else ''
    return ('<%s points="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
            'stroke-linecap="round"%s/>' % (tag, pts, fill, color, f(width), d))


def circle(cx, cy, r, color=INK, fill='none', width=W, dash=None):
    d = ' stroke-dasharray="%s"' % dash if dash else ''
    stroke = 'stroke="%s" stroke-width="%s"' % (color, f(width)) if color else 'stroke="none"'
    return '<circle cx="%s" cy="%s" r="%s" fill="%s" %s%s/>' % (f(cx), f(cy), f(r), fill, stroke, d)


def ellipse(cx, cy, rx, ry, angle=0, color=INK, fill='none', width=W, dash=None):
    d = ' stroke-dasharray="%s"' % dash if dash else ''
    stroke = 'stroke="%s" stroke-width="%s"' % (color, f(width)) if color else 'stroke="none"'
    return ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" transform="rotate(%s %s %s)" fill="%s" %s%s/>'
            % (f(cx), f(cy), f(rx), f(ry), f(angle), f(cx), f(cy), fill, stroke, d))


def rect(x, y, w, h, color=INK, fill='none', width=W, rx=0):
    stroke = 'stroke="%s" stroke-width="%s"' % (color, f(width)) if color else 'stroke="none"'
    return ('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" %s stroke-linejoin="round"/>'
            % (f(x), f(y), f(w), f(h), f(rx), fill, stroke))


def path(d, color=INK, fill='none', width=W):
    stroke = 'stroke="%s" stroke-width="%s"' % (color, f(width)) if color else 'stroke="none"'
    return ('<path d="%s" fill="%s" %s stroke-linejoin="round" stroke-linecap="round"/>'
            % (d, fill, stroke))


def star(cx, cy, r, fill=STAR, color=None):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(pts, color=color or fill, fill=fill, width=0.6, closed=True)


def dot(cx, cy, r, fill=INK):
    return circle(cx, cy, r, color=None, fill=fill)


def arc(cx, cy, r, start, end, color=INK, width=W):
    """An arc from angle start to end (degrees, counter-clockwise from east, y up)."""
    a0, a1 = math.radians(start), math.radians(end)
    x0, y0 = cx + r * math.cos(a0), cy - r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy - r * math.sin(a1)
    large = 1 if abs(end - start) > 180 else 0
    sweep = 0 if end > start else 1
    return path('M%s %s A%s %s 0 %d %d %s %s' % (f(x0), f(y0), f(r), f(r), large, sweep, f(x1), f(y1)),
                color=color, width=width)


def arrow(x1, y1, x2, y2, color=INK, width=W, head=3.0):
    a = math.atan2(y2 - y1, x2 - x1)
    left = (x2 - head * math.cos(a - 0.5), y2 - head * math.sin(a - 0.5))
    right = (x2 - head * math.cos(a + 0.5), y2 - head * math.sin(a + 0.5))
    return line(x1, y1, x2, y2, color, width) + poly([left, (x2, y2), right], color, width=width)


# Letters and digits as strokes in a box (x, y, w, h), so no font is needed.
GLYPHS = {
    'A': [[(0, 1), (0.5, 0), (1, 1)], [(0.22, 0.6), (0.78, 0.6)]],
    'N': [[(0, 1), (0, 0), (1, 1), (1, 0)]],
    'E': [[(1, 0), (0, 0), (0, 1), (1, 1)], [(0, 0.5), (0.75, 0.5)]],
    'W': [[(0, 0), (0.25, 1), (0.5, 0.35), (0.75, 1), (1, 0)]],
    'S': [[(1, 0.1), (0.8, 0), (0.2, 0), (0, 0.2), (0.1, 0.42), (0.9, 0.58), (1, 0.8), (0.8, 1), (0.2, 1),
           (0, 0.9)]],
    '1': [[(0.2, 0.25), (0.6, 0), (0.6, 1)], [(0.2, 1), (1, 1)]],
    '2': [[(0, 0.2), (0.3, 0), (0.8, 0), (1, 0.25), (0.9, 0.5), (0, 1), (1, 1)]],
    '3': [[(0, 0.1), (0.3, 0), (0.8, 0), (1, 0.22), (0.8, 0.45), (0.35, 0.5)],
          [(0.8, 0.5), (1, 0.75), (0.8, 1), (0.3, 1), (0, 0.9)]],
    'J': [[(0.3, 0), (1, 0)], [(0.7, 0), (0.7, 0.8), (0.5, 1), (0.2, 1), (0, 0.8)]],
    'D': [[(0, 0), (0, 1), (0.6, 1), (1, 0.7), (1, 0.3), (0.6, 0), (0, 0)]],
    'x': [[(0, 0), (1, 1)], [(1, 0), (0, 1)]],
    '+': [[(0.5, 0), (0.5, 1)], [(0, 0.5), (1, 0.5)]],
    '-': [[(0, 0.5), (1, 0.5)]],
}


def glyph(ch, x, y, w, h, color=INK, width=W):
    return ''.join(poly([(x + px * w, y + py * h) for px, py in stroke], color, width=width)
                   for stroke in GLYPHS[ch])


def badge_label(color=INK):
    """An "A" in the lower right: the labels of a class of objects."""
    return (rect(13.5, 13, 10, 10.5, color=None, fill=WHITE, rx=2)
            + glyph('A', 15, 14.5, 7, 7.5, color, 1.7))


def badge_search():
    """A magnifier in the lower right: a search for a class of objects."""
    return (circle(17.5, 16.5, 6, color=None, fill=WHITE) + circle(16.5, 15.5, 3.6, INK, fill=PALE, width=1.7)
            + line(19.2, 18.2, 22.5, 21.5, INK, 2.2))


# --- Object pictures (full size unless scaled by the caller) --------------------------

def g(content, scale=1.0, dx=0.0, dy=0.0):
    return '<g transform="translate(%s %s) scale(%s)">%s</g>' % (f(dx), f(dy), f(scale), content)


def constellation():
    pts = [(3, 17), (7, 9), (12, 12), (17, 5), (21, 10)]
    return poly(pts, INK, width=1.3) + ''.join(star(x, y, 2.2) for x, y in pts)


def asterism():
    pts = [(3, 8), (7, 7), (11, 9), (14, 12), (20, 12), (21, 18), (15, 18)]
    return poly(pts + [(14, 12)], INK, width=1.3) + ''.join(dot(x, y, 1.6, STAR) for x, y in pts)


def stars():
    return star(9, 10, 7) + star(18.5, 17, 3.5) + star(18, 5, 2.2)


def galaxy():
    return (ellipse(12, 12, 10, 4.2, -25, INK, PALE) + ellipse(12, 12, 5, 2, -25, None, GREY)
            + dot(12, 12, 1.6, INK))


def milky_way():
    return (path('M1 19 C7 14 10 14 14 10 S20 4 23 3 L23 9 C19 10 17 14 13 16 S6 21 1 23 Z', None, PALE, 0)
            + path('M1 19 C7 14 10 14 14 10 S20 4 23 3', INK, 'none', 1.2)
            + ''.join(dot(x, y, 0.9, INK) for x, y in [(6, 18), (11, 15), (16, 10), (20, 7), (9, 19)]))


def ringed_planet():
    return (circle(12, 12, 6, INK, '#e8c37a') + ellipse(12, 12, 11, 3, -20, INK, 'none', 1.4))


def asteroid():
    return poly([(6, 8), (10, 4), (16, 5), (20, 9), (19, 16), (14, 20), (7, 18), (4, 13)], INK, '#b8a48e',
                closed=True) + dot(10, 10, 1.3, BROWN) + dot(15, 14, 1.8, BROWN)


def comet():
    return (path('M4 20 L21 4 L21 9 L11 17 Z', None, PALE, 0) + path('M4 20 L21 4', INK, 'none', 1.2)
            + path('M4 20 L21 9', INK, 'none', 1.2) + circle(5.5, 18.5, 3.2, INK, STAR))


def meteors():
    return (line(4, 4, 14, 14, INK, 1.6) + line(10, 2, 19, 11, INK, 1.6) + line(2, 11, 9, 18, INK, 1.6)
            + star(16, 16, 4.5))


def path_dots(color=INK):
    return (path('M3 19 C8 6 15 20 21 5', color, 'none', 1.3)
            + ''.join(dot(x, y, 1.7, color) for x, y in [(3, 19), (8.5, 12.6), (15, 12.8), (21, 5)]))


def grid(color=INK, curved=False):
    if curved:
        body = (circle(12, 12, 10, color, 'none', 1.4) + ellipse(12, 12, 4.5, 10, 0, color, 'none', 1.1)
                + line(2, 12, 22, 12, color, 1.1) + path('M4 7 Q12 9 20 7', color, 'none', 1.1)
                + path('M4 17 Q12 15 20 17', color, 'none', 1.1))
        return body
    return (''.join(line(x, 2, x, 22, color, 1.1) for x in (6, 12, 18))
            + ''.join(line(2, y, 22, y, color, 1.1) for y in (6, 12, 18)))


def dome():
    return line(1, 19, 23, 19, INK, 1.6) + arc(12, 19, 10, 0, 180, INK, 1.4) + arc(12, 19, 5.5, 0, 180, GREY, 1.1)


def compass_rose():
    return (poly([(12, 1), (14, 10), (12, 12), (10, 10)], INK, RED, 1, True)
            + poly([(12, 23), (14, 14), (12, 12), (10, 14)], INK, WHITE, 1, True)
            + poly([(1, 12), (10, 10), (12, 12), (10, 14)], INK, WHITE, 1, True)
            + poly([(23, 12), (14, 10), (12, 12), (14, 14)], INK, WHITE, 1, True))


def finder_circles():
    return circle(12, 12, 10, INK, 'none', 1.3) + circle(12, 12, 6, INK, 'none', 1.3) + circle(12, 12, 2.2, INK, 'none', 1.3)


def sun(cx=12, cy=12, r=5):
    rays = ''.join(line(cx + (r + 2) * math.cos(a), cy + (r + 2) * math.sin(a),
                        cx + (r + 4.5) * math.cos(a), cy + (r + 4.5) * math.sin(a), '#d89000', 1.6)
                   for a in [i * math.pi / 4 for i in range(8)])
    return rays + circle(cx, cy, r, '#d89000', STAR, 1.2)


def moon_crescent(cx=14, cy=12, r=8.5):
    # The lit outer half on the left, the terminator an ellipse's half back.
    return path('M%s %s A%s %s 0 0 0 %s %s A%s %s 0 0 1 %s %s Z'
                % (f(cx), f(cy - r), f(r), f(r), f(cx), f(cy + r), f(r * 0.2), f(r), f(cx), f(cy - r)),
                INK, '#f3e3a0', 1.2)


def disc(fill, r=8, ring=False, bands=None):
    body = circle(12, 12, r, INK, fill, 1.2)
    for y in bands or []:
        body += line(12 - math.sqrt(max(r * r - (y - 12) ** 2, 0)) + 0.8, y,
                     12 + math.sqrt(max(r * r - (y - 12) ** 2, 0)) - 0.8, y, BROWN, 1.2)
    if ring:
        body += ellipse(12, 12, 11.5, 3.2, -18, INK, 'none', 1.4)
    return body


def clock(fill=WHITE, hour=(12, 7.5), minute=(16, 12)):
    return (circle(12, 12, 9.5, INK, fill, 1.5) + line(12, 12, hour[0], hour[1], INK, 1.8)
            + line(12, 12, minute[0], minute[1], INK, 1.5) + dot(12, 12, 1.2))


def horizon_event(body, up):
    # The body first, the ground over its lower part.
    ground = rect(1, 16, 22, 7, None, '#cdbba7') + line(1, 16, 23, 16, INK, 1.5)
    a = arrow(19, 13, 19, 5, RED, 1.6) if up else arrow(19, 5, 19, 13, RED, 1.6)
    return g(body, 0.7, 3.6, 8) + ground + a


def transit_event(body):
    return (arc(12, 20, 9, 0, 180, GREY, 1.2) + line(1, 20, 23, 20, INK, 1.5) + line(12, 2, 12, 20, GREY, 1, '2 2')
            + g(body, 0.55, 6.6, 0))


def page(fill=WHITE):
    return path('M5 2 H15 L20 7 V22 H5 Z', INK, fill, 1.5) + path('M15 2 V7 H20', INK, 'none', 1.2)


def text_lines(x0=8, x1=17, ys=(10, 13, 16, 19)):
    return ''.join(line(x0, y, x1, y, GREY, 1.2) for y in ys)


def globe(color=BLUE):
    return (circle(12, 12, 9.5, INK, '#cfe3f7', 1.4) + ellipse(12, 12, 4, 9.5, 0, color, 'none', 1.1)
            + line(2.5, 12, 21.5, 12, color, 1.1))


def pin(fill=RED):
    return path('M12 22 C7 15 5 12 5 9 A7 7 0 0 1 19 9 C19 12 17 15 12 22 Z', INK, fill, 1.4) + circle(12, 9, 2.6, INK, WHITE, 1.2)


def printer():
    return (rect(7, 2, 10, 6, INK, WHITE, 1.4) + rect(2, 8, 20, 9, INK, PALE, 1.5, 2)
            + rect(7, 14, 10, 8, INK, WHITE, 1.4) + line(9, 17, 15, 17, GREY, 1) + line(9, 19.5, 15, 19.5, GREY, 1))


def floppy():
    return (path('M3 3 H18 L21 6 V21 H3 Z', INK, BLUE, 1.5) + rect(7, 3, 9, 6, None, WHITE)
            + rect(6, 13, 12, 8, None, WHITE) + rect(13, 4, 2, 4, None, INK))


def picture():
    return (rect(2, 4, 20, 16, INK, '#cfe3f7', 1.5) + poly([(3, 19), (9, 11), (14, 16), (17, 13), (21, 19)], GREEN, '#9ccc9c', 1.3, True)
            + circle(16.5, 8.5, 2, None, STAR))


def magnifier(sign=None):
    body = circle(10, 10, 7, INK, PALE, 1.8) + line(15, 15, 21.5, 21.5, INK, 2.6)
    if sign:
        body += glyph(sign, 6.5, 6.5, 7, 7, INK, 1.8)
    return body


def padlock():
    return rect(4.5, 10.5, 15, 11, INK, STAR, 1.5, 2) + path('M8 10.5 V7 A4 4 0 0 1 16 7 V10.5', INK, 'none', 1.8) + dot(12, 15.5, 1.5)


def crosshair(color=INK):
    return (circle(12, 12, 7, color, 'none', 1.5) + line(12, 1.5, 12, 7, color, 1.5) + line(12, 17, 12, 22.5, color, 1.5)
            + line(1.5, 12, 7, 12, color, 1.5) + line(17, 12, 22.5, 12, color, 1.5))


def calendar(text=None):
    body = rect(3, 4, 18, 17, INK, WHITE, 1.5, 2) + rect(3, 4, 18, 5, None, RED) + line(8, 2, 8, 6, INK, 1.6) + line(16, 2, 16, 6, INK, 1.6)
    if text:
        body += glyph(text[0], 6, 11.5, 5, 7, INK, 1.4) + glyph(text[1], 13, 11.5, 5, 7, INK, 1.4)
    return body


def play(direction, step=False):
    if direction > 0:
        body = poly([(6, 4), (19, 12), (6, 20)], INK, GREEN, 1.2, True)
        if step:
            body = poly([(4, 4), (15, 12), (4, 20)], INK, GREEN, 1.2, True) + rect(17, 4, 3.5, 16, INK, GREEN, 1.2)
    else:
        body = poly([(18, 4), (5, 12), (18, 20)], INK, GREEN, 1.2, True)
        if step:
            body = poly([(20, 4), (9, 12), (20, 20)], INK, GREEN, 1.2, True) + rect(3.5, 4, 3.5, 16, INK, GREEN, 1.2)
    return body


# --- The icons ---------------------------------------------------------------------

ICONS = {}


def icon(name, content):
    ICONS[name] = content


# File
icon('new', page() + glyph('+', 13, 14, 6, 6, GREEN, 2))
icon('open', path('M2 6 H9 L11 8 H20 V20 H2 Z', INK, '#f6d68b', 1.5) + path('M2 20 L5 11 H23 L20 20 Z', INK, '#fbe3a8', 1.5))
icon('save', floppy())
icon('save-image', picture() + g(floppy(), 0.45, 12.5, 12.5))
icon('image-setup', picture() + rect(13, 13, 10, 10, None, WHITE) + arrow(14, 22, 22, 14, INK, 1.6))
icon('print', printer())
icon('print-preview', page() + g(magnifier(), 0.55, 10, 10))
icon('print-setup', printer() + circle(19, 19, 4.2, INK, STAR, 1.3) + dot(19, 19, 1.4))
icon('page-setup', page() + rect(8, 9, 9, 10, GREY, 'none', 1, 0))
icon('send-mail', rect(2, 5, 20, 14, INK, WHITE, 1.5, 1.5) + poly([(2, 5), (12, 13), (22, 5)], INK, width=1.5))
icon('help', circle(12, 12, 10, INK, BLUE, 1.3) + path('M8.5 9 A3.5 3.5 0 1 1 13 12.4 C12.2 12.8 12 13.4 12 14.5', WHITE, 'none', 2.2) + dot(12, 18, 1.4, WHITE))
icon('about', circle(12, 12, 10, INK, BLUE, 1.3) + line(12, 11, 12, 18, WHITE, 2.4) + dot(12, 7, 1.5, WHITE))
icon('information', circle(12, 12, 10, INK, '#3a9bd9', 1.3) + line(12, 11, 12, 18, WHITE, 2.4) + dot(12, 7, 1.5, WHITE))
icon('customize', ''.join(line(4, y, 20, y, INK, 1.4) + rect(x - 2, y - 2.5, 4, 5, INK, STAR, 1.2, 1) for x, y in [(8, 6), (15, 12), (10, 18)]))
icon('search', magnifier())
icon('website', globe())

# View
icon('fov', ''.join(poly(p, INK, width=1.8) for p in [[(3, 8), (3, 3), (8, 3)], [(16, 3), (21, 3), (21, 8)],
                                                    [(21, 16), (21, 21), (16, 21)], [(8, 21), (3, 21), (3, 16)]]) + star(12, 12, 5))
icon('zoom-in', magnifier('+'))
icon('zoom-out', magnifier('-'))
icon('magnitude-limit', star(5, 6, 4.5) + star(13, 8, 3.3) + star(19, 11, 2.3) + dot(21, 18, 1.1, STAR) + line(2, 21, 22, 14, INK, 1.3, '2 2'))
icon('legend', ''.join(circle(5, y, 2.2, INK, STAR, 1.1) + line(10, y, 21, y, INK, 1.4) for y in (5, 12)) + rect(2.8, 16.8, 4.4, 4.4, GREEN, 'none', 1.3) + line(10, 19, 21, 19, INK, 1.4))
icon('orrery', ellipse(12, 12, 10.5, 5, 0, GREY, 'none', 1.1) + ellipse(12, 12, 6, 3, 0, GREY, 'none', 1.1) + circle(12, 12, 2.6, None, STAR) + dot(18, 9.6, 1.7, BLUE) + dot(3.6, 14.5, 1.9, RED))
icon('full-screen', ''.join(arrow(a, b, c, d, INK, 1.7, 3.2) for a, b, c, d in [(9, 9, 3, 3), (15, 9, 21, 3), (15, 15, 21, 21), (9, 15, 3, 21)]))
icon('night-vision', path('M2 12 C6 5 18 5 22 12 C18 19 6 19 2 12 Z', RED, '#3b0000', 1.5) + circle(12, 12, 4, RED, RED, 1) + dot(12, 12, 1.6, '#3b0000'))

# Map
icon('equatorial-orientation', grid(INK, True))
icon('horizontal-orientation', dome())
for name, letter in [('north', 'N'), ('east', 'E'), ('south', 'S'), ('west', 'W')]:
    icon(name + '-horizon', line(1, 19, 23, 19, INK, 1.6) + arc(12, 19, 10, 0, 180, GREY, 1.1) + glyph(letter, 8.5, 6, 7, 9, RED, 1.9))
icon('full-sky', circle(12, 12, 10, INK, '#cfe3f7', 1.5) + line(12, 5, 12, 19, GREY, 1) + line(5, 12, 19, 12, GREY, 1) + star(12, 12, 3.2))
icon('flip-horizontally', line(12, 2, 12, 22, GREY, 1.2, '2 2') + poly([(10, 5), (3, 19), (10, 19)], INK, BLUE, 1.3, True) + poly([(14, 5), (21, 19), (14, 19)], INK, 'none', 1.3, True))
icon('flip-vertically', line(2, 12, 22, 12, GREY, 1.2, '2 2') + poly([(5, 10), (19, 3), (19, 10)], INK, BLUE, 1.3, True) + poly([(5, 14), (19, 21), (19, 14)], INK, 'none', 1.3, True))
icon('below-horizon', rect(1, 12, 22, 11, None, '#cdbba7') + line(1, 12, 23, 12, INK, 1.6) + star(8, 6, 4) + star(16, 17.5, 4, '#f7dd7f', INK))
icon('refraction', rect(1, 16, 22, 7, None, '#cdbba7') + line(1, 16, 23, 16, INK, 1.5) + path('M2 6 Q14 8 19 15', BLUE, 'none', 1.6) + line(2, 6, 21, 10, GREY, 1.1, '2 2') + star(20, 13, 2.8))
icon('background', '<defs><linearGradient id="s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#0b1a3a"/><stop offset="1" stop-color="#7fb2e5"/></linearGradient></defs>' + rect(2, 3, 20, 18, INK, 'url(#s)', 1.5, 1.5) + dot(7, 7, 1, WHITE) + dot(15, 6, 0.8, WHITE))
icon('copy', rect(3, 3, 12, 14, INK, WHITE, 1.4, 1) + rect(9, 7, 12, 14, INK, WHITE, 1.4, 1) + text_lines(12, 18, (11, 14, 17)))
icon('description', page() + text_lines() + path('M14 21 L22 13 L24 15 L16 23 Z', INK, STAR, 1))

# Classes of objects: their sheets, toggles and searches
OBJECTS = {
    'constellations': constellation(), 'asterisms': asterism(), 'stars': stars(), 'deep-sky': galaxy(),
    'milky-way': milky_way(), 'planets': ringed_planet(), 'asteroids': asteroid(), 'comets': comet(),
    'meteor-showers': meteors(), 'paths': path_dots(), 'lines': grid(), 'finder-circles': finder_circles(),
    'compass-rose': compass_rose(),
}
for name, content in OBJECTS.items():
    icon(name, content)
icon('search-constellation', constellation() + badge_search())
icon('search-asterism', asterism() + badge_search())
icon('search-star', stars() + badge_search())
icon('search-deep-sky', galaxy() + badge_search())
icon('search-planet', ringed_planet() + badge_search())
icon('search-asteroid', asteroid() + badge_search())
icon('search-comet', comet() + badge_search())
icon('search-meteor-shower', meteors() + badge_search())
icon('search-equatorial', grid(INK, True) + badge_search())
icon('search-horizontal', dome() + badge_search())
icon('search-ecliptic', ellipse(12, 12, 10.5, 4, -25, STAR, 'none', 1.8) + circle(12, 12, 10, GREY, 'none', 1.1) + badge_search())
icon('search-galactic', galaxy() + line(1, 17, 23, 7, GREY, 1.1) + badge_search())

icon('show-boundaries', poly([(3, 5), (11, 3), (12, 10), (21, 9), (20, 20), (4, 19)], INK, 'none', 1.4, True, '2.5 1.8'))
icon('show-figures', constellation())
icon('show-constellation-labels', constellation() + badge_label())
icon('show-asterisms', asterism())
icon('show-asterism-labels', asterism() + badge_label())
icon('show-stars', stars())
icon('show-star-labels', stars() + badge_label())
icon('show-vectors', star(7, 15, 5) + arrow(9, 13, 20, 4, RED, 1.7))
icon('show-deep-sky', galaxy())
icon('show-deep-sky-labels', galaxy() + badge_label())
icon('show-milky-way', milky_way())
icon('show-planets', ringed_planet())
icon('show-planet-labels', ringed_planet() + badge_label())
icon('show-earth-shadow', circle(12, 12, 10, GREY, '#b5a9a0', 1.2) + circle(12, 12, 5.5, None, '#5d4037') + circle(16, 8, 3, INK, '#f3e3a0', 1))
icon('show-asteroids', asteroid())
icon('show-asteroid-labels', asteroid() + badge_label())
icon('show-comets', comet())
icon('show-comet-labels', comet() + badge_label())
icon('show-meteor-showers', meteors())
icon('show-meteor-shower-labels', meteors() + badge_label())
icon('show-equatorial-grid', grid(INK, True))
icon('show-celestial-equator', circle(12, 12, 10, GREY, 'none', 1.1) + line(2, 12, 22, 12, BLUE, 2.2))
icon('show-horizontal-grid', dome())
icon('show-horizon', rect(1, 14, 22, 9, None, '#cdbba7') + line(1, 14, 23, 14, GREEN, 2.2))
icon('show-ecliptic-grid', circle(12, 12, 10, INK, 'none', 1.3) + ellipse(12, 12, 10, 3.8, -25, INK, 'none', 1.1) + ellipse(12, 12, 3.8, 10, -25, INK, 'none', 1.1))
icon('show-ecliptic', circle(12, 12, 10, GREY, 'none', 1.1) + ellipse(12, 12, 10.5, 4, -25, STAR, 'none', 2.2))
icon('show-galactic-grid', circle(12, 12, 10, INK, 'none', 1.3) + ellipse(12, 12, 10, 3.8, 30, INK, 'none', 1.1) + ellipse(12, 12, 3.8, 10, 30, INK, 'none', 1.1))
icon('show-galactic-equator', circle(12, 12, 10, GREY, 'none', 1.1) + line(2.6, 16.5, 21.4, 7.5, '#9b59b6', 2.2))
icon('show-compass-points', line(1, 17, 23, 17, INK, 1.5) + glyph('N', 3, 4, 6, 8, RED, 1.7) + glyph('E', 15, 4, 6, 8, INK, 1.7))
icon('show-line-labels', grid() + badge_label(RED))
icon('show-finder-circles', finder_circles())
icon('show-compass-rose', compass_rose())

# Centre, lock and mark; the planets
icon('center', crosshair())
icon('center-again', crosshair() + path('M16 4 A9 9 0 1 1 4.5 8', RED, 'none', 1.6) + poly([(13.5, 2.5), (16.5, 4.2), (14.2, 7)], RED, width=1.6))
icon('lock', padlock())
icon('mark', crosshair(RED) + dot(12, 12, 2, RED))
icon('sun', sun())
icon('mercury', disc('#b0a8a0', 6))
icon('venus', disc('#f1e3b2', 8))
icon('moon', moon_crescent())
icon('mars', disc('#d9653b', 7))
icon('jupiter', disc('#e2c49b', 9, bands=[9, 13, 16]))
icon('saturn', disc('#e8c37a', 6.5, ring=True))
icon('uranus', disc('#9fdde3', 7.5))
icon('neptune', disc('#4f7fdc', 7.5))
icon('pluto', disc('#b59b86', 5))

# Location and weather
icon('location', pin())
icon('home', poly([(2, 12), (12, 3), (22, 12)], INK, width=1.8) + path('M5 10 V21 H19 V10', INK, PALE, 1.5) + rect(10, 14, 4, 7, INK, STAR, 1.2))
for n in ('1', '2', '3'):
    icon('site-' + n, g(pin(BLUE), 0.85, 0, 0) + rect(13, 12, 10, 11, None, WHITE, 0, 2) + glyph(n, 15, 13.5, 6, 8, INK, 1.8))
icon('north-pole', globe() + circle(12, 2.5, 2.5, RED, RED, 1))
icon('equator', globe(GREY) + line(2.5, 12, 21.5, 12, RED, 2.4))
icon('south-pole', globe() + circle(12, 21.5, 2.5, RED, RED, 1))
icon('weather', rect(9.5, 2, 5, 14, INK, WHITE, 1.4, 2.5) + circle(12, 18.5, 4, INK, RED, 1.4) + line(12, 8, 12, 16, RED, 2.2))

# Time
icon('local-time', clock())
icon('universal-time', clock('#cfe3f7') + ellipse(12, 12, 4, 9.5, 0, BLUE, 'none', 1))
icon('julian-date', calendar('JD'))
icon('sidereal-time', clock(WHITE) + star(18.5, 5.5, 4.5))
icon('clock', clock() + path('M2 8 A10.5 10.5 0 0 1 8 2', GREEN, 'none', 1.8) + path('M22 16 A10.5 10.5 0 0 1 16 22', GREEN, 'none', 1.8))
icon('now', clock(WHITE, (12, 6.5), (12, 6.5)) + dot(19, 19, 3, GREEN))
icon('midnight', clock('#2d3e63', (12, 5), (12, 5)) + circle(12, 12, 9.5, INK, 'none', 1.5))
icon('noon', sun(12, 12, 6))
icon('sunrise', horizon_event(sun(), True))
icon('sun-transit', transit_event(sun()))
icon('sunset', horizon_event(sun(), False))
icon('moonrise', horizon_event(moon_crescent(), True))
icon('moon-transit', transit_event(moon_crescent()))
icon('moonset', horizon_event(moon_crescent(), False))

# Animation and the control panel's arrows
icon('play-forward', play(1))
icon('play-backward', play(-1))
icon('step-forward', play(1, True))
icon('step-backward', play(-1, True))
icon('time-step', poly([(6, 2), (18, 2), (12, 12), (18, 22), (6, 22), (12, 12)], INK, '#f6e7b5', 1.5, True) + poly([(9, 20), (15, 20), (12, 16)], None, STAR, 0, True))
icon('arrow-up', poly([(4, 16), (12, 7), (20, 16)], INK, INK, 1.2, True))
icon('arrow-down', poly([(4, 8), (12, 17), (20, 8)], INK, INK, 1.2, True))

# Data and catalogues
icon('seasons', circle(12, 12, 9.5, INK, WHITE, 1.4) + path('M12 12 V2.5 A9.5 9.5 0 0 1 21.5 12 Z', None, GREEN) + path('M12 12 H21.5 A9.5 9.5 0 0 1 12 21.5 Z', None, STAR) + path('M12 12 V21.5 A9.5 9.5 0 0 1 2.5 12 Z', None, '#d97b3b') + circle(12, 12, 9.5, INK, 'none', 1.4))
icon('twilight', '<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1f3a5f"/>'
     '<stop offset="1" stop-color="#f4a259"/></linearGradient></defs>' + rect(1, 2, 22, 14, None, 'url(#t)')
     + rect(1, 16, 22, 6, None, '#cdbba7') + line(1, 16, 23, 16, INK, 1.5) + path('M7 16 A5 5 0 0 1 17 16 Z', None, STAR))
icon('planet-basics', ringed_planet() + rect(13, 13, 10.5, 10.5, None, WHITE, 0, 1.5) + text_lines(15, 22, (16, 19, 22)))
icon('planet-events', horizon_event(ringed_planet(), True))
icon('planet-visibility', rect(2, 3, 20, 18, INK, WHITE, 1.4) + ''.join(rect(5, y, w, 2.6, None, c) for y, w, c in [(6, 10, BLUE), (10.5, 14, RED), (15, 7, GREEN)]))
icon('lunar-phases', circle(5, 12, 3.6, INK, '#2d3e63', 1.1) + path('M12 8.4 A3.6 3.6 0 0 1 12 15.6 Z', None, '#f3e3a0') + circle(12, 12, 3.6, INK, 'none', 1.1) + circle(19, 12, 3.6, INK, '#f3e3a0', 1.1))
icon('asteroid-catalog', g(asteroid(), 0.6, 0, 0) + text_lines(3, 21, (16, 19, 22)))
icon('comet-catalog', g(comet(), 0.6, 0, 0) + text_lines(3, 21, (16, 19, 22)))
icon('meteor-shower-catalog', g(meteors(), 0.6, 0, 0) + text_lines(3, 21, (16, 19, 22)))
icon('download', path('M3 15 V21 H21 V15', INK, 'none', 1.7) + arrow(12, 2, 12, 16, GREEN, 2.2, 5))

# Preferences
icon('preferences', rect(3, 2, 18, 20, INK, WHITE, 1.5, 1.5) + ''.join(rect(6, y, 3, 3, INK, GREEN if i != 1 else 'none', 1.1) + line(11, y + 1.5, 18, y + 1.5, GREY, 1.2) for i, y in enumerate((6, 11, 16))))
icon('save-settings', floppy() + circle(18.5, 18.5, 4.5, INK, STAR, 1.2) + dot(18.5, 18.5, 1.5))
RESTORE = path('M5 8 A8.5 8.5 0 1 1 4 14', GREEN, 'none', 2) + poly([(2, 4), (5, 8.5), (9.5, 6.5)], GREEN, width=2)
icon('restore-settings', RESTORE + dot(12, 12, 2.5, INK))
icon('restore-colors', RESTORE + circle(12, 12, 4, None, RED) + circle(14.5, 13.5, 3, None, BLUE))
icon('restore-fonts', RESTORE + glyph('A', 8.5, 8, 7, 8, INK, 1.8))

# The chart's context menu
icon('zoom-to-moons', disc('#e2c49b', 5, bands=[11, 13]) + dot(2.8, 12, 1.3) + dot(6, 11, 1.1) + dot(19, 13, 1.3) + dot(21.5, 12, 1.1))
icon('measure', line(3, 20, 21, 20, INK, 1.6) + line(3, 20, 17, 5, INK, 1.6) + arc(3, 20, 9, 0, 47, RED, 1.4) + star(17, 5, 3) + star(21, 20, 2.5))
icon('add-path', path_dots() + rect(13, 13, 10.5, 10.5, None, WHITE, 0, 2) + glyph('+', 14.5, 14.5, 7.5, 7.5, GREEN, 2.2))
icon('edit-path', path_dots() + path('M13 23 L21 15 L23.5 17.5 L15.5 25 Z', INK, STAR, 1))
icon('delete-path', path_dots() + rect(13, 13, 10.5, 10.5, None, WHITE, 0, 2) + glyph('x', 15, 15, 6.5, 6.5, RED, 2.2))
icon('path-time', path_dots() + g(clock(), 0.5, 12, 12))
icon('properties', rect(3, 2, 18, 20, INK, WHITE, 1.5, 1.5) + ''.join(dot(7, y, 1.3) + line(10, y, 18, y, GREY, 1.2) for y in (7, 11, 15, 19)))

# The program's own icon
ORBELUNE = (circle(12, 12, 11.3, '#10223d', '#1f3a5f', 1.2) + ellipse(12, 12, 10, 4, -28, '#7fb2e5', 'none', 1.2)
            + circle(12, 12, 4.2, None, '#f3e3a0') + path('M14.5 8.6 A4.2 4.2 0 0 1 14.5 15.4 A5.3 5.3 0 0 0 14.5 8.6 Z', None, '#1f3a5f')
            + dot(19.6, 8.2, 1.4, '#7fb2e5') + star(6, 6, 1.6, WHITE) + star(18, 18.5, 1.2, WHITE) + star(5.5, 17, 0.9, WHITE))
icon('orbelune', ORBELUNE)


def svg(content):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">%s</svg>\n'
            % content)


def main():
    check = '--check' in sys.argv[1:]
    os.makedirs(OUT, exist_ok=True)
    stale = []
    for name, content in sorted(ICONS.items()):
        target = os.path.join(OUT, name + '.svg')
        text = svg(content)
        old = open(target, encoding='utf-8').read() if os.path.exists(target) else None
        if old == text:
            continue
        if check:
            stale.append(name)
            continue
        tmp = target + '.tmp'
        with open(tmp, 'w', encoding='utf-8') as out:
            out.write(text)
        os.replace(tmp, target)
    if stale:
        print('icons out of date: ' + ', '.join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
