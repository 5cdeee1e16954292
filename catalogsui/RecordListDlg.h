#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// What the list editors share (the places, meteor showers, asteroids and
// comets): an optional find row, the list of names in the editor's own order,
// Edit, Add and Delete, and OK and Cancel. Each editor keeps its working
// records and runs its own record editor through the hooks below; this class
// keeps the list box in step with them (entry i is record i) and runs the
// commands.
//
// OK writes the working records through the editor's writer. When that fails
// the writer has said why and the dialog stays open with every edit in it,
// so the user can try again or give the edits up with Cancel. A list that
// was not changed is not written at all.
class CRecordListDlg : public QDialog {
    Q_OBJECT
public:
    QListWidget* List() const { return m_list; }
    QLineEdit* FindBox() const { return m_findBox; }
    QPushButton* FindButton() const { return m_findButton; }
    QPushButton* EditButton() const { return m_editButton; }
    QPushButton* AddButton() const { return m_addButton; }
    QPushButton* DeleteButton() const { return m_deleteButton; }

    // The selected entry, -1 for none.
    int Selected() const;
    // The names as the list shows them.
    QStringList ListNames() const;
    // Whether the records differ from what was read (an editor's OK, an Add
    // or a Delete).
    bool IsModified() const { return m_modified; }

    // The commands of the buttons.
    void OnFindNext();
    void OnEdit();
    void OnAdd();
    void OnDelete();

    // Writes the records when they were changed; closes only when that
    // succeeded (or nothing needed writing).
    void accept() override;

protected:
    CRecordListDlg(QWidget* parent, const QString& caption, const QString& listLabel, bool withFind);

    // --- What each editor supplies -------------------------------------
    // Sorts the working records by the editor's order.
    virtual void SortRecords() = 0;
    virtual int RecordCount() const = 0;
    // A record's name as listed (trimmed).
    virtual QString RecordName(int index) const = 0;
    // Runs the record editor on record `index` in place; true on OK.
    virtual bool EditRecord(int index) = 0;
    // Fills a new record with the defaults and runs the record editor on it;
    // true on OK, with its name in `name`. The record waits for StoreNew.
    virtual bool EditNewRecord(QString& name) = 0;
    // Puts the waiting record at the end of the list, or over record
    // `replace` (>= 0).
    virtual void StoreNewRecord(int replace) = 0;
    // Takes record `index` out (the last record moves into its slot).
    virtual void RemoveRecord(int index) = 0;
    // Writes the working records; false when that failed (the writer has
    // shown why).
    virtual bool WriteRecords() = 0;
    // After a successful write, before the dialog closes.
    virtual void OnAccepted() {}
    // A double-click on the list: Edit, unless an editor says otherwise.
    virtual void OnListDoubleClicked() { OnEdit(); }

    // Sorts the records, fills the list, selects entry 0 and gives the list
    // the focus.
    void FillList();
    // Selects the entry of `name` (exact, else apart from case) and gives the
    // list the focus.
    void SelectName(const QString& name);

    // Room for an editor's own widgets: below the list's buttons, and beside
    // the list.
    QBoxLayout* ExtraButtonLayout() const { return m_extraButtons; }
    QBoxLayout* SideLayout() const { return m_side; }
    // Tab visits OK and Cancel right after `widget`: the last control an
    // editor added, since OK and Cancel stand below everything.
    void CloseButtonsAfter(QWidget* widget);
    void SetModified() { m_modified = true; }

private:
    QLineEdit* m_findBox = nullptr;
    QPushButton* m_findButton = nullptr;
    QListWidget* m_list = nullptr;
    QPushButton* m_editButton = nullptr;
    QPushButton* m_addButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QBoxLayout* m_extraButtons = nullptr;
    QBoxLayout* m_side = nullptr;
    bool m_modified = false;
};
