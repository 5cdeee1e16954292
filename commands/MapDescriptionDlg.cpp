#include "MapDescriptionDlg.h"

#include "DialogUnits.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr QRect kDialogDlu {0, 0, 270, 327};
constexpr QRect kMarginDlu {0, 0, 7, 7};

// The description is kept with Windows line ends, as the chart files of the
// program have always held it; the edit works with plain new lines.
const QString kStoredLineEnd = QStringLiteral("\r\n");

QString ToEditText(QString stored)
{
    return stored.replace(kStoredLineEnd, QStringLiteral("\n"));
}

QString ToStoredText(QString edited)
{
    return edited.replace(u'\n', kStoredLineEnd);
}

// Watches the chart's paints for the first one after a chart was opened.
class CDescriptionOnOpen : public QObject {
public:
    CDescriptionOnOpen(COrbeluneDoc& doc, COrbeluneView& view, QWidget* parent)
        : QObject(&view)
        , m_doc(doc)
        , m_view(view)
        , m_parent(parent)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_view && event->type() == QEvent::Paint && m_doc.m_prefsShowMapDesc != 0
            && m_doc.m_mapDescPending) {
            m_doc.m_mapDescPending = false;
            // A modal dialog opened inside the paint would run the event loop
            // in the middle of painting; it waits until the paint is over.
            if (!m_doc.m_mapDesc.isEmpty()) {
                QTimer::singleShot(0, &m_view, [this] {
                    if (m_view.isVisible())
                        OnMapDescription(m_doc, m_parent);
                });
            }
        }
        return false;
    }

private:
    COrbeluneDoc& m_doc;
    COrbeluneView& m_view;
    QPointer<QWidget> m_parent;
};

} // namespace

CMapDescDlg::CMapDescDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Map Description"));
    const QRect margin = MapDialogRect(this, kMarginDlu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin.width(), margin.height(), margin.width(), margin.height());

    auto* label = new QLabel(QStringLiteral("&Description:"), this);
    layout->addWidget(label);
    m_edit = new QPlainTextEdit(this);
    m_edit->setObjectName(QStringLiteral("control4564"));
    // Long lines wrap at the edge; the text scrolls up and down only.
    m_edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Return starts a new line of the text; Tab moves on to the next control.
    m_edit->setTabChangesFocus(true);
    label->setBuddy(m_edit);
    layout->addWidget(m_edit, 1);

    m_showBox = new QCheckBox(QStringLiteral("&Show this dialog box when opening maps"), this);
    m_showBox->setObjectName(QStringLiteral("control4753"));
    layout->addWidget(m_showBox);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(MapDialogRect(this, kDialogDlu).size());
}

void CMapDescDlg::UpdateData(bool save)
{
    if (save) {
        const QString text = m_edit->toPlainText();
        if (text != m_shownText)
            m_description = ToStoredText(text);
        m_showOnOpen = m_showBox->isChecked() ? 1 : 0;
        return;
    }
    m_shownText = ToEditText(m_description);
    m_edit->setPlainText(m_shownText);
    m_showBox->setChecked(m_showOnOpen != 0);
}

int CMapDescDlg::exec()
{
    UpdateData(false);
    return QDialog::exec();
}

void CMapDescDlg::accept()
{
    UpdateData(true);
    QDialog::accept();
}

void OnMapDescription(COrbeluneDoc& doc, QWidget* parent)
{
    CMapDescDlg dialog(parent);
    dialog.m_description = doc.m_mapDesc;
    dialog.m_showOnOpen = doc.m_prefsShowMapDesc;
    if (dialog.exec() != QDialog::Accepted)
        return;
    doc.m_mapDesc = dialog.m_description;
    // A preference of the program, not of this chart: kept with the others.
    doc.m_prefsShowMapDesc = dialog.m_showOnOpen;
}

void ShowMapDescriptionAfterOpen(COrbeluneDoc& doc, COrbeluneView& view, QWidget* parent)
{
    view.installEventFilter(new CDescriptionOnOpen(doc, view, parent));
}
