/*
 * Routes differences found by comparisons to the currently installed list, and holds the
 * validate-all switch beside it. VerifyScope swaps both in and restores them when it ends.
 */
#include "core/VerifySeam.h"

namespace td {

namespace {
VerifyList* g_list = nullptr;
bool g_validateAll = false;
} // namespace

bool IsValidateAll()
{
    return g_validateAll;
}

void SetValidateAll(bool on)
{
    g_validateAll = on;
}

void AddVerifyPoint(const std::string& text, const std::string& typeName, const DBase* object)
{
    if (g_list)
        g_list->AddVerifyPoint(text, typeName, object);
}

VerifyList* SetVerifyList(VerifyList* list)
{
    VerifyList* previous = g_list;
    g_list = list;
    return previous;
}

VerifyScope::VerifyScope(VerifyList* list, bool validateAll)
    : m_previousList(SetVerifyList(list)), m_previousValidateAll(g_validateAll)
{
    g_validateAll = validateAll;
}

VerifyScope::~VerifyScope()
{
    // Nested scopes must end in reverse order, since each one restores what it found.
    SetVerifyList(m_previousList);
    g_validateAll = m_previousValidateAll;
}

} // namespace td
