#include "MagLimDlg.h"

#include "DialogFields.h"
#include "KeyboardFocus.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr double kLimitRange = 99.999;
constexpr int kLimitChars = 8;

} // namespace

CMagLimDlg::CMagLimDlg(int mode, double limit, QWidget* parent)
    : QDialog(parent), m_mode(mode), m_limit(limit)
{
    setWindowTitle(QStringLiteral("Magnitude Limit"));
    m_automatic = new QRadioButton(QStringLiteral("&Automatically, based on the current field of view"), this);
    m_fixed = new QRadioButton(QStringLiteral("&To the value specified below"), this);
    m_automatic->setChecked(mode == 0);
    m_fixed->setChecked(mode == 1);
    TabToChosenOption({m_automatic, m_fixed});
    m_limitField = new QLineEdit(FormatFieldNumber(limit), this);
    SetFieldWidth(m_limitField, kLimitChars);

    auto* limitLabel = new QLabel(QStringLiteral("&Magnitude limit:"), this);
    limitLabel->setBuddy(m_limitField);
    auto* limitRow = new QHBoxLayout;
    limitRow->addWidget(limitLabel);
    limitRow->addWidget(m_limitField);
    limitRow->addStretch();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CMagLimDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CMagLimDlg::reject);
    auto* main = new QVBoxLayout(this);
    main->addWidget(new QLabel(QStringLiteral("Set the magnitude limit:"), this));
    main->addWidget(m_automatic);
    main->addWidget(m_fixed);
    main->addLayout(limitRow);
    main->addWidget(buttons);
}

void CMagLimDlg::accept()
{
    double limit = m_limit;
    if (!CheckDoubleField(m_limitField, -kLimitRange, kLimitRange, limit))
        return;
    // With neither button chosen the mode stays as it came.
    if (m_automatic->isChecked())
        m_mode = 0;
    else if (m_fixed->isChecked())
        m_mode = 1;
    m_limit = limit;
    QDialog::accept();
}
