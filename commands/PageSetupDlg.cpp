#include "PageSetupDlg.h"

#include "ColorPreviewCtrl.h"
#include "DataExchange.h"
#include "FixedPropertySheet.h"
#include "FontPreviewCtrl.h"
#include "KeyboardFocus.h"
#include "OrbeluneDoc.h"
#include "PageLayout.h"
#include "WindowUtilities.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

struct SItemRow {
    const char* label;
    int previewId;
    int buttonId;
};

constexpr SItemRow kColorRows[CPageSetupColorsPage::kItems] = {
    {"&Title:", 4821, 4820},   {"&Note text:", 4621, 4620}, {"&Heading:", 4412, 4411},
    {"&Other text:", 4634, 4633}, {"&Border:", 4161, 4160}, {"Bac&kground:", 4151, 4150},
};
constexpr COLORREF COrbeluneDoc::*kColorMembers[CPageSetupColorsPage::kItems] = {
    &COrbeluneDoc::m_pageTitleColor,     &COrbeluneDoc::m_pageNoteTextColor, &COrbeluneDoc::m_pageHeadingColor,
    &COrbeluneDoc::m_pageOtherTextColor, &COrbeluneDoc::m_pageBorderColor,   &COrbeluneDoc::m_pageBackgroundColor,
};

constexpr SItemRow kFontRows[CPageSetupFontsPage::kItems] = {
    {"&Title:", 4821, 4820}, {"&Note text:", 4621, 4620}, {"&Heading:", 4412, 4411}, {"&Other text:", 4634, 4633}};
constexpr SLogFont COrbeluneDoc::*kFontMembers[CPageSetupFontsPage::kItems] = {
    &COrbeluneDoc::m_pageTitleFont, &COrbeluneDoc::m_pageNoteTextFont, &COrbeluneDoc::m_pageHeadingFont,
    &COrbeluneDoc::m_pageOtherTextFont,
};

struct SMarginRow {
    const char* label;
    int editId;
    int unitId;
    double COrbeluneDoc::*member;
};
constexpr SMarginRow kMarginRows[4] = {
    {"&Top:", 4823, 4824, &COrbeluneDoc::m_pageTop},
    {"&Bottom:", 4162, 4163, &COrbeluneDoc::m_pageBottom},
    {"&Left:", 4506, 4508, &COrbeluneDoc::m_pageLeft},
    {"&Right:", 4690, 4708, &COrbeluneDoc::m_pageRight},
};

QPlainTextEdit* MultiLineEdit(QWidget* parent)
{
    auto* edit = new QPlainTextEdit(parent);
    edit->setTabChangesFocus(true);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setFixedHeight(edit->fontMetrics().lineSpacing() * 4 + 12);
    return edit;
}

// The restore button, then a line, above the rows of a Colors or Fonts page.
QPushButton* AddRestoreButton(QVBoxLayout* layout, const QString& text, QWidget* parent)
{
    auto* restore = new QPushButton(text, parent);
    auto* top = new QHBoxLayout;
    top->addWidget(restore);
    top->addStretch(1);
    layout->insertLayout(0, top);
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->insertWidget(1, line);
    return restore;
}

} // namespace

// --- General --------------------------------------------------------------------

