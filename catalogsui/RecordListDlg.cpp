/*
 * Provides the shared list dialog behind the catalogue editors: a list of names, an optional find
 * row, Edit, Add, Delete, OK and Cancel. Derived classes supply the records through SortRecords,
 * RecordCount and RecordName, and through the edit, store, remove and write hooks. Each command
 * calls a hook, marks the dialog modified, rebuilds the list with FillList and selects a row
 * again, by name where sorting may have moved the record. OK writes only when something changed
 * and stays open if the write fails.
 */
#include "RecordListDlg.h"

#include "CatalogNameOrder.h"
#include "MessageBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Message identifiers passed to ShowMessage by OnFindNext and OnAdd.
constexpr int kMessageTextNotFound = 16386;
constexpr int kMessageReplaceEntry = 16616;

QPushButton* MakeButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    // Only the find button is the dialog's default button; Enter elsewhere
    // must not close the dialog or run a command by surprise.
    button->setAutoDefault(false);
    return button;
}

} // namespace

CRecordListDlg::CRecordListDlg(QWidget* parent, const QString& caption, const QString& listLabel,
                               bool withFind)
    : QDialog(parent)
{
    setWindowTitle(caption);
    auto* main = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    main->addLayout(body, 1);
    body->addLayout(left, 1);

    if (withFind) {
        auto* findRow = new QHBoxLayout;
        auto* findLabel = new QLabel(QStringLiteral("Find &what:"), this);
        m_findBox = new QLineEdit(this);
        findLabel->setBuddy(m_findBox);
        m_findButton = MakeButton(QStringLiteral("Find &next"), this);
        // The find button is the default button, so Enter in the find box runs Find next.
        m_findButton->setDefault(true);
        findRow->addWidget(findLabel);
        findRow->addWidget(m_findBox, 1);
        findRow->addWidget(m_findButton);
        left->addLayout(findRow);
        connect(m_findButton, &QPushButton::clicked, this, &CRecordListDlg::OnFindNext);
    }

    auto* listLabelWidget = new QLabel(listLabel, this);
    m_list = new QListWidget(this);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    listLabelWidget->setBuddy(m_list);
    left->addWidget(listLabelWidget);
    left->addWidget(m_list, 1);

    auto* buttons = new QHBoxLayout;
    m_editButton = MakeButton(QStringLiteral("&Edit..."), this);
    m_addButton = MakeButton(QStringLiteral("&Add..."), this);
    m_deleteButton = MakeButton(QStringLiteral("&Delete"), this);
    buttons->addWidget(m_editButton);
    buttons->addWidget(m_addButton);
    buttons->addWidget(m_deleteButton);
    buttons->addStretch(1);
    left->addLayout(buttons);
    // Left empty here; the extra button row and the side column are only added to the layout.
    m_extraButtons = new QHBoxLayout;
    left->addLayout(m_extraButtons);

    m_side = new QVBoxLayout;
    body->addLayout(m_side);

    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch(1);
    m_okButton = MakeButton(QStringLiteral("OK"), this);
    m_cancelButton = MakeButton(QStringLiteral("Cancel"), this);
    closeRow->addWidget(m_okButton);
    closeRow->addWidget(m_cancelButton);
    main->addLayout(closeRow);

    connect(m_editButton, &QPushButton::clicked, this, &CRecordListDlg::OnEdit);
    connect(m_addButton, &QPushButton::clicked, this, &CRecordListDlg::OnAdd);
    connect(m_deleteButton, &QPushButton::clicked, this, &CRecordListDlg::OnDelete);
    connect(m_okButton, &QPushButton::clicked, this, &CRecordListDlg::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &CRecordListDlg::reject);
    // The lambda ignores the clicked item, and OnListDoubleClicked works from the dialog's own
    // state.
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { OnListDoubleClicked(); });
}

