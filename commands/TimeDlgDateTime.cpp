/*
 * Builds the Local and Universal Time dialogs on one base. The constructor lays out the date
 * fields in the user's order, chains the tab order through them and the time fields, and remembers
 * the last widget so a subclass can append more with AddBelow. SetFields fills the widgets, and
 * accept reads them back, storing them only when every check passes.
 */
#include "TimeDlgDateTime.h"

#include "DialogFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The top of the year field; with the era this covers 15000 BC to 15000 AD.
constexpr int kMaxYear = 15000;

} // namespace

CDateTimeDlg::CDateTimeDlg(QWidget* parent, const QString& caption, const SDateTimeFormat& format,
                           bool twelveHour)
    : QDialog(parent), m_twelveHour(twelveHour)
{
    setWindowTitle(caption);
    m_month = new CSpinEdit(1, 12, this);
    m_day = new CSpinEdit(1, 31, this);
    m_year = new CSpinEdit(1, kMaxYear, this);
    m_era = new QComboBox(this);
    FillComboBox(m_era,
                 format.eraAbbrevs ? QStringList{QStringLiteral("BCE"), QStringLiteral("CE")}
                                   : QStringList{QStringLiteral("BC"), QStringLiteral("AD")},
                 -1);
    m_hour = new CSpinEdit(twelveHour ? 1 : 0, twelveHour ? 12 : 23, this);
    m_minute = new CSpinEdit(0, 59, this);
    m_second = new CSpinEdit(0, 59, this);
    m_amPm = new QComboBox(this);
    // On the 24-hour clock the AM/PM box is still created, only hidden and left out of the tab
    // chain, so AmPmBox never returns null.
    if (twelveHour)
        FillComboBox(m_amPm, {QStringLiteral("AM"), QStringLiteral("PM")}, -1);
    else
        m_amPm->hide();

    auto separator = [this](const QString& text) { return new QLabel(text, this); };
    QLabel* dateSep1 = separator(format.dateSeparator);
    QLabel* dateSep2 = separator(format.dateSeparator);

    // The date row in the order the user writes dates; the era stays with
    // the year.
    std::vector<QWidget*> dateFields;
    const std::array<DateField, 3> order = DateFieldOrder(format.dateFormat);
    QWidget* byField[3] = {m_month, m_day, m_year};
    QLabel* separators[2] = {dateSep1, dateSep2};
    int nextSeparator = 0;
    // For date format 2 the row becomes year, era, separator, month, separator, day; the two
    // separators are used in turn, only between positions. m_dateRow also holds the labels for
    // layout, while dateFields holds only the inputs, for the buddy and the tab chain.
    for (std::size_t i = 0; i < order.size(); ++i) {
        QWidget* field = byField[order[i]];
        m_dateRow.push_back(field);
        dateFields.push_back(field);
        if (order[i] == DateFieldYear) {
            m_dateRow.push_back(m_era);
            dateFields.push_back(m_era);
        }
        if (i + 1 < order.size())
            m_dateRow.push_back(separators[nextSeparator++]);
    }

    auto* grid = new QGridLayout;
    auto* dateLabel = new QLabel(QStringLiteral("&Date:"), this);
    // The Date label's shortcut goes to whichever field comes first in the user's order.
    dateLabel->setBuddy(dateFields.front());
    auto* dateRow = new QHBoxLayout;
    for (QWidget* widget : m_dateRow)
        dateRow->addWidget(widget);
    dateRow->addStretch(1);
    grid->addWidget(dateLabel, 0, 0);
    grid->addLayout(dateRow, 0, 1);

    auto* timeLabel = new QLabel(QStringLiteral("&Time:"), this);
    timeLabel->setBuddy(m_hour);
    auto* timeRow = new QHBoxLayout;
    timeRow->addWidget(m_hour);
    timeRow->addWidget(separator(format.timeSeparator));
    timeRow->addWidget(m_minute);
    timeRow->addWidget(separator(format.timeSeparator));
    timeRow->addWidget(m_second);
    timeRow->addWidget(m_amPm);
    timeRow->addStretch(1);
    grid->addWidget(timeLabel, 1, 0);
    grid->addLayout(timeRow, 1, 1);

    // Tab walks the fields as they stand.
    std::vector<QWidget*> chain = dateFields;
    chain.insert(chain.end(), {m_hour, m_minute, m_second});
    if (twelveHour)
        chain.push_back(m_amPm);
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    // Remembered so that AddBelow can append widgets after the time row's last field.
    m_lastInTabOrder = chain.back();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDateTimeDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDateTimeDlg::reject);
    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    m_below = new QVBoxLayout;
    main->addLayout(m_below);
    main->addWidget(buttons);
    // The button box follows the last field. A later AddBelow puts its widget between the two,
    // since setTabOrder moves its second widget right after its first.
    setTabOrder(m_lastInTabOrder, buttons);
    dateFields.front()->setFocus(Qt::OtherFocusReason);
}

