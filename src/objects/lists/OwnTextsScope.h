#pragma once
// For the life of a scope every multi-language text is set and read as a text of its own,
// outside the project's text library: for objects made only to be compared and dropped,
// which must leave no library texts behind.

namespace td {

class OwnTextsScope {
public:
    OwnTextsScope();
    ~OwnTextsScope();
    OwnTextsScope(const OwnTextsScope&) = delete;
    OwnTextsScope& operator=(const OwnTextsScope&) = delete;
};

// Whether a scope of that kind is alive.
bool AreOwnTextsForced();

} // namespace td
