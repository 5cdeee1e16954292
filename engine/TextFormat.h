#pragma once

#include <string>

// printf-style formatting into a UTF-8 std::string, for the engine's text forms.
// The compiler checks the arguments against the format.
[[gnu::format(printf, 1, 2)]] std::string FormatText(const char* format, ...);
