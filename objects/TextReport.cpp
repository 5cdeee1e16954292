#include "TextReport.h"

#include "DocFormats.h"
#include "ObjectText.h"
#include "OrbeluneDoc.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
// Blanks between the columns of a table, and between a varying label and its value.
constexpr int kColumnGap = 2;

QString Blanks(qsizetype count)
{
    return QString(std::max<qsizetype>(0, count), u' ');
}

} // namespace

CTextReport::CTextReport(int labelWidth)
    : m_labelWidth(std::max(0, labelWidth))
{
}

void CTextReport::AddLine(const QString& line)
{
    if (m_blankPending && !m_text.isEmpty())
        m_text += kLineEnd;
    m_blankPending = false;
    m_text += line;
    m_text += kLineEnd;
}

QString CTextReport::PaddedLabel(const QString& label, int width) const
{
    return label + Blanks(width - label.size());
}

void CTextReport::AddTitle(const QString& title)
{
    AddLine(title);
    EndBlock();
}

void CTextReport::AddRow(const QString& label, const QString& value)
{
    AddLine(PaddedLabel(label, m_labelWidth) + value);
}

void CTextReport::AddSpacedRow(const QString& label, const QString& value)
{
    AddLine(PaddedLabel(label, m_labelWidth - kColumnGap) + Blanks(kColumnGap) + value);
}

void CTextReport::AddWrappedRow(const QString& label, const QString& value, int lineLength)
{
    QString wrapped;
    wrapped.reserve(value.size());
    qsizetype limit = lineLength;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u' ' && i > limit) {
            wrapped += kLineEnd + Blanks(m_labelWidth);
            limit = i + lineLength;
        } else {
            wrapped += value[i];
        }
    }
    AddRow(label, wrapped);
}

void CTextReport::EndBlock()
{
    m_blankPending = true;
}

void CTextReport::AddColumnHeadings(const QStringList& headings, const std::vector<int>& widths)
{
    QString line = Blanks(m_labelWidth);
    for (qsizetype i = 0; i < headings.size(); ++i) {
        const bool last = i + 1 == headings.size();
        const int width = static_cast<std::size_t>(i) < widths.size() ? widths[static_cast<std::size_t>(i)] : 0;
        line += last ? headings[i] : PaddedLabel(headings[i], width) + Blanks(kColumnGap);
    }
    AddLine(line);
}

void CTextReport::AddColumnUnderline(const std::vector<int>& runs)
{
    QString line = Blanks(m_labelWidth);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (i > 0)
            line += Blanks(kColumnGap);
        line += QString(std::max(0, runs[i]), u'-');
    }
    AddLine(line);
}

void CTextReport::AddColumnRow(const QString& label, const QStringList& values, const std::vector<int>& widths)
{
    QString columns;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            columns += Blanks(kColumnGap);
        const int width = static_cast<std::size_t>(i) < widths.size() ? widths[static_cast<std::size_t>(i)] : 0;
        columns += PaddedLabel(values[i], width);
    }
    qsizetype end = columns.size();
    while (end > 0 && columns[end - 1] == u' ')
        --end;
    AddLine(PaddedLabel(label, m_labelWidth) + columns.left(end));
}

void CTextReport::AddPlaceBlock(const COrbeluneDoc& doc)
{
    AddRow(QStringLiteral("Location name:"), Utf8(doc.m_location.m_name));
    AddRow(QStringLiteral("Location coordinates:"), FormatLocationCoords(doc));
}

void CTextReport::AddTimeBlock(const COrbeluneDoc& doc)
{
    const SDateTimePrefs prefs = doc.DateTimePrefs();
    AddRow(QStringLiteral("Local time:"), Utf8(doc.m_localTime.FormatDateTime(prefs)));
    AddRow(QStringLiteral("Universal time:"), Utf8(doc.m_universalTime.FormatDateTime(prefs)));
    AddRow(QStringLiteral("Julian date:"), FormatJulianDate(doc));
}

void CopyTextToClipboard(const QString& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text, QClipboard::Clipboard);
}