CPageSetupGeneralPage::CPageSetupGeneralPage(QWidget* parent)
    : CFixedPropertyPage(QStringLiteral("General"), {}, parent)
{
    QVBoxLayout* layout = PageLayout();
    auto* titleLabel = new QLabel(QStringLiteral("&Title:"), this);
    m_titleEdit = MultiLineEdit(this);
    titleLabel->setBuddy(m_titleEdit);
    m_centerBox = new QCheckBox(QStringLiteral("Cente&r the title"), this);
    auto* notesLabel = new QLabel(QStringLiteral("&Notes:"), this);
    m_notesEdit = MultiLineEdit(this);
    notesLabel->setBuddy(m_notesEdit);
    m_legendBox = new QCheckBox(QStringLiteral("&Legend boxes"), this);
    m_infoBox = new QCheckBox(QStringLiteral("&Information boxes"), this);
    auto* blackAndWhite = new QRadioButton(QStringLiteral("&Black and white"), this);
    auto* colour = new QRadioButton(QStringLiteral("&Color"), this);
    m_outputGroup = new QButtonGroup(this);
    m_outputGroup->addButton(blackAndWhite, 0);
    m_outputGroup->addButton(colour, 1);
    TabToChosenOption(m_outputGroup);
    m_showBox = new QCheckBox(QStringLiteral("&Show this dialog box when printing maps"), this);

    int at = 0;
    for (QWidget* widget : std::initializer_list<QWidget*> {titleLabel, m_titleEdit, m_centerBox, notesLabel,
                                                            m_notesEdit, new QLabel(QStringLiteral("Include:"), this),
                                                            m_legendBox, m_infoBox,
                                                            new QLabel(QStringLiteral("Print the map in:"), this),
                                                            blackAndWhite, colour, m_showBox})
        layout->insertWidget(at++, widget);
    RegisterControl(4820, m_titleEdit);
    RegisterControl(4181, m_centerBox);
    RegisterControl(4622, m_notesEdit);
    RegisterControl(4509, m_legendBox);
    RegisterControl(4453, m_infoBox);
    RegisterControl(4636, blackAndWhite);
    RegisterControl(4637, colour);
    RegisterControl(4754, m_showBox);
}

void CPageSetupGeneralPage::LoadFrom(const COrbeluneDoc& doc)
{
    m_title = doc.m_pageTitle;
    m_centerTitle = doc.m_pageCenterTitle;
    m_notes = doc.m_pageNotes;
    m_legend = doc.m_pageLegend;
    m_info = doc.m_pageInfo;
    m_outputSel = doc.m_pageOutputSel;
    m_showPageSetup = doc.m_prefsShowPageSetup;
}

void CPageSetupGeneralPage::StoreTo(COrbeluneDoc& doc) const
{
    doc.m_pageTitle = m_title;
    doc.m_pageCenterTitle = m_centerTitle;
    doc.m_pageNotes = m_notes;
    doc.m_pageLegend = m_legend;
    doc.m_pageInfo = m_info;
    doc.m_pageOutputSel = m_outputSel;
    doc.m_prefsShowPageSetup = m_showPageSetup;
}

bool CPageSetupGeneralPage::UpdateData(bool saveAndValidate)
{
    if (saveAndValidate) {
        m_title = m_titleEdit->toPlainText();
        m_centerTitle = m_centerBox->isChecked();
        m_notes = m_notesEdit->toPlainText();
        m_legend = m_legendBox->isChecked();
        m_info = m_infoBox->isChecked();
        m_outputSel = m_outputGroup->checkedId();
        m_showPageSetup = m_showBox->isChecked() ? 1 : 0;
        return true;
    }
    m_titleEdit->setPlainText(m_title);
    m_centerBox->setChecked(m_centerTitle);
    m_notesEdit->setPlainText(m_notes);
    m_legendBox->setChecked(m_legend);
    m_infoBox->setChecked(m_info);
    if (QAbstractButton* button = m_outputGroup->button(m_outputSel))
        button->setChecked(true);
    m_showBox->setChecked(m_showPageSetup != 0);
    return true;
}

// --- Margins --------------------------------------------------------------------

CPageSetupMarginsPage::CPageSetupMarginsPage(bool metric, QWidget* parent)
    : CFixedPropertyPage(QStringLiteral("Margins"), {}, parent)
    , m_units(metric ? QStringLiteral("centimeters") : QStringLiteral("inches"))
    , m_metric(metric)
{
    auto* grid = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        const SMarginRow& row = kMarginRows[i];
        auto* label = new QLabel(QString::fromLatin1(row.label), this);
        m_edits[static_cast<std::size_t>(i)] = new QLineEdit(this);
        m_unitLabels[static_cast<std::size_t>(i)] = new QLabel(this);
        label->setBuddy(m_edits[static_cast<std::size_t>(i)]);
        grid->addWidget(label, i, 0);
        grid->addWidget(m_edits[static_cast<std::size_t>(i)], i, 1);
        grid->addWidget(m_unitLabels[static_cast<std::size_t>(i)], i, 2);
        RegisterControl(row.editId, m_edits[static_cast<std::size_t>(i)]);
        RegisterControl(row.unitId, m_unitLabels[static_cast<std::size_t>(i)]);
    }
    grid->setColumnStretch(2, 1);
    PageLayout()->insertLayout(0, grid);
}

