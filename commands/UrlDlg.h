#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// Edits the Internet address one of the catalogues is downloaded from. The
// caller gives the caption, the address in use and the built-in address;
// "Use default" puts the built-in one into the field. OK takes only a web
// address (http or https) and never an empty one; the caller reads Url()
// afterwards.
class CUrlDlg : public QDialog {
    Q_OBJECT
public:
    explicit CUrlDlg(QWidget* parent = nullptr);

    // An empty caption keeps the title "URL".
    void SetCaption(const QString& caption);
    void SetUrl(const QString& url);
    void SetDefaultUrl(const QString& url);
    QString Url() const { return m_url; }
    QString DefaultUrl() const { return m_defaultUrl; }

    QLineEdit* UrlField() const { return m_field; }
    QPushButton* UseDefaultButton() const { return m_useDefault; }

    // "Use default": the built-in address replaces what was typed.
    void OnUseDefault();
    void accept() override;

    // Whether `url` is an address OK takes: http or https with a host.
    static bool IsWebAddress(const QString& url);

private:
    QLineEdit* m_field = nullptr;
    QLabel* m_default = nullptr;
    QPushButton* m_useDefault = nullptr;
    QString m_url;
    QString m_defaultUrl;
};

// Runs the URL dialog; true on OK, with the new address in `url`.
bool RunUrlDialog(QWidget* parent, const QString& caption, QString& url, const QString& defaultUrl);
