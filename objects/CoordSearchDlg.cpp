/*
 * Builds a search dialog for one coordinate system: six digit-only edit boxes and a sign combo in
 * a grid, with the caption and labels taken from kSystemTexts by system number. The Set operations
 * split an angle in radians into whole parts, store them in m_first, m_second and m_latSign, and
 * ShowParts writes them to the boxes. OnCenter reads every box back through ReadField, stops at
 * the first bad one, and only when all pass stores the parts and ends the dialog with
 * SearchAction::Center. The Get operations then join the stored parts into radians.
 * RunCoordinateSearch starts the dialog at the chart's centre, and SearchCoordinates centres the
 * chart on the point entered.
 */
#include "CoordSearchDlg.h"

#include "Angles.h"
#include "ChartTypes.h"
#include "Constants.h"
#include "MessageBox.h"
#include "SearchActions.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Message numbers for ShowMessage. The second takes two arguments, the range's ends: 0 and the
// box's maximum.
constexpr int kMsgEnterInteger = 61712;
constexpr int kMsgEnterIntegerBetween = 61714;
// "Enter at most 90° 0′ 0″."
constexpr int kMsgLatitudeAboveNinety = 16700;

// The top of the second coordinate's degree box. At this value OnCenter also requires zero minutes
// and seconds.
constexpr int kMaxLatitudeDegrees = 90;
// Enough digits for any value of the ranges; more could not be valid.
constexpr int kMaxFieldDigits = 3;

struct SSystemTexts {
    const char* caption;
    const char* firstLabel;
    const char* secondLabel;
};

// Indexed by the dialog's system number, so the rows stand in CoordSystem order: equatorial,
// horizontal, ecliptic, galactic.
const SSystemTexts kSystemTexts[] = {
    {"Equatorial Coordinates Search", "&Right ascension:", "&Declination:"},
    {"Horizontal Coordinates Search", "&Azimuth:", "Al&titude:"},
    {"Ecliptic Coordinates Search", "Ecliptic &longitude:", "Ecliptic la&titude:"},
    {"Galactic Coordinates Search", "Galactic &longitude:", "Galactic la&titude:"},
};

bool IsEquatorial(int system)
{
    return system == CoordEquatorial;
}

} // namespace

// An edit box for a whole number that takes digits only and keeps what was
// typed, also an empty text or a number out of range, so that Center can say
// what is wrong; its arrows step from the typed number and wrap at the ends
// of the range.
class CCoordSpinEdit : public QAbstractSpinBox {
public:
    CCoordSpinEdit(int maximum, QWidget* parent)
        : QAbstractSpinBox(parent)
        , m_maximum(maximum)
    {
        setWrapping(true);
        setAlignment(Qt::AlignRight);
        setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
        // Keyboard tracking sends each keystroke through validate below. The arrows still step
        // through stepBy.
        setKeyboardTracking(true);
    }

    int Maximum() const { return m_maximum; }
    QString Text() const { return lineEdit()->text(); }
    void SetText(const QString& text) { lineEdit()->setText(text); }

    // An unreadable or out-of-range text counts as 0. Adding span before the second % turns the
    // negative remainder C++ gives for a step below 0 into a wrap. With maximum 23 (span 24): 23
    // stepped up gives (24 % 24 + 24) % 24 = 0, and 0 stepped down gives (-1 % 24 + 24) % 24 = 23.
    void stepBy(int steps) override
    {
        bool ok = false;
        int value = Text().toInt(&ok);
        if (!ok || value < 0 || value > m_maximum)
            value = 0;
        const int span = m_maximum + 1;
        value = ((value + steps) % span + span) % span;
        SetText(QString::number(value));
        selectAll();
    }

    // Refuses a non-digit, including '-', or a fourth character. An empty text or a number above
    // the maximum is accepted here, so ReadField can name the fault.
    QValidator::State validate(QString& input, int&) const override
    {
        if (input.size() > kMaxFieldDigits)
            return QValidator::Invalid;
        for (const QChar c : input) {
            if (c < u'0' || c > u'9')
                return QValidator::Invalid;
        }
        return QValidator::Acceptable;
    }

