#pragma once

#include "AlmanacGoTo.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class COrbeluneDoc;
class QLabel;
class QPushButton;

// The layout the Seasons and Lunar phases dialogs share: a step row at the
// top ("Year:" or "Lunation:" with its back and forward buttons), then one
// block per event (its name with a go-to arrow, a rule, and rows of times),
// and OK and Copy. Row k's arrow ends the dialog with kFirstGoToResult + k.
// The subclasses compute; this class only shows texts.
class CEventBlocksDlg : public QDialog {
    Q_OBJECT
public:
    QPushButton* BackButton() const { return m_backButton; }
    QPushButton* ForwardButton() const { return m_forwardButton; }
    QPushButton* GoToButton(int block) const;
    QPushButton* CopyButton() const { return m_copyButton; }

    virtual QString Report() const = 0;
    virtual void OnBack() = 0;
    virtual void OnForward() = 0;

protected:
    // blockNames: the event blocks' labels, mnemonics included; rowLabels:
    // the rows of every block ("Local time:" ...).
    CEventBlocksDlg(const QString& caption, const QString& stepLabel, const QStringList& blockNames,
                    const QStringList& rowLabels, QWidget* parent);

    // Shows the step text and the texts of every block, texts[block][row].
    void ShowTexts(const QString& stepText, const std::vector<QStringList>& texts);
    void EnableSteps(bool back, bool forward);

private:
    QLabel* m_stepText = nullptr;
    QPushButton* m_backButton = nullptr;
    QPushButton* m_forwardButton = nullptr;
    QPushButton* m_copyButton = nullptr;
    std::vector<QPushButton*> m_goToButtons;
    std::vector<std::vector<QLabel*>> m_values;
};
