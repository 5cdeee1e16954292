#pragma once

#include "ObjectProperties.h"

#include <QDialog>
#include <QMargins>

#include <array>
#include <vector>

class COrbeluneDoc;
class QColor;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QIcon;
class QLabel;
class QPushButton;
class QScrollArea;

// The go-to arrow of every button that moves the chart to an event, 14 x 13
// pixels: a shaft and a head pointing right, in `color` on a transparent
// ground.
QIcon GoToArrowIcon(const QColor& color);

// The one properties form of every kind of object: a passive sheet of
// labels and read-only texts built from an SObjectProperties, with a go-to
// button beside each of the rise, transit and set (disabled when its text is
// empty), and OK, Copy, Center and Lock. Every button but Copy ends the
// dialog with its own result; the caller acts on it (ShowProperties.h). Copy
// puts the text report on the clipboard and leaves the dialog open.
//
// Every value wraps at blanks within the value column and its row takes the
// lines it needs; the dialog is as tall as its rows. Where the rows would
// not fit on the dialog's screen they scroll, while the separator and the
// buttons below them stay in sight. The sizes follow the dialog's font and
// its screen, and are worked out again when either changes.
class CPropertiesDlg : public QDialog {
    Q_OBJECT
public:
    // Results besides Accepted (OK) and Rejected (Esc, the close box).
    static constexpr int kGoToRise = 4399;
    static constexpr int kGoToTransit = 4400;
    static constexpr int kGoToSet = 4401;
    static constexpr int kCenter = 4180;
    static constexpr int kLock = 4535;

    // canCenter, canLock: whether Center and Lock can be acted on; without
    // them the buttons are disabled.
    CPropertiesDlg(const COrbeluneDoc& doc, const SObjectProperties& properties, bool canCenter, bool canLock,
                   QWidget* parent = nullptr);

    // The report Copy puts on the clipboard, with the caption as it stands.
    QString Report() const;

    QPushButton* GoToButton(int event) const;
    QPushButton* CopyButton() const { return m_copyButton; }
    QPushButton* CenterButton() const { return m_centerButton; }
    QPushButton* LockButton() const { return m_lockButton; }
    // The scroll area that holds the rows.
    QScrollArea* RowsArea() const { return m_rowsArea; }

    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildRows();
    void BuildButtons(bool canCenter, bool canLock);
    // Sets every size that depends on the font and the screen: spacings,
    // buttons, the value column's width and the height of the rows' area.
    void FitToScreen();
    // The value column's width: wide enough for the longest one-line value
    // (within limits) and for the longest word, at most `room` where the
    // longest word allows.
    int ValueColumnWidth(int room) const;
    // The window frame's margins, known or guessed.
    QMargins FrameMargins() const;
    void OnCopy();

    const COrbeluneDoc& m_doc;
    SObjectProperties m_properties;
    QScrollArea* m_rowsArea = nullptr;
    QGridLayout* m_grid = nullptr;
    QFrame* m_separator = nullptr;
    QHBoxLayout* m_buttonRow = nullptr;
    std::vector<QLabel*> m_labels;
    // The value of each row, in the order of the rows.
    std::vector<QLabel*> m_values;
    // The grid rows that stand empty between blocks.
    std::vector<int> m_gapRows;
    // The go-to buttons beside the rows, and OK, Copy, Center and Lock.
    std::vector<QPushButton*> m_rowButtons;
    std::vector<QPushButton*> m_barButtons;
    bool m_watchingScreen = false;
    std::array<QPushButton*, kEventCount> m_goToButtons{};
    QPushButton* m_copyButton = nullptr;
    QPushButton* m_centerButton = nullptr;
    QPushButton* m_lockButton = nullptr;
};
