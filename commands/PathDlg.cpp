#include "PathDlg.h"

#include "DialogFields.h"
#include "DialogUnits.h"
#include "KeyboardFocus.h"
#include "Orbit.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr QRect kMarginDlu {0, 0, 7, 7};
// A number field with its spin arrows. It holds whatever digits are typed, so
// that OK can name the range of a number outside it.
constexpr QRect kFieldDlu {0, 0, 44, 12};

// The seven numbers: control, range, and whether the spin wraps at its ends
// (a time of day and an angle go round; counts stop).
struct SNumberField {
    int control;
    int minimum;
    int maximum;
    bool wraps;
    int CPathDlg::*member;
};
constexpr SNumberField kNumberFields[CPathDlg::kNumberCount] = {
    {4678, 2, 999, false, &CPathDlg::m_positions},     {4256, 0, 999, false, &CPathDlg::m_intervalDays},
    {4438, 0, 23, true, &CPathDlg::m_intervalHours},   {4586, 0, 59, true, &CPathDlg::m_intervalMinutes},
    {4566, 0, 999, false, &CPathDlg::m_markStep},      {4480, 0, 999, false, &CPathDlg::m_labelStep},
    {4469, 0, 359, true, &CPathDlg::m_labelAngle},
};
enum NumberField { Positions, Days, Hours, Minutes, MarkStep, LabelStep, LabelAngle };

struct SLabelBox {
    int control;
    const char* text;
    int CPathDlg::*member;
};
constexpr SLabelBox kLabelBoxes[] = {
    {4475, "&Date", &CPathDlg::m_labelDate},
    {4488, "Tim&e", &CPathDlg::m_labelTime},
    {4482, "Magnitude of the &object", &CPathDlg::m_labelMagnitude},
    {4477, "Distance of the o&bject", &CPathDlg::m_labelDistance},
};
constexpr int kEquatorialButton = 4644;
constexpr int kHorizontalButton = 4645;

QString ControlName(int id)
{
    return QStringLiteral("control%1").arg(id);
}

} // namespace

