#include "FontsPage.h"

#include "FontPreviewCtrl.h"
#include "OrbeluneDoc.h"
#include "WindowUtilities.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>

#include <cmath>

namespace {

// height × numerator / denominator, rounded half away from zero.
int ScaleHeight(int height, int numerator, int denominator)
{
    if (denominator <= 0)
        return height;
    const long long product = static_cast<long long>(height) * numerator;
    return static_cast<int>(std::llround(static_cast<long double>(product) / denominator));
}

} // namespace

SLogFont ToPageFont(const SLogFont& documentFont, int dotsPerInch)
{
    SLogFont page = documentFont;
    page.lfHeight = -PointsToPixels(documentFont.lfHeight, dotsPerInch);
    return page;
}

SLogFont ToDocumentFont(const SLogFont& pageFont, int dotsPerInch)
{
    SLogFont document = pageFont;
    document.lfHeight = -PixelsToPoints(pageFont.lfHeight, dotsPerInch);
    return document;
}

int PrinterHeightOnScreen(int height, const SFontDevices& devices)
{
    return ScaleHeight(height, devices.screenDpi, devices.printerDpi);
}

CFontsPage::CFontsPage(std::span<const SFontRow> rows, DefaultFontsOf defaults, const SFontDevices& devices,
                       QWidget* parent)
    : CFixedPropertyPage(QStringLiteral("Fonts"), {}, parent)
    , m_rows(rows)
    , m_defaultsOf(defaults)
    , m_devices(devices)
    , m_itemCount(static_cast<int>(rows.size()))
    , m_defaultFonts(rows.size() * kFontSchemeCount)
    , m_fonts(rows.size() * kFontSchemeCount)
    , m_previews(rows.size(), nullptr)
{
    QPushButton* restore = nullptr;
    m_schemeCombo = AddSchemeHead({QStringLiteral("Screen"), QStringLiteral("Printer")}, kSchemeComboId,
                                  QStringLiteral("Restore &default fonts"), kRestoreButtonId, restore);
    QGridLayout* grid = NewChooserGrid(static_cast<int>(m_rows.size()));
    int row = 0;
    for (const SFontRow& fontRow : m_rows) {
        auto* sample = new CFontPreviewCtrl(this);
        QPushButton* button = AddChooserRow(grid, row++, QString::fromUtf8(fontRow.label), sample,
                                            fontRow.sampleId, fontRow.buttonId);
        m_previews[static_cast<size_t>(fontRow.item)] = sample;
        const int item = fontRow.item;
        connect(button, &QPushButton::clicked, this, [this, item] { ChooseFont(item); });
    }
    FinishChooserGrid(grid);

    connect(m_schemeCombo, &QComboBox::activated, this, &CFontsPage::OnSchemeChanged);
    connect(restore, &QPushButton::clicked, this, &CFontsPage::RestoreDefaultFonts);
}

size_t CFontsPage::Index(int item, int scheme) const
{
    return static_cast<size_t>(item) * kFontSchemeCount + static_cast<size_t>(scheme);
}

void CFontsPage::LoadFrom(const COrbeluneDoc& doc)
{
    const std::span<const SLogFont> defaults = m_defaultsOf(doc);
    for (const SFontRow& row : m_rows) {
        for (int scheme = 0; scheme < kFontSchemeCount; ++scheme) {
            const int dpi = m_devices.DotsPerInch(scheme);
            const size_t index = Index(row.item, scheme);
            if (index < defaults.size())
                m_defaultFonts[index] = ToPageFont(defaults[index], dpi);
            m_fonts[index] = ToPageFont((doc.*row.member)[scheme], dpi);
        }
    }
}

void CFontsPage::StoreTo(COrbeluneDoc& doc) const
{
    for (const SFontRow& row : m_rows) {
        for (int scheme = 0; scheme < kFontSchemeCount; ++scheme)
            (doc.*row.member)[scheme] = ToDocumentFont(m_fonts[Index(row.item, scheme)], m_devices.DotsPerInch(scheme));
    }
}

void CFontsPage::OnInitDialog()
{
    UpdateData(false);
    ShowFonts();
}

bool CFontsPage::UpdateData(bool saveAndValidate)
{
    if (saveAndValidate)
        m_scheme = m_schemeCombo->currentIndex();
    else
        m_schemeCombo->setCurrentIndex(m_scheme);
    return true;
}

SLogFont CFontsPage::PageFont(int item, int scheme) const
{
    if (item < 0 || item >= m_itemCount || !IsScheme(scheme))
        return {};
    return m_fonts[Index(item, scheme)];
}

CFontPreviewCtrl* CFontsPage::Preview(int item) const
{
    if (item < 0 || item >= m_itemCount)
        return nullptr;
    return m_previews[static_cast<size_t>(item)];
}

void CFontsPage::ShowFonts()
{
    if (!IsScheme(m_scheme))
        return;
    for (int item = 0; item < m_itemCount; ++item) {
        SLogFont font = m_fonts[Index(item, m_scheme)];
        // Printed sizes are shown as large as they will look on paper.
        if (m_scheme == FontSchemePrinter)
            font.lfHeight = PrinterHeightOnScreen(font.lfHeight, m_devices);
        m_previews[static_cast<size_t>(item)]->SetLogFont(font);
    }
}

void CFontsPage::OnSchemeChanged()
{
    UpdateData(true);
    ShowFonts();
}

void CFontsPage::RestoreDefaultFonts()
{
    if (!IsScheme(m_scheme))
        return;
    for (int item = 0; item < m_itemCount; ++item)
        m_fonts[Index(item, m_scheme)] = m_defaultFonts[Index(item, m_scheme)];
    ShowFonts();
}

void CFontsPage::ChooseFont(int item)
{
    if (item < 0 || item >= m_itemCount || !IsScheme(m_scheme))
        return;
    const int dpi = m_devices.DotsPerInch(m_scheme);
    const SLogFont current = ToDocumentFont(m_fonts[Index(item, m_scheme)], dpi);
    SLogFont chosen = current;
    if (!PickFont(&chosen, m_scheme == FontSchemeScreen, this) || !IsValidFont(chosen))
        return;
    // Unchanged, the page keeps its font as it was, height and all.
    if (chosen == current)
        return;
    m_fonts[Index(item, m_scheme)] = ToPageFont(chosen, dpi);
    ShowFonts();
}
