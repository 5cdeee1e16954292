#include "TextFormat.h"

#include <cstdarg>
#include <cstdio>

namespace {

// The replacement character for text that cannot be converted.
constexpr char32_t kReplacementCharacter = 0xFFFD;

void AppendUtf8(std::string& text, char32_t c)
{
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one character of UTF-8 at `at`, advancing it; a malformed, overlong
// or truncated sequence yields U+FFFD and skips one byte.
char32_t DecodeUtf8(std::string_view text, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    int length = 0;
    char32_t c = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
        smallest = 0x10000;
    } else {
        ++at;
        return kReplacementCharacter;
    }
    if (at + length > text.size()) {
        ++at;
        return kReplacementCharacter;
    }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            ++at;
            return kReplacementCharacter;
        }
        c = (c << 6) | (next & 0x3F);
    }
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++at;
        return kReplacementCharacter;
    }
    at += length;
    return c;
}

} // namespace

std::string FormatText(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length));
        std::vsnprintf(text.data(), text.size() + 1, format, args);
    }
    va_end(args);
    return text;
}

std::string Utf16ToUtf8(const char16_t* units, int count)
{
    std::string text;
    for (int i = 0; i < count && units[i] != 0; ++i) {
        const char16_t unit = units[i];
        char32_t c = unit;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            const char16_t low = i + 1 < count ? units[i + 1] : 0;
            if (low >= 0xDC00 && low <= 0xDFFF) {
                c = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            } else {
                c = kReplacementCharacter;
            }
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            c = kReplacementCharacter;
        }
        AppendUtf8(text, c);
    }
    return text;
}

int Utf8ToUtf16(std::string_view utf8, char16_t* units, int capacity)
{
    int length = 0;
    std::size_t at = 0;
    while (at < utf8.size()) {
        const char32_t c = DecodeUtf8(utf8, at);
        if (c == 0)
            break;
        const int needed = c >= 0x10000 ? 2 : 1;
        if (length + needed > capacity)
            break;
        if (needed == 2) {
            units[length++] = static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            units[length++] = static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            units[length++] = static_cast<char16_t>(c);
        }
    }
    return length;
}
