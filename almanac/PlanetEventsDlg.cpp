#include "PlanetEventsDlg.h"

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

constexpr int kColumns = 5;
constexpr int kLabelWidthDlu = 30;
constexpr int kColumnWidthDlu = 36;
constexpr int kDateWidthDlu = 82;
constexpr int kBlockGapDlu = 10;
const char* const kEventLabels[3] = {"Rise:", "Transit:", "Set:"};
const char* const kEventNames[3] = {"rise", "transit", "set"};

} // namespace

CPlanetEventsDlg::CPlanetEventsDlg(const COrbeluneDoc& doc, QWidget* parent)
    : QDialog(parent)
    , m_doc(doc)
{
    setObjectName(QStringLiteral("CPlanetEventsDlg"));
    setWindowTitle(QStringLiteral("Planet Events"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);

    const SStepRow step = MakeStepRow(this, QStringLiteral("Date:"), kDateWidthDlu);
    m_dateText = step.text;
    m_backButton = step.back;
    m_forwardButton = step.forward;
    connect(m_backButton, &QPushButton::clicked, this, &CPlanetEventsDlg::OnPrevDay);
    connect(m_forwardButton, &QPushButton::clicked, this, &CPlanetEventsDlg::OnNextDay);
    layout->addLayout(step.layout);
    layout->addSpacing(DialogUnitsY(this, kBlockGapDlu));

    auto* grid = new QGridLayout;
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
        for (std::size_t event = 0; event < 3; ++event) {
            grid->addWidget(new QLabel(QString::fromLatin1(kEventLabels[event]), this), gridRow, 0);
            for (int c = 0; c < kColumns; ++c) {
                const int body = first + c;
                QLabel* cell = MakeValueLabel(this, QString::fromLatin1(kEventNames[event]) + QString::number(body));
                m_cells[static_cast<std::size_t>(body)][event] = cell;
                grid->addWidget(cell, gridRow, c + 1);
            }
            ++gridRow;
        }
    }
    layout->addLayout(grid);

    m_copyButton = AddOkCopyRow(this, layout);
    connect(m_copyButton, &QPushButton::clicked, this, [this] { CopyTextToClipboard(Report()); });

    UpdateEvents(doc.m_localTime);
}

void CPlanetEventsDlg::UpdateEvents(const CDateTime& date)
{
    m_events = ComputePlanetEvents(m_doc, date);
    m_dateText->setText(m_events.dateText);
    for (std::size_t body = 0; body < kAlmanacBodyCount; ++body)
        for (std::size_t event = 0; event < 3; ++event)
            m_cells[body][event]->setText(m_events.cells[body][event]);
    CDateTime probe = date;
    m_backButton->setEnabled(StepDays(probe, -1));
    probe = date;
    m_forwardButton->setEnabled(StepDays(probe, 1));
}

void CPlanetEventsDlg::OnPrevDay()
{
    CDateTime date = m_events.date;
    if (StepDays(date, -1))
        UpdateEvents(date);
}

void CPlanetEventsDlg::OnNextDay()
{
    CDateTime date = m_events.date;
    if (StepDays(date, 1))
        UpdateEvents(date);
}

QString CPlanetEventsDlg::Report() const
{
    return PlanetEventsReport(m_doc, m_events);
}