    // Left empty so that nothing typed is changed behind the user's back.
    void fixup(QString&) const override {}

    // Room for the longest number of the range, as a spin box of that range
    // would take.
    QSize sizeHint() const override
    {
        ensurePolished();
        const QFontMetrics metrics = fontMetrics();
        const QSize text(metrics.horizontalAdvance(QString(kMaxFieldDigits + 1, u'0')),
                         lineEdit()->sizeHint().height());
        QStyleOptionSpinBox option;
        initStyleOption(&option);
        return style()->sizeFromContents(QStyle::CT_SpinBox, &option, text, this);
    }
    // A minimum equal to the hint keeps a layout from squeezing a box below room for its digits.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // Both arrows stay enabled at every value, since stepBy wraps at either end.
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

private:
    int m_maximum;
};

SAngleParts SplitRightAscension(double radians)
{
    SAngleParts parts;
    // Radians become hours before the split: π/2 rad is 6 h, shown as 6, 0, 0.
    SplitHms(radians * kRadToHour, parts.units, parts.minutes, parts.seconds);
    return parts;
}

SAngleParts SplitLongitude(double radians)
{
    SAngleParts parts;
    SplitDms(radians * kRadToDeg, parts.units, parts.minutes, parts.seconds);
    return parts;
}

SAngleParts SplitLatitude(double radians, bool& negative)
{
    // The sign is taken before fabs, so only a strictly negative angle sets it. With -0.5 rad,
    // negative is set and the parts are 28°, 38′, 52″ (28.6479°; 0.6479 × 60 = 38.87′; 0.87 × 60 =
    // 52.4″).
    negative = radians < 0.0;
    SAngleParts parts;
    SplitDms(std::fabs(radians * kRadToDeg), parts.units, parts.minutes, parts.seconds);
    return parts;
}

double JoinRightAscension(const SAngleParts& parts)
{
    return HmsToRadians(parts.units, parts.minutes, parts.seconds);
}

double JoinLongitude(const SAngleParts& parts)
{
    return DmsToRadians(parts.units, parts.minutes, parts.seconds);
}

double JoinLatitude(const SAngleParts& parts, bool negative)
{
    const double value = DmsToRadians(parts.units, parts.minutes, parts.seconds);
    // The flag negates the whole joined magnitude, so the parts themselves stay non-negative.
    return negative ? -value : value;
}

