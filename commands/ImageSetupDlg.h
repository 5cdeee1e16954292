#pragma once

#include <QDialog>

class COrbeluneDoc;
class CUpDownEdit;
class QButtonGroup;
class QCheckBox;

// "Image Setup": the size of the images that File > Save as image writes —
// the size of the current map, the resolution of the display, or a width and
// height given here — and whether the dialog comes before every export. Works
// on its own copies; OK checks the width (800 to 9999) and height (600 to
// 9999) and keeps the dialog open on a bad one.
class CImageSetupDlg : public QDialog {
    Q_OBJECT
public:
    explicit CImageSetupDlg(QWidget* parent = nullptr);

    void accept() override;

    int m_sizeMode = 0;
    int m_width = 0;
    int m_height = 0;
    int m_showOnSave = 0;

    static constexpr int kMinWidth = 800;
    static constexpr int kMinHeight = 600;
    static constexpr int kMaxSize = 9999;

    // Puts the members into the controls; called by exec() and by tests.
    void ShowValues();
    CUpDownEdit* WidthEdit() const { return m_widthEdit; }
    CUpDownEdit* HeightEdit() const { return m_heightEdit; }
    QButtonGroup* SizeGroup() const { return m_sizeGroup; }
    QCheckBox* ShowBox() const { return m_showBox; }

    int exec() override;

private:
    QButtonGroup* m_sizeGroup = nullptr;
    CUpDownEdit* m_widthEdit = nullptr;
    CUpDownEdit* m_heightEdit = nullptr;
    QCheckBox* m_showBox = nullptr;
};

// Runs Image Setup on the document's image settings; on OK they go back into
// the document and the result is true. Cancel changes nothing.
bool ShowImageSetup(COrbeluneDoc& doc, QWidget* parent);
