#pragma once

#include "LogFont.h"

#include <QFont>

// A stored font as Qt draws it, and back.

// A font for a painter whose device resolves point sizes itself (QImage,
// QPrinter and widgets all do).
QFont ToQFont(const SLogFont& font);

// A font of a fixed pixel height for a device of the given vertical
// resolution, when the caller scales by hand.
QFont ToQFont(const SLogFont& font, int dotsPerInchY);

// The settings record of a Qt font; a font sized in pixels is converted with
// the given resolution.
SLogFont FromQFont(const QFont& font, int dotsPerInchY = 96);
