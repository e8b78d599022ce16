/*
 * Fills a combo box with the project's languages and turns the current entry's data back into a
 * text table on request. A change of the entry goes to the sheet, which resets the new-language
 * pages. The table is looked up afresh on each call, so no table pointer is held here.
 */
#include "ui/project/CNewLangCopyFrom.h"

#include "objects/lists/CLangTool.h"
#include "project/DProject.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/project/MultiLangSheet.h"
#include "ui/shell/TextCodec.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace td {

CNewLangCopyFrom::CNewLangCopyFrom(MultiLangSheet& sheet)
    : CWizPage(sheet, "New Language"), m_languages(DialogItem(new QComboBox, kLanguages))
{
    auto* label = new QLabel("&Copy the new languages from:");
    label->setBuddy(m_languages);
    label->setWordWrap(true);
    Body()->addWidget(label);
    Body()->addWidget(m_languages);
    Body()->addStretch(1);
    for (const LanguageListItem& language : sheet.Project().GetLangTool().GetLanguageList())
        m_languages->addItem(FromAnsi(language.text), language.data);
    m_languages->setCurrentIndex(0);
    // Connected only after the list is filled: the first item added to an empty combo box already
    // changes its index and would trigger a reset during construction.
    connect(m_languages, &QComboBox::currentIndexChanged, this, [this] { GetSheet().ResetNewLanguagePages(); });
}

DTextLibraryTable* CNewLangCopyFrom::GetSelectedTable() const
{
    // With an empty list there is no current entry, so the data is an invalid QVariant and the
    // result is null.
    const QVariant index = m_languages->currentData();
    return index.isValid() ? GetSheet().Project().GetTextTable(index.toInt()) : nullptr;
}

} // namespace td
