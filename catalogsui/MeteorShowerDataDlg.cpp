/*
 * Builds the one-shower form from a copy of the given shower and, at OK, checks the numeric fields
 * in form order before taking the text and month fields over. The widgets live in m_fields. accept
 * reads them into a local copy of m_shower and commits that copy only when every check passes, so
 * a refused OK leaves Shower() unchanged. Months are combo indexes 0 to 11 standing for month
 * numbers 1 to 12.
 */
#include "MeteorShowerDataDlg.h"

#include "DialogFields.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Upper bounds of the two decimal fields checked in accept; the solar longitude stops short of
// 360.
constexpr double kMaxSolarLongitude = 359.99;
constexpr double kMaxPopulationIndex = 9.9;

const QStringList& MonthNames()
{
    // Static, so the list is built once and the returned reference stays valid. Index 0 is
    // January, which matches the value - 1 in the month lambda.
    static const QStringList names = {
        QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
        QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
        QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec"),
    };
    return names;
}

} // namespace

CMeteorShowerDataDlg::CMeteorShowerDataDlg(const CMeteorShower& shower, QWidget* parent)
    : QDialog(parent), m_shower(shower)
{
    setWindowTitle(QStringLiteral("Meteor Shower Data"));
    SFields& f = m_fields;
    // 32767 is QLineEdit's own default length, so only the name, abbreviation and ZHR get a
    // tighter cap.
    auto edit = [this](const QString& text, int maxLength = 32767) {
        auto* field = new QLineEdit(text, this);
        field->setMaxLength(maxLength);
        return field;
    };
    auto month = [this](int value) {
        auto* box = new QComboBox(this);
        // The month number becomes a zero-based index; for example, March (3) selects index 2.
        FillComboBox(box, MonthNames(), value - 1);
        return box;
    };
    f.name = edit(shower.m_name, kMaxNameLength);
    f.abbrev = edit(shower.m_abbrev, kMaxAbbrevLength);
    f.beginMonth = month(shower.m_beginMonth);
    f.beginDay = edit(QString::number(shower.m_beginDay));
    f.endMonth = month(shower.m_endMonth);
    f.endDay = edit(QString::number(shower.m_endDay));
    f.maxMonth = month(shower.m_maxMonth);
    f.maxDay = edit(QString::number(shower.m_maxDay));
    // The solar longitude and population index are doubles shown through FormatFieldNumber. The
    // radiant and velocity are integers shown with QString::number, and accept checks them with
    // CheckIntField.
    f.solarLongitude = edit(FormatFieldNumber(shower.m_solarLongitude));
    f.ra = edit(QString::number(shower.m_ra));
    f.dec = edit(QString::number(shower.m_dec));
    f.velocity = edit(QString::number(shower.m_velocity));
    f.populationIndex = edit(FormatFieldNumber(shower.m_populationIndex));
    f.zhr = edit(shower.m_zhr, kMaxZhrLength);

    for (QLineEdit* day : {f.beginDay, f.endDay, f.maxDay})
        SetFieldWidth(day, 3);
    for (QLineEdit* number : {f.solarLongitude, f.ra, f.dec, f.velocity, f.populationIndex})
        SetFieldWidth(number, 7);
    SetFieldWidth(f.abbrev, 4);
    SetFieldWidth(f.zhr, 9);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Name:"), f.name);
    auto* abbrev = new QHBoxLayout;
    abbrev->addWidget(f.abbrev);
    abbrev->addStretch(1);
    form->addRow(QStringLiteral("&Abbreviation:"), abbrev);
    // For a row whose field is a layout, QFormLayout makes the QLabel but gives it no buddy, so
    // the mnemonic is tied to the first widget here. The cast skips the step if the label is not a
    // QLabel.
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(abbrev)))
        label->setBuddy(f.abbrev);
    auto* activity = new QHBoxLayout;
    activity->addWidget(f.beginMonth);
    activity->addWidget(f.beginDay);
    activity->addWidget(new QLabel(QStringLiteral("-"), this));
    activity->addWidget(f.endMonth);
    activity->addWidget(f.endDay);
    activity->addStretch(1);
    form->addRow(QStringLiteral("A&ctivity dates:"), activity);
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(activity)))
        label->setBuddy(f.beginMonth);
    auto* maximum = new QHBoxLayout;
    maximum->addWidget(f.maxMonth);
    maximum->addWidget(f.maxDay);
    maximum->addStretch(1);
    form->addRow(QStringLiteral("&Maximum:"), maximum);
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(maximum)))
        label->setBuddy(f.maxMonth);
    // An empty unit adds no label, only the stretch that keeps the field at its set width on the
    // left.
    auto withUnit = [this](QLineEdit* field, const QString& unit) {
        auto* row = new QHBoxLayout;
        row->addWidget(field);
        if (!unit.isEmpty())
            row->addWidget(new QLabel(unit, this));
        row->addStretch(1);
        return row;
    };
    // Adds the row and ties its label's mnemonic to the given field, for the same reason as the
    // rows above.
    auto addRow = [form](const QString& label, QHBoxLayout* row, QWidget* buddy) {
        form->addRow(label, row);
        if (auto* title = qobject_cast<QLabel*>(form->labelForField(row)))
            title->setBuddy(buddy);
    };
    addRow(QStringLiteral("&Solar longitude:"), withUnit(f.solarLongitude, QStringLiteral("°")), f.solarLongitude);
    addRow(QStringLiteral("&Right ascension:"), withUnit(f.ra, QStringLiteral("°")), f.ra);
    addRow(QStringLiteral("&Declination:"), withUnit(f.dec, QStringLiteral("°")), f.dec);
    addRow(QStringLiteral("&Velocity of meteors:"), withUnit(f.velocity, QStringLiteral("km/s")), f.velocity);
    addRow(QStringLiteral("&Population index:"), withUnit(f.populationIndex, QString()), f.populationIndex);
    addRow(QStringLiteral("&Zenithal hourly rate:"), withUnit(f.zhr, QString()), f.zhr);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // accept is overridden, so OK runs the field checks before the dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &CMeteorShowerDataDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CMeteorShowerDataDlg::reject);
    auto* main = new QVBoxLayout(this);
    main->addLayout(form);
    main->addWidget(buttons);
}

