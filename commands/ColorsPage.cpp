#include "ColorsPage.h"

#include "ColorDlg.h"
#include "ColorPreviewCtrl.h"
#include "OrbeluneDoc.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>

CColorsPage::CColorsPage(std::span<const SColorRow> rows, DefaultColorsOf defaults, QWidget* parent)
    : CFixedPropertyPage(QStringLiteral("Colors"), {}, parent)
    , m_rows(rows)
    , m_defaultsOf(defaults)
    , m_itemCount(static_cast<int>(rows.size()))
    , m_defaultColors(rows.size() * kColorSchemeCount, 0)
    , m_colors(rows.size() * kColorSchemeCount, 0)
    , m_previews(rows.size(), nullptr)
{
    QPushButton* restore = nullptr;
    // All three schemes are always offered, printer or not.
    m_schemeCombo = AddSchemeHead({QStringLiteral("Screen"), QStringLiteral("Printer"), QStringLiteral("Night Vision")},
                                  kSchemeComboId, QStringLiteral("Restore &default colors"), kRestoreButtonId,
                                  restore);
    QGridLayout* grid = NewChooserGrid(static_cast<int>(m_rows.size()));
    int row = 0;
    for (const SColorRow& colorRow : m_rows) {
        auto* swatch = new CColorPreviewCtrl(this);
        QPushButton* button = AddChooserRow(grid, row++, QString::fromUtf8(colorRow.label), swatch,
                                            colorRow.swatchId, colorRow.buttonId);
        m_previews[static_cast<size_t>(colorRow.item)] = swatch;
        const int item = colorRow.item;
        connect(button, &QPushButton::clicked, this, [this, item] { ChooseColor(item); });
    }
    FinishChooserGrid(grid);

    connect(m_schemeCombo, &QComboBox::activated, this, &CColorsPage::OnSchemeChanged);
    connect(restore, &QPushButton::clicked, this, &CColorsPage::RestoreDefaultColors);
}

size_t CColorsPage::Index(int item, int scheme) const
{
    return static_cast<size_t>(item) * kColorSchemeCount + static_cast<size_t>(scheme);
}

void CColorsPage::LoadFrom(const COrbeluneDoc& doc)
{
    const std::span<const COLORREF> defaults = m_defaultsOf(doc);
    for (size_t i = 0; i < m_defaultColors.size() && i < defaults.size(); ++i)
        m_defaultColors[i] = defaults[i];
    for (const SColorRow& row : m_rows) {
        for (int scheme = 0; scheme < kColorSchemeCount; ++scheme)
            m_colors[Index(row.item, scheme)] = (doc.*row.member)[scheme];
    }
}

void CColorsPage::StoreTo(COrbeluneDoc& doc) const
{
    // The built-in colours stay as they are: only the current ones change.
    for (const SColorRow& row : m_rows) {
        for (int scheme = 0; scheme < kColorSchemeCount; ++scheme)
            (doc.*row.member)[scheme] = m_colors[Index(row.item, scheme)];
    }
}

void CColorsPage::OnInitDialog()
{
    UpdateData(false);
    ShowColors();
}

bool CColorsPage::UpdateData(bool saveAndValidate)
{
    if (saveAndValidate)
        m_scheme = m_schemeCombo->currentIndex();
    else
        m_schemeCombo->setCurrentIndex(m_scheme);
    return true;
}

CColorPreviewCtrl* CColorsPage::Preview(int item) const
{
    if (item < 0 || item >= m_itemCount)
        return nullptr;
    return m_previews[static_cast<size_t>(item)];
}

void CColorsPage::ShowColors()
{
    if (m_scheme < 0 || m_scheme >= kColorSchemeCount)
        return;
    for (int item = 0; item < m_itemCount; ++item)
        m_previews[static_cast<size_t>(item)]->SetColor(m_colors[Index(item, m_scheme)]);
}

void CColorsPage::OnSchemeChanged()
{
    UpdateData(true);
    ShowColors();
}

void CColorsPage::RestoreDefaultColors()
{
    if (m_scheme < 0 || m_scheme >= kColorSchemeCount)
        return;
    for (int item = 0; item < m_itemCount; ++item)
        m_colors[Index(item, m_scheme)] = m_defaultColors[Index(item, m_scheme)];
    ShowColors();
}

void CColorsPage::ChooseColor(int item)
{
    CColorPreviewCtrl* preview = Preview(item);
    if (preview == nullptr || m_scheme < 0 || m_scheme >= kColorSchemeCount)
        return;
    COLORREF color = preview->Color();
    if (!CColorDlg::Pick(color, this))
        return;
    m_colors[Index(item, m_scheme)] = color;
    preview->SetColor(color);
}