void CPageSetupMarginsPage::LoadFrom(const COrbeluneDoc& doc)
{
    for (std::size_t i = 0; i < m_margins.size(); ++i)
        m_margins[i] = InchesToDisplayUnit(doc.*kMarginRows[i].member, m_metric);
}

void CPageSetupMarginsPage::StoreTo(COrbeluneDoc& doc) const
{
    for (std::size_t i = 0; i < m_margins.size(); ++i)
        doc.*kMarginRows[i].member = DisplayUnitToInches(m_margins[i], m_metric);
}

bool CPageSetupMarginsPage::UpdateData(bool saveAndValidate)
{
    for (std::size_t i = 0; i < m_margins.size(); ++i) {
        if (saveAndValidate) {
            if (!CheckNumberField(m_edits[i], m_edits[i]->text(), 0.0, kMaxMargin, m_margins[i]))
                return false;
        } else {
            m_edits[i]->setText(FormatNumberText(m_margins[i]));
            m_unitLabels[i]->setText(m_units);
        }
    }
    return true;
}

// --- Colors ---------------------------------------------------------------------

CPageSetupColorsPage::CPageSetupColorsPage(QWidget* parent)
    : CFixedPropertyPage(QStringLiteral("Colors"), {}, parent)
{
    QVBoxLayout* layout = PageLayout();
    QPushButton* restore = AddRestoreButton(layout, QStringLiteral("Restore &default colors"), this);
    RegisterControl(4688, restore);
    connect(restore, &QPushButton::clicked, this, &CPageSetupColorsPage::RestoreDefaults);
    QGridLayout* grid = NewChooserGrid(kItems);
    for (int item = 0; item < kItems; ++item) {
        const SItemRow& row = kColorRows[item];
        auto* swatch = new CColorPreviewCtrl(this);
        QPushButton* button =
            AddChooserRow(grid, item, QString::fromLatin1(row.label), swatch, row.previewId, row.buttonId);
        m_previews[static_cast<std::size_t>(item)] = swatch;
        connect(button, &QPushButton::clicked, this, [this, item] { ChooseColor(item); });
    }
    FinishChooserGrid(grid);
}

void CPageSetupColorsPage::LoadFrom(const COrbeluneDoc& doc)
{
    for (std::size_t i = 0; i < kItems; ++i) {
        m_defaultColors[i] = doc.m_pageDefaultColors[i];
        m_colors[i] = doc.*kColorMembers[i];
    }
}

void CPageSetupColorsPage::StoreTo(COrbeluneDoc& doc) const
{
    for (std::size_t i = 0; i < kItems; ++i)
        doc.*kColorMembers[i] = m_colors[i];
}

void CPageSetupColorsPage::OnInitDialog()
{
    CFixedPropertyPage::OnInitDialog();
    ShowColors();
}

void CPageSetupColorsPage::ShowColors()
{
    for (std::size_t i = 0; i < kItems; ++i)
        m_previews[i]->SetColor(m_colors[i]);
}

void CPageSetupColorsPage::RestoreDefaults()
{
    m_colors = m_defaultColors;
    ShowColors();
}

void CPageSetupColorsPage::ChooseColor(int item)
{
    if (item < 0 || item >= kItems)
        return;
    COLORREF color = m_previews[static_cast<std::size_t>(item)]->Color();
    if (!PickColor(&color, this))
        return;
    m_colors[static_cast<std::size_t>(item)] = color;
    m_previews[static_cast<std::size_t>(item)]->SetColor(color);
}

