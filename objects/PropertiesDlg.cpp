#include "PropertiesDlg.h"

#include "TextReport.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Sizes in dialog units: a quarter of the average character width across,
// an eighth of the font's height down.
constexpr int kValueWidthDlu = 140;
constexpr int kGroupGapDlu = 5;
constexpr int kGoToWidthDlu = 25;
constexpr int kGoToHeightDlu = 14;
constexpr int kButtonWidthDlu = 50;

const char* const kGoToNames[kEventCount] = {"riseButton", "transitButton", "setButton"};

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
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    BuildButtons(canCenter, canLock);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CPropertiesDlg::BuildRows()
{
    // Four dialog units across make the average character, eight down its height.
    const int charWidth = std::max(1, fontMetrics().averageCharWidth());
    const int charHeight = std::max(1, fontMetrics().height());
    const int valueWidth = charWidth * kValueWidthDlu / 4;
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(charWidth * 2);
    grid->setVerticalSpacing(charHeight / 4);
    grid->setColumnMinimumWidth(1, valueWidth);
    const QIcon arrow = GoToArrowIcon(palette().color(QPalette::ButtonText));

    int gridRow = 0;
    for (const SPropertyRow& row : m_properties.rows) {
        auto* label = new QLabel(row.label, this);
        auto* value = new QLabel(row.value, this);
        // Catalogue texts are shown as they are: never as markup, never with
        // an "&" taken for a mnemonic.
        label->setTextFormat(Qt::PlainText);
        value->setTextFormat(Qt::PlainText);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        if (row.style == ReportRowStyle::Wrapped) {
            value->setWordWrap(true);
            value->setFixedWidth(valueWidth);
        }
        value->setObjectName(QStringLiteral("value:") + ReportLabel(row.label));
        grid->addWidget(label, gridRow, 0, Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(value, gridRow, 1, Qt::AlignTop);
        if (row.event >= 0 && row.event < kEventCount) {
            auto* button = new QPushButton(this);
            button->setObjectName(QLatin1String(kGoToNames[row.event]));
            button->setIcon(arrow);
            button->setIconSize(QSize(14, 13));
            button->setFixedSize(charWidth * kGoToWidthDlu / 4, charHeight * kGoToHeightDlu / 8);
            button->setAutoDefault(false);
            button->setEnabled(!row.value.isEmpty());
            label->setBuddy(button);
            const int result = kGoToRise + row.event;
            connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
            grid->addWidget(button, gridRow, 2, Qt::AlignVCenter);
            m_goToButtons[static_cast<std::size_t>(row.event)] = button;
        }
        ++gridRow;
        if (row.endsBlock) {
            grid->setRowMinimumHeight(gridRow, charHeight * kGroupGapDlu / 8);
            ++gridRow;
        }
    }
    static_cast<QVBoxLayout*>(layout())->addLayout(grid);
}

void CPropertiesDlg::BuildButtons(bool canCenter, bool canLock)
{
    const int width = std::max(1, fontMetrics().averageCharWidth()) * kButtonWidthDlu / 4;
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto addButton = [&](const QString& text, const char* name) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QLatin1String(name));
        button->setMinimumWidth(width);
        button->setAutoDefault(false);
        row->addWidget(button);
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
