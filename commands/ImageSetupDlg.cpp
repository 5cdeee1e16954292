#include "ImageSetupDlg.h"

#include "DataExchange.h"
#include "KeyboardFocus.h"
#include "OrbeluneDoc.h"
#include "UpDownEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

CImageSetupDlg::CImageSetupDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Image Setup"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Save the image in this size:"), this));
    m_sizeGroup = new QButtonGroup(this);
    const char* options[] = {"Si&ze of the current map", "&Resolution of the display", "&Dimensions specified below"};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QRadioButton(QString::fromLatin1(options[i]), this);
        m_sizeGroup->addButton(button, i);
        layout->addWidget(button);
    }
    TabToChosenOption(m_sizeGroup);
    auto* size = new QGridLayout;
    m_widthEdit = new CUpDownEdit(this);
    m_widthEdit->SetRange(kMinWidth, kMaxSize);
    m_heightEdit = new CUpDownEdit(this);
    m_heightEdit->SetRange(kMinHeight, kMaxSize);
    auto* widthLabel = new QLabel(QStringLiteral("&Width:"), this);
    widthLabel->setBuddy(m_widthEdit);
    auto* heightLabel = new QLabel(QStringLiteral("&Height:"), this);
    heightLabel->setBuddy(m_heightEdit);
    size->addWidget(widthLabel, 0, 0);
    size->addWidget(m_widthEdit, 0, 1);
    size->addWidget(new QLabel(QStringLiteral("x"), this), 0, 2);
    size->addWidget(heightLabel, 0, 3);
    size->addWidget(m_heightEdit, 0, 4);
    layout->addLayout(size);
    m_showBox = new QCheckBox(QStringLiteral("&Show this dialog box when saving maps as images"), this);
    layout->addWidget(m_showBox);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CImageSetupDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CImageSetupDlg::reject);
}

void CImageSetupDlg::ShowValues()
{
    if (QAbstractButton* button = m_sizeGroup->button(m_sizeMode))
        button->setChecked(true);
    m_widthEdit->SetText(QString::number(m_width));
    m_heightEdit->SetText(QString::number(m_height));
    m_showBox->setChecked(m_showOnSave != 0);
}

int CImageSetupDlg::exec()
{
    ShowValues();
    return QDialog::exec();
}

void CImageSetupDlg::accept()
{
    int width = m_width;
    int height = m_height;
    if (!CheckIntegerField(m_widthEdit, m_widthEdit->Text(), kMinWidth, kMaxSize, width)
        || !CheckIntegerField(m_heightEdit, m_heightEdit->Text(), kMinHeight, kMaxSize, height))
        return;
    m_sizeMode = std::max(0, m_sizeGroup->checkedId());
    m_width = width;
    m_height = height;
    m_showOnSave = m_showBox->isChecked() ? 1 : 0;
    QDialog::accept();
}

bool ShowImageSetup(COrbeluneDoc& doc, QWidget* parent)
{
    CImageSetupDlg dialog(parent);
    dialog.m_sizeMode = doc.m_imageSizeMode;
    dialog.m_width = doc.m_imageWidth;
    dialog.m_height = doc.m_imageHeight;
    dialog.m_showOnSave = doc.m_prefsShowImageSetup;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    doc.m_imageSizeMode = dialog.m_sizeMode;
    doc.m_imageWidth = dialog.m_width;
    doc.m_imageHeight = dialog.m_height;
    doc.m_prefsShowImageSetup = dialog.m_showOnSave;
    return true;
}
