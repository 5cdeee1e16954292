#pragma once

#include <QString>

class COrbeluneDoc;
struct SPath;

// The label of position i of a path: its local date and time, magnitude and
// distance, each present when the path asks for it. The Moon's distance is
// given in kilometres (miles with U.S. measures), any other body's in AU.
QString PathLabelText(const COrbeluneDoc& doc, const SPath& path, int i);
