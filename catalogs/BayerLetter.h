#pragma once

#include <QString>

// A star's Bayer designation is stored as a lower-case Greek letter followed
// by an optional index digit ("1" to "9", for lettered pairs such as the two
// stars of alpha Capricorni). These turn that stored text into what the user
// chose to see (the preference `m_prefsBayerType`).

// The letter's name followed directly by its index ("Alpha", "Alpha2"), or
// the empty text when the text holds no Greek letter. When several letters
// occur the one earliest in the alphabet wins, and likewise the lowest digit.
QString GreekLetterToName(const QString& bayerText);

// Style 0 spells the letter out (GreekLetterToName), style 1 gives the Greek
// text unchanged, any other style the empty text.
QString FormatBayerLetter(const QString& bayerText, int style);
