#pragma once

#include <QString>

class COrbeluneDoc;

// What the labels of every class share: the parts a label's options ask for
// are joined by ", ". A part that is empty (a name the catalogue lacks) is
// left out; only the constellation labels keep the separator before a
// missing English name, so that a label asked to show it says it is missing.
enum class EmptyLabelPart { Skip, KeepSeparator };
void AppendLabelPart(QString& text, const QString& part, EmptyLabelPart empty = EmptyLabelPart::Skip);

// The Moon's distance as labels give it: kilometres, or miles with U.S.
// measures, whole and with thousands separators.
QString MoonDistanceText(const COrbeluneDoc& doc, double earthRadii);
