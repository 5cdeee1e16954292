#include "FovDlg.h"

#include "Angles.h"
#include "Constants.h"
#include "DialogFields.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kMaxDegrees = 200;
constexpr int kMaxMinutes = 59;
constexpr int kMaxSeconds = 59;
constexpr double kMinZoomFactor = 1.01;
constexpr double kMaxZoomFactor = 9.99;
constexpr int kFactorChars = 6;

} // namespace

SFovParts SplitFieldOfView(double fovRadians)
{
    SFovParts parts;
    SplitDms(fovRadians * kRadToDeg, parts.degrees, parts.minutes, parts.seconds);
    return parts;
}

double JoinFieldOfView(const SFovParts& parts, double minimum, double maximum)
{
    const double fov = DmsToRadians(parts.degrees, parts.minutes, parts.seconds);
    if (fov < minimum)
        return minimum;
    return std::min(fov, maximum);
}

CFovDlg::CFovDlg(const SFovParts& fov, double zoomFactor, QWidget* parent)
    : QDialog(parent), m_fov(fov), m_zoomFactor(zoomFactor)
{
    setWindowTitle(QStringLiteral("Field of View"));
    m_degrees = new CSpinEdit(0, kMaxDegrees, this);
    m_minutes = new CSpinEdit(0, kMaxMinutes, this);
    m_seconds = new CSpinEdit(0, kMaxSeconds, this);
    m_degrees->SetValue(fov.degrees);
    m_minutes->SetValue(fov.minutes);
    m_seconds->SetValue(fov.seconds);
    m_factor = new QLineEdit(FormatFieldNumber(zoomFactor), this);
    SetFieldWidth(m_factor, kFactorChars);

    auto* label = new QLabel(QStringLiteral("&Field of view:"), this);
    label->setBuddy(m_degrees);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_degrees);
    row->addWidget(new QLabel(QStringLiteral("°"), this));
    row->addWidget(m_minutes);
    row->addWidget(new QLabel(QStringLiteral("′"), this));
    row->addWidget(m_seconds);
    row->addWidget(new QLabel(QStringLiteral("″"), this));
    row->addStretch();

    auto* zoomLabel = new QLabel(QStringLiteral("&When zooming, increase or decrease the field of view"), this);
    zoomLabel->setBuddy(m_factor);
    auto* factorRow = new QHBoxLayout;
    factorRow->addWidget(new QLabel(QStringLiteral("by a factor of:"), this));
    factorRow->addWidget(m_factor);
    factorRow->addStretch();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CFovDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CFovDlg::reject);
    auto* main = new QVBoxLayout(this);
    main->addLayout(row);
    main->addWidget(zoomLabel);
    main->addLayout(factorRow);
    main->addWidget(buttons);
}

void CFovDlg::accept()
{
    SFovParts fov;
    double factor = m_zoomFactor;
    if (!CheckIntField(m_degrees, fov.degrees) || !CheckIntField(m_minutes, fov.minutes)
        || !CheckIntField(m_seconds, fov.seconds)
        || !CheckDoubleField(m_factor, kMinZoomFactor, kMaxZoomFactor, factor))
        return;
    m_fov = fov;
    m_zoomFactor = factor;
    QDialog::accept();
}
