#include "PropertiesDlg.h"

#include "TextReport.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// Sizes in dialog units: a quarter of the average character width across,
// an eighth of the font's height down.
constexpr int kValueWidthDlu = 140;    // the value column's least width
constexpr int kOneLineWidthDlu = 200;  // the widest one-line value the column widens for
constexpr int kGroupGapDlu = 5;
constexpr int kGoToWidthDlu = 25;
constexpr int kGoToHeightDlu = 14;
constexpr int kButtonWidthDlu = 50;

// The least border, in pixels, assumed for a window frame not yet known.
constexpr int kLeastFrameBorder = 4;
// The room taken for a dialog without a screen: far more than any needs.
constexpr int kNoLimit = 1 << 20;

const char* const kGoToNames[kEventCount] = {"riseButton", "transitButton", "setButton"};

// The pixels a text takes on one line, rounded up, with one to spare for the
// rounding of the label's own layout.
int OneLineWidth(const QFontMetricsF& metrics, const QString& text)
{
    return text.isEmpty() ? 0 : static_cast<int>(std::ceil(metrics.horizontalAdvance(text))) + 1;
}

// The widest run of the text between blanks: a label wraps only at blanks,
// so no narrower column shows it whole.
int WidestWord(const QFontMetricsF& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, OneLineWidth(metrics, word));
    return widest;
}

} // namespace

QIcon GoToArrowIcon(const QColor& color)
{
    constexpr int kWidth = 14;
    constexpr int kHeight = 13;
    QPixmap pixmap(kWidth, kHeight);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRect(QRectF(1.0, 5.0, 7.0, 3.0));
    QPainterPath head;
    head.moveTo(7.0, 1.0);
    head.lineTo(13.0, 6.5);
    head.lineTo(7.0, 12.0);
    head.closeSubpath();
    painter.drawPath(head);
    return QIcon(pixmap);
}

CPropertiesDlg::CPropertiesDlg(const COrbeluneDoc& doc, const SObjectProperties& properties, bool canCenter,
                               bool canLock, QWidget* parent)
    : QDialog(parent)
    , m_doc(doc)
    , m_properties(properties)
{
    setObjectName(QStringLiteral("CPropertiesDlg"));
    setWindowTitle(m_properties.caption);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    BuildRows();
    m_separator = new QFrame(this);
    m_separator->setFrameShape(QFrame::HLine);
    m_separator->setFrameShadow(QFrame::Sunken);
    layout->addWidget(m_separator);
    BuildButtons(canCenter, canLock);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    FitToScreen();
}

void CPropertiesDlg::BuildRows()
{
    auto* rows = new QWidget;
    rows->setObjectName(QStringLiteral("rows"));
    m_grid = new QGridLayout(rows);
    m_grid->setContentsMargins(0, 0, 0, 0);
    const QIcon arrow = GoToArrowIcon(palette().color(QPalette::ButtonText));

    int gridRow = 0;
    for (const SPropertyRow& row : m_properties.rows) {
        auto* label = new QLabel(row.label, rows);
        auto* value = new QLabel(row.value, rows);
        // Catalogue texts are shown as they are: never as markup, never with
        // an "&" taken for a mnemonic.
        label->setTextFormat(Qt::PlainText);
        value->setTextFormat(Qt::PlainText);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Any value may be longer than the column (a name, a catalogue
        // number, the notes): it breaks at blanks and its row grows.
        value->setWordWrap(true);
        value->setObjectName(QStringLiteral("value:") + ReportLabel(row.label));
        m_grid->addWidget(label, gridRow, 0, Qt::AlignLeft | Qt::AlignTop);
        m_grid->addWidget(value, gridRow, 1, Qt::AlignTop);
        m_labels.push_back(label);
        m_values.push_back(value);
        if (row.event >= 0 && row.event < kEventCount) {
            auto* button = new QPushButton(rows);
            button->setObjectName(QLatin1String(kGoToNames[row.event]));
            button->setIcon(arrow);
            button->setIconSize(QSize(14, 13));
            button->setAutoDefault(false);
            button->setEnabled(!row.value.isEmpty());
            label->setBuddy(button);
            const int result = kGoToRise + row.event;
            connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
            m_grid->addWidget(button, gridRow, 2, Qt::AlignVCenter);
            m_goToButtons[static_cast<std::size_t>(row.event)] = button;
            m_rowButtons.push_back(button);
        }
        ++gridRow;
        if (row.endsBlock) {
            m_gapRows.push_back(gridRow);
            ++gridRow;
        }
    }

    m_rowsArea = new QScrollArea(this);
    m_rowsArea->setObjectName(QStringLiteral("rowsArea"));
    m_rowsArea->setFrameShape(QFrame::NoFrame);
    // The area draws no focus of its own, so Tab passes it by: the go-to
    // buttons inside it are brought into view as Tab reaches them.
    m_rowsArea->setFocusPolicy(Qt::NoFocus);
    m_rowsArea->setWidgetResizable(true);
    m_rowsArea->setWidget(rows);
    static_cast<QVBoxLayout*>(layout())->addWidget(m_rowsArea);
    // A go-to button reached by Tab or by its row's mnemonic scrolls into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && m_rowsArea->widget()->isAncestorOf(now))
            m_rowsArea->ensureWidgetVisible(now);
    });
}

