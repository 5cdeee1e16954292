#pragma once

#include <QString>

class QCollator;
class QLocale;

// The orders of the search lists' columns. Each compares two field values in
// ascending order and returns a negative number when the first goes first, 0
// when the column cannot tell them apart, else a positive number; the list
// breaks ties and applies the direction (SearchListModel.h). Texts are
// compared by the collator the list opened with: the user's language,
// without regard to case, blanks and punctuation counting. Every order is a
// strict weak ordering whatever the texts hold, so that sorting never depends
// on the order the rows came in; and none reads past a text's end, however
// short the text.

// The collator of a list: the given locale's collation, case folded.
QCollator MakeSearchCollator(const QLocale& locale);

// Plain text and number columns. Numbers that are not numbers (NaN) go after
// all others.
int CompareText(const QCollator& collator, const QString& a, const QString& b);
int CompareNumbers(double a, double b);

// Asteroid names such as "(433) Eros": the number at the start of the name's
// first part free of parentheses (leading blanks and a sign allowed, 0 when
// there is none). Numbered names come first, by their numbers; the names
// without a number follow in the order of the collation.
int CompareAsteroidNames(const QCollator& collator, const QString& a, const QString& b);
// The number CompareAsteroidNames orders a name by; 0 for a name without one.
qint64 AsteroidNumber(QStringView name);

// Comet designations: numbered periodic comets ("1P/Halley", a digit first)
// by their numbers; designations that begin with a letter ("C/1995 O1") by
// what follows their two-character prefix, whatever the prefix letter; names
// that begin with anything else by the collation of the whole names. Those
// come first (as the collation of the whole names puts them), then the
// numbered comets, then the lettered ones.
int CompareCometNames(const QCollator& collator, const QString& a, const QString& b);

// Flamsteed designations "61 Cygni": by number, then by the first word of
// the genitive.
int CompareFlamsteedDesignations(const QCollator& collator, const QString& a, const QString& b);

// Deep-sky designations, each catalogue kept together: the catalogue prefix
// ("NGC" of "NGC 224", "M" of "M31", "B" of "B33", "M1-" of "M1-92") by
// collation, then within one catalogue by the number (NGC 224 before NGC
// 1976), equal numbers by the text of the number part (224 before 224A).
// The number parts of "ESO", "MCG" and "PK" designations are compared as
// texts.
int CompareDsoDesignations(const QCollator& collator, const QString& a, const QString& b);

// Meteor-shower dates "mm/dd" (or "dd/mm" when dayFirst): by month, then by
// day, as the calendar runs from January to December.
int CompareShowerDates(const QCollator& collator, const QString& a, const QString& b, bool dayFirst);

// The integer at the start of a text as the C library's decimal conversion
// reads it: blanks skipped, an optional sign, ASCII digits up to the first
// other character (held to the 64-bit range); 0 without digits.
qint64 LeadingInteger(QStringView text);
