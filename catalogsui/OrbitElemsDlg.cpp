/*
 * Holds the form shared by the two orbital-element editors, and their asteroid and comet versions.
 * The base constructor builds the name and date rows. Each derived constructor then adds its
 * number rows with AddNumber, which records every field with its range, and calls AddButtons last,
 * so the buttons come last in both layout and tab order. At OK the base checks the year, then the
 * day through the derived CheckDay, then each number in the order it was added. It then hands the
 * values to the derived Store, which fills the record and its Julian date.
 */
#include "OrbitElemsDlg.h"

#include "DateTime.h"
#include "DialogFields.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int kMinYear = 1;
// The comet's "%4d" year; the asteroid's packed epoch ends sooner
// (kMaxPackedEpochYear).
constexpr int kMaxCometYear = 9999;
constexpr double kFullCircle = 360.0;
constexpr double kMaxInclination = 180.0;
// Upper bound of the absolute magnitude and slope in both editors; the lower bounds differ by
// catalogue.
constexpr double kMaxMagnitudeParameter = 99.0;

// Asteroid columns: "%11.7f" for a, "%5.2f" for H and G.
constexpr double kMaxSemiMajorAxis = 9999.9999999;
// -9.99 fills the five characters of the asteroid's "%5.2f" column.
constexpr double kMinAsteroidMagnitudeParameter = -9.99;
constexpr double kMaxAsteroidEccentricity = 1.0;

// Comet columns: "%9.6f" q within the editor's 99 AU, "%7.4f" day below 32,
// "%4.1f" H and G. The "%8.6f" e column would hold up to 9.999999; the
// editor takes the orbits up to e = 2.
constexpr double kMaxPerihelionDistance = 99.0;
constexpr double kMaxCometEccentricity = 2.0;
constexpr double kMinPerihelionDay = 1.0;
// 31.9999 is the largest "%7.4f" value below 32.
constexpr double kMaxPerihelionDay = 31.9999;
// -9.9 fills the four characters of the comet's "%4.1f" H and G column.
constexpr double kMinCometMagnitudeParameter = -9.9;

} // namespace

const QStringList& COrbitElemsDlg::MonthNames()
{
    // Month list for both editors: index 0 is January, so month m selects index m - 1.
    static const QStringList names = {
        QStringLiteral("Jan."), QStringLiteral("Feb."),  QStringLiteral("Mar."), QStringLiteral("Apr."),
        QStringLiteral("May"),  QStringLiteral("June"),  QStringLiteral("July"), QStringLiteral("Aug."),
        QStringLiteral("Sept."), QStringLiteral("Oct."), QStringLiteral("Nov."), QStringLiteral("Dec."),
    };
    return names;
}

COrbitElemsDlg::COrbitElemsDlg(QWidget* parent, const QString& caption, const QString& name,
                               int maxNameLength, int year, int maxYear, int month, const QString& day,
                               const QString& dateLabel, const QString& dateSuffix)
    : QDialog(parent), m_maxYear(maxYear)
{
    setWindowTitle(caption);
    m_form = new QFormLayout;
    m_name = new QLineEdit(name, this);
    m_name->setMaxLength(maxNameLength);
    m_form->addRow(QStringLiteral("&Name or provisional designation:"), m_name);

    m_year = new QLineEdit(QString::number(year), this);
    m_month = new QComboBox(this);
    // A month number becomes a zero-based index here, and accept adds 1 back.
    FillComboBox(m_month, MonthNames(), month - 1);
    m_day = new QLineEdit(day, this);
    SetFieldWidth(m_year, 5);
    SetFieldWidth(m_day, 8);
    auto* date = new QHBoxLayout;
    date->addWidget(m_year);
    date->addWidget(m_month);
    date->addWidget(m_day);
    date->addWidget(new QLabel(dateSuffix, this));
    date->addStretch(1);
    m_form->addRow(dateLabel, date);
    // A date row is a layout, so its label gets no buddy from QFormLayout; the mnemonic goes to
    // the year field.
    if (auto* label = qobject_cast<QLabel*>(m_form->labelForField(date)))
        label->setBuddy(m_year);

    // The form goes in first. AddButtons later appends to this layout through layout(), so it must
    // run after this constructor.
    auto* main = new QVBoxLayout(this);
    main->addLayout(m_form);
}