CCoordSearchDlg::CCoordSearchDlg(int system, QWidget* parent)
    : QDialog(parent)
    , m_system(system >= CoordEquatorial && system <= CoordGalactic ? system : CoordEquatorial)
{
    const SSystemTexts& texts = kSystemTexts[m_system];
    setWindowTitle(QLatin1String(texts.caption));

    const bool hours = IsEquatorial(m_system);
    // The first unit box holds 0..23 for hours, or 0..359 for degrees. The second coordinate's
    // degree box goes to 90 whatever the system.
    const int maxima[FieldCount] = {hours ? 23 : 359, 59, 59, kMaxLatitudeDegrees, 59, 59};
    const char* const names[FieldCount] = {"lonUnits", "lonMinutes", "lonSeconds",
                                           "latDegrees", "latMinutes", "latSeconds"};
    const QString unitTexts[FieldCount] = {
        hours ? QStringLiteral("h") : QStringLiteral("\u00b0"), hours ? QStringLiteral("m") : QStringLiteral("\u2032"),
        hours ? QStringLiteral("s") : QStringLiteral("\u2033"), QStringLiteral("\u00b0"),
        QStringLiteral("\u2032"), QStringLiteral("\u2033")};
    // Made in the order they stand, which is the order Tab visits them: the
    // first coordinate, then the sign before the second coordinate's fields.
    const auto makeField = [&](int f) {
        m_fields[static_cast<std::size_t>(f)] = new CCoordSpinEdit(maxima[f], this);
        m_fields[static_cast<std::size_t>(f)]->setObjectName(QLatin1String(names[f]));
    };
    for (int f = LonUnits; f < LatDegrees; ++f)
        makeField(f);
    m_signCombo = new QComboBox(this);
    m_signCombo->setObjectName(QStringLiteral("latSign"));
    m_signCombo->addItem(QStringLiteral("+"));
    m_signCombo->addItem(QStringLiteral("-"));
    for (int f = LatDegrees; f < FieldCount; ++f)
        makeField(f);

    auto* grid = new QGridLayout;
    auto* firstLabel = new QLabel(QLatin1String(texts.firstLabel), this);
    auto* secondLabel = new QLabel(QLatin1String(texts.secondLabel), this);
    // The labels' mnemonics move the focus to the first box of each row. For the second row, that
    // is the sign.
    firstLabel->setBuddy(m_fields[LonUnits]);
    secondLabel->setBuddy(m_signCombo);
    grid->addWidget(firstLabel, 0, 0);
    grid->addWidget(secondLabel, 1, 0);
    grid->addWidget(m_signCombo, 1, 1);
    for (int f = 0; f < FieldCount; ++f) {
        const int row = f < LatDegrees ? 0 : 1;
        // Boxes go to columns 2, 4 and 6, each with its unit label just right of it. Column 0
        // holds the row labels and column 1 the sign, which appears only in row 1. LatMinutes (4),
        // for example, lands in row 1, column 2 + 2 × 1 = 4.
        const int column = 2 + 2 * (f % 3);
        grid->addWidget(m_fields[static_cast<std::size_t>(f)], row, column);
        grid->addWidget(new QLabel(unitTexts[f], this), row, column + 1);
    }

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto* center = new QPushButton(QStringLiteral("&Center"), this);
    center->setObjectName(QStringLiteral("center"));
    // Enter in any box runs OnCenter. Cancel is kept from becoming the default when it has the
    // focus.
    center->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setAutoDefault(false);
    connect(center, &QPushButton::clicked, this, &CCoordSearchDlg::OnCenter);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(center);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(line);
    layout->addLayout(buttons);
    // Every box shows 0 here. m_latSign is still -1, so the combo shows no sign.
    ShowParts();
}

CCoordSearchDlg::~CCoordSearchDlg() = default;

QAbstractSpinBox* CCoordSearchDlg::FieldEdit(Field field) const
{
    return m_fields[static_cast<std::size_t>(field)];
}

QString CCoordSearchDlg::FieldText(Field field) const
{
    return m_fields[static_cast<std::size_t>(field)]->Text();
}

void CCoordSearchDlg::SetFieldText(Field field, const QString& text)
{
    m_fields[static_cast<std::size_t>(field)]->SetText(text);
}

int CCoordSearchDlg::FieldMaximum(Field field) const
{
    return m_fields[static_cast<std::size_t>(field)]->Maximum();
}

void CCoordSearchDlg::ShowParts()
{
    const int values[FieldCount] = {m_first.units,   m_first.minutes,  m_first.seconds,
                                    m_second.units, m_second.minutes, m_second.seconds};
    for (int f = 0; f < FieldCount; ++f)
        m_fields[static_cast<std::size_t>(f)]->SetText(QString::number(values[f]));
    // Index -1 clears the combo's selection, 0 selects "+" and 1 selects "-".
    m_signCombo->setCurrentIndex(m_latSign);
}

void CCoordSearchDlg::SetRightAscension(double radians)
{
    m_first = SplitRightAscension(radians);
    ShowParts();
}

double CCoordSearchDlg::GetRightAscension() const
{
    return JoinRightAscension(m_first);
}

void CCoordSearchDlg::SetLongitude(double radians)
{
    m_first = SplitLongitude(radians);
    ShowParts();
}

double CCoordSearchDlg::GetLongitude() const
{
    return JoinLongitude(m_first);
}

void CCoordSearchDlg::SetLatitude(double radians)
{
    bool negative = false;
    m_second = SplitLatitude(radians, negative);
    // Stored as the combo index of "-" or "+".
    m_latSign = negative ? 1 : 0;
    ShowParts();
}

double CCoordSearchDlg::GetLatitude() const
{
    // Only index 1 gives a negative latitude. No sign chosen (-1) reads as positive.
    return JoinLatitude(m_second, m_latSign == 1);
}

