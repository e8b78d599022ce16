/*
 * Counts the living scopes of two independent kinds, so that nested ones work: when the inner of
 * two ends, 1 remains and the answer stays true.
 */
#include "objects/lists/OwnTextsScope.h"

namespace td {

namespace {

int scopes = 0;
int newTextScopes = 0;

} // namespace

OwnTextsScope::OwnTextsScope()
{
    ++scopes;
}

OwnTextsScope::~OwnTextsScope()
{
    --scopes;
}

bool AreOwnTextsForced()
{
    return scopes > 0;
}

NewTextsScope::NewTextsScope()
{
    ++newTextScopes;
}

NewTextsScope::~NewTextsScope()
{
    --newTextScopes;
}

bool AreNewTextsKeptOwn()
{
    return newTextScopes > 0;
}

} // namespace td
