#include "ui/sheets/DiaGrTCPIPCmdPromptGeneral.h"

#include "core/ProjectAccessors.h"
#include "objects/graphics/DGrTCPIPCmdPrompt.h"
#include "terminal/Terminal.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/dialogs/FieldBinding.h"
#include "ui/sheets/PlacementBindings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace td {

namespace {

using Page = DiaGrTCPIPCmdPromptGeneral;
using Object = DGrTCPIPCmdPrompt;

// The accelerator text of the key: an edit of the text field with its label.
template <int Key>
void bindAccText(FieldBinding& record, Page& page, Object& copy)
{
    record.Clear();
    record.SetDialog(&page);
    record.SetControl(page.AccEdit(Key));
    record.BindFieldKind6(copy.AccText(Key));
    record.BindVariable(page.accTexts[Key]);
    record.AddDependentControl(page.AccLabel(Key));
}

} // namespace

const std::array<BindingRow<Page, Object>, 10> DiaGrTCPIPCmdPromptGeneral::kRows = {
    [](FieldBinding& record, Page& page, Object& copy) {
        BindColorButton(record, &page, copy.TextColor(), page.textColor, page.m_textColor);
    },
    [](FieldBinding& record, Page& page, Object& copy) {
        BindColorButton(record, &page, copy.BgColor(), page.bgColor, page.m_bgColor);
    },
    [](FieldBinding& record, Page& page, Object& copy) {
        BindBorderGroup(record, &page, copy.Frame(), page.frame, page.m_border[0], Page::kBorderIds);
    },
    [](FieldBinding& record, Page& page, Object& copy) {
        BindScaledNumber(record, &page, copy.Columns(), page.columns, page.m_columns, page.m_columnsLabel);
    },
    [](FieldBinding& record, Page& page, Object& copy) {
        BindScaledNumber(record, &page, copy.Rows(), page.rows, page.m_rows, page.m_rowsLabel);
    },
    [](FieldBinding& record, Page& page, Object& copy) {
        BindCheckBox(record, &page, copy.EnableAccKeys(), page.enableAcc, page.m_enableAcc);
    },
    bindAccText<0>,
    bindAccText<1>,
    bindAccText<2>,
    bindAccText<3>,
};

DiaGrTCPIPCmdPromptGeneral::DiaGrTCPIPCmdPromptGeneral(uint32_t captionId) : CPropertyPageGeneral(captionId) {}

void DiaGrTCPIPCmdPromptGeneral::CreateControls()
{
    auto* layout = new QGridLayout(this);
    m_columnsLabel = DialogItem(new QLabel("No. of &columns:", this), kColumnsLabelId);
    m_columns = DialogItem(new QLineEdit(this), kColumnsEditId);
    m_columnsLabel->setBuddy(m_columns);
    layout->addWidget(m_columnsLabel, 0, 0);
    layout->addWidget(m_columns, 0, 1);
    m_rowsLabel = DialogItem(new QLabel("No. of &rows:", this), kRowsLabelId);
    m_rows = DialogItem(new QLineEdit(this), kRowsEditId);
    m_rowsLabel->setBuddy(m_rows);
    layout->addWidget(m_rowsLabel, 1, 0);
    layout->addWidget(m_rows, 1, 1);

    auto* border = CreateBorderGroup(this, kBorderGroupId, {"&None", "&Raised", "&Sunken"}, m_border, kBorderIds);
    layout->addWidget(border, 2, 0, 1, 2);

    m_enableAcc = DialogItem(new QCheckBox("&Enable accelerator keys", this), kEnableAccId);
    connect(m_enableAcc, &QCheckBox::clicked, this, [this] { enableAccelerators(); });
    layout->addWidget(m_enableAcc, 3, 0, 1, 2);
    m_accGroup = DialogItem(new QGroupBox("&Accelerator keys", this), kAccGroupId);
    auto* inAcc = new QGridLayout(m_accGroup);
    for (size_t i = 0; i < m_accEdits.size(); ++i) {
        m_accLabels[i] = DialogItem(new QLabel(QStringLiteral("F&%1:").arg(i + 1), m_accGroup), kAccLabelIds[i]);
        m_accEdits[i] = DialogItem(new QLineEdit(m_accGroup), kAccTextIds[i]);
        m_accLabels[i]->setBuddy(m_accEdits[i]);
        inAcc->addWidget(m_accLabels[i], static_cast<int>(i), 0);
        inAcc->addWidget(m_accEdits[i], static_cast<int>(i), 1);
    }
    layout->addWidget(m_accGroup, 4, 0, 1, 2);

    m_textColor = DialogItem(new CColorSelectButton(this), kTextColorId);
    m_textColor->setText("Text");
    m_bgColor = DialogItem(new CColorSelectButton(this), kBgColorId);
    m_bgColor->setText("BG");
    layout->addWidget(m_textColor, 5, 0);
    layout->addWidget(m_bgColor, 5, 1);
    layout->setRowStretch(6, 1);
}

void DiaGrTCPIPCmdPromptGeneral::OnPageInit()
{
    SetupItemControls();
    if (Terminal* terminal = GetCurrentTerminal(); terminal && terminal->HasTouchScreen()) {
        for (size_t i = 0; i < m_accLabels.size(); ++i)
            m_accLabels[i]->setText(QStringLiteral("&%1:").arg(i + 1));
    }
    enableAccelerators();
}

void DiaGrTCPIPCmdPromptGeneral::enableAccelerators()
{
    const bool on = m_enableAcc->isChecked();
    m_accGroup->setEnabled(on);
    for (size_t i = 0; i < m_accEdits.size(); ++i) {
        m_accLabels[i]->setEnabled(on);
        m_accEdits[i]->setEnabled(on);
    }
}

} // namespace td
