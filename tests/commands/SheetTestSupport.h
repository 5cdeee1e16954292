#pragma once

#include "FixedPropertySheet.h"
#include "LogFont.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"
#include "TestSupport.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class QDialog;

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Readable font records in test failures: face, size in points, weight and
// the effects.
inline void PrintTo(const SLogFont& font, std::ostream* out)
{
    *out << '"' << font.lfFaceName.toStdString() << "\" " << font.lfHeight << " weight " << font.lfWeight
         << (font.lfItalic ? " italic" : "") << (font.lfUnderline ? " underline" : "")
         << (font.lfStrikeOut ? " strikeout" : "");
}

// A document with the built-in settings, preferences, colours and fonts at a
// fixed place and instant, a chart view of it, and a private settings file;
// the sheets' remembered pages are forgotten first, as at the program's start.
class CSheetTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh document, view and empty settings file, the remembered pages
    // forgotten: the state of SetUp, for tests that loop over cases.
    void Reset();

    // Renders the chart into an image of the given size.
    QImage Render(int width, int height);

    // The value stored in the settings file, read as the document reads it;
    // `found` tells whether there was one.
    double StoredNumber(const QString& section, const QString& name, bool* found = nullptr) const;
    int StoredFontPoints(const QString& section, const QString& name) const;

    std::unique_ptr<COrbeluneDoc> m_doc;
    std::unique_ptr<COrbeluneView> m_view;
    QTemporaryDir m_dir;
    QString m_previousFile;
    int m_settingsFiles = 0;
};


// The same for the settings sheets: arranges for `drive` to get the sheet as
// soon as it opens.
void WhenSheetOpens(std::function<void(CFixedPropertySheet&)> drive);
// The same for any modal dialog (the colour and font choosers).
void WhenDialogOpens(std::function<void(QDialog&)> drive);

// Presses OK or Cancel of a sheet.
void PressOk(CFixedPropertySheet& sheet);
void PressCancel(CFixedPropertySheet& sheet);

// Shows another page as a click on its tab does.
void ClickTab(CFixedPropertySheet& sheet, int index);

// Types a text into an edit box of the active page, replacing what is there.
void TypeInto(QWidget* edit, const QString& text);

// The control with an id on a page of the sheet.
QWidget* ControlOn(CFixedPropertySheet& sheet, int page, int id);