void CRecordListDlg::CloseButtonsAfter(QWidget* widget)
{
    // Puts OK and then Cancel right after the given widget in the tab order.
    setTabOrder(widget, m_okButton);
    setTabOrder(m_okButton, m_cancelButton);
}

int CRecordListDlg::Selected() const
{
    // Returns -1 when no row is current.
    return m_list->currentRow();
}

QStringList CRecordListDlg::ListNames() const
{
    QStringList names;
    for (int i = 0; i < m_list->count(); ++i)
        names.push_back(m_list->item(i)->text());
    return names;
}

void CRecordListDlg::FillList()
{
    // Sorting before the names are read keeps list rows and record indexes the same. OnEdit and
    // OnDelete rely on this when they pass Selected() as a record index.
    SortRecords();
    m_list->clear();
    const int count = RecordCount();
    QStringList names;
    names.reserve(count);
    for (int i = 0; i < count; ++i)
        names.push_back(RecordName(i));
    m_list->addItems(names);
    // The selection resets to the first row; callers that want another row select it afterwards.
    if (count > 0)
        m_list->setCurrentRow(0);
    m_list->setFocus(Qt::OtherFocusReason);
}

void CRecordListDlg::SelectName(const QString& name)
{
    // When no name matches, the current row stays, which is row 0 right after FillList.
    const int row = FindNameForSelection(ListNames(), name);
    if (row >= 0)
        m_list->setCurrentRow(row);
    m_list->setFocus(Qt::OtherFocusReason);
}

void CRecordListDlg::OnFindNext()
{
    // Find does nothing when the dialog was built without the find row or when the box is empty.
    if (m_findBox == nullptr || m_findBox->text().isEmpty())
        return;
    // The search is placed relative to the current row, and a negative result means no listed name
    // matched.
    const int row = FindNextName(ListNames(), m_findBox->text(), Selected());
    if (row < 0) {
        ShowMessage(kMessageTextNotFound, {}, this);
        return;
    }
    m_list->setCurrentRow(row);
    m_list->setFocus(Qt::OtherFocusReason);
}

void CRecordListDlg::OnEdit()
{
    const int row = Selected();
    // Guards against no selection and against a list that is out of step with the records.
    if (row < 0 || row >= RecordCount())
        return;
    if (EditRecord(row))
        SetModified();
    // The name is read after the edit and before FillList re-sorts, so the record is found again
    // even if it was renamed.
    const QString name = RecordName(row);
    FillList();
    SelectName(name);
}

void CRecordListDlg::OnAdd()
{
    QString name;
    if (!EditNewRecord(name))
        return;
    name = name.trimmed();
    const QStringList names = ListNames();
    // replace is the row of an exact name match, or -1 when there is none.
    int replace = static_cast<int>(names.indexOf(name));
    if (replace < 0) {
        // A name that differs from a listed one only in case used to replace
        // that entry without a word; the user now decides.
        const int similar = FindNameNoCase(names, name);
        // Only a Yes answer replaces the similar entry. Otherwise replace stays -1.
        if (similar >= 0 && ShowMessage(kMessageReplaceEntry, {names[similar], name}, this) == IDYES)
            replace = similar;
    }
    StoreNewRecord(replace);
    // Add marks the dialog modified even when it replaced an entry with the same name.
    SetModified();
    FillList();
    SelectName(name);
}

void CRecordListDlg::OnDelete()
{
    const int row = Selected();
    if (row < 0 || row >= RecordCount())
        return;
    RemoveRecord(row);
    SetModified();
    FillList();
    const int count = RecordCount();
    if (count > 0)
        m_list->setCurrentRow(std::min(row, count - 1));
    m_list->setFocus(Qt::OtherFocusReason);
}

void CRecordListDlg::accept()
{
    // An unchanged list closes without writing. A failed write returns here and keeps the edits in
    // the dialog.
    if (m_modified && !WriteRecords())
        return;
    // OnAccepted runs only after a successful or unneeded write.
    OnAccepted();
    QDialog::accept();
}
