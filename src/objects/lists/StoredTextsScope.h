#pragma once
// For the life of a scope, multi-language texts give their stored form (a library reference
// "@n" or their own text) by the language state found when the scope began, instead of
// asking the project again for every text: for an export of a whole project, which changes
// neither the languages nor the project's settings of them.

#include <optional>

namespace td {

class StoredTextsScope {
public:
    StoredTextsScope();
    ~StoredTextsScope();
    StoredTextsScope(const StoredTextsScope&) = delete;
    StoredTextsScope& operator=(const StoredTextsScope&) = delete;

private:
    std::optional<bool> m_outer;
};

// Whether multi-language texts are stored as references to the text library: the answer
// of the innermost scope alive, else the current project's answer now.
bool AreTextsStoredAsReferences();

} // namespace td
