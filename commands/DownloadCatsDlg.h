#pragma once

#include "CatalogDownload.h"

#include <QDialog>

#include <array>

class QLabel;
class QProgressBar;
class QPushButton;

// Download Catalogs: one Download button, progress line and URL button for
// each of the asteroid, comet and meteor-shower catalogues, a progress bar
// and Cancel for the transfer under way, and Close. Each address can be
// changed (URL...) and is kept in the settings; the meteor showers have no
// built-in address, so their first download asks for one.
//
// The caller reloads each catalogue whose file a download replaced while the
// dialog was open (Replaced), also when a later attempt at the same catalogue
// failed: the file is the new one all the same.
class CDownloadCatsDlg : public QDialog {
    Q_OBJECT
public:
    explicit CDownloadCatsDlg(QWidget* parent = nullptr);

    // The result of the last download of each catalogue.
    bool Downloaded(DownloadCatalog catalog) const { return m_downloaded[Index(catalog)]; }
    // Whether any download of it replaced the user's file.
    bool Replaced(DownloadCatalog catalog) const { return m_replaced[Index(catalog)]; }

    void OnDownload(DownloadCatalog catalog);
    void OnUrl(DownloadCatalog catalog);
    // Ends the transfer under way.
    void OnCancel();
    bool IsDownloading() const { return m_download.IsRunning(); }

    QLabel* ProgressLine(DownloadCatalog catalog) const { return m_progress[Index(catalog)]; }
    QPushButton* DownloadButton(DownloadCatalog catalog) const { return m_downloadButtons[Index(catalog)]; }
    QPushButton* UrlButton(DownloadCatalog catalog) const { return m_urlButtons[Index(catalog)]; }
    QPushButton* CancelButton() const { return m_cancel; }
    QProgressBar* ProgressBar() const { return m_bar; }

    // Closing while a transfer runs cancels it first.
    void reject() override;
    void accept() override;

    // The caption of each catalogue's URL dialog.
    static QString UrlCaption(DownloadCatalog catalog);

private:
    static std::size_t Index(DownloadCatalog catalog) { return static_cast<std::size_t>(catalog); }
    void SetBusy(bool busy);
    void OnProgress(const QString& text, qint64 received, qint64 total);

    CCatalogDownload m_download;
    DownloadCatalog m_current = DownloadCatalog::Asteroids;
    std::array<QLabel*, kDownloadCatalogCount> m_progress {};
    std::array<QPushButton*, kDownloadCatalogCount> m_downloadButtons {};
    std::array<QPushButton*, kDownloadCatalogCount> m_urlButtons {};
    std::array<bool, kDownloadCatalogCount> m_downloaded {};
    std::array<bool, kDownloadCatalogCount> m_replaced {};
    QProgressBar* m_bar = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_close = nullptr;
};

// Which catalogue files the download dialog replaced.
struct SDownloadResult {
    bool asteroids = false;
    bool comets = false;
    bool meteorShowers = false;
};

// Runs the dialog modally; what the caller must reload.
SDownloadResult RunDownloadCatsDialog(QWidget* parent);