void CCoordSearchDlg::SetFirstCoordinate(double radians)
{
    if (IsEquatorial(m_system))
        SetRightAscension(radians);
    else
        SetLongitude(radians);
}

double CCoordSearchDlg::GetFirstCoordinate() const
{
    return IsEquatorial(m_system) ? GetRightAscension() : GetLongitude();
}

// On failure, the box gets the focus with its text selected, and value is left as it was.
bool CCoordSearchDlg::ReadField(Field field, int& value)
{
    CCoordSpinEdit* edit = m_fields[static_cast<std::size_t>(field)];
    const QString text = edit->Text().trimmed();
    // An empty or blank text fails here, before toInt, and draws the plain "enter an integer"
    // message.
    bool ok = !text.isEmpty();
    const int number = ok ? text.toInt(&ok) : 0;
    if (!ok) {
        ShowMessage(kMsgEnterInteger, {}, this);
    } else if (number < 0 || number > edit->Maximum()) {
        ShowMessage(kMsgEnterIntegerBetween, {QStringLiteral("0"), QString::number(edit->Maximum())}, this);
        ok = false;
    }
    if (!ok) {
        edit->setFocus();
        edit->selectAll();
        return false;
    }
    value = number;
    return true;
}

void CCoordSearchDlg::OnCenter()
{
    // Parts are read into locals, so a refusal leaves the stored values, and what the Get
    // operations return, unchanged.
    SAngleParts first;
    SAngleParts second;
    // The || chain stops at the first failing field, so only one message appears per press.
    if (!ReadField(LonUnits, first.units) || !ReadField(LonMinutes, first.minutes)
        || !ReadField(LonSeconds, first.seconds))
        return;
    const int sign = m_signCombo->currentIndex();
    if (!ReadField(LatDegrees, second.units) || !ReadField(LatMinutes, second.minutes)
        || !ReadField(LatSeconds, second.seconds))
        return;
    // Each box alone allows 90 degrees and 59' 59"; together they must not
    // pass the pole.
    if (second.units == kMaxLatitudeDegrees && (second.minutes != 0 || second.seconds != 0)) {
        ShowMessage(kMsgLatitudeAboveNinety, {}, this);
        // The focus goes to the part that breaks the limit. For 90° 0′ 5″ the minutes are 0, so
        // the seconds box is chosen.
        CCoordSpinEdit* edit = m_fields[second.minutes != 0 ? LatMinutes : LatSeconds];
        edit->setFocus();
        edit->selectAll();
        return;
    }
    m_first = first;
    m_second = second;
    m_latSign = sign;
    // This result is what exec returns and what RunCoordinateSearch compares with.
    done(static_cast<int>(SearchAction::Center));
}

bool RunCoordinateSearch(int system, double centerLongitude, double centerLatitude, double& longitude,
                         double& latitude, QWidget* parent)
{
    CCoordSearchDlg dlg(system, parent);
    // A centre may be left a turn beyond the range (the antisolar point's
    // right ascension is not reduced), which the boxes could not show in
    // their range.
    dlg.SetFirstCoordinate(NormalizeAngle(centerLongitude));
    dlg.SetLatitude(centerLatitude);
    // Any other result, such as Cancel's reject, leaves longitude and latitude untouched.
    if (dlg.exec() != static_cast<int>(SearchAction::Center))
        return false;
    longitude = dlg.GetFirstCoordinate();
    // The latitude is read for every system, since the second coordinate always uses the latitude
    // boxes.
    latitude = dlg.GetLatitude();
    return true;
}

void SearchCoordinates(int system, double centerLongitude, double centerLatitude, CSearchActions& actions,
                       QWidget* parent)
{
    // An unknown system opens no dialog at all.
    if (system < CoordEquatorial || system > CoordGalactic)
        return;
    double longitude = 0.0;
    double latitude = 0.0;
    if (RunCoordinateSearch(system, centerLongitude, centerLatitude, longitude, latitude, parent))
        actions.CenterFixedPoint(ObjectFixedEquatorial + system, longitude, latitude);
}
