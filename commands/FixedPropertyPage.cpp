#include "FixedPropertyPage.h"

#include "DataExchange.h"
#include "KeyboardFocus.h"
#include "OrbeluneDoc.h"
#include "UpDownEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// How far options are set in under the label that introduces them, and the
// space that sets a group of controls apart from the one above.
constexpr int kIndent = 18;
constexpr int kGroupGap = 8;
// Edit boxes hold short numbers.
constexpr int kEditWidth = 64;
// A chooser grid of more items than this stands in two columns; the longest
// list of one column (the coordinate lines' colours) stays as it is.
constexpr int kMostChooserRowsInOneColumn = 10;
// The grid cells of one item (label, preview, button), and the space between
// two columns of items.
constexpr int kChooserCells = 3;
constexpr int kChooserColumnGap = 12;

bool StartsRadioGroup(std::span<const SPageField> fields, size_t index)
{
    const SPageField& field = fields[index];
    if (field.kind != EPageField::Radio)
        return false;
    if (index == 0)
        return true;
    const SPageField& previous = fields[index - 1];
    return previous.kind != EPageField::Radio || previous.integer != field.integer;
}

QString ControlName(int id)
{
    return QStringLiteral("c%1").arg(id);
}

} // namespace

CFixedPropertyPage::CFixedPropertyPage(const QString& caption, std::span<const SPageField> fields, QWidget* parent)
    : QWidget(parent)
    , m_caption(caption)
    , m_fields(fields)
    , m_values(fields.size())
    , m_controls(fields.size())
{
    // Until the command fills them in, no option of a group is chosen.
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].kind == EPageField::Radio)
            m_values[i].integer = -1;
    }
    m_layout = new QVBoxLayout(this);
    BuildControls();
}

CFixedPropertyPage::~CFixedPropertyPage() = default;

QHBoxLayout* CFixedPropertyPage::NewRow(size_t index)
{
    const SPageField& field = m_fields[index];
    if (m_row != nullptr)
        m_row->addStretch(1);
    m_row = new QHBoxLayout;
    if (field.beside && m_columns != nullptr) {
        m_columns->addLayout(m_row, m_columnsRow, 1);
        return m_row;
    }
    if (field.gap) {
        m_columns = nullptr;
        m_layout->addSpacing(kGroupGap);
    }
    const bool hasSecondColumn = index + 1 < m_fields.size() && m_fields[index + 1].beside;
    if (!hasSecondColumn) {
        m_columns = nullptr;
        m_layout->addLayout(m_row);
    } else if (m_columns == nullptr) {
        m_columns = new QGridLayout;
        m_layout->addLayout(m_columns);
        m_columnsRow = 0;
        m_columns->addLayout(m_row, m_columnsRow, 0);
    } else {
        m_columns->addLayout(m_row, ++m_columnsRow, 0);
    }
    if (field.indented)
        m_row->addSpacing(kIndent);
    return m_row;
}

