#include "BayerLetter.h"

#include <gtest/gtest.h>

TEST(BayerLetter, FormatsTheStoredDesignation)
{
    const struct {
        const char16_t* text;
        int style;
        const char16_t* expected;
    } cases[] = {
        {u"\u03B1", 0, u"Alpha"},
        {u"\u03B12", 0, u"Alpha2"},
        {u"\u03B12", 1, u"\u03B12"},
        {u"\u03B12", 2, u""},
        {u"2", 0, u""},
        {u"\u03C9\u03B2", 0, u"Beta"},     // the letter first in the alphabet wins
        {u"\u03C021", 0, u"Pi1"},          // and the lowest digit
        {u"\u03C2", 0, u""},               // the final sigma is not a designation letter
        {u"\u03C3", 0, u"Sigma"},
        {u"", 0, u""},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(FormatBayerLetter(text, c.style), QString::fromUtf16(c.expected)) << text.toStdString() << " style " << c.style;
    }
}