CPathDlg::CPathDlg(QWidget* parent)
    : QDialog(parent)
{
    const QRect margin = MapDialogRect(this, kMarginDlu);
    const int fieldWidth = MapDialogRect(this, kFieldDlu).width();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin.width(), margin.height(), margin.width(), margin.height());

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("Object:"), this));
    m_nameLabel = new QLabel(this);
    m_nameLabel->setObjectName(ControlName(4625));
    m_nameLabel->setTextFormat(Qt::PlainText);
    nameRow->addWidget(m_nameLabel, 1);
    layout->addLayout(nameRow);

    for (int field = 0; field < kNumberCount; ++field) {
        const SNumberField& numberField = kNumberFields[field];
        auto* spin = new CSpinEdit(numberField.minimum, numberField.maximum, this);
        spin->setObjectName(ControlName(numberField.control));
        spin->setWrapping(numberField.wraps);
        spin->setFixedWidth(fieldWidth);
        m_numbers[field] = spin;
    }
    // Each row: its label (the mnemonic leads to the first field), the fields
    // with their units.
    auto* grid = new QGridLayout;
    auto addRow = [&](int row, const QString& title, std::initializer_list<std::pair<int, const char*>> fields) {
        auto* label = new QLabel(title, this);
        label->setBuddy(m_numbers[fields.begin()->first]);
        grid->addWidget(label, row, 0);
        auto* cell = new QHBoxLayout;
        for (const auto& [field, unit] : fields) {
            cell->addWidget(m_numbers[field]);
            cell->addWidget(new QLabel(QString::fromUtf8(unit), this));
        }
        cell->addStretch(1);
        grid->addLayout(cell, row, 1);
    };
    addRow(0, QStringLiteral("&Calculate:"), {{Positions, "positions"}});
    addRow(1, QStringLiteral("&Time interval:"), {{Days, "d"}, {Hours, "h"}, {Minutes, "m"}});
    addRow(2, QStringLiteral("&Mark every:"), {{MarkStep, "positions"}});
    addRow(3, QStringLiteral("&Label every:"), {{LabelStep, "marked positions"}});
    addRow(4, QStringLiteral("Label &angle:"), {{LabelAngle, "°"}});
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    auto* labels = new QGroupBox(QStringLiteral("Label each marked position with the:"), this);
    auto* labelsLayout = new QVBoxLayout(labels);
    for (std::size_t box = 0; box < m_labelBoxes.size(); ++box) {
        m_labelBoxes[box] = new QCheckBox(QString::fromUtf8(kLabelBoxes[box].text), labels);
        m_labelBoxes[box]->setObjectName(ControlName(kLabelBoxes[box].control));
        labelsLayout->addWidget(m_labelBoxes[box]);
    }
    layout->addWidget(labels);

    auto* type = new QGroupBox(QStringLiteral("Path type:"), this);
    auto* typeLayout = new QVBoxLayout(type);
    m_pathTypeButtons[PathCoordsEquatorial] = new QRadioButton(QStringLiteral("E&quatorial coordinates"), type);
    m_pathTypeButtons[PathCoordsEquatorial]->setObjectName(ControlName(kEquatorialButton));
    m_pathTypeButtons[PathCoordsHorizontal] = new QRadioButton(QStringLiteral("Hori&zontal coordinates"), type);
    m_pathTypeButtons[PathCoordsHorizontal]->setObjectName(ControlName(kHorizontalButton));
    for (QRadioButton* button : m_pathTypeButtons)
        typeLayout->addWidget(button);
    TabToChosenOption({m_pathTypeButtons[PathCoordsEquatorial], m_pathTypeButtons[PathCoordsHorizontal]});
    layout->addWidget(type);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool CPathDlg::UpdateData(bool save)
{
    if (save) {
        std::array<int, kNumberCount> numbers {};
        for (int field = 0; field < kNumberCount; ++field) {
            if (!CheckIntField(m_numbers[field], numbers[field]))
                return false;
        }
        for (int field = 0; field < kNumberCount; ++field)
            this->*kNumberFields[field].member = numbers[field];
        for (std::size_t box = 0; box < m_labelBoxes.size(); ++box)
            this->*kLabelBoxes[box].member = m_labelBoxes[box]->isChecked() ? 1 : 0;
        m_pathType = -1;
        for (int type = 0; type < static_cast<int>(m_pathTypeButtons.size()); ++type) {
            if (m_pathTypeButtons[type]->isChecked())
                m_pathType = type;
        }
        return true;
    }
    setWindowTitle(m_caption);
    m_nameLabel->setText(m_objectName);
    for (int field = 0; field < kNumberCount; ++field)
        m_numbers[field]->SetValue(this->*kNumberFields[field].member);
    for (std::size_t box = 0; box < m_labelBoxes.size(); ++box)
        m_labelBoxes[box]->setChecked(this->*kLabelBoxes[box].member != 0);
    // A choice of neither type leaves both buttons clear, which radio buttons
    // allow only while they are not exclusive.
    for (int type = 0; type < static_cast<int>(m_pathTypeButtons.size()); ++type) {
        QRadioButton* button = m_pathTypeButtons[type];
        button->setAutoExclusive(false);
        button->setChecked(type == m_pathType);
        button->setAutoExclusive(true);
    }
    return true;
}

int CPathDlg::exec()
{
    UpdateData(false);
    return QDialog::exec();
}

void CPathDlg::accept()
{
    // A refused number keeps the dialog open on its field.
    if (UpdateData(true))
        QDialog::accept();
}

// --- The path commands ----------------------------------------------------------

bool CanHavePath(const COrbeluneDoc& doc, SObjectRef object)
{
    switch (object.type) {
    case ObjectSolarSystem:
        return object.index >= 0 && object.index <= 9;
    case ObjectAsteroid:
        return object.index >= 0 && object.index < doc.m_asteroidCatalog.Count();
    case ObjectComet:
        return object.index >= 0 && object.index < doc.m_cometCatalog.Count();
    default:
        return false;
    }
}

