#include "objects/lists/CLangTool.h"

#include "core/ProjectAccessors.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/LanguageDisplaySeam.h"
#include "objects/lists/LanguageProject.h"
#include "terminal/Terminal.h"

namespace td {

bool CLangTool::isProjectOpen() const
{
    Terminal* terminal = GetCurrentTerminal();
    return GetCurrentLanguageProject() == &m_project && terminal && terminal->GetTOSetupMultiLanguage();
}

bool CLangTool::IsMultiLanguageActive() const
{
    return isProjectOpen() && !m_project.IsConvertingToMultiLanguage() && m_project.IsMultiLanguageOn();
}

bool CLangTool::IsIndexDisplayOn() const
{
    return isProjectOpen() && IsLanguageIndexShown() && m_project.IsMultiLanguageOn();
}

bool CLangTool::IsReuseOn() const
{
    return m_project.IsReuseIndexOn() || IsLanguageIndexShown();
}

bool CLangTool::GetText(int32_t textNo, std::string& text, std::u16string& wtext, bool& isUnicode, int32_t tableIndex)
{
    if (m_textKind == 1)
        return m_project.GetLibraryText(textNo, text, wtext, isUnicode, tableIndex);
    return m_project.GetSystemLibraryText(textNo, text, wtext, isUnicode, tableIndex);
}

bool CLangTool::HasUnicodeLanguage()
{
    if (m_unicodeState == 2 && m_project.GetTextTableCount() > 0) {
        m_unicodeState = 1;
        for (int32_t index = 0; index < 10; ++index) {
            if (DTextLibraryTable* table = m_project.GetTextTable(index); table && table->IsUnicode())
                m_unicodeState = 0;
        }
    }
    return m_unicodeState == 0;
}

void CLangTool::SetUnicodeInUse(bool inUse)
{
    if (inUse)
        m_unicodeState = 0;
    else if (m_unicodeState == 0)
        m_unicodeState = 2;
}

AssignModeScope::AssignModeScope(int32_t mode)
{
    LanguageProject* project = GetCurrentLanguageProject();
    m_tool = project ? &project->GetLangTool() : nullptr;
    if (m_tool) {
        m_previous = m_tool->GetAssignMode();
        m_tool->SetAssignMode(mode);
    }
}

AssignModeScope::~AssignModeScope()
{
    if (m_tool)
        m_tool->SetAssignMode(m_previous);
}

} // namespace td
