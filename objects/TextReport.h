#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class COrbeluneDoc;

// The plain-text report that every properties dialog, the angular-separation
// result and the almanac tables put on the clipboard: a title line, rows of a
// label padded with blanks to a fixed width followed by the value, blank
// lines between blocks, column tables, and at the end the observing place and
// the instant. Alignment is by blanks alone, for a fixed-pitch font; every
// line, the last one included, ends with "\r\n", and the text never ends with
// a blank line.
//
// Blank lines are asked for with EndBlock and written only when something
// follows, so a report can close every block without caring whether it is the
// last one, and two closes in a row give one blank line.
class CTextReport {
public:
    // labelWidth: the column in which values start is labelWidth + 1.
    explicit CTextReport(int labelWidth);

    int LabelWidth() const { return m_labelWidth; }

    // The title line, followed by one blank line.
    void AddTitle(const QString& title);
    // A row: the label padded on the right with blanks to the label width
    // (never cut), then the value as it stands, neither padded nor trimmed; an
    // empty value leaves the padded label alone, its trailing blanks kept.
    void AddRow(const QString& label, const QString& value);
    // A row whose label varies with the object: the label padded to two less
    // than the label width, then two blanks and the value, so that the value
    // still starts in the value column. An empty label and value give a line
    // of label-width blanks.
    void AddSpacedRow(const QString& label, const QString& value);
    // A row whose value is broken at blanks: walking the value's characters
    // by index i with a limit that starts at `lineLength`, a blank at an index
    // beyond the limit is replaced by a line end and label-width blanks, and
    // the limit becomes i + lineLength. A value without such blanks stays on
    // one line however long it is.
    void AddWrappedRow(const QString& label, const QString& value, int lineLength);
    // Closes the current block: a blank line stands before whatever is added
    // next.
    void EndBlock();

    // Column tables (one or two bodies or events per block). widths are the
    // column widths; consecutive columns are two blanks apart.
    // Heading line: label-width blanks, then each heading padded to its width
    // plus two blanks, the last one unpadded.
    void AddColumnHeadings(const QStringList& headings, const std::vector<int>& widths);
    // Underline: label-width blanks, then one run of hyphens per entry of
    // runs, the runs two blanks apart.
    void AddColumnUnderline(const std::vector<int>& runs);
    // Data row: the label padded to the label width, then the values each
    // padded to its column's width and two blanks apart, with the blanks at
    // the end of that part removed (an empty first value keeps its blanks, so
    // the second stays under its heading).
    void AddColumnRow(const QString& label, const QStringList& values, const std::vector<int>& widths);

    // The place block: "Location name:" with the document's current place
    // and "Location coordinates:" with its longitude and latitude.
    void AddPlaceBlock(const COrbeluneDoc& doc);
    // The time block: "Local time:" and "Universal time:" with the
    // document's instant in the user's date and time format (universal time
    // on the 24-hour clock) and "Julian date:" with five decimals.
    void AddTimeBlock(const COrbeluneDoc& doc);

    // The report as built so far.
    QString Text() const { return m_text; }

private:
    void AddLine(const QString& line);
    QString PaddedLabel(const QString& label, int width) const;

    int m_labelWidth = 0;
    bool m_blankPending = false;
    QString m_text;
};

// Puts the text on the clipboard as Unicode text, replacing what it held.
// Nothing is reported when the clipboard cannot take it.
void CopyTextToClipboard(const QString& text);
