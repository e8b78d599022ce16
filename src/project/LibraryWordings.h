#pragma once
// The wording, in every user language, of the library texts some multi-language texts
// refer to. A text's number stays the same when its wording is edited, so what an edit
// changed in a language is seen here rather than in the object; recorded wordings can be
// written back, also for a text that was removed from the library since.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace td {

class DMultiLangString;

class LibraryWordings {
public:
    // Records the wording of the fields' library texts in every user language; a field
    // without a library text is skipped.
    void Record(const std::vector<DMultiLangString*>& fields);
    // The same texts as they read now: what a step that began with this recording left.
    LibraryWordings Reread() const;
    // True when a recorded text reads otherwise now in some language, or is gone.
    bool Changed() const;
    // Writes the recorded wording back into every language where it reads otherwise now.
    void Restore() const;
    // Takes back what a step that began with this recording and ended with after did to the
    // texts: each language the step changed, and that still reads as the step left it, gets
    // its recorded wording again; every other wording stays as it reads now. A text removed
    // since comes back under its number while that is free; when another text has taken the
    // number, the fields referring to it get a new number holding the recorded wording.
    // True when the library changed.
    bool TakeBack(const LibraryWordings& after, const std::vector<DMultiLangString*>& fields) const;

private:
    struct Wording {
        int32_t number = 0;
        int32_t table = 0;
        std::string text;
        std::u16string wide;
        bool unicode = false;
        bool IsReadNow() const;
        bool ReadsAs(const Wording& other) const { return text == other.text && wide == other.wide; }
        void WriteTo(int32_t textNo) const;
    };
    void recordNumbers(const std::set<int32_t>& numbers);
    const Wording* find(int32_t number, int32_t table) const;

    std::vector<Wording> m_wordings;
    // Each recorded number with how often a text under it had been removed by then.
    std::map<int32_t, uint32_t> m_removals;
};

} // namespace td
