#include "FixedPropertySheet.h"

#include "FixedPropertyPage.h"
#include "KeyboardFocus.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

CFixedPropertySheet::CFixedPropertySheet(const QString& caption, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(caption);
    // No context help button in the title bar: the sheets have no help of
    // their own.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    layout->addWidget(m_tabs);
    // Two buttons of their own rather than a button box, whose own place in
    // the Tab order would send Tab from the tabs to OK, past the pages that
    // are added after it.
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &CFixedPropertySheet::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CFixedPropertySheet::reject);
    connect(m_tabs, &QTabWidget::currentChanged, this, &CFixedPropertySheet::OnCurrentChanged);

    // The keys that turn the page work wherever the focus is in the sheet,
    // also on OK or Cancel; the checks of leaving a page apply as with a
    // click on a tab.
    TurnPagesByKeys(m_tabs);
}

CFixedPropertySheet::~CFixedPropertySheet() = default;

void CFixedPropertySheet::AddPage(CFixedPropertyPage* page)
{
    m_pages.push_back(page);
    m_switching = true;
    m_tabs->addTab(page, page->Caption());
    m_switching = false;
    // The page's controls join the sheet after OK and Cancel; Tab visits
    // them first, as they stand above.
    MoveToEndOfTabOrder({m_ok, m_cancel});
    if (m_current < 0)
        m_current = m_tabs->currentIndex();
}

CFixedPropertyPage* CFixedPropertySheet::Page(int index) const
{
    if (index < 0 || index >= PageCount())
        return nullptr;
    return m_pages[static_cast<size_t>(index)];
}

void CFixedPropertySheet::SetActivePage(int index)
{
    if (index < 0 || index >= PageCount())
        index = 0;
    m_startPage = index;
    if (isVisible()) {
        m_tabs->setCurrentIndex(index);
        return;
    }
    ShowPageQuietly(index);
}

int CFixedPropertySheet::ActivePageIndex() const
{
    return m_tabs->currentIndex();
}

CFixedPropertyPage* CFixedPropertySheet::ActivePage() const
{
    return Page(ActivePageIndex());
}

int CFixedPropertySheet::exec()
{
    for (CFixedPropertyPage* page : m_pages)
        page->OnInitDialog();
    if (m_hideOk)
        OkButton()->hide();
    m_lastPage = m_startPage;
    return QDialog::exec();
}

void CFixedPropertySheet::OnCurrentChanged(int index)
{
    if (m_switching)
        return;
    CFixedPropertyPage* leaving = Page(m_current);
    if (leaving != nullptr && index != m_current) {
        // Back to the page being left while it checks its fields, so that a
        // message appears over that page and its bad field can take the focus.
        m_switching = true;
        m_tabs->setCurrentIndex(m_current);
        m_switching = false;
        if (!leaving->UpdateData(true))
            return;
        m_switching = true;
        m_tabs->setCurrentIndex(index);
        m_switching = false;
    }
    m_current = index;
}

void CFixedPropertySheet::accept()
{
    // The active page first, so that a bad field there is the one reported.
    // The others were checked when they were left; they are read again all
    // the same, each shown while it reads so that a bad field could take the
    // focus, and the active page is shown again afterwards.
    const int active = ActivePageIndex();
    if (CFixedPropertyPage* page = Page(active); page != nullptr && !page->UpdateData(true))
        return;
    for (int i = 0; i < PageCount(); ++i) {
        if (i == active)
            continue;
        ShowPageQuietly(i);
        if (!Page(i)->UpdateData(true))
            return;
    }
    ShowPageQuietly(active);
    QDialog::accept();
}

void CFixedPropertySheet::ShowPageQuietly(int index)
{
    m_switching = true;
    m_tabs->setCurrentIndex(index);
    m_switching = false;
    m_current = m_tabs->currentIndex();
}

void CFixedPropertySheet::done(int result)
{
    m_lastPage = ActivePageIndex() >= 0 ? ActivePageIndex() : m_startPage;
    QDialog::done(result);
}