void COrbitElemsDlg::AddButtons()
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &COrbitElemsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &COrbitElemsDlg::reject);
    // layout() is the QVBoxLayout made in the constructor, so the buttons land below the form.
    layout()->addWidget(buttons);
}

QLineEdit* COrbitElemsDlg::AddNumber(const QString& label, double value, double low, double high)
{
    auto* field = new QLineEdit(FormatFieldNumber(value), this);
    SetFieldWidth(field, 16);
    m_form->addRow(label, field);
    // The range is kept beside its field, so accept checks the fields in the order they were added
    // and Store receives the numbers in that same order.
    m_numbers.push_back({field, low, high});
    return field;
}

void COrbitElemsDlg::accept()
{
    int year = 0;
    double day = 0.0;
    // The year comes first, then the day by the editor's own rule. A failure in either ends OK
    // before anything is stored.
    if (!CheckIntField(m_year, kMinYear, m_maxYear, year) || !CheckDay(day))
        return;
    // The values go into a local vector, so the record is touched only after every field passes.
    std::vector<double> numbers(m_numbers.size());
    for (std::size_t i = 0; i < m_numbers.size(); ++i) {
        if (!CheckDoubleField(m_numbers[i].field, m_numbers[i].low, m_numbers[i].high, numbers[i]))
            return;
    }
    // Month index 0 to 11 becomes 1 to 12, and no selection (-1) becomes 0.
    Store(m_name->text().trimmed(), year, m_month->currentIndex() + 1, day, numbers);
    QDialog::accept();
}

CAsteroidElemsDlg::CAsteroidElemsDlg(const CAsteroidElems& record, QWidget* parent)
    : COrbitElemsDlg(parent, QStringLiteral("Asteroid Elements"), record.m_name, kMaxNameLength,
                     record.m_epochYear, kMaxPackedEpochYear, record.m_epochMonth,
                     QString::number(record.m_epochDay),
                     QStringLiteral("&Epoch:"), QStringLiteral(".0 TT")),
      m_record(record)
{
    // Eight rows. Store reads numbers[0] to numbers[7] in this order, so adding, removing or
    // reordering a row must be matched there.
    AddNumber(QStringLiteral("&Mean anomaly at the epoch:"), record.m_meanAnomaly, 0.0, kFullCircle);
    AddNumber(QStringLiteral("&Semimajor axis:"), record.m_semiMajorAxis, 0.0, kMaxSemiMajorAxis);
    AddNumber(QStringLiteral("&Orbital eccentricity:"), record.m_eccentricity, 0.0, kMaxAsteroidEccentricity);
    AddNumber(QStringLiteral("&Argument of perihelion:"), record.m_perihelionArg, 0.0, kFullCircle);
    AddNumber(QStringLiteral("&Longitude of the ascending node:"), record.m_node, 0.0, kFullCircle);
    AddNumber(QStringLiteral("&Inclination:"), record.m_inclination, 0.0, kMaxInclination);
    AddNumber(QStringLiteral("A&bsolute magnitude:"), record.m_absoluteMagnitude,
              kMinAsteroidMagnitudeParameter, kMaxMagnitudeParameter);
    AddNumber(QStringLiteral("Slope pa&rameter:"), record.m_slope, kMinAsteroidMagnitudeParameter,
              kMaxMagnitudeParameter);
    AddButtons();
}

