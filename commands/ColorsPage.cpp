#include "ColorsPage.h"

#include "ColorDlg.h"
#include "ColorPreviewCtrl.h"
#include "OrbeluneDoc.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The "..." buttons hold three dots; they need no more room than that.
constexpr int kChooserButtonWidth = 32;

} // namespace

CColorsPage::CColorsPage(std::span<const SColorRow> rows, DefaultColorsOf defaults, QWidget* parent)
    : CFixedPropertyPage(QStringLiteral("Colors"), {}, parent)
    , m_rows(rows)
    , m_defaultsOf(defaults)
    , m_itemCount(static_cast<int>(rows.size()))
    , m_defaultColors(rows.size() * kColorSchemeCount, 0)
    , m_colors(rows.size() * kColorSchemeCount, 0)
    , m_previews(rows.size(), nullptr)
{
    QVBoxLayout* layout = PageLayout();
    // The table's own rows (none) left a stretch at the end: these go first.
    auto* top = new QHBoxLayout;
    auto* schemeLabel = new QLabel(QStringLiteral("Sch&eme:"), this);
    m_schemeCombo = new QComboBox(this);
    // All three schemes are always offered, printer or not.
    m_schemeCombo->addItems({QStringLiteral("Screen"), QStringLiteral("Printer"), QStringLiteral("Night Vision")});
    schemeLabel->setBuddy(m_schemeCombo);
    RegisterControl(kSchemeComboId, m_schemeCombo);
    auto* restore = new QPushButton(QStringLiteral("Restore &default colors"), this);
    RegisterControl(kRestoreButtonId, restore);
    top->addWidget(schemeLabel);
    top->addWidget(m_schemeCombo);
    top->addStretch(1);
    top->addWidget(restore);
    layout->insertLayout(0, top);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->insertWidget(1, line);

    auto* grid = new QGridLayout;
    int row = 0;
    for (const SColorRow& colorRow : m_rows) {
        auto* label = new QLabel(QString::fromUtf8(colorRow.label), this);
        auto* swatch = new CColorPreviewCtrl(this);
        auto* button = new QPushButton(QStringLiteral("..."), this);
        button->setFixedWidth(kChooserButtonWidth);
        label->setBuddy(button);
        RegisterControl(colorRow.swatchId, swatch);
        RegisterControl(colorRow.buttonId, button);
        m_previews[static_cast<size_t>(colorRow.item)] = swatch;
        grid->addWidget(label, row, 0);
        grid->addWidget(swatch, row, 1);
        grid->addWidget(button, row, 2);
        const int item = colorRow.item;
        connect(button, &QPushButton::clicked, this, [this, item] { ChooseColor(item); });
        ++row;
    }
    grid->setColumnStretch(1, 1);
    layout->insertLayout(2, grid);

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
