#include "TwilightDlg.h"

#include "AlmanacBodies.h"
#include "AlmanacDates.h"
#include "AlmanacWidgets.h"
#include "OrbeluneDoc.h"
#include "TextReport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kLabelWidthDlu = 66;
constexpr int kTimeWidthDlu = 111;
constexpr int kDateWidthDlu = 82;
constexpr int kBlockGapDlu = 10;

} // namespace

CTwilightDlg::CTwilightDlg(const COrbeluneDoc& doc, QWidget* parent)
    : QDialog(parent)
    , m_doc(doc)
{
    setObjectName(QStringLiteral("CTwilightDlg"));
    setWindowTitle(QStringLiteral("Twilight"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);

    const SStepRow step = MakeStepRow(this, QStringLiteral("Date:"), kDateWidthDlu);
    m_dateText = step.text;
    m_backButton = step.back;
    m_forwardButton = step.forward;
    connect(m_backButton, &QPushButton::clicked, this, &CTwilightDlg::OnPrevDay);
    connect(m_forwardButton, &QPushButton::clicked, this, &CTwilightDlg::OnNextDay);
    layout->addLayout(step.layout);
    layout->addSpacing(DialogUnitsY(this, kBlockGapDlu));

    auto* grid = new QGridLayout;
    grid->setColumnMinimumWidth(0, DialogUnitsX(this, kLabelWidthDlu));
    grid->setColumnMinimumWidth(1, DialogUnitsX(this, kTimeWidthDlu));
    for (std::size_t k = 0; k < kTwilightRowCount; ++k) {
        const int row = static_cast<int>(k);
        auto* label = new QLabel(TwilightRowLabel(row), this);
        m_timeTexts[k] = MakeValueLabel(this, QStringLiteral("time%1").arg(row));
        QPushButton* button = MakeGoToButton(this);
        button->setObjectName(QStringLiteral("goTo%1").arg(row));
        label->setBuddy(button);
        connect(button, &QPushButton::clicked, this, [this, row] { done(kFirstGoToResult + row); });
        m_goToButtons[k] = button;
        grid->addWidget(label, row, 0);
        grid->addWidget(m_timeTexts[k], row, 1);
        grid->addWidget(button, row, 2);
    }
    layout->addLayout(grid);

    m_copyButton = AddOkCopyRow(this, layout);
    connect(m_copyButton, &QPushButton::clicked, this, [this] { CopyTextToClipboard(Report()); });

    UpdateTimes(doc.m_localTime);
}

void CTwilightDlg::UpdateTimes(const CDateTime& date)
{
    m_twilight = ComputeTwilight(m_doc, date);
    m_dateText->setText(m_twilight.dateText);
    for (std::size_t k = 0; k < kTwilightRowCount; ++k) {
        m_timeTexts[k]->setText(m_twilight.texts[k]);
        m_goToButtons[k]->setEnabled(m_twilight.found[k]);
    }
    CDateTime probe = date;
    m_backButton->setEnabled(StepDays(probe, -1));
    probe = date;
    m_forwardButton->setEnabled(StepDays(probe, 1));
}

void CTwilightDlg::OnPrevDay()
{
    CDateTime date = m_twilight.date;
    if (StepDays(date, -1))
        UpdateTimes(date);
}

void CTwilightDlg::OnNextDay()
{
    CDateTime date = m_twilight.date;
    if (StepDays(date, 1))
        UpdateTimes(date);
}

QPushButton* CTwilightDlg::GoToButton(int row) const
{
    return row >= 0 && row < kTwilightRowCount ? m_goToButtons[static_cast<std::size_t>(row)] : nullptr;
}

bool CTwilightDlg::GoToFor(int result, SAlmanacGoTo& goTo) const
{
    const int row = result - kFirstGoToResult;
    if (row < 0 || row >= kTwilightRowCount || !m_twilight.found[static_cast<std::size_t>(row)])
        return false;
    goTo.localTime = m_twilight.eventTimes[static_cast<std::size_t>(row)];
    goTo.dstCorrection = m_doc.GetDstCorrection();
    goTo.center = SObjectRef{ObjectSolarSystem, kAlmanacSun};
    return true;
}

QString CTwilightDlg::Report() const
{
    return TwilightReport(m_doc, m_twilight);
}