// --- Fonts ----------------------------------------------------------------------

CPageSetupFontsPage::CPageSetupFontsPage(const SFontDevices& devices, QWidget* parent)
    : CFixedPropertyPage(QStringLiteral("Fonts"), {}, parent)
    , m_devices(devices)
{
    QVBoxLayout* layout = PageLayout();
    QPushButton* restore = AddRestoreButton(layout, QStringLiteral("Restore &default fonts"), this);
    RegisterControl(4689, restore);
    connect(restore, &QPushButton::clicked, this, &CPageSetupFontsPage::RestoreDefaults);
    QGridLayout* grid = NewChooserGrid(kItems);
    for (int item = 0; item < kItems; ++item) {
        const SItemRow& row = kFontRows[item];
        auto* sample = new CFontPreviewCtrl(this);
        QPushButton* button =
            AddChooserRow(grid, item, QString::fromLatin1(row.label), sample, row.previewId, row.buttonId);
        m_previews[static_cast<std::size_t>(item)] = sample;
        connect(button, &QPushButton::clicked, this, [this, item] { ChooseFont(item); });
    }
    FinishChooserGrid(grid);
}

void CPageSetupFontsPage::LoadFrom(const COrbeluneDoc& doc)
{
    for (std::size_t i = 0; i < kItems; ++i) {
        m_defaultFonts[i] = ToPageFont(doc.m_pageDefaultFonts[i], m_devices.printerDpi);
        m_fonts[i] = ToPageFont(doc.*kFontMembers[i], m_devices.printerDpi);
    }
}

void CPageSetupFontsPage::StoreTo(COrbeluneDoc& doc) const
{
    for (std::size_t i = 0; i < kItems; ++i)
        doc.*kFontMembers[i] = ToDocumentFont(m_fonts[i], m_devices.printerDpi);
}

void CPageSetupFontsPage::OnInitDialog()
{
    CFixedPropertyPage::OnInitDialog();
    ShowFonts();
}

void CPageSetupFontsPage::ShowFonts()
{
    // Printed sizes are shown as large as they will look on paper.
    for (std::size_t i = 0; i < kItems; ++i) {
        SLogFont font = m_fonts[i];
        font.lfHeight = PrinterHeightOnScreen(font.lfHeight, m_devices);
        m_previews[i]->SetLogFont(font);
    }
}

void CPageSetupFontsPage::RestoreDefaults()
{
    m_fonts = m_defaultFonts;
    ShowFonts();
}

void CPageSetupFontsPage::ChooseFont(int item)
{
    if (item < 0 || item >= kItems)
        return;
    const std::size_t index = static_cast<std::size_t>(item);
    const SLogFont current = ToDocumentFont(m_fonts[index], m_devices.printerDpi);
    SLogFont chosen = current;
    if (!PickFont(&chosen, false, this) || !IsValidFont(chosen))
        return;
    // Unchanged, the page keeps its font as it was, height and all.
    if (chosen == current)
        return;
    m_fonts[index] = ToPageFont(chosen, m_devices.printerDpi);
    ShowFonts();
}

// --- The sheet ------------------------------------------------------------------

bool RunPageSetup(COrbeluneDoc& doc, QWidget* parent, int& lastPage, bool metric, const SFontDevices& devices)
{
    CFixedPropertySheet sheet(QStringLiteral("Page Setup"), parent);
    CFixedPropertyPage* pages[] = {new CPageSetupGeneralPage, new CPageSetupMarginsPage(metric),
                                   new CPageSetupColorsPage, new CPageSetupFontsPage(devices)};
    for (CFixedPropertyPage* page : pages) {
        page->LoadFrom(doc);
        sheet.AddPage(page);
    }
    sheet.SetActivePage(lastPage);
    const bool accepted = sheet.exec() == QDialog::Accepted;
    lastPage = sheet.m_lastPage;
    if (!accepted)
        return false;
    for (CFixedPropertyPage* page : pages)
        page->StoreTo(doc);
    return true;
}
