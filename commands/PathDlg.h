#pragma once

#include "ChartTypes.h"

#include <QDialog>
#include <QString>

#include <array>

class COrbeluneDoc;
class COrbeluneView;
class CSpinEdit;
class QCheckBox;
class QLabel;
class QRadioButton;

// The path dialog: how many positions of an object's path to compute, how far
// apart, which of them to mark and label and with what, and in which
// coordinates. Add path and Edit path show it on the object.
class CPathDlg : public QDialog {
    Q_OBJECT
public:
    explicit CPathDlg(QWidget* parent = nullptr);

    // Set before the dialog runs (the constructor leaves the numbers and flags
    // 0, the path type -1 and the texts empty); read after it was accepted.
    QString m_objectName;
    int m_positions = 0;       // 2 to 999
    int m_intervalDays = 0;    // 0 to 999
    int m_intervalHours = 0;   // 0 to 23
    int m_intervalMinutes = 0; // 0 to 59
    int m_markStep = 0;        // 0 to 999
    int m_labelStep = 0;       // 0 to 999
    int m_labelAngle = 0;      // degrees, 0 to 359
    int m_labelDate = 0;
    int m_labelTime = 0;
    int m_labelMagnitude = 0;
    int m_labelDistance = 0;
    int m_pathType = -1; // 0 equatorial, 1 horizontal; -1 neither chosen
    QString m_caption;

    // The members into the controls (false) or the controls into the members
    // (true). exec() loads the controls; OK stores them. Storing checks the
    // number fields in their order first: the first that holds no whole
    // number, or one outside its range, is refused with its message ("Enter an
    // integer between 0 and 23.") and selected, nothing is stored and the
    // result is false.
    bool UpdateData(bool save);

    // The seven number fields in the order of the members above.
    static constexpr int kNumberCount = 7;
    CSpinEdit* NumberField(int field) const { return m_numbers[field]; }
    QCheckBox* LabelBox(int box) const { return m_labelBoxes[box]; }
    QRadioButton* PathTypeButton(int type) const { return m_pathTypeButtons[type]; }
    QLabel* ObjectNameLabel() const { return m_nameLabel; }

    int exec() override;
    void accept() override;

private:
    QLabel* m_nameLabel = nullptr;
    std::array<CSpinEdit*, kNumberCount> m_numbers {};
    std::array<QCheckBox*, 4> m_labelBoxes {};
    std::array<QRadioButton*, 2> m_pathTypeButtons {};
};

// Whether an object can have a path: the Sun, the Moon and the major planets,
// asteroids and comets (not the planets' moons).
bool CanHavePath(const COrbeluneDoc& doc, SObjectRef object);

// The name of an object that can have a path, as the path dialog shows it.
QString PathObjectName(const COrbeluneDoc& doc, SObjectRef object);

// The handlers of the chart's context menu on an object or a path position.
//
// Add path and Edit path: the dialog on the object, starting from its path's
// values or, for an object without a path, from 31 positions one day apart, a
// mark at each, a label with date and time at every fifth mark, in
// equatorial coordinates. OK replaces the object's path by one computed from
// the chart's current time with the dialog's values (it moves to the end of
// the list) and redraws; Cancel changes nothing. The two differ only in the
// caption ("Add Path", "Edit Path").
void EditPath(COrbeluneDoc& doc, COrbeluneView& view, SObjectRef object, const QString& caption, QWidget* parent);
// Delete path: removes the object's path, if it has one, and redraws.
void DeletePath(COrbeluneDoc& doc, COrbeluneView& view, SObjectRef object);
// Path position time: the chart's time becomes the instant of a path position
// (a Julian date, universal time). The computer's clock is switched off, so
// that it cannot replace the picked instant; a running animation goes on from
// it.
void SetTimeToPathPosition(COrbeluneDoc& doc, COrbeluneView& view, double jd);