void CMeteorShowerDataDlg::accept()
{
    const SFields& f = m_fields;
    CMeteorShower shower = m_shower;
    // The checks run left to right and stop at the first failure, which returns without closing.
    // Any values already written land only in the local copy. Each day accepts 1 to 31 whatever
    // the month.
    if (!CheckIntField(f.beginDay, 1, 31, shower.m_beginDay) || !CheckIntField(f.endDay, 1, 31, shower.m_endDay)
        || !CheckIntField(f.maxDay, 1, 31, shower.m_maxDay)
        || !CheckDoubleField(f.solarLongitude, 0.0, kMaxSolarLongitude, shower.m_solarLongitude)
        || !CheckIntField(f.ra, 0, 359, shower.m_ra) || !CheckIntField(f.dec, -90, 90, shower.m_dec)
        || !CheckIntField(f.velocity, 0, 99, shower.m_velocity)
        || !CheckDoubleField(f.populationIndex, 0.0, kMaxPopulationIndex, shower.m_populationIndex))
        return;
    // The name and abbreviation are trimmed, while the ZHR is kept as typed.
    shower.m_name = f.name->text().trimmed();
    shower.m_abbrev = f.abbrev->text().trimmed();
    // The combo index goes back to a month number: index 0 gives month 1, and no selection (-1)
    // gives month 0.
    shower.m_beginMonth = f.beginMonth->currentIndex() + 1;
    shower.m_endMonth = f.endMonth->currentIndex() + 1;
    shower.m_maxMonth = f.maxMonth->currentIndex() + 1;
    shower.m_zhr = f.zhr->text();
    // Committed only here, after every check, so Shower() keeps the given values after Cancel or a
    // refused OK.
    m_shower = shower;
    QDialog::accept();
}
