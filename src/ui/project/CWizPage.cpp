#include "ui/project/CWizPage.h"

#include "platform/StringTable.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/project/MultiLangSheet.h"
#include "ui/shell/ResourceBitmaps.h"
#include "ui/shell/TextCodec.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr uint32_t kSetupCaption = 947;

} // namespace

CWizPage::CWizPage(MultiLangSheet& sheet, const char* caption, const QString& title)
    : m_sheet(sheet), m_caption(caption), m_title(title), m_picture(DialogItem(new QLabel, kPicture)),
      m_body(new QVBoxLayout)
{
    m_picture->setPixmap(LoadResourceBitmap(kPicture));
    m_picture->setAlignment(Qt::AlignTop);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_picture);
    layout->addLayout(m_body, 1);
    setTitle(GetCaption());
    // Finish is offered on every page.
    setFinalPage(true);
}

QString CWizPage::GetCaption() const
{
    return FromAnsi(LoadResString(kSetupCaption)) + (m_title.isEmpty() ? m_caption : m_title);
}

void CWizPage::OnSetActive()
{
    m_shown = true;
    SetWizardButtons(true);
}

void CWizPage::SetWizardButtons(bool enabled)
{
    // The sheet sets Back, Next and Finish from the page's place and completeness; a
    // disabled page also takes Back away.
    emit completeChanged();
    if (!enabled && m_sheet.currentPage() == this) {
        if (QAbstractButton* back = m_sheet.button(QWizard::BackButton))
            back->setEnabled(false);
    }
}

} // namespace td
