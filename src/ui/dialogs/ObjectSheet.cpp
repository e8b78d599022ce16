/*
 * Holds the parts of the object sheets that need no template: copying, collecting multi-language
 * texts and the modal run.
 */
#include "ui/dialogs/ObjectSheet.h"

#include "objects/lists/CLangTool.h"
#include "objects/lists/DMultiLangString.h"
#include "objects/lists/LanguageProject.h"

namespace td {

void CopyObjectSharingTexts(DBase& to, const DBase& from, bool share)
{
    // Without sharing, or with no current project, there is no language tool to switch and a plain
    // copy is made.
    LanguageProject* project = share ? GetCurrentLanguageProject() : nullptr;
    if (!project) {
        to.CopyFrom(from);
        return;
    }
    CLangTool& tool = project->GetLangTool();
    tool.SetAssignMode(CLangTool::kShareIndex);
    to.CopyFrom(from);
    // The mode belongs to the project's tool, not to this copy; left switched, it would also
    // govern later assignments.
    tool.SetAssignMode(CLangTool::kStandingMode);
}

std::vector<DMultiLangString*> MultiLangFieldsOf(DBase& object)
{
    std::vector<DMultiLangString*> fields;
    // Levels are walked upwards from 0 until one yields no enumerator.
    for (int32_t level = 0; FieldEnumerator enumerator = object.GetFieldEnumerator(level); ++level) {
        FieldRef ref;
        for (int n = 0; enumerator(object, n, &ref); ++n) {
            if (ref.field->IsFieldKind(FieldKind::MultiLangText))
                fields.push_back(static_cast<DMultiLangString*>(ref.field));
        }
    }
    return fields;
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
