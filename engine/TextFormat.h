#pragma once

#include <string>
#include <string_view>

// printf-style formatting into a UTF-8 std::string, for the engine's text forms.
// The compiler checks the arguments against the format.
[[gnu::format(printf, 1, 2)]] std::string FormatText(const char* format, ...);

// UTF-16 units (up to `count`, or to the first 0) as UTF-8; an unpaired
// surrogate becomes U+FFFD.
std::string Utf16ToUtf8(const char16_t* units, int count);
// UTF-8 into at most `capacity` UTF-16 units, up to the first 0 and without
// splitting a character; a malformed, overlong or truncated sequence becomes
// U+FFFD. Returns the number of units written (no terminating 0 is added).
int Utf8ToUtf16(std::string_view utf8, char16_t* units, int capacity);
