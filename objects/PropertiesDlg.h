#pragma once

#include "ObjectProperties.h"

#include <QDialog>

#include <array>

class COrbeluneDoc;
class QColor;
class QIcon;
class QPushButton;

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

private:
    void BuildRows();
    void BuildButtons(bool canCenter, bool canLock);
    void OnCopy();

    const COrbeluneDoc& m_doc;
    SObjectProperties m_properties;
    std::array<QPushButton*, kEventCount> m_goToButtons{};
    QPushButton* m_copyButton = nullptr;
    QPushButton* m_centerButton = nullptr;
    QPushButton* m_lockButton = nullptr;
};
