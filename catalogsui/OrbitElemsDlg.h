#pragma once

#include "AsteroidCatalog.h"
#include "CometCatalog.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QFormLayout;
class QLineEdit;

// The twin editors of one asteroid's or one comet's orbital elements: a name,
// a date (the asteroid's epoch, the comet's time of perihelion) as year,
// month and day, and the orbital elements. OK checks each field against its range
// in the order of the form and stays open on the first bad one.
//
// The ranges are within what the catalogue's columns can hold, so that every
// value OK takes reads back from the file as it was typed: the asteroid's
// packed epoch ends with the year 3599. Within that they are wide enough for
// the published catalogues: asteroids far beyond 999 AU, perihelia late on
// the 31st of a month and negative magnitude parameters all occur. A comet's
// eccentricity is taken from 0 to 2.
class COrbitElemsDlg : public QDialog {
    Q_OBJECT
public:
    // The date's month list, "Jan." to "Dec.".
    static const QStringList& MonthNames();

    QLineEdit* NameField() const { return m_name; }
    QLineEdit* YearField() const { return m_year; }
    QComboBox* MonthField() const { return m_month; }
    QLineEdit* DayField() const { return m_day; }
    // The eight number fields, in the order of the form.
    QLineEdit* NumberField(int i) const { return m_numbers[static_cast<std::size_t>(i)].field; }
    int NumberFieldCount() const { return static_cast<int>(m_numbers.size()); }

    void accept() override;

protected:
    // `maxYear` is the last year the catalogue's date columns hold.
    COrbitElemsDlg(QWidget* parent, const QString& caption, const QString& name, int maxNameLength,
                   int year, int maxYear, int month, const QString& day, const QString& dateLabel,
                   const QString& dateSuffix);

    // One number row: label, value and the range OK allows.
    QLineEdit* AddNumber(const QString& label, double value, double low, double high);
    // OK and Cancel, below the rows: made after them, so that Tab visits
    // them last, as they stand.
    void AddButtons();
    // Checks the day (whole or decimal by the editor); true with it in `day`.
    virtual bool CheckDay(double& day) = 0;
    // Takes the checked fields over; the numbers in the order they were added.
    virtual void Store(const QString& name, int year, int month, double day,
                       const std::vector<double>& numbers) = 0;

private:
    struct SNumberField {
        QLineEdit* field;
        double low;
        double high;
    };
    int m_maxYear;
    QFormLayout* m_form = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_year = nullptr;
    QComboBox* m_month = nullptr;
    QLineEdit* m_day = nullptr;
    std::vector<SNumberField> m_numbers;
};

class CAsteroidElemsDlg : public COrbitElemsDlg {
    Q_OBJECT
public:
    static constexpr int kMaxNameLength = 28;

    explicit CAsteroidElemsDlg(const CAsteroidElems& record, QWidget* parent = nullptr);
    // The record with the fields taken over and the epoch's Julian date (0h
    // of the calendar date, which may be 31 February) worked out, after OK.
    const CAsteroidElems& Record() const { return m_record; }

protected:
    bool CheckDay(double& day) override;
    void Store(const QString& name, int year, int month, double day,
               const std::vector<double>& numbers) override;

private:
    CAsteroidElems m_record;
};

class CCometElemsDlg : public COrbitElemsDlg {
    Q_OBJECT
public:
    static constexpr int kMaxNameLength = 48;

    explicit CCometElemsDlg(const CCometElems& record, QWidget* parent = nullptr);
    // The record with the fields taken over and the perihelion's Julian date
    // worked out (the day's fraction as a time of day), after OK.
    const CCometElems& Record() const { return m_record; }

protected:
    bool CheckDay(double& day) override;
    void Store(const QString& name, int year, int month, double day,
               const std::vector<double>& numbers) override;

private:
    CCometElems m_record;
};
