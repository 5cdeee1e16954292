#pragma once

#include <QDialog>

#include <array>

class CSearchActions;
class CCoordSpinEdit;
class QAbstractSpinBox;
class QComboBox;

// The four coordinate searches of the Search menu: a position typed as its
// first coordinate (right ascension in hours, minutes and seconds, or a
// longitude or azimuth in degrees, minutes and seconds) and its second (a
// sign and degrees, minutes and seconds of declination, altitude or
// latitude), each number in an edit box with arrows that wrap at the ends of
// its range.

// An angle as the boxes show it: whole units (hours or degrees), minutes and
// seconds rounded to the nearest whole second (halves up), with the carries
// 60 s -> 1 m, 60 m -> 1 unit, and 24 h or 360 degrees -> 0. The first
// coordinate keeps the angle's sign in every part; the second shows the sign
// apart and its parts are never negative.
struct SAngleParts {
    int units = 0;
    int minutes = 0;
    int seconds = 0;
};
SAngleParts SplitRightAscension(double radians);
SAngleParts SplitLongitude(double radians);
// negative: the angle is below 0 (strictly: -0 and 0 show "+").
SAngleParts SplitLatitude(double radians, bool& negative);
// The parts joined again, in radians: the magnitudes add up and the result is
// negative when any part is (or, for the latitude, when negative is set).
double JoinRightAscension(const SAngleParts& parts);
double JoinLongitude(const SAngleParts& parts);
double JoinLatitude(const SAngleParts& parts, bool negative);

class CCoordSearchDlg : public QDialog {
    Q_OBJECT
public:
    // The edit boxes, in the order they are checked.
    enum Field { LonUnits, LonMinutes, LonSeconds, LatDegrees, LatMinutes, LatSeconds, FieldCount };

    // `system` is a CoordSystem: 0 equatorial, 1 horizontal, 2 ecliptic, 3
    // galactic. Every number starts at 0 with no sign chosen, until the
    // Set operations fill them.
    explicit CCoordSearchDlg(int system, QWidget* parent = nullptr);
    ~CCoordSearchDlg() override;

    int System() const { return m_system; }

    // The equatorial dialog's first coordinate.
    void SetRightAscension(double radians);
    double GetRightAscension() const;
    // The other dialogs' first coordinate.
    void SetLongitude(double radians);
    double GetLongitude() const;
    // The second coordinate of all four.
    void SetLatitude(double radians);
    double GetLatitude() const;
    // The first coordinate of this dialog's system (hours or degrees).
    void SetFirstCoordinate(double radians);
    double GetFirstCoordinate() const;

    // Center (and Enter): checks every field in order; the first that is not
    // a whole number in its range shows what is expected, takes the focus and
    // keeps the dialog open. A second coordinate beyond 90 degrees is refused
    // likewise. When all hold, the numbers are taken and the dialog ends with
    // SearchAction::Center.
    void OnCenter();

    // The box of a field, its text and its range.
    QAbstractSpinBox* FieldEdit(Field field) const;
    QString FieldText(Field field) const;
    void SetFieldText(Field field, const QString& text);
    int FieldMaximum(Field field) const;
    QComboBox* SignCombo() const { return m_signCombo; }

private:
    void ShowParts();
    bool ReadField(Field field, int& value);

    int m_system;
    std::array<CCoordSpinEdit*, FieldCount> m_fields{};
    QComboBox* m_signCombo = nullptr;
    // The values the boxes show and were read back from.
    SAngleParts m_first;
    SAngleParts m_second;
    int m_latSign = -1; // 0 "+", 1 "-", -1 none chosen
};

// Runs the coordinate search of a system with the chart's centre in that
// system as its start; true, with the point entered, on Center.
bool RunCoordinateSearch(int system, double centerLongitude, double centerLatitude, double& longitude,
                         double& latitude, QWidget* parent = nullptr);

// The Search menu's coordinate commands: the search above, then on Center the
// chart centres once on the point as a fixed point of that system. No name
// goes to the search history.
void SearchCoordinates(int system, double centerLongitude, double centerLatitude, CSearchActions& actions,
                       QWidget* parent = nullptr);