void CFixedPropertyPage::BuildControls()
{
    QButtonGroup* group = nullptr;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const SPageField& field = m_fields[i];
        QHBoxLayout* row = field.sameLine && m_row != nullptr ? m_row : NewRow(i);
        SFieldControls& controls = m_controls[i];
        const QString text = QString::fromUtf8(field.text);
        switch (field.kind) {
        case EPageField::Label:
            row->addWidget(new QLabel(text, this));
            break;
        case EPageField::Check:
            controls.control = new QCheckBox(text, this);
            row->addWidget(controls.control);
            break;
        case EPageField::Radio: {
            if (StartsRadioGroup(m_fields, i)) {
                group = new QButtonGroup(this);
                group->setExclusive(true);
                controls.groupLeader = true;
            }
            auto* button = new QRadioButton(text, this);
            group->addButton(button, field.value);
            controls.control = button;
            controls.group = group;
            row->addWidget(button);
            break;
        }
        case EPageField::Integer:
        case EPageField::Number: {
            QWidget* edit = nullptr;
            if (field.upDown) {
                auto* upDown = new CUpDownEdit(this);
                upDown->SetRange(static_cast<int>(field.minimum), static_cast<int>(field.maximum));
                edit = upDown;
            } else {
                edit = new QLineEdit(this);
            }
            edit->setFixedWidth(kEditWidth);
            if (!text.isEmpty()) {
                auto* label = new QLabel(text, this);
                label->setBuddy(edit);
                row->addWidget(label);
            }
            row->addWidget(edit);
            const QString suffix = QString::fromUtf8(field.suffix);
            if (!suffix.isEmpty())
                row->addWidget(new QLabel(suffix, this));
            controls.control = edit;
            break;
        }
        case EPageField::Button: {
            auto* button = new QPushButton(text, this);
            if (field.action != nullptr) {
                const auto action = field.action;
                connect(button, &QPushButton::clicked, this, [this, action] { action(*this); });
            }
            controls.control = button;
            row->addWidget(button);
            break;
        }
        }
        if (controls.control != nullptr)
            RegisterControl(field.id, controls.control);
    }
    if (m_row != nullptr)
        m_row->addStretch(1);
    m_row = nullptr;
    m_columns = nullptr;
    m_layout->addStretch(1);
    for (const SFieldControls& controls : m_controls) {
        if (controls.groupLeader)
            TabToChosenOption(controls.group);
    }
}

void CFixedPropertyPage::RegisterControl(int id, QWidget* control)
{
    control->setObjectName(ControlName(id));
    m_idControls.emplace_back(id, control);
}

QComboBox* CFixedPropertyPage::AddSchemeHead(const QStringList& schemes, int comboId, const QString& restoreText,
                                             int restoreId, QPushButton*& restore)
{
    // The table's own rows left a stretch at the end: the head goes first.
    auto* top = new QHBoxLayout;
    auto* schemeLabel = new QLabel(QStringLiteral("Sch&eme:"), this);
    auto* combo = new QComboBox(this);
    combo->addItems(schemes);
    schemeLabel->setBuddy(combo);
    RegisterControl(comboId, combo);
    restore = new QPushButton(restoreText, this);
    RegisterControl(restoreId, restore);
    top->addWidget(schemeLabel);
    top->addWidget(combo);
    top->addStretch(1);
    top->addWidget(restore);
    m_layout->insertLayout(0, top);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    m_layout->insertWidget(1, line);
    return combo;
}

QGridLayout* CFixedPropertyPage::NewChooserGrid(int items)
{
    m_chooserColumns = items > kMostChooserRowsInOneColumn ? 2 : 1;
    auto* grid = new QGridLayout;
    // An empty grid column keeps the two columns of items apart.
    if (m_chooserColumns > 1)
        grid->setColumnMinimumWidth(kChooserCells, kChooserColumnGap);
    return grid;
}

QPushButton* CFixedPropertyPage::AddChooserRow(QGridLayout* grid, int index, const QString& label, QWidget* preview,
                                               int previewId, int buttonId)
{
    // The "..." buttons hold three dots; they need no more room than that.
    constexpr int kChooserButtonWidth = 32;
    auto* labelWidget = new QLabel(label, this);
    auto* button = new QPushButton(QStringLiteral("..."), this);
    button->setFixedWidth(kChooserButtonWidth);
    labelWidget->setBuddy(button);
    RegisterControl(previewId, preview);
    RegisterControl(buttonId, button);
    const int row = index / m_chooserColumns;
    const int first = index % m_chooserColumns * (kChooserCells + 1);
    grid->addWidget(labelWidget, row, first);
    grid->addWidget(preview, row, first + 1);
    grid->addWidget(button, row, first + 2);
    return button;
}

void CFixedPropertyPage::FinishChooserGrid(QGridLayout* grid)
{
    // The previews take the width to spare.
    for (int column = 0; column < m_chooserColumns; ++column)
        grid->setColumnStretch(column * (kChooserCells + 1) + 1, 1);
    m_layout->insertLayout(2, grid);
}

