/*
 * Turns a star's stored Bayer text into the form the user chose, either the Greek letter spelled
 * out with its index digit appended or the text unchanged.
 */
#include "BayerLetter.h"

#include <array>

namespace {

struct SGreekLetter {
    const char* name;
    char16_t letter;
};

// Alphabet order. The final sigma is deliberately absent: designations use
// the ordinary sigma.
constexpr std::array<SGreekLetter, 24> kGreekLetters = {{
    {"Alpha", u'\u03B1'}, {"Beta", u'\u03B2'}, {"Gamma", u'\u03B3'}, {"Delta", u'\u03B4'},
    {"Epsilon", u'\u03B5'}, {"Zeta", u'\u03B6'}, {"Eta", u'\u03B7'}, {"Theta", u'\u03B8'},
    {"Iota", u'\u03B9'}, {"Kappa", u'\u03BA'}, {"Lambda", u'\u03BB'}, {"Mu", u'\u03BC'},
    {"Nu", u'\u03BD'}, {"Xi", u'\u03BE'}, {"Omicron", u'\u03BF'}, {"Pi", u'\u03C0'},
    {"Rho", u'\u03C1'}, {"Sigma", u'\u03C3'}, {"Tau", u'\u03C4'}, {"Upsilon", u'\u03C5'},
    {"Phi", u'\u03C6'}, {"Chi", u'\u03C7'}, {"Psi", u'\u03C8'}, {"Omega", u'\u03C9'},
}};

} // namespace

QString GreekLetterToName(const QString& bayerText)
{
    // The table is scanned in alphabet order, which is why the earliest letter present wins.
    for (const SGreekLetter& greek : kGreekLetters) {
        if (!bayerText.contains(QChar(greek.letter)))
            continue;
        QString name = QString::fromLatin1(greek.name);
        // Digits are tried from '1' upward, so the lowest one wins and a '0' is never appended;
        // for example "β2" gives "Beta2".
        for (char digit = '1'; digit <= '9'; ++digit) {
            if (bayerText.contains(QLatin1Char(digit))) {
                name += QLatin1Char(digit);
                break;
            }
        }
        return name;
    }
    return QString();
}

QString FormatBayerLetter(const QString& bayerText, int style)
{
    switch (style) {
    case 0: return GreekLetterToName(bayerText);
    case 1: return bayerText;
    // Any style other than 0 or 1 yields the empty text.
    default: return QString();
    }
}
