#pragma once

#include <QDialog>
#include <QString>

class COrbeluneDoc;
class COrbeluneView;
class QCheckBox;
class QPlainTextEdit;

// Map > Description: the free text kept with the chart, and the preference
// that shows it whenever a chart is opened.
class CMapDescDlg : public QDialog {
    Q_OBJECT
public:
    explicit CMapDescDlg(QWidget* parent = nullptr);

    // Set before the dialog runs; read after it was accepted. The text keeps
    // the "\r\n" line ends the chart file has always held; it is left exactly
    // as given unless the user changed it.
    QString m_description;
    int m_showOnOpen = 0;

    // The members into the controls (false) or the controls into the members
    // (true). exec() loads the controls; OK stores them.
    void UpdateData(bool save);

    QPlainTextEdit* DescriptionEdit() const { return m_edit; }
    QCheckBox* ShowOnOpenBox() const { return m_showBox; }

    int exec() override;
    void accept() override;

private:
    QPlainTextEdit* m_edit = nullptr;
    QCheckBox* m_showBox = nullptr;
    // The text as the control was given it, to tell whether it was edited.
    QString m_shownText;
};

// Map > Description (Ctrl+D): edits the chart's description and the
// preference; Cancel keeps both. Nothing is redrawn.
void OnMapDescription(COrbeluneDoc& doc, QWidget* parent);

// Shows the description once after a chart was opened: after the first paint
// of the chart on the screen that finds both the preference and the
// document's pending flag set, the flag is cleared and, when the chart has a
// description, the dialog runs once the paint has returned (never inside it),
// provided the chart is still on the screen then. A new chart has no
// description and only clears the flag.
void ShowMapDescriptionAfterOpen(COrbeluneDoc& doc, COrbeluneView& view, QWidget* parent);
