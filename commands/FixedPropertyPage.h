#pragma once

#include "PageFields.h"

#include <QString>
#include <QWidget>

#include <span>
#include <utility>
#include <vector>

class QBoxLayout;
class QButtonGroup;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// One page of a settings sheet (a tab): the base of every page of the
// settings, preferences and page-setup sheets.
//
// A page works on its own copy of the values it edits: the command copies
// them in from the document (LoadFrom), the sheet runs, and only when the
// whole sheet closes with OK are they copied back (StoreTo). In between,
// UpdateData moves them between the copy and the controls: towards the
// controls when the page is set up, back from them, with every range checked,
// when the user leaves the page or presses OK.
//
// The controls of the Display, Labels and preference pages come from a table
// of fields (PageFields.h); the Colors and Fonts pages add rows of their own.
class CFixedPropertyPage : public QWidget {
    Q_OBJECT
public:
    explicit CFixedPropertyPage(const QString& caption, std::span<const SPageField> fields = {},
                                QWidget* parent = nullptr);
    ~CFixedPropertyPage() override;

    // The text of the page's tab.
    const QString& Caption() const { return m_caption; }

    // Copies the members that the field table names between the document and
    // the page's values.
    virtual void LoadFrom(const COrbeluneDoc& doc);
    virtual void StoreTo(COrbeluneDoc& doc) const;

    // Before the sheet is shown: loads the controls from the values.
    virtual void OnInitDialog();

    // saveAndValidate false: the values into the controls. True: the controls
    // into the values, field by field in table order; at the first field that
    // fails its check the message is shown, that field gets the focus and
    // the result is false.
    virtual bool UpdateData(bool saveAndValidate);

    // The control with an id, or null (ids are unique within a page).
    QWidget* Control(int id) const;

    // Writes a text into an edit box, as if typed, leaving the page's values
    // alone until the next check.
    void SetFieldText(int id, const QString& text);
    QString FieldText(int id) const;

protected:
    // The page's vertical layout, for the rows a derived page adds.
    QVBoxLayout* PageLayout() const { return m_layout; }
    // Gives a control its id.
    void RegisterControl(int id, QWidget* control);
    // The head of a colour or font page, ahead of the page's own rows:
    // "Scheme:" with a box of the given schemes and a restore button
    // (`restore`), then a rule. Returns the scheme box.
    QComboBox* AddSchemeHead(const QStringList& schemes, int comboId, const QString& restoreText,
                             int restoreId, QPushButton*& restore);
    // The grid under that head, for `items` items, each with its label, its
    // preview and a "..." button that the label's mnemonic reaches. The items
    // stand one under the other, a long list in two columns filled row by
    // row, so that the sheet fits a small screen and Tab, going from one item
    // to the next, reads the rows as the eye does. AddChooserRow adds the
    // items in order and returns the button; FinishChooserGrid puts the grid
    // on the page.
    QGridLayout* NewChooserGrid(int items);
    QPushButton* AddChooserRow(QGridLayout* grid, int index, const QString& label, QWidget* preview,
                               int previewId, int buttonId);
    void FinishChooserGrid(QGridLayout* grid);

private:
    struct SValue {
        bool flag = false;
        int integer = 0;
        double number = 0.0;
    };
    struct SFieldControls {
        QWidget* control = nullptr; // check box, first radio button, edit box or button
        QButtonGroup* group = nullptr;
        bool groupLeader = false;   // the first radio button of its group
    };

    void BuildControls();
    QHBoxLayout* NewRow(size_t index);
    bool ExchangeField(size_t index, bool saveAndValidate);

    QString m_caption;
    std::span<const SPageField> m_fields;
    std::vector<SValue> m_values;
    std::vector<SFieldControls> m_controls;
    QVBoxLayout* m_layout = nullptr;
    QHBoxLayout* m_row = nullptr;
    // The rows with a second column beside them, while they follow one
    // another, and the last of them.
    QGridLayout* m_columns = nullptr;
    int m_columnsRow = 0;
    // The columns of items in the chooser grid.
    int m_chooserColumns = 1;
    std::vector<std::pair<int, QWidget*>> m_idControls;
};
