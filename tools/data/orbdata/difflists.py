"""The lists of differences a check keeps against a reference, one difference a line with the
catalogue's value and its reason ("|"-separated, "#" comments), and the check that a comparison
finds exactly the differences its list gives.
"""


def read_rows(path):
    """The rows of a reference file: its lines that are neither empty nor comments, split at "|"."""
    with open(path, encoding='utf-8') as f:
        return [line.rstrip('\n').split('|') for line in f if line.strip() and not line.startswith('#')]


def read_differences(path):
    """(designation, field) -> the catalogue's value, from the listed differences."""
    return {(designation, field): shipped for designation, field, shipped, _why in read_rows(path)}


def check_listed_differences(c, differences, documented, shipped, describe, label, what):
    """Every difference from a reference is listed with what the catalogue has, and every listed
    difference is still one. `differences` maps a key to what the comparison found, `documented` a
    key to the value its list gives; shipped(found) is that value as the list writes it,
    describe(key, found) a difference's text, label(key) a key's, and `what` names the differences."""
    wrong = [describe(key, found) for key, found in sorted(differences.items())
             if documented.get(key) != shipped(found)]
    stale = [label(key) for key in sorted(documented) if key not in differences]
    c.check(not wrong, '%s not listed: %d (%s)' % (what, len(wrong), '; '.join(wrong[:12])))
    c.check(not stale, 'listed %s that are none: %d (%s)' % (what, len(stale), ', '.join(stale[:12])))
