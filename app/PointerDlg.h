#pragma once

#include <QWidget>

class CFrameServices;
class QComboBox;
class QToolButton;

// The pointer read-out in the main window's "Pointer" bar: the coordinates of
// the sky point under the mouse pointer in a chosen system and the
// constellation there. The chart writes both texts (Readouts.h); the two
// buttons send the commands 4228 (the coordinate search of the shown system)
// and 4215 (the constellation search) through the command table.
class CPointerDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidthDlu = 168;
    static constexpr int kHeightDlu = 73;

    explicit CPointerDlg(CFrameServices& frame, QWidget* parent = nullptr);

    // The coordinate system (0 equatorial, 1 horizontal, 2 ecliptic, 3
    // galactic), set by the chart when it follows a new or opened map.
    void SetCoordsMode(int mode);
    int CoordsMode() const { return m_coordsMode; }

    // Writes the coordinates (4228) or constellation (4215) text; false for
    // any other id.
    bool SetReadout(int control, const QString& text);

    QComboBox* CoordsList() const { return m_coordsCombo; }
    QToolButton* CoordsButton() const { return m_coordsButton; }
    QToolButton* ConstellationButton() const { return m_constellationButton; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QToolButton* AddButton(int command, const QRect& dialogUnits);
    void OnCoordsChosen(int index);

    CFrameServices& m_frame;
    QComboBox* m_coordsCombo = nullptr;
    QToolButton* m_coordsButton = nullptr;
    QToolButton* m_constellationButton = nullptr;
    int m_coordsMode = 0;
};
