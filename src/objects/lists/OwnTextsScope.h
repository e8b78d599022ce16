#pragma once
// For the life of a scope every multi-language text is set and read as a text of its own,
// outside the project's text library: for objects made only to be compared and dropped,
// which must leave no library texts behind; and the scope of the new texts of an editor.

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

// For the life of a scope a multi-language text without a library number stays a text of
// its own when it is set, instead of becoming a new text of the library at once: an editor
// that builds a text character by character gives it its library number once the edit is
// complete, so that the intermediate texts leave nothing in the library.
class NewTextsScope {
public:
    NewTextsScope();
    ~NewTextsScope();
    NewTextsScope(const NewTextsScope&) = delete;
    NewTextsScope& operator=(const NewTextsScope&) = delete;
};

// Whether a scope of that kind is alive.
bool AreNewTextsKeptOwn();

} // namespace td
