#include "NightVisionDlg.h"

#include "DialogUnits.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr QRect kDialogDlu {0, 0, 232, 216};
constexpr QRect kMarginDlu {0, 0, 7, 7};

} // namespace

QStringList CNightVisionDlg::Paragraphs()
{
    // The last two paragraphs speak of this program's own colours: night
    // vision here never changes the colours of the desktop or of other programs.
    return {
        QStringLiteral("When you go outside to observe the night sky, your eyes slowly adapt to the "
                       "dark, and after several minutes you’re able to see much better. However, you "
                       "lose this dark adaptation instantly if you look at a bright computer screen or "
                       "any other bright light."),
        QStringLiteral("Dim red light has the least effect on night vision. By using night-vision mode "
                       "and reducing the brightness of your computer screen, you can preserve the dark "
                       "adaptation of your eyes while using the program outdoors as you observe the "
                       "night sky."),
        QStringLiteral("When you turn on night-vision mode, Orbelune switches to its Office 2000 theme, "
                       "and also changes its own window and map colors. Orbelune doesn’t change the "
                       "colors of your desktop or of other programs, so you must switch their theme "
                       "manually."),
        QStringLiteral("To obtain the full benefit of night-vision mode, you should switch your desktop "
                       "to a dark or high-contrast theme."),
    };
}

CNightVisionDlg::CNightVisionDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Night Vision"));
    // The box keeps its width in dialog units; the paragraphs take the height
    // their text needs in the font at hand.
    const QRect margin = MapDialogRect(this, kMarginDlu);
    const int width = MapDialogRect(this, kDialogDlu).width();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin.width(), margin.height(), margin.width(), margin.height());
    for (const QString& paragraph : Paragraphs()) {
        auto* text = new QLabel(paragraph, this);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Every line of the paragraph, at the box's width.
        text->setMinimumHeight(text->heightForWidth(width - 2 * margin.width()));
        layout->addWidget(text);
    }
    layout->addSpacing(margin.height());
    m_dontShowAgain = new QCheckBox(QStringLiteral("&Don’t show this message again"), this);
    m_dontShowAgain->setObjectName(QStringLiteral("control4289"));
    layout->addWidget(m_dontShowAgain);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setFixedWidth(width);
}

bool CNightVisionDlg::DontShowAgain() const
{
    return m_dontShowAgain->isChecked();
}

void CNightVisionDlg::SetDontShowAgain(bool on)
{
    m_dontShowAgain->setChecked(on);
}