void CDateTimeDlg::AddBelow(QWidget* widget)
{
    m_below->addWidget(widget);
    setTabOrder(m_lastInTabOrder, widget);
    m_lastInTabOrder = widget;
}

void CDateTimeDlg::SetFields(const SDateTimeFields& fields)
{
    // Kept so that Fields() returns the given values if the dialog is cancelled.
    m_fields = fields;
    m_month->SetValue(fields.month);
    m_day->SetValue(fields.day);
    m_year->SetValue(fields.year);
    // An era or AM/PM value other than 0 or 1 shows as no selection (index -1).
    m_era->setCurrentIndex(fields.era == 0 || fields.era == 1 ? fields.era : -1);
    m_hour->SetValue(fields.hour);
    m_minute->SetValue(fields.minute);
    m_second->SetValue(fields.second);
    if (m_twelveHour)
        m_amPm->setCurrentIndex(fields.amPm == 0 || fields.amPm == 1 ? fields.amPm : -1);
}

void CDateTimeDlg::accept()
{
    SDateTimeFields fields = m_fields;
    // Checked in the order the fields stand.
    for (QWidget* widget : m_dateRow) {
        // qobject_cast skips the era box and the separator labels. The first failing field, going
        // left to right, stops OK, and m_fields stays as it was.
        if (auto* spin = qobject_cast<CSpinEdit*>(widget)) {
            int value = 0;
            if (!CheckIntField(spin, value))
                return;
            (spin == m_month ? fields.month : spin == m_day ? fields.day : fields.year) = value;
        }
    }
    if (!CheckIntField(m_hour, fields.hour) || !CheckIntField(m_minute, fields.minute)
        || !CheckIntField(m_second, fields.second))
        return;
    fields.era = m_era->currentIndex();
    // On the 24-hour clock amPm is stored as 0; TimeFromFields ignores it there.
    fields.amPm = m_twelveHour ? m_amPm->currentIndex() : 0;
    m_fields = fields;
    QDialog::accept();
}

// Any time format other than 0 gives the 24-hour clock.
CLocTimeDlg::CLocTimeDlg(const SDateTimeFormat& format, QWidget* parent)
    : CDateTimeDlg(parent, QStringLiteral("Local Time"), format, format.timeFormat == 0)
{
    m_dst = new QCheckBox(QStringLiteral("Daylight-&saving time is in effect"), this);
    // Added below the time row, so when tabbing the box comes after the seconds (or AM/PM) and
    // before the buttons.
    AddBelow(m_dst);
}

void CLocTimeDlg::SetDaylightSaving(bool on)
{
    m_dst->setChecked(on);
}

bool CLocTimeDlg::DaylightSaving() const
{
    return m_dst->isChecked();
}

// The 24-hour clock is forced whatever the user's time format.
CUnivTimeDlg::CUnivTimeDlg(const SDateTimeFormat& format, QWidget* parent)
    : CDateTimeDlg(parent, QStringLiteral("Universal Time"), format, false)
{
}
