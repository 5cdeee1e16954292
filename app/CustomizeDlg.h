#pragma once

#include <QDialog>
#include <QIcon>

#include <vector>

class CCommandTable;
class QComboBox;
class QKeySequenceEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

// View > Toolbars > Customize and Preferences > Customize: shows or hides the
// bars, and gives the commands other keys. Every change takes effect at once;
// the keys are saved in the settings store as they change and read again at
// the next start. A key another command holds is refused with a message; Reset
// all gives every command its built-in keys back.
class CCustomizeDlg : public QDialog {
    Q_OBJECT
public:
    // `barCommands`: the commands that show and hide the bars (View > Toolbars).
    CCustomizeDlg(CCommandTable& commands, std::vector<int> barCommands, QWidget* parent = nullptr);
    ~CCustomizeDlg() override;

    // A group of commands as the Keyboard page lists them.
    struct SCategory {
        QString title;
        std::vector<int> commands;
    };
    // The menus of the menu bar, then the further groups (Search, Time,
    // Objects, Scroll), then "All Commands".
    static std::vector<SCategory> Categories(const CCommandTable& commands);

    // The pages' controls, for the tests.
    QTabWidget* Tabs() const { return m_tabs; }
    QListWidget* BarList() const { return m_barList; }
    QComboBox* CategoryList() const { return m_categoryList; }
    QListWidget* CommandList() const { return m_commandList; }
    QListWidget* KeyList() const { return m_keyList; }
    QKeySequenceEdit* NewKey() const { return m_newKey; }

    // The Keyboard page's actions.
    void SelectCommand(int id);
    int SelectedCommand() const;
    // Gives the key in the "new key" field to the selected command; false when
    // refused (no command, no key, or a key another command holds).
    bool AssignKey();
    void RemoveSelectedKey();
    void ResetAllKeys();

private:
    QWidget* BuildBarsPage();
    QWidget* BuildKeyboardPage();
    void FillBarList();
    void ShowBarStates();
    void FillCommandList();
    void FillKeyList();

    CCommandTable& m_commands;
    std::vector<int> m_barCommands;
    std::vector<SCategory> m_categories;
    QTabWidget* m_tabs = nullptr;
    QListWidget* m_barList = nullptr;
    QComboBox* m_categoryList = nullptr;
    QListWidget* m_commandList = nullptr;
    QLabel* m_description = nullptr;
    QListWidget* m_keyList = nullptr;
    QKeySequenceEdit* m_newKey = nullptr;
    QIcon m_noIcon;
    bool m_filling = false;
};
