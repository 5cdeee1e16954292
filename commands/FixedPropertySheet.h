#pragma once

#include <QDialog>

#include <vector>

class CFixedPropertyPage;
class QPushButton;
class QTabWidget;

// The sheet of every settings, preferences and page-setup command: a modal
// dialog of tabbed pages with OK and Cancel only (no Apply, no Help).
//
// Leaving a page (another tab) or pressing OK first reads the page's
// controls back with their checks; a field that fails keeps the sheet open
// on that page with the field selected. Whatever ends the sheet, the page
// that was active is kept in m_lastPage, so that the command can open the
// sheet there next time.
class CFixedPropertySheet : public QDialog {
    Q_OBJECT
public:
    explicit CFixedPropertySheet(const QString& caption, QWidget* parent = nullptr);
    ~CFixedPropertySheet() override;

    // Pages appear in the order they are added; the sheet does not own them
    // until added (then they are its children).
    void AddPage(CFixedPropertyPage* page);
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    CFixedPropertyPage* Page(int index) const;

    // The page shown when the sheet opens (or now, when it is open). An index
    // out of range shows the first page.
    void SetActivePage(int index);
    int ActivePageIndex() const;
    CFixedPropertyPage* ActivePage() const;

    // Sets up every page (OnInitDialog) and runs the sheet modally; returns
    // QDialog::Accepted for OK, else QDialog::Rejected.
    int exec() override;

    void accept() override;
    void done(int result) override;

    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }
    QTabWidget* Tabs() const { return m_tabs; }

    // The page active when the sheet was last closed; the start page before.
    int m_lastPage = 0;
    // Hides OK, for a sheet that only shows and acts through its own buttons.
    bool m_hideOk = false;

private:
    void OnCurrentChanged(int index);
    // Shows a page without the checks of leaving the one shown.
    void ShowPageQuietly(int index);

    QTabWidget* m_tabs = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    std::vector<CFixedPropertyPage*> m_pages;
    int m_startPage = 0;
    // The page being shown, which a change of tab must first let go.
    int m_current = -1;
    bool m_switching = false;
};
