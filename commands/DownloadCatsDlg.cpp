#include "DownloadCatsDlg.h"

#include "UrlDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

struct SCatalogTexts {
    const char* group;
    const char* download;
    const char* url;
    const char* urlCaption;
};

const SCatalogTexts kTexts[kDownloadCatalogCount] = {
    {"Asteroid catalog", "&Download", "&URL...", "Asteroid Catalog URL"},
    {"Comet catalog", "D&ownload", "U&RL...", "Comet Catalog URL"},
    {"Meteor shower catalog", "Do&wnload", "UR&L...", "Meteor Shower Catalog URL"},
};

} // namespace

QString CDownloadCatsDlg::UrlCaption(DownloadCatalog catalog)
{
    return QString::fromUtf8(kTexts[Index(catalog)].urlCaption);
}

CDownloadCatsDlg::CDownloadCatsDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Download Catalogs"));
    auto* main = new QVBoxLayout(this);
    for (int i = 0; i < kDownloadCatalogCount; ++i) {
        const auto catalog = static_cast<DownloadCatalog>(i);
        const SCatalogTexts& texts = kTexts[i];
        auto* group = new QGroupBox(QString::fromUtf8(texts.group), this);
        auto* row = new QHBoxLayout(group);
        auto* download = new QPushButton(QString::fromUtf8(texts.download), group);
        auto* url = new QPushButton(QString::fromUtf8(texts.url), group);
        download->setAutoDefault(false);
        url->setAutoDefault(false);
        auto* progress = new QLabel(group);
        progress->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Read 0000000 of 0000000 bytes")));
        row->addWidget(download);
        row->addWidget(new QLabel(QStringLiteral("Progress:"), group));
        row->addWidget(progress, 1);
        row->addWidget(url);
        main->addWidget(group);
        connect(download, &QPushButton::clicked, this, [this, catalog] { OnDownload(catalog); });
        connect(url, &QPushButton::clicked, this, [this, catalog] { OnUrl(catalog); });
        m_progress[static_cast<std::size_t>(i)] = progress;
        m_downloadButtons[static_cast<std::size_t>(i)] = download;
        m_urlButtons[static_cast<std::size_t>(i)] = url;
    }

    auto* bottom = new QHBoxLayout;
    m_bar = new QProgressBar(this);
    m_bar->setRange(0, 1);
    m_bar->setValue(0);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setAutoDefault(false);
    m_cancel->setEnabled(false);
    m_close = new QPushButton(QStringLiteral("Close"), this);
    m_close->setDefault(true);
    bottom->addWidget(m_bar, 1);
    bottom->addWidget(m_cancel);
    bottom->addWidget(m_close);
    main->addLayout(bottom);

    connect(m_cancel, &QPushButton::clicked, this, &CDownloadCatsDlg::OnCancel);
    connect(m_close, &QPushButton::clicked, this, &CDownloadCatsDlg::accept);
    connect(&m_download, &CCatalogDownload::Progress, this, &CDownloadCatsDlg::OnProgress);
}

void CDownloadCatsDlg::SetBusy(bool busy)
{
    for (std::size_t i = 0; i < m_downloadButtons.size(); ++i) {
        m_downloadButtons[i]->setEnabled(!busy);
        m_urlButtons[i]->setEnabled(!busy);
    }
    m_close->setEnabled(!busy);
    m_cancel->setEnabled(busy);
    if (busy)
        m_cancel->setFocus(Qt::OtherFocusReason);
}

void CDownloadCatsDlg::OnProgress(const QString& text, qint64 received, qint64 total)
{
    ProgressLine(m_current)->setText(text);
    if (total > 0) {
        // The bar counts in kilobytes so that large files stay within int.
        m_bar->setRange(0, static_cast<int>(std::max<qint64>(1, total / 1024)));
        m_bar->setValue(static_cast<int>(std::min(received, total) / 1024));
    } else {
        m_bar->setRange(0, 0); // busy, length unknown
    }
}

void CDownloadCatsDlg::OnDownload(DownloadCatalog catalog)
{
    if (m_download.IsRunning())
        return;
    QString url = DownloadUrl(catalog);
    if (url.isEmpty()) {
        // No built-in address (the meteor showers): ask for one first.
        if (!RunUrlDialog(this, UrlCaption(catalog), url, DefaultDownloadUrl(catalog)))
            return;
        SetDownloadUrl(catalog, url);
    }
    m_current = catalog;
    SetBusy(true);
    const CCatalogDownload::Outcome outcome = m_download.Run(catalog, url, DownloadFilePath(catalog, true));
    SetBusy(false);
    const bool succeeded = outcome == CCatalogDownload::Outcome::Succeeded;
    m_downloaded[Index(catalog)] = succeeded;
    m_replaced[Index(catalog)] = m_replaced[Index(catalog)] || succeeded;
    m_bar->setRange(0, 1);
    m_bar->setValue(succeeded ? 1 : 0);
    switch (outcome) {
    case CCatalogDownload::Outcome::Succeeded:
        ProgressLine(catalog)->setText(QStringLiteral("Download complete"));
        break;
    case CCatalogDownload::Outcome::Failed:
        ProgressLine(catalog)->setText(QStringLiteral("Download unsuccessful"));
        break;
    case CCatalogDownload::Outcome::Cancelled:
        ProgressLine(catalog)->setText(QStringLiteral("Download cancelled"));
        break;
    }
}

void CDownloadCatsDlg::OnUrl(DownloadCatalog catalog)
{
    QString url = DownloadUrl(catalog);
    if (RunUrlDialog(this, UrlCaption(catalog), url, DefaultDownloadUrl(catalog)))
        SetDownloadUrl(catalog, url);
}

void CDownloadCatsDlg::OnCancel()
{
    m_download.Cancel();
}

void CDownloadCatsDlg::reject()
{
    if (m_download.IsRunning()) {
        m_download.Cancel();
        return;
    }
    QDialog::reject();
}

void CDownloadCatsDlg::accept()
{
    if (m_download.IsRunning())
        return;
    QDialog::accept();
}

SDownloadResult RunDownloadCatsDialog(QWidget* parent)
{
    CDownloadCatsDlg dlg(parent);
    dlg.exec();
    return {dlg.Replaced(DownloadCatalog::Asteroids), dlg.Replaced(DownloadCatalog::Comets),
            dlg.Replaced(DownloadCatalog::MeteorShowers)};
}
