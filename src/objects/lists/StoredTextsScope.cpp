/*
 * Fixes the answer whether texts are stored as references for the life of a scope; without a scope
 * each query asks the project anew.
 */
#include "objects/lists/StoredTextsScope.h"

#include "objects/lists/CLangTool.h"
#include "objects/lists/LanguageProject.h"
#include "objects/lists/OwnTextsScope.h"

namespace td {

namespace {

// Empty means no scope is alive, which differs from a scope that holds false.
std::optional<bool> g_storedAsReferences;

bool askProject()
{
    LanguageProject* project = AreOwnTextsForced() ? nullptr : GetCurrentLanguageProject();
    return project && project->GetLangTool().IsMultiLanguageActive();
}

} // namespace

StoredTextsScope::StoredTextsScope()
    : m_outer(g_storedAsReferences)
{
    g_storedAsReferences = askProject();
}

StoredTextsScope::~StoredTextsScope()
{
    g_storedAsReferences = m_outer;
}

bool AreTextsStoredAsReferences()
{
    return g_storedAsReferences ? *g_storedAsReferences : askProject();
}

} // namespace td
