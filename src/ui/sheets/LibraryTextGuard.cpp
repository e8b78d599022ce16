#include "ui/sheets/LibraryTextGuard.h"

#include "objects/lists/DMultiLangString.h"
#include "objects/lists/LanguageProject.h"

#include <utility>

namespace td {

void LibraryTextGuard::Watch(std::vector<DMultiLangString*> fields)
{
    m_fields = std::move(fields);
    Record();
}

void LibraryTextGuard::Record()
{
    m_wordings.clear();
    LanguageProject* project = GetCurrentLanguageProject();
    if (!project)
        return;
    for (DMultiLangString* field : m_fields) {
        Wording wording;
        wording.number = static_cast<int32_t>(field->GetValue().GetLibraryIndex());
        if (wording.number != 0 &&
            project->GetLibraryText(wording.number, wording.text, wording.wide, wording.unicode))
            m_wordings.push_back(std::move(wording));
    }
}

void LibraryTextGuard::Restore() const
{
    LanguageProject* project = GetCurrentLanguageProject();
    if (!project)
        return;
    for (const Wording& wording : m_wordings) {
        if (wording.unicode)
            project->SetLibraryTextW(wording.number, wording.wide);
        else
            project->SetLibraryText(wording.number, wording.text);
    }
}

} // namespace td
