/*
 * Edits one SLocationRecord in a grid form: a name row, two angle rows, a time-zone row and an
 * elevation row. The constructor fills every field from the record it is given. accept runs the
 * checks in field order and stops at the first refusal, leaving the dialog open on that field.
 * Only when every check passes does it build a new record and hand it to QDialog::accept, so after
 * Cancel or a refusal Record() still returns the record it was given.
 */
#include "LocPropsDlg.h"

#include "DialogFields.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int kMessageLatitudeTooLarge = 16617;
// Upper bound of the elevation field in either unit; the lower bound is 0.
constexpr double kMaxElevation = 99999.0;

QLabel* Mark(const QString& text, QWidget* parent)
{
    return new QLabel(text, parent);
}

// Keeps the low eight bits: checked field values fit whole, and a list index of -1 (no choice)
// becomes 0xFF, that is 255.
std::uint8_t LowByte(int value)
{
    return static_cast<std::uint8_t>(value & 0xFF);
}

} // namespace

CLocPropsDlg::CLocPropsDlg(const SLocationRecord& record, QWidget* parent)
    : QDialog(parent), m_record(record)
{
    setWindowTitle(QStringLiteral("Location Properties"));
    auto* grid = new QGridLayout;
    SFields& f = m_fields;

    f.name = new QLineEdit(record.Name(), this);
    f.name->setMaxLength(kMaxNameLength);
    auto* nameLabel = new QLabel(QStringLiteral("&Name:"), this);
    nameLabel->setBuddy(f.name);
    grid->addWidget(nameLabel, 0, 0);
    // The name spans columns 1 to 7, the width of an angle row's seven cells.
    grid->addWidget(f.name, 0, 1, 1, 7);

    // One angle row: degrees, minutes, seconds with their marks, then the
    // hemisphere list.
    auto angleRow = [this, grid](int row, const QString& label, int maxDegrees, CSpinEdit*& degrees,
                                 CSpinEdit*& minutes, CSpinEdit*& seconds, QComboBox*& hemisphere,
                                 const QStringList& hemispheres) {
        // Minutes and seconds are 0 to 59; degrees are 0 to 180 for longitude and 0 to 90 for
        // latitude, passed in as maxDegrees.
        degrees = new CSpinEdit(0, maxDegrees, this);
        minutes = new CSpinEdit(0, 59, this);
        seconds = new CSpinEdit(0, 59, this);
        hemisphere = new QComboBox(this);
        auto* title = new QLabel(label, this);
        title->setBuddy(degrees);
        grid->addWidget(title, row, 0);
        grid->addWidget(degrees, row, 1);
        grid->addWidget(Mark(QStringLiteral("°"), this), row, 2);
        grid->addWidget(minutes, row, 3);
        grid->addWidget(Mark(QStringLiteral("′"), this), row, 4);
        grid->addWidget(seconds, row, 5);
        grid->addWidget(Mark(QStringLiteral("″"), this), row, 6);
        grid->addWidget(hemisphere, row, 7);
        // Starts with no choice; the record's byte is chosen further down, once both rows exist.
        FillComboBox(hemisphere, hemispheres, -1);
    };
    angleRow(1, QStringLiteral("&Longitude:"), 180, f.lonDegrees, f.lonMinutes, f.lonSeconds,
             f.lonHemisphere, {QStringLiteral("East"), QStringLiteral("West")});
    angleRow(2, QStringLiteral("La&titude:"), 90, f.latDegrees, f.latMinutes, f.latSeconds,
             f.latHemisphere, {QStringLiteral("North"), QStringLiteral("South")});

    f.zoneSign = new QComboBox(this);
    // A byte other than 0 or 1 is outside the list and shows no sign.
    FillComboBox(f.zoneSign, {QStringLiteral("GMT +"), QStringLiteral("GMT -")}, record.m_timeZoneWest);
    f.zoneHours = new CSpinEdit(0, 23, this);
    f.zoneMinutes = new CSpinEdit(0, 59, this);
    auto* zoneLabel = new QLabel(QStringLiteral("Time &zone:"), this);
    zoneLabel->setBuddy(f.zoneSign);
    grid->addWidget(zoneLabel, 3, 0);
    auto* zoneRow = new QHBoxLayout;
    zoneRow->addWidget(f.zoneSign);
    zoneRow->addWidget(f.zoneHours);
    zoneRow->addWidget(Mark(QStringLiteral(":"), this));
    zoneRow->addWidget(f.zoneMinutes);
    zoneRow->addStretch(1);
    grid->addLayout(zoneRow, 3, 1, 1, 7);

    // Written in the same notation CheckDoubleField reads, so an unchanged elevation passes OK as
    // it is.
    f.elevation = new QLineEdit(FormatFieldNumber(record.m_elevation), this);
    f.unit = new QComboBox(this);
    FillComboBox(f.unit, {QStringLiteral("meters"), QStringLiteral("feet")}, record.m_elevationUnit);
    auto* elevationLabel = new QLabel(QStringLiteral("&Elevation:"), this);
    elevationLabel->setBuddy(f.elevation);
    grid->addWidget(elevationLabel, 4, 0);
    auto* elevationRow = new QHBoxLayout;
    elevationRow->addWidget(f.elevation);
    elevationRow->addWidget(f.unit);
    elevationRow->addWidget(Mark(QStringLiteral("above sea level"), this));
    elevationRow->addStretch(1);
    grid->addLayout(elevationRow, 4, 1, 1, 7);

    // SetValue does not clamp, so a stored byte beyond a field's range shows as it is and OK then
    // names the range.
    f.lonDegrees->SetValue(record.m_longitudeDegrees);
    f.lonMinutes->SetValue(record.m_longitudeMinutes);
    f.lonSeconds->SetValue(record.m_longitudeSeconds);
    // Bytes above 1 match no entry and show no choice.
    f.lonHemisphere->setCurrentIndex(record.m_longitudeWest <= 1 ? record.m_longitudeWest : -1);
    f.latDegrees->SetValue(record.m_latitudeDegrees);
    f.latMinutes->SetValue(record.m_latitudeMinutes);
    f.latSeconds->SetValue(record.m_latitudeSeconds);
    f.latHemisphere->setCurrentIndex(record.m_latitudeSouth <= 1 ? record.m_latitudeSouth : -1);
    f.zoneHours->SetValue(record.m_timeZoneHours);
    f.zoneMinutes->SetValue(record.m_timeZoneMinutes);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CLocPropsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CLocPropsDlg::reject);
    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addWidget(buttons);
}

