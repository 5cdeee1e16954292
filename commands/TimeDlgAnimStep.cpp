/*
 * Shows and edits an animation step. The dialog is built from an SAnimStep, the user changes the
 * factor, the unit and the update pace, and OK writes them back to the copy that Step() returns,
 * but only after every check has passed. A unit name's position in the list is the number kept in
 * SAnimStep.units, from 0 for seconds to 9 for Saros cycles.
 */
#include "TimeDlgAnimStep.h"

#include "DialogFields.h"
#include "KeyboardFocus.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kMaxFactor = 9999;
// The largest update interval OK accepts; accept passes the lower bound 0 alongside it.
constexpr double kMaxUpdateSeconds = 999.0;

} // namespace

const QStringList& CAnimTimeStepDlg::UnitNames()
{
    // Built once on the first call and shared by every dialog. Position i is unit number i, so
    // reordering these entries would change what stored units mean.
    static const QStringList names = {
        QStringLiteral("Seconds"),         QStringLiteral("Minutes"),         QStringLiteral("Hours"),
        QStringLiteral("Days"),            QStringLiteral("Months"),          QStringLiteral("Years"),
        QStringLiteral("Sidereal days"),   QStringLiteral("Sidereal months"), QStringLiteral("Synodic months"),
        QStringLiteral("Saros cycles"),
    };
    return names;
}

CAnimTimeStepDlg::CAnimTimeStepDlg(const SAnimStep& step, QWidget* parent) : QDialog(parent), m_step(step)
{
    setWindowTitle(QStringLiteral("Animation Time Step"));
    m_factor = new CSpinEdit(1, kMaxFactor, this);
    // With wrapping off, the factor's arrows stop at 1 and at 9999 instead of going round.
    m_factor->setWrapping(false);
    m_factor->SetValue(step.factor);
    m_units = new QComboBox(this);
    FillComboBox(m_units, UnitNames(), step.units);

    auto* grid = new QGridLayout;
    auto* factorLabel = new QLabel(QStringLiteral("&Factor:"), this);
    factorLabel->setBuddy(m_factor);
    auto* factorRow = new QHBoxLayout;
    factorRow->addWidget(m_factor);
    factorRow->addWidget(new QLabel(QStringLiteral("x"), this));
    factorRow->addStretch(1);
    grid->addWidget(factorLabel, 0, 0);
    grid->addLayout(factorRow, 0, 1);
    auto* unitsLabel = new QLabel(QStringLiteral("&Units:"), this);
    unitsLabel->setBuddy(m_units);
    grid->addWidget(unitsLabel, 1, 0);
    grid->addWidget(m_units, 1, 1);

    auto* box = new QGroupBox(QStringLiteral("When using animation:"), this);
    m_quickly = new QRadioButton(QStringLiteral("Update the map &as quickly as possible"), box);
    m_every = new QRadioButton(QStringLiteral("Update the map &every:"), box);
    auto* group = new QButtonGroup(this);
    group->addButton(m_quickly, 0);
    group->addButton(m_every, 1);
    TabToChosenOption(group);
    // An updateType other than 0 or 1 leaves both buttons unchecked; OK then stores 0 unless Every
    // is chosen.
    m_quickly->setChecked(step.updateType == 0);
    m_every->setChecked(step.updateType == 1);
    m_update = new QLineEdit(FormatFieldNumber(step.update), box);
    auto* boxLayout = new QGridLayout(box);
    boxLayout->addWidget(m_quickly, 0, 0, 1, 3);
    boxLayout->addWidget(m_every, 1, 0);
    boxLayout->addWidget(m_update, 1, 1);
    boxLayout->addWidget(new QLabel(QStringLiteral("seconds"), box), 1, 2);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CAnimTimeStepDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CAnimTimeStepDlg::reject);
    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addWidget(box);
    main->addWidget(buttons);
}

void CAnimTimeStepDlg::accept()
{
    // Works on a copy, so a failed check leaves m_step untouched and the dialog open. For example,
    // a factor that passes followed by an update of 1000 that does not.
    SAnimStep step = m_step;
    if (!CheckIntField(m_factor, step.factor)
        || !CheckDoubleField(m_update, 0.0, kMaxUpdateSeconds, step.update))
        return;
    // An index of -1, when no item is current, keeps the previous unit.
    if (m_units->currentIndex() >= 0)
        step.units = m_units->currentIndex();
    step.updateType = m_every->isChecked() ? 1 : 0;
    m_step = step;
    QDialog::accept();
}
