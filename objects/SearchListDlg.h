#pragma once

#include "SearchActions.h"

#include <QCollator>
#include <QDialog>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class CSearchList;
class CSearchListModel;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;

// The search lists on the screen: one list with its label and its buttons
// (CSearchListPage), shown alone in a dialog (CSearchListDlg) or as a tab of
// a sheet (CSearchSheet).
//
// A list sorts by any column: a click on a header sorts by that column in the
// direction it had last (ascending the first time), a further click on the
// same column reverses it. The sort is kept per kind of list for the whole
// run. Typing selects the row that starts with the typed text; a double
// click or Enter acts as Center (OK in a pick list).

// The buttons beside a list.
enum SearchListButtons {
    ButtonCenter = 1,
    ButtonLock = 2,
    ButtonProperties = 4,
    ButtonsCenterOnly = ButtonCenter,
    ButtonsAll = ButtonCenter | ButtonLock | ButtonProperties,
    ButtonsNone = 0, // a pick list: the dialog's OK chooses
};

class CSearchListPage : public QWidget {
    Q_OBJECT
public:
    CSearchListPage(std::unique_ptr<CSearchList> list, const QString& label, int buttons,
                    QWidget* parent = nullptr);
    ~CSearchListPage() override;

    // The row selected when the list is filled: the row at a position of the
    // sorted list (the top row by default), or the row of an object, wherever
    // the sort puts it.
    void SetStartPosition(int position);
    void SetStartObject(int objectIndex);

    // Fills the list: column widths, the kind's remembered sort, the start
    // row selected, focused and scrolled into view. Done once, when the page
    // is first shown (a page of a sheet that is never shown is never filled).
    void Fill();
    bool IsFilled() const { return m_filled; }

    // A click on a column's header.
    void OnColumnClick(int column);

    // Takes the selected row: with none nothing happens and false is
    // returned; else m_selection and m_selectedName are set (the name empty
    // for Properties) and Chosen is emitted.
    bool Choose(SearchAction action);

    QTableView* Table() const { return m_table; }
    CSearchListModel* Model() const { return m_model; }
    QPushButton* CenterButton() const { return m_center; }
    QPushButton* LockButton() const { return m_lock; }
    QPushButton* PropertiesButton() const { return m_properties; }
    // The list row of the selected item; -1 with none.
    int SelectedRow() const;

    // After a choice: the chosen row's object and, after Center and Lock, its
    // name.
    int m_selection = 0;
    QString m_selectedName;

signals:
    void Chosen(SearchAction action);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UpdatePropertiesButton();
    void SetColumnWidths();
    void Sort(int column, bool descending);
    void ScrollToSelection();

    CSearchListModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    QPushButton* m_center = nullptr;
    QPushButton* m_lock = nullptr;
    QPushButton* m_properties = nullptr;
    QCollator m_collator;
    bool m_filled = false;
    int m_startPosition = 0;
    int m_startObject = -1;
};

// A search dialog of one list: the page, a line, and Cancel (search lists) or
// OK and Cancel (pick lists). exec() returns the SearchAction of the button
// that ended it (for a pick list QDialog::Accepted), or 0 for Cancel.
class CSearchListDlg : public QDialog {
    Q_OBJECT
public:
    CSearchListDlg(const QString& caption, std::unique_ptr<CSearchList> list, const QString& label, int buttons,
                   QWidget* parent = nullptr);
    ~CSearchListDlg() override;

    CSearchListPage* Page() const { return m_page; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

    // OK of a pick list: ends with Accepted when a row is selected, else
    // stays open.
    void OnOK();

private:
    CSearchListPage* m_page = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

// The star and deep-sky searches: a sheet of list pages and Cancel. A
// page's Center, Lock or Properties ends the whole sheet with that action,
// and the page's m_selection and m_selectedName say what was chosen.
class CSearchSheet : public QDialog {
    Q_OBJECT
public:
    explicit CSearchSheet(const QString& caption, QWidget* parent = nullptr);
    ~CSearchSheet() override;

    // Pages appear in the order added; the sheet owns them.
    void AddPage(CSearchListPage* page, const QString& tabCaption);
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    CSearchListPage* Page(int index) const;
    // The page shown now (or first, before the sheet runs); an index out of
    // range shows the first page.
    void SetActivePage(int index);
    int ActivePageIndex() const;

    QTabWidget* Tabs() const { return m_tabs; }
    QPushButton* CancelButton() const { return m_cancel; }

private:
    void OnCurrentChanged(int index);

    QTabWidget* m_tabs = nullptr;
    QPushButton* m_cancel = nullptr;
    std::vector<CSearchListPage*> m_pages;
};
