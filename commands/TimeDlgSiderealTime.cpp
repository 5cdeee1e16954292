/*
 * Edits a sidereal time, given in radians, as three spin fields. The constructor splits the angle
 * with SiderealTimeToFields, and OK joins the fields again with SiderealTimeFromFields.
 */
#include "TimeDlgSiderealTime.h"

#include "DialogFields.h"
#include "TimeDlgConversions.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// m_radians starts as the given angle, so Radians() returns it unchanged after Cancel.
CSidTimeDlg::CSidTimeDlg(double radians, QWidget* parent) : QDialog(parent), m_radians(radians)
{
    setWindowTitle(QStringLiteral("Sidereal Time"));
    int h = 0, m = 0, s = 0;
    // A negative angle gives fields that all carry the minus sign.
    SiderealTimeToFields(radians, h, m, s);
    m_hours = new CSpinEdit(0, 23, this);
    m_minutes = new CSpinEdit(0, 59, this);
    m_seconds = new CSpinEdit(0, 59, this);
    m_hours->SetValue(h);
    m_minutes->SetValue(m);
    m_seconds->SetValue(s);

    auto* label = new QLabel(QStringLiteral("&Sidereal time:"), this);
    label->setBuddy(m_hours);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_hours);
    row->addWidget(new QLabel(QStringLiteral("h"), this));
    row->addWidget(m_minutes);
    row->addWidget(new QLabel(QStringLiteral("m"), this));
    row->addWidget(m_seconds);
    row->addWidget(new QLabel(QStringLiteral("s"), this));
    row->addStretch(1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSidTimeDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSidTimeDlg::reject);
    auto* main = new QVBoxLayout(this);
    main->addLayout(row);
    main->addWidget(buttons);
}

void CSidTimeDlg::accept()
{
    int h = 0, m = 0, s = 0;
    if (!CheckIntField(m_hours, h) || !CheckIntField(m_minutes, m) || !CheckIntField(m_seconds, s))
        return;
    // Stored only after all three fields pass; for example, 6h 0m 0s gives π/2 radians.
    m_radians = SiderealTimeFromFields(h, m, s);
    QDialog::accept();
}