bool CAsteroidElemsDlg::CheckDay(double& day)
{
    int whole = 0;
    // Asteroid epochs are whole days from 1 to 31. The checked integer goes back as a double, and
    // Store turns it into an int again.
    if (!CheckIntField(DayField(), 1, 31, whole))
        return false;
    day = whole;
    return true;
}

void CAsteroidElemsDlg::Store(const QString& name, int year, int month, double day,
                              const std::vector<double>& numbers)
{
    CAsteroidElems& r = m_record;
    r.m_name = name;
    r.m_epochYear = year;
    r.m_epochMonth = month;
    // day holds a whole number here, so the cast loses nothing.
    r.m_epochDay = static_cast<int>(day);
    r.m_meanAnomaly = numbers[0];
    r.m_semiMajorAxis = numbers[1];
    r.m_eccentricity = numbers[2];
    r.m_perihelionArg = numbers[3];
    r.m_node = numbers[4];
    r.m_inclination = numbers[5];
    r.m_absoluteMagnitude = numbers[6];
    r.m_slope = numbers[7];
    // As the reader dates an epoch: 0h of the calendar date, whatever the
    // month's length (31 February is 3 March, or 2 March in a leap year).
    r.m_epoch = CDateTime{CDateTime::kUniversal, year, month, r.m_epochDay, 0, 0, 0}.GetJulianDate();
}

CCometElemsDlg::CCometElemsDlg(const CCometElems& record, QWidget* parent)
    : COrbitElemsDlg(parent, QStringLiteral("Comet Elements"), record.m_name, kMaxNameLength,
                     record.m_perihelionYear, kMaxCometYear, record.m_perihelionMonth,
                     FormatFieldNumber(record.m_perihelionDay), QStringLiteral("&Time of perihelion passage:"),
                     QStringLiteral("TT")),
      m_record(record)
{
    // Seven rows, which Store reads as numbers[0] to numbers[6] in this order.
    AddNumber(QStringLiteral("&Perihelion distance:"), record.m_perihelionDistance, 0.0, kMaxPerihelionDistance);
    AddNumber(QStringLiteral("&Orbital eccentricity:"), record.m_eccentricity, 0.0, kMaxCometEccentricity);
    AddNumber(QStringLiteral("&Argument of perihelion:"), record.m_perihelionArg, 0.0, kFullCircle);
    AddNumber(QStringLiteral("&Longitude of the ascending node:"), record.m_node, 0.0, kFullCircle);
    AddNumber(QStringLiteral("&Inclination:"), record.m_inclination, 0.0, kMaxInclination);
    AddNumber(QStringLiteral("A&bsolute magnitude:"), record.m_absoluteMagnitude, kMinCometMagnitudeParameter,
              kMaxMagnitudeParameter);
    AddNumber(QStringLiteral("Slope pa&rameter:"), record.m_slope, kMinCometMagnitudeParameter,
              kMaxMagnitudeParameter);
    AddButtons();
}

bool CCometElemsDlg::CheckDay(double& day)
{
    // The comet's day is decimal, from 1.0 to 31.9999, and its fraction is the time of day.
    return CheckDoubleField(DayField(), kMinPerihelionDay, kMaxPerihelionDay, day);
}

void CCometElemsDlg::Store(const QString& name, int year, int month, double day,
                           const std::vector<double>& numbers)
{
    CCometElems& r = m_record;
    r.m_name = name;
    r.m_perihelionYear = year;
    r.m_perihelionMonth = month;
    r.m_perihelionDay = day;
    r.m_perihelionDistance = numbers[0];
    r.m_eccentricity = numbers[1];
    r.m_perihelionArg = numbers[2];
    r.m_node = numbers[3];
    r.m_inclination = numbers[4];
    r.m_absoluteMagnitude = numbers[5];
    r.m_slope = numbers[6];
    // Worked out from the checked year, month and day, so the Julian date agrees with the fields
    // just stored.
    r.m_perihelionTime = PerihelionJulianDate(year, month, day);
}
