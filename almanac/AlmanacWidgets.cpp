#include "AlmanacWidgets.h"

#include "DialogUnits.h"
#include "PropertiesDlg.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kStepButtonWidth = 25;
constexpr int kStepButtonHeight = 14;
constexpr int kRowButtonWidth = 50;
constexpr int kTriangleWidth = 8;
constexpr int kTriangleHeight = 15;
constexpr int kArrowWidth = 14;
constexpr int kArrowHeight = 13;

void FixButtonSize(QPushButton* button)
{
    button->setFixedSize(DialogUnitsX(button->parentWidget(), kStepButtonWidth),
                         DialogUnitsY(button->parentWidget(), kStepButtonHeight));
    button->setAutoDefault(false);
}

} // namespace

int DialogUnitsX(const QWidget* widget, int units)
{
    return MapDialogRect(widget, QRect(0, 0, units, 0)).width();
}

int DialogUnitsY(const QWidget* widget, int units)
{
    return MapDialogRect(widget, QRect(0, 0, 0, units)).height();
}

QIcon StepTriangleIcon(bool forward, const QColor& color)
{
    QPixmap pixmap(kTriangleWidth, kTriangleHeight);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    QPainterPath triangle;
    const double tip = forward ? kTriangleWidth - 1.0 : 1.0;
    const double base = forward ? 1.0 : kTriangleWidth - 1.0;
    triangle.moveTo(base, 1.0);
    triangle.lineTo(tip, kTriangleHeight / 2.0);
    triangle.lineTo(base, kTriangleHeight - 1.0);
    triangle.closeSubpath();
    painter.drawPath(triangle);
    return QIcon(pixmap);
}

QPushButton* MakeStepButton(QWidget* parent, bool forward)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(forward ? QStringLiteral("nextButton") : QStringLiteral("prevButton"));
    button->setIcon(StepTriangleIcon(forward, parent->palette().color(QPalette::ButtonText)));
    button->setIconSize(QSize(kTriangleWidth, kTriangleHeight));
    button->setToolTip(forward ? QStringLiteral("Next") : QStringLiteral("Previous"));
    FixButtonSize(button);
    return button;
}

QPushButton* MakeGoToButton(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setIcon(GoToArrowIcon(parent->palette().color(QPalette::ButtonText)));
    button->setIconSize(QSize(kArrowWidth, kArrowHeight));
    FixButtonSize(button);
    return button;
}

QPushButton* MakeRowButton(QWidget* parent, const QString& text, const QString& name)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setMinimumWidth(DialogUnitsX(parent, kRowButtonWidth));
    button->setAutoDefault(false);
    return button;
}

QPushButton* AddOkCopyRow(QDialog* dialog, QVBoxLayout* layout)
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* ok = MakeRowButton(dialog, QStringLiteral("OK"), QStringLiteral("okButton"));
    ok->setDefault(true);
    QPushButton* copy = MakeRowButton(dialog, QStringLiteral("&Copy"), QStringLiteral("copyButton"));
    buttons->addWidget(ok);
    buttons->addWidget(copy);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    layout->addWidget(MakeEtchedLine(dialog));
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return copy;
}

QFrame* MakeEtchedLine(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QFrame* MakeHeadingRule(QWidget* parent)
{
    auto* rule = new QFrame(parent);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Plain);
    rule->setFixedHeight(1);
    rule->setForegroundRole(QPalette::Mid);
    return rule;
}

QLabel* MakeValueLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

SStepRow MakeStepRow(QWidget* parent, const QString& label, int textWidthUnits)
{
    SStepRow row;
    row.layout = new QHBoxLayout;
    auto* caption = new QLabel(label, parent);
    row.back = MakeStepButton(parent, false);
    row.text = MakeValueLabel(parent, QStringLiteral("stepText"));
    row.text->setAlignment(Qt::AlignCenter);
    row.text->setMinimumWidth(DialogUnitsX(parent, textWidthUnits));
    row.forward = MakeStepButton(parent, true);
    row.layout->addWidget(caption);
    row.layout->addStretch();
    row.layout->addWidget(row.back);
    row.layout->addWidget(row.text);
    row.layout->addWidget(row.forward);
    return row;
}