void CPropertiesDlg::BuildButtons(bool canCenter, bool canLock)
{
    auto* row = new QHBoxLayout;
    m_buttonRow = row;
    row->addStretch();
    auto addButton = [&](const QString& text, const char* name) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        row->addWidget(button);
        m_barButtons.push_back(button);
        return button;
    };
    QPushButton* ok = addButton(QStringLiteral("OK"), "okButton");
    ok->setDefault(true);
    m_copyButton = addButton(QStringLiteral("&Copy"), "copyButton");
    m_centerButton = addButton(QStringLiteral("Ce&nter"), "centerButton");
    m_lockButton = addButton(QStringLiteral("&Lock"), "lockButton");
    row->addStretch();
    m_centerButton->setEnabled(canCenter);
    m_lockButton->setEnabled(canLock);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_copyButton, &QPushButton::clicked, this, &CPropertiesDlg::OnCopy);
    connect(m_centerButton, &QPushButton::clicked, this, [this] { done(kCenter); });
    connect(m_lockButton, &QPushButton::clicked, this, [this] { done(kLock); });
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

int CPropertiesDlg::ValueColumnWidth(int room) const
{
    const int charWidth = std::max(1, fontMetrics().averageCharWidth());
    int oneLine = 0;
    int widestWord = 0;
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        const QFontMetricsF metrics(m_values[i]->font());
        const QString text = m_values[i]->text();
        widestWord = std::max(widestWord, WidestWord(metrics, text));
        // The description and notes wrap in the least width; the other rows
        // are kept on one line where that is not too wide.
        if (m_properties.rows[i].style != ReportRowStyle::Wrapped)
            oneLine = std::max(oneLine, OneLineWidth(metrics, text));
    }
    const int least = charWidth * kValueWidthDlu / 4;
    const int widest = charWidth * kOneLineWidthDlu / 4;
    const int wanted = std::max(least, std::min(oneLine, widest));
    return std::max(std::min(wanted, room), widestWord);
}

