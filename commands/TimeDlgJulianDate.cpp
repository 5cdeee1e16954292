/*
 * Edits a Julian date as text. The value is rounded to six decimals before it is shown, and OK
 * stores the typed number only when it parses within the dialog's range.
 */
#include "TimeDlgJulianDate.h"

#include "DialogFields.h"
#include "TimeDlgConversions.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

CJulDateDlg::CJulDateDlg(double jd, QWidget* parent)
    : QDialog(parent), m_jd(RoundJulianDateForDialog(jd))
{
    setWindowTitle(QStringLiteral("Julian Date"));
    m_field = new QLineEdit(FormatFieldNumber(m_jd), this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Julian date:"), m_field);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CJulDateDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CJulDateDlg::reject);
    auto* main = new QVBoxLayout(this);
    main->addLayout(form);
    main->addWidget(buttons);
}

void CJulDateDlg::accept()
{
    double jd = 0.0;
    if (!CheckDoubleField(m_field, kMinDialogJulianDate, kMaxDialogJulianDate, jd))
        return;
    m_jd = jd;
    QDialog::accept();
}