QWidget* CFixedPropertyPage::Control(int id) const
{
    for (const auto& [controlId, control] : m_idControls) {
        if (controlId == id)
            return control;
    }
    return nullptr;
}

void CFixedPropertyPage::LoadFrom(const COrbeluneDoc& doc)
{
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const SPageField& field = m_fields[i];
        SValue& value = m_values[i];
        if (field.kind == EPageField::Radio && !m_controls[i].groupLeader)
            continue;
        if (field.flag != nullptr)
            value.flag = doc.*field.flag;
        else if (field.integer != nullptr && field.kind == EPageField::Check)
            value.flag = doc.*field.integer != 0;
        else if (field.integer != nullptr)
            value.integer = doc.*field.integer;
        else if (field.number != nullptr)
            value.number = doc.*field.number;
    }
}

void CFixedPropertyPage::StoreTo(COrbeluneDoc& doc) const
{
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const SPageField& field = m_fields[i];
        const SValue& value = m_values[i];
        if (field.kind == EPageField::Radio && !m_controls[i].groupLeader)
            continue;
        if (field.flag != nullptr)
            doc.*field.flag = value.flag;
        else if (field.integer != nullptr && field.kind == EPageField::Check)
            doc.*field.integer = value.flag ? 1 : 0;
        else if (field.integer != nullptr && field.kind == EPageField::Radio) {
            // A group without a choice (only possible for a value no option
            // stands for) leaves the member as it was.
            if (value.integer >= 0)
                doc.*field.integer = value.integer;
        } else if (field.integer != nullptr)
            doc.*field.integer = value.integer;
        else if (field.number != nullptr)
            doc.*field.number = value.number;
    }
}

void CFixedPropertyPage::OnInitDialog()
{
    UpdateData(false);
}

bool CFixedPropertyPage::UpdateData(bool saveAndValidate)
{
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (!ExchangeField(i, saveAndValidate))
            return false;
    }
    return true;
}

bool CFixedPropertyPage::ExchangeField(size_t index, bool saveAndValidate)
{
    const SPageField& field = m_fields[index];
    const SFieldControls& controls = m_controls[index];
    SValue& value = m_values[index];
    switch (field.kind) {
    case EPageField::Label:
    case EPageField::Button:
        return true;
    case EPageField::Check: {
        auto* box = static_cast<QCheckBox*>(controls.control);
        if (saveAndValidate)
            value.flag = box->isChecked();
        else
            box->setChecked(value.flag);
        return true;
    }
    case EPageField::Radio: {
        if (!controls.groupLeader)
            return true;
        if (saveAndValidate) {
            value.integer = controls.group->checkedId();
        } else if (QAbstractButton* button = controls.group->button(value.integer)) {
            button->setChecked(true);
        } else {
            // A value no option stands for: show none chosen.
            controls.group->setExclusive(false);
            for (QAbstractButton* other : controls.group->buttons())
                other->setChecked(false);
            controls.group->setExclusive(true);
        }
        return true;
    }
    case EPageField::Integer:
        if (saveAndValidate) {
            return CheckIntegerField(controls.control, FieldText(field.id), static_cast<int>(field.minimum),
                                     static_cast<int>(field.maximum), value.integer);
        }
        SetFieldText(field.id, QString::number(value.integer));
        return true;
    case EPageField::Number:
        if (saveAndValidate)
            return CheckNumberField(controls.control, FieldText(field.id), field.minimum, field.maximum, value.number);
        SetFieldText(field.id, FormatNumberText(value.number));
        return true;
    }
    return true;
}

void CFixedPropertyPage::SetFieldText(int id, const QString& text)
{
    QWidget* control = Control(id);
    if (auto* upDown = qobject_cast<CUpDownEdit*>(control))
        upDown->SetText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
}

QString CFixedPropertyPage::FieldText(int id) const
{
    QWidget* control = Control(id);
    if (auto* upDown = qobject_cast<CUpDownEdit*>(control))
        return upDown->Text();
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    return {};
}
