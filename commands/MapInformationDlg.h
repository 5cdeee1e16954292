#pragma once

#include "MapInformation.h"

#include <QDialog>

#include <array>

class COrbeluneDoc;
class COrbeluneView;
class QLabel;

// Map > Information: where and when the chart stands and what it shows,
// read-only, under the headings "Location", "Time" and "View"; Copy puts the
// whole of it on the clipboard as a text report and leaves the dialog open.
class CMapInfoDlg : public QDialog {
    Q_OBJECT
public:
    explicit CMapInfoDlg(const SMapInfoTexts& texts, QWidget* parent = nullptr);

    // The text shown on a line (0 location name ... 15 constellation).
    QString Text(int line) const;

    // The Copy button: the report to the clipboard as Unicode text.
    void OnCopy();

private:
    SMapInfoTexts m_texts;
    std::array<QLabel*, kMapInfoLineCount> m_values {};
};

// The chart's centre in the four coordinate systems as the view last
// rendered it.
SMapCentre MapCentreOf(const COrbeluneView& view);

// Map > Information (F4): the dialog for the document's place and time and
// the view's centre, run modally.
void OnMapInformation(const COrbeluneDoc& doc, const COrbeluneView& view, QWidget* parent);
