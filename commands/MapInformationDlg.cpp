#include "MapInformationDlg.h"

#include "DialogUnits.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>

namespace {

constexpr QRect kDialogDlu {0, 0, 276, 256};
constexpr QRect kMarginDlu {0, 0, 7, 7};

// The control of each line, in line order; the widgets carry them as names.
constexpr int kLineControls[kMapInfoLineCount] = {4529, 4525, 4805, 4332, 4530, 4847, 4459, 4757,
                                                  4283, 4360, 4559, 4346, 4428, 4311, 4363, 4215};
constexpr int kCopyButton = 4234;

struct SHeading {
    const char* title;
    int first; // the first line under it
};
constexpr SHeading kHeadings[] = {{"Location", 0}, {"Time", 4}, {"View", 9}};

QString ControlName(int id)
{
    return QStringLiteral("control%1").arg(id);
}

// A heading followed by a thin grey rule to the right edge.
QWidget* MakeHeading(const QString& title, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(title, row);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    layout->addWidget(label);
    auto* rule = new QFrame(row);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Plain);
    rule->setForegroundRole(QPalette::Mid);
    layout->addWidget(rule, 1);
    return row;
}

} // namespace

CMapInfoDlg::CMapInfoDlg(const SMapInfoTexts& texts, QWidget* parent)
    : QDialog(parent)
    , m_texts(texts)
{
    setWindowTitle(QStringLiteral("Map Information"));
    const QRect margin = MapDialogRect(this, kMarginDlu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin.width(), margin.height(), margin.width(), margin.height());

    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    int row = 0;
    int heading = 0;
    for (int line = 0; line < kMapInfoLineCount; ++line) {
        if (heading < static_cast<int>(std::size(kHeadings)) && kHeadings[heading].first == line) {
            if (heading > 0)
                grid->setRowMinimumHeight(row++, margin.height());
            grid->addWidget(MakeHeading(QString::fromLatin1(kHeadings[heading].title), this), row++, 0, 1, 2);
            ++heading;
        }
        grid->addWidget(new QLabel(MapInformationLabel(line), this), row, 0);
        m_values[line] = new QLabel(m_texts[line], this);
        // A place's name is the user's own text, never markup.
        m_values[line]->setTextFormat(Qt::PlainText);
        m_values[line]->setObjectName(ControlName(kLineControls[line]));
        m_values[line]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(m_values[line], row++, 1);
    }
    layout->addLayout(grid);
    layout->addStretch(1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* copy = buttons->addButton(QStringLiteral("&Copy"), QDialogButtonBox::ActionRole);
    copy->setObjectName(ControlName(kCopyButton));
    // Copying is not a way out of the dialog.
    copy->setAutoDefault(false);
    connect(copy, &QPushButton::clicked, this, &CMapInfoDlg::OnCopy);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    setMinimumWidth(MapDialogRect(this, kDialogDlu).width());
}

QString CMapInfoDlg::Text(int line) const
{
    return line >= 0 && line < kMapInfoLineCount ? m_values[line]->text() : QString();
}

void CMapInfoDlg::OnCopy()
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(MapInformationReport(m_texts));
}

SMapCentre MapCentreOf(const COrbeluneView& view)
{
    const SChartGeometry& geometry = view.Geometry();
    SMapCentre centre;
    centre.ra = geometry.m_equSpan.centerLon;
    centre.dec = geometry.m_equSpan.centerLat;
    centre.azimuth = geometry.m_horSpan.centerLon;
    centre.altitude = geometry.m_horSpan.centerLat;
    centre.eclipticLon = geometry.m_eclSpan.centerLon;
    centre.eclipticLat = geometry.m_eclSpan.centerLat;
    centre.galacticLon = geometry.m_galSpan.centerLon;
    centre.galacticLat = geometry.m_galSpan.centerLat;
    return centre;
}

void OnMapInformation(const COrbeluneDoc& doc, const COrbeluneView& view, QWidget* parent)
{
    CMapInfoDlg dialog(MapInformationTexts(doc, MapCentreOf(view)), parent);
    dialog.exec();
}
