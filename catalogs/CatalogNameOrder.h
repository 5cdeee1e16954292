#pragma once

#include <QString>
#include <QStringList>

// The orders in which the editors of the user's catalogues list their names,
// and the searches of those lists.
//
// Each order is a strict weak ordering (std::sort needs one) that ties only
// identical names: where its own rule finds two different names equal, they
// follow the case-insensitive collation and then plain code-unit order. The
// case-insensitive collation is the "C" locale's (letters compared without
// regard to case, everything else by code unit), never the process locale,
// so the lists come out the same on every machine.

// A strict weak ordering of names, true when a comes before b.
using NameLess = bool (*)(const QString& a, const QString& b);

// The case-insensitive collation of the editors: negative, zero or positive.
int CompareNamesNoCase(const QString& a, const QString& b);

// Places: plain UTF-16 code-unit order, so case matters and every name that
// begins with a capital comes before every name that begins with a small
// letter.
bool LocationNameLess(const QString& a, const QString& b);

// Meteor showers: the case-insensitive collation, so names that differ only
// in case stand next to each other.
bool MeteorShowerNameLess(const QString& a, const QString& b);

// Asteroids: a name's number is its first token (leading "(" and ")" skipped,
// up to the next "(" or ")") read as a whole number; "(2) Pallas" is 2.
// Numbered names come first, by number, so that 2 precedes 10; names whose
// token reads as 0 follow by the collation. (Published names carry their
// number in parentheses, and "(" and digits collate before letters, so this
// is also the order of the whole texts wherever one name has a number and the
// other does not.)
bool AsteroidNameLess(const QString& a, const QString& b);

// Comets, by the first character of the name: names that begin with a digit,
// by the number of their leading digits ("1P/Halley" is 1), come before names
// that begin with a letter, which are compared without their first two
// characters (the designation's prefix such as "C/" or "P/"). A name that
// begins with anything else collates as a whole against the others; it is
// placed before the digits, between the digits and the letters or after the
// letters by where its first character collates.
bool CometNameLess(const QString& a, const QString& b);

// The asteroid number of a name as described above: 0 when its first token
// holds none.
int AsteroidNameNumber(const QString& name);

// The next name after `selected` (-1 for none) that holds `text` anywhere,
// without regard to case, searching on from the entry after the selected one
// to the end and then from the first entry to the selected one itself.
// -1 when no name holds it or the text is empty.
int FindNextName(const QStringList& names, const QString& text, int selected);

// The first entry equal to `name` apart from case, or -1.
int FindNameNoCase(const QStringList& names, const QString& name);

// The entry equal to `name` exactly when there is one, else the first equal
// apart from case, else -1: the entry to select after an edit.
int FindNameForSelection(const QStringList& names, const QString& name);