void CLocPropsDlg::accept()
{
    const SFields& f = m_fields;
    int lonDegrees = 0, lonMinutes = 0, lonSeconds = 0;
    int latDegrees = 0, latMinutes = 0, latSeconds = 0;
    int zoneHours = 0, zoneMinutes = 0;
    double elevation = 0.0;
    // Longitude and latitude come first because the pole check below needs all three latitude
    // values.
    if (!CheckIntField(f.lonDegrees, lonDegrees) || !CheckIntField(f.lonMinutes, lonMinutes)
        || !CheckIntField(f.lonSeconds, lonSeconds) || !CheckIntField(f.latDegrees, latDegrees)
        || !CheckIntField(f.latMinutes, latMinutes) || !CheckIntField(f.latSeconds, latSeconds))
        return;
    // 90° 59′ 59″ passes each field's own range but lies beyond the pole.
    if (latDegrees == 90 && (latMinutes > 0 || latSeconds > 0)) {
        // The first nonzero part gets the focus: 90° 5′ 0″ refuses the minutes, 90° 0′ 30″ the
        // seconds.
        RefuseField(latMinutes > 0 ? f.latMinutes : f.latSeconds, kMessageLatitudeTooLarge);
        return;
    }
    if (!CheckIntField(f.zoneHours, zoneHours) || !CheckIntField(f.zoneMinutes, zoneMinutes)
        || !CheckDoubleField(f.elevation, 0.0, kMaxElevation, elevation))
        return;

    // A fresh record, so only the members set below come from the dialog.
    SLocationRecord record;
    record.SetName(f.name->text().trimmed());
    record.m_longitudeDegrees = LowByte(lonDegrees);
    record.m_longitudeMinutes = LowByte(lonMinutes);
    record.m_longitudeSeconds = LowByte(lonSeconds);
    // An empty choice stores 255 by way of LowByte's -1 case.
    record.m_longitudeWest = LowByte(f.lonHemisphere->currentIndex());
    record.m_latitudeDegrees = LowByte(latDegrees);
    record.m_latitudeMinutes = LowByte(latMinutes);
    record.m_latitudeSeconds = LowByte(latSeconds);
    record.m_latitudeSouth = LowByte(f.latHemisphere->currentIndex());
    record.m_timeZoneWest = LowByte(f.zoneSign->currentIndex());
    record.m_timeZoneHours = LowByte(zoneHours);
    record.m_timeZoneMinutes = LowByte(zoneMinutes);
    record.m_elevation = elevation;
    record.m_elevationUnit = LowByte(f.unit->currentIndex());
    // Replaced only here, once every check has passed.
    m_record = record;
    QDialog::accept();
}
