/*
 * Edits a catalogue's web address, with a way back to its default. RunUrlDialog fills in the
 * caption, the address and the default, runs the dialog, and on OK copies the trimmed address
 * back. OK refuses any text that is not an http or https address with a host.
 */
#include "UrlDlg.h"

#include "DialogFields.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int kMessageWebAddressOnly = 16615;

} // namespace

CUrlDlg::CUrlDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("URL"));
    m_field = new QLineEdit(this);
    m_field->setMinimumWidth(fontMetrics().averageCharWidth() * 60);
    auto* urlLabel = new QLabel(QStringLiteral("&URL:"), this);
    urlLabel->setBuddy(m_field);
    m_default = new QLabel(this);
    // Selectable so that the user can copy the default address.
    m_default->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_useDefault = new QPushButton(QStringLiteral("&Use default"), this);
    // Kept out of the choice of default button, so Enter in the field presses OK rather than this
    // button.
    m_useDefault->setAutoDefault(false);
    connect(m_useDefault, &QPushButton::clicked, this, &CUrlDlg::OnUseDefault);

    auto* grid = new QGridLayout;
    grid->addWidget(urlLabel, 0, 0);
    grid->addWidget(m_field, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Default URL:"), this), 1, 0);
    grid->addWidget(m_default, 1, 1);
    grid->addWidget(m_useDefault, 2, 1, Qt::AlignLeft);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CUrlDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CUrlDlg::reject);
    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addWidget(buttons);
    // Starts with no default, which disables Use default until SetDefaultUrl supplies one.
    SetDefaultUrl(QString());
}

void CUrlDlg::SetCaption(const QString& caption)
{
    // An empty caption keeps the title "URL".
    if (!caption.isEmpty())
        setWindowTitle(caption);
}

void CUrlDlg::SetUrl(const QString& url)
{
    m_url = url;
    m_field->setText(url);
}

void CUrlDlg::SetDefaultUrl(const QString& url)
{
    m_defaultUrl = url;
    m_default->setText(url);
    // A catalogue without a built-in address has nothing to go back to.
    m_useDefault->setEnabled(!url.isEmpty());
}

void CUrlDlg::OnUseDefault()
{
    // Only fills the field; m_url changes when OK accepts the text.
    m_field->setText(m_defaultUrl);
}

bool CUrlDlg::IsWebAddress(const QString& url)
{
    // Needs a scheme of http or https and a non-empty host, so text without a scheme, or a file
    // address, is refused.
    const QUrl address(url.trimmed(), QUrl::TolerantMode);
    return address.isValid() && !address.host().isEmpty()
        && (address.scheme() == QLatin1String("http") || address.scheme() == QLatin1String("https"));
}

void CUrlDlg::accept()
{
    const QString url = m_field->text().trimmed();
    if (!IsWebAddress(url)) {
        RefuseField(m_field, kMessageWebAddressOnly);
        return;
    }
    m_url = url;
    QDialog::accept();
}

bool RunUrlDialog(QWidget* parent, const QString& caption, QString& url, const QString& defaultUrl)
{
    CUrlDlg dlg(parent);
    dlg.SetCaption(caption);
    dlg.SetUrl(url);
    dlg.SetDefaultUrl(defaultUrl);
    // On Cancel, url keeps its value and false is returned.
    if (dlg.exec() != QDialog::Accepted)
        return false;
    url = dlg.Url();
    return true;
}
