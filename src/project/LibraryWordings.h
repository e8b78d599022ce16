#pragma once
// The wording, in every user language, of the library texts some multi-language texts
// refer to. A text's number stays the same when its wording is edited, so what an edit
// changed in a language is seen here rather than in the object; recorded wordings can be
// written back, also for a text that was removed from the library since.

#include <cstdint>
#include <string>
#include <vector>

namespace td {

class DMultiLangString;

class LibraryWordings {
public:
    // Records the wording of the fields' library texts in every user language; a field
    // without a library text is skipped.
    void Record(const std::vector<DMultiLangString*>& fields);
    // True when a recorded text reads otherwise now in some language, or is gone.
    bool Changed() const;
    // Writes the recorded wording back into every language where it reads otherwise now.
    void Restore() const;

private:
    struct Wording {
        int32_t number = 0;
        int32_t table = 0;
        std::string text;
        std::u16string wide;
        bool unicode = false;
        bool IsReadNow() const;
    };
    std::vector<Wording> m_wordings;
};

} // namespace td
