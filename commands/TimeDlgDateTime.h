#pragma once

#include "TimeDlgConversions.h"

#include <QDialog>
#include <QString>

#include <vector>

class CSpinEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QVBoxLayout;
class QWidget;

// How the user writes dates and times (copies of the preferences).
struct SDateTimeFormat {
    int dateFormat = 0;     // 0 month/day/year, 1 day/month/year, 2 year/month/day
    QString dateSeparator = QStringLiteral("/");
    int timeFormat = 1;     // 0 12-hour clock, 1 24-hour clock
    QString timeSeparator = QStringLiteral(":");
    bool eraAbbrevs = false; // "BCE"/"CE" instead of "BC"/"AD"
};

// The twin date-and-time dialogs: the date's month, day and year with its era
// in the order the date format gives, between separator labels that show the
// user's date separator, and the time's hour, minute and second (with AM/PM
// on the 12-hour clock). Tab walks the fields in the order they stand. OK
// checks each field's range: month 1 to 12, day 1 to 31 (the 31st of a
// shorter month carries into the next), year 1 to 15000 with either era,
// hour 1 to 12 or 0 to 23, minute and second 0 to 59.
class CDateTimeDlg : public QDialog {
    Q_OBJECT
public:
    void SetFields(const SDateTimeFields& fields);
    // The fields as entered, after OK.
    const SDateTimeFields& Fields() const { return m_fields; }
    bool IsTwelveHour() const { return m_twelveHour; }

    void accept() override;

    CSpinEdit* MonthField() const { return m_month; }
    CSpinEdit* DayField() const { return m_day; }
    CSpinEdit* YearField() const { return m_year; }
    QComboBox* EraBox() const { return m_era; }
    CSpinEdit* HourField() const { return m_hour; }
    CSpinEdit* MinuteField() const { return m_minute; }
    CSpinEdit* SecondField() const { return m_second; }
    QComboBox* AmPmBox() const { return m_amPm; }
    // The date row's widgets from left to right (fields, separators, era).
    const std::vector<QWidget*>& DateRow() const { return m_dateRow; }

protected:
    CDateTimeDlg(QWidget* parent, const QString& caption, const SDateTimeFormat& format, bool twelveHour);
    // The widgets after the time row in the tab order (the daylight-saving box).
    void AddBelow(QWidget* widget);

private:
    SDateTimeFields m_fields;
    bool m_twelveHour;
    CSpinEdit* m_month = nullptr;
    CSpinEdit* m_day = nullptr;
    CSpinEdit* m_year = nullptr;
    QComboBox* m_era = nullptr;
    CSpinEdit* m_hour = nullptr;
    CSpinEdit* m_minute = nullptr;
    CSpinEdit* m_second = nullptr;
    QComboBox* m_amPm = nullptr;
    std::vector<QWidget*> m_dateRow;
    QWidget* m_lastInTabOrder = nullptr;
    QVBoxLayout* m_below = nullptr;
};

// Local Time: the local date and time on the user's clock (12 or 24 hours),
// and whether daylight-saving time is in effect.
class CLocTimeDlg : public CDateTimeDlg {
    Q_OBJECT
public:
    CLocTimeDlg(const SDateTimeFormat& format, QWidget* parent = nullptr);
    void SetDaylightSaving(bool on);
    bool DaylightSaving() const;
    QCheckBox* DaylightSavingBox() const { return m_dst; }

private:
    QCheckBox* m_dst = nullptr;
};

// Universal Time: always on the 24-hour clock, without daylight saving.
class CUnivTimeDlg : public CDateTimeDlg {
    Q_OBJECT
public:
    CUnivTimeDlg(const SDateTimeFormat& format, QWidget* parent = nullptr);
};
