#include "AngSepDlg.h"

#include "AlmanacWidgets.h"
#include "TextReport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kLabelWidthDlu = 98;
constexpr int kValueWidthDlu = 128;
constexpr int kBlockGapDlu = 7;

} // namespace

CAngSepDlg::CAngSepDlg(const COrbeluneDoc& doc, const SAngularSeparation& result, QWidget* parent)
    : QDialog(parent)
    , m_doc(doc)
    , m_result(result)
{
    setObjectName(QStringLiteral("CAngSepDlg"));
    setWindowTitle(QStringLiteral("Angular Separation"));
    setModal(true);

    const struct {
        const char* label;
        const QString* value;
        const char* name;
        bool endsBlock;
    } kRows[] = {
        {"From object or point:", &m_result.from, "from", false},
        {"To object or point:", &m_result.to, "to", true},
        {"Angular separation:", &m_result.separation, "separation", false},
        {"Position angle:", &m_result.positionAngle, "positionAngle", true},
        {"Difference in right ascension:", &m_result.raDifference, "raDifference", false},
        {"Difference in declination:", &m_result.decDifference, "decDifference", false},
    };
    auto* grid = new QGridLayout;
    grid->setColumnMinimumWidth(0, DialogUnitsX(this, kLabelWidthDlu));
    grid->setColumnMinimumWidth(1, DialogUnitsX(this, kValueWidthDlu));
    int gridRow = 0;
    for (const auto& row : kRows) {
        auto* value = MakeValueLabel(this, QString::fromLatin1(row.name));
        value->setText(*row.value);
        grid->addWidget(new QLabel(QString::fromLatin1(row.label), this), gridRow, 0);
        grid->addWidget(value, gridRow, 1);
        ++gridRow;
        if (row.endsBlock) {
            grid->setRowMinimumHeight(gridRow, DialogUnitsY(this, kBlockGapDlu));
            ++gridRow;
        }
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    m_copyButton = AddOkCopyRow(this, layout);
    connect(m_copyButton, &QPushButton::clicked, this, [this] { CopyTextToClipboard(Report()); });
}

QString CAngSepDlg::Report() const
{
    return AngularSeparationReport(m_doc, m_result);
}
