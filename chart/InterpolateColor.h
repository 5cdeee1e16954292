#pragma once

#include "Color.h"

// The colour t / total of the way from `from` to `to`, moving in whole steps
// of the channel that changes most, so that every channel arrives together:
// `from` at t = 0, `to` at t = total. Equal colours give that colour.
COLORREF InterpolateColor(COLORREF from, COLORREF to, double t, double total);