QString PathObjectName(const COrbeluneDoc& doc, SObjectRef object)
{
    if (!CanHavePath(doc, object))
        return {};
    switch (object.type) {
    case ObjectSolarSystem:
        if (object.index == 0)
            return QString::fromStdString(doc.m_sun.m_name);
        if (object.index == kPathMoonIndex)
            return QString::fromStdString(doc.m_moon.m_name);
        // The planets' solar-system indices are their planet numbers. The
        // name comes from the planet's orbit, which the record copies only
        // when it is first computed.
        if (const SOrbit* orbit = PlanetOrbit(object.index))
            return QString::fromStdString(OrbitName(*orbit));
        return {};
    case ObjectAsteroid:
        return doc.m_asteroidCatalog.Name(object.index);
    default:
        return doc.m_cometCatalog.Name(object.index);
    }
}

void EditPath(COrbeluneDoc& doc, COrbeluneView& view, SObjectRef object, const QString& caption, QWidget* parent)
{
    if (!CanHavePath(doc, object))
        return;
    CPathDlg dialog(parent);
    dialog.m_caption = caption;
    dialog.m_objectName = PathObjectName(doc, object);
    const SPath* existing = doc.FindPath(object.type, object.index);
    if (existing != nullptr) {
        dialog.m_positions = existing->numPositions;
        dialog.m_intervalDays = existing->intervalDays;
        dialog.m_intervalHours = existing->intervalHours;
        dialog.m_intervalMinutes = existing->intervalMinutes;
        dialog.m_markStep = existing->markEvery;
        dialog.m_labelStep = existing->labelEvery;
        dialog.m_labelAngle = existing->labelAngle;
        dialog.m_labelDate = existing->labelDate;
        dialog.m_labelTime = existing->labelTime;
        dialog.m_labelMagnitude = existing->labelMag;
        dialog.m_labelDistance = existing->labelDist;
        dialog.m_pathType = existing->pathType;
    } else {
        // A new path: 31 positions a day apart, a mark at each, a label with
        // the date and the time at every fifth mark, in equatorial coordinates.
        dialog.m_positions = 31;
        dialog.m_intervalDays = 1;
        dialog.m_intervalHours = 0;
        dialog.m_intervalMinutes = 0;
        dialog.m_markStep = 1;
        dialog.m_labelStep = 5;
        dialog.m_labelAngle = 0;
        dialog.m_labelDate = 1;
        dialog.m_labelTime = 1;
        dialog.m_labelMagnitude = 0;
        dialog.m_labelDistance = 0;
        dialog.m_pathType = PathCoordsEquatorial;
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The edited path is a new one, computed from the chart's time now: the
    // old record goes first, so the object keeps one path. It is looked up
    // again, since the list is the document's, not the dialog's.
    if (const SPath* old = doc.FindPath(object.type, object.index))
        doc.RemovePath(old);
    doc.AddPath({.objectType = object.type,
                 .objectIndex = object.index,
                 .numPositions = dialog.m_positions,
                 .intervalDays = dialog.m_intervalDays,
                 .intervalHours = dialog.m_intervalHours,
                 .intervalMinutes = dialog.m_intervalMinutes,
                 .markEvery = dialog.m_markStep,
                 .labelEvery = dialog.m_labelStep,
                 .labelAngle = dialog.m_labelAngle,
                 .labelDate = dialog.m_labelDate,
                 .labelTime = dialog.m_labelTime,
                 .labelMag = dialog.m_labelMagnitude,
                 .labelDist = dialog.m_labelDistance,
                 .pathType = dialog.m_pathType});
    view.RequestRender();
}

void DeletePath(COrbeluneDoc& doc, COrbeluneView& view, SObjectRef object)
{
    const SPath* path = doc.FindPath(object.type, object.index);
    if (path == nullptr)
        return;
    doc.RemovePath(path);
    view.RequestRender();
}

void SetTimeToPathPosition(COrbeluneDoc& doc, COrbeluneView& view, double jd)
{
    // A followed clock would replace the picked instant at its next update;
    // a running animation goes on from it.
    doc.Animation().StopFollowingClock();
    doc.SetJulianDate(jd);
    view.RequestRender();
}
