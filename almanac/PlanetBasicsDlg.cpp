#include "PlanetBasicsDlg.h"

#include "AlmanacWidgets.h"
#include "TextReport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kColumns = 5;
// The columns' least widths; a column whose texts are wider in the font in
// use grows to its widest text, and the gaps stay.
constexpr int kLabelWidthDlu = 69;
constexpr int kColumnWidthDlu = 56;
// Between neighbouring columns, and between the table and the dialog's edges.
constexpr int kColumnGapDlu = 7;
constexpr int kMarginDlu = 7;
constexpr int kBlockGapDlu = 10;

} // namespace

CPlanetBasicsDlg::CPlanetBasicsDlg(COrbeluneDoc& doc, QWidget* parent)
    : QDialog(parent)
    , m_doc(doc)
    , m_basics(ComputePlanetBasics(doc))
{
    setObjectName(QStringLiteral("CPlanetBasicsDlg"));
    setWindowTitle(QStringLiteral("Planet Basics"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(DialogUnitsX(this, kMarginDlu), DialogUnitsY(this, kMarginDlu),
                               DialogUnitsX(this, kMarginDlu), DialogUnitsY(this, kMarginDlu));
    BuildTable();

    m_copyButton = AddOkCopyRow(this, layout);
    connect(m_copyButton, &QPushButton::clicked, this, [this] { CopyTextToClipboard(Report()); });
}

void CPlanetBasicsDlg::BuildTable()
{
    const struct {
        const char* label;
        const SPlanetBasics::Row SPlanetBasics::*row;
        const char* name;
    } kRows[] = {
        {"Right ascension:", &SPlanetBasics::rightAscension, "rightAscension"},
        {"Declination:", &SPlanetBasics::declination, "declination"},
        {"Constellation:", &SPlanetBasics::constellation, "constellation"},
        {"Magnitude:", &SPlanetBasics::magnitude, "magnitude"},
        {"Angular diameter:", &SPlanetBasics::angularDiameter, "angularDiameter"},
        {"Illuminated fraction:", &SPlanetBasics::illuminatedFraction, "illuminatedFraction"},
    };
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(DialogUnitsX(this, kColumnGapDlu));
    grid->setColumnMinimumWidth(0, DialogUnitsX(this, kLabelWidthDlu));
    for (int c = 1; c <= kColumns; ++c)
        grid->setColumnMinimumWidth(c, DialogUnitsX(this, kColumnWidthDlu));
    int gridRow = 0;
    for (int first = 0; first < kAlmanacBodyCount; first += kColumns) {
        if (first > 0) {
            grid->setRowMinimumHeight(gridRow, DialogUnitsY(this, kBlockGapDlu));
            ++gridRow;
        }
        for (int c = 0; c < kColumns; ++c) {
            grid->addWidget(new QLabel(AlmanacBodyName(first + c), this), gridRow, c + 1);
            grid->addWidget(MakeHeadingRule(this), gridRow + 1, c + 1);
        }
        gridRow += 2;
        for (const auto& row : kRows) {
            grid->addWidget(new QLabel(QString::fromLatin1(row.label), this), gridRow, 0);
            for (int c = 0; c < kColumns; ++c) {
                const int body = first + c;
                QLabel* value = MakeValueLabel(this, QString::fromLatin1(row.name) + QString::number(body));
                value->setText((m_basics.*(row.row))[static_cast<std::size_t>(body)]);
                grid->addWidget(value, gridRow, c + 1);
            }
            ++gridRow;
        }
    }
    static_cast<QVBoxLayout*>(layout())->addLayout(grid);
}

QString CPlanetBasicsDlg::Report() const
{
    return PlanetBasicsReport(m_doc, m_basics);
}
