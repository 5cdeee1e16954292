#pragma once

#include <QDialog>

class QCheckBox;

// The notice shown before night vision starts, with the choice not to show it
// again. OK starts night vision, Cancel leaves everything as it was.
class CNightVisionDlg : public QDialog {
    Q_OBJECT
public:
    explicit CNightVisionDlg(QWidget* parent = nullptr);

    bool DontShowAgain() const;
    void SetDontShowAgain(bool on);
    QCheckBox* DontShowAgainBox() const { return m_dontShowAgain; }

    // The four paragraphs, in order.
    static QStringList Paragraphs();

private:
    QCheckBox* m_dontShowAgain = nullptr;
};
