#include "ui/dialogs/ObjectSheet.h"

#include "objects/lists/CLangTool.h"
#include "objects/lists/DMultiLangString.h"
#include "objects/lists/LanguageProject.h"

namespace td {

void CopyObjectSharingTexts(DBase& to, const DBase& from, bool share)
{
    LanguageProject* project = share ? GetCurrentLanguageProject() : nullptr;
    if (!project) {
        to.CopyFrom(from);
        return;
    }
    CLangTool& tool = project->GetLangTool();
    tool.SetAssignMode(CLangTool::kShareIndex);
    to.CopyFrom(from);
    tool.SetAssignMode(CLangTool::kStandingMode);
}

void SharedTextsSnapshot::Take(DBase& object)
{
    m_wordings.clear();
    LanguageProject* project = GetCurrentLanguageProject();
    if (!project || !project->GetLangTool().IsMultiLanguageActive())
        return;
    for (int32_t level = 0; FieldEnumerator enumerator = object.GetFieldEnumerator(level); ++level) {
        FieldRef ref;
        for (int n = 0; enumerator(object, n, &ref); ++n) {
            if (!ref.field->IsFieldKind(FieldKind::MultiLangText))
                continue;
            Wording wording;
            wording.number = int32_t(static_cast<DMultiLangString*>(ref.field)->GetValue().GetLibraryIndex());
            if (wording.number != 0 &&
                project->GetLibraryText(wording.number, wording.text, wording.wide, wording.unicode))
                m_wordings.push_back(std::move(wording));
        }
    }
}

void SharedTextsSnapshot::Restore() const
{
    LanguageProject* project = GetCurrentLanguageProject();
    if (!project)
        return;
    for (const Wording& wording : m_wordings) {
        std::string text;
        std::u16string wide;
        bool unicode = false;
        if (!project->GetLibraryText(wording.number, text, wide, unicode) ||
            (text == wording.text && wide == wording.wide))
            continue;
        if (wording.unicode)
            project->SetLibraryTextW(wording.number, wording.wide);
        else
            project->SetLibraryText(wording.number, wording.text);
    }
}

bool RunObjectSheetModal(CPropertySheetGeneral& sheet, DBase& object, bool creating)
{
    sheet.SetNewObject(creating);
    const int result = sheet.exec();
    // A new object's size reaches its block when the editor places it.
    if (DBase* container = object.GetParent(); container && !creating)
        container->AddSize(sheet.GetSizeToAdd());
    return result == QDialog::Accepted;
}

} // namespace td