void CPropertiesDlg::FitToScreen()
{
    // Four dialog units across make the average character, eight down its height.
    const int charWidth = std::max(1, fontMetrics().averageCharWidth());
    const int charHeight = std::max(1, fontMetrics().height());
    m_grid->setHorizontalSpacing(charWidth * 2);
    m_grid->setVerticalSpacing(charHeight / 4);
    for (const int row : m_gapRows)
        m_grid->setRowMinimumHeight(row, charHeight * kGroupGapDlu / 8);
    const QSize goToSize(charWidth * kGoToWidthDlu / 4, charHeight * kGoToHeightDlu / 8);
    for (QPushButton* button : m_rowButtons)
        button->setFixedSize(goToSize);

    // The room the screen leaves the rows: its free area less the window's
    // frame, the dialog's margins, the separator and the buttons.
    const QWindow* window = windowHandle();
    const QScreen* shownOn = window != nullptr ? window->screen()
                             : parentWidget() != nullptr ? parentWidget()->screen()
                                                         : screen();
    const QRect available = shownOn != nullptr ? shownOn->availableGeometry() : QRect();
    const QMargins frame = FrameMargins();
    auto* outer = static_cast<QVBoxLayout*>(layout());
    const QMargins margins = outer->contentsMargins();
    const int spacing = std::max(0, outer->spacing());
    // (Without a screen there is no limit.)
    const QSize screenRoom = available.isValid() ? available.size() : QSize(kNoLimit, kNoLimit);
    const int roomWidth = screenRoom.width() - frame.left() - frame.right() - margins.left() - margins.right();
    // OK, Copy, Center and Lock share the width when four times their own
    // would not fit.
    const int buttonSpacing = std::max(0, m_buttonRow->spacing());
    const int buttonWidth = std::min(charWidth * kButtonWidthDlu / 4,
                                     (roomWidth - buttonSpacing * (static_cast<int>(m_barButtons.size()) - 1))
                                         / std::max(1, static_cast<int>(m_barButtons.size())));
    int buttonsHeight = 0;
    for (QPushButton* button : m_barButtons) {
        button->setMinimumWidth(std::max(0, buttonWidth));
        buttonsHeight = std::max(buttonsHeight, button->sizeHint().height());
    }
    const int roomHeight = screenRoom.height() - frame.top() - frame.bottom() - margins.top() - margins.bottom()
                           - 2 * spacing - m_separator->sizeHint().height() - buttonsHeight;

    // Everything across but the value column.
    int labelWidth = 0;
    for (const QLabel* label : m_labels)
        labelWidth = std::max(labelWidth, label->sizeHint().width());
    int otherWidth = labelWidth + m_grid->horizontalSpacing();
    if (!m_rowButtons.empty())
        otherWidth += m_grid->horizontalSpacing() + goToSize.width();

    // The rows at a value column width: each value as high as its lines
    // need at that width.
    QWidget* rows = m_rowsArea->widget();
    auto layOut = [&](int valueWidth) {
        for (QLabel* value : m_values)
            value->setFixedWidth(valueWidth);
        m_grid->setColumnMinimumWidth(1, valueWidth);
        m_grid->invalidate();
        return rows->sizeHint();
    };
    QSize needed = layOut(ValueColumnWidth(roomWidth - otherWidth));
    QSize area = needed;
    if (needed.width() > roomWidth || needed.height() > roomHeight) {
        // The rows scroll: down where they are too tall, narrowed by the
        // scroll bar; across only where a word is wider than the room.
        const int barWidth = m_rowsArea->verticalScrollBar()->sizeHint().width();
        const int barHeight = m_rowsArea->horizontalScrollBar()->sizeHint().height();
        bool down = needed.height() > roomHeight;
        if (down)
            needed = layOut(ValueColumnWidth(roomWidth - otherWidth - barWidth));
        const bool across = needed.width() + (down ? barWidth : 0) > roomWidth;
        down = down || needed.height() + (across ? barHeight : 0) > roomHeight;
        area = QSize(std::min(needed.width() + (down ? barWidth : 0), std::max(roomWidth, barWidth)),
                     std::min(needed.height() + (across ? barHeight : 0), std::max(roomHeight, barHeight)));
    }
    m_rowsArea->setFixedSize(area);
    outer->invalidate();
}

QMargins CPropertiesDlg::FrameMargins() const
{
    // The window manager's frame is known once the window has one; before,
    // the frame of the window that owns the dialog is the best guess, and
    // without one a title bar and borders of the style.
    if (const QWindow* window = windowHandle(); window != nullptr && !window->frameMargins().isNull())
        return window->frameMargins();
    if (const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr) {
        if (const QWindow* window = owner->windowHandle(); window != nullptr && !window->frameMargins().isNull())
            return window->frameMargins();
    }
    const int border = std::max(kLeastFrameBorder, style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this));
    const int title =
        std::max(style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this), 2 * fontMetrics().height());
    return QMargins(border, title + border, border, border);
}

void CPropertiesDlg::setVisible(bool visible)
{
    // The sizes for the screen the dialog opens on, before it is placed there.
    if (visible && !isVisible()) {
        FitToScreen();
        layout()->activate();
    }
    QDialog::setVisible(visible);
    if (visible && !m_watchingScreen && windowHandle() != nullptr) {
        m_watchingScreen = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this] {
            FitToScreen();
        });
    }
}

void CPropertiesDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (m_rowsArea != nullptr && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
        FitToScreen();
}

QPushButton* CPropertiesDlg::GoToButton(int event) const
{
    return event >= 0 && event < kEventCount ? m_goToButtons[static_cast<std::size_t>(event)] : nullptr;
}

QString CPropertiesDlg::Report() const
{
    return PropertiesReport(m_doc, m_properties, windowTitle());
}

void CPropertiesDlg::OnCopy()
{
    CopyTextToClipboard(Report());
}
