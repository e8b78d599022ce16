#pragma once
// The wording of the library texts a sheet's working copy shares with its object. A
// working copy made under shared text indexes writes its typed texts straight into the
// project's text library, so the sheet records the wording in the current language when
// it opens (and after each Apply) and writes it back when the sheet is cancelled.

#include <cstdint>
#include <string>
#include <vector>

namespace td {

class DMultiLangString;

class LibraryTextGuard {
public:
    // Watches the fields and records the wording of their library texts.
    void Watch(std::vector<DMultiLangString*> fields);
    // Records the current wording of the watched fields' library texts; a field without
    // one is skipped.
    void Record();
    // Writes the recorded wording back.
    void Restore() const;

private:
    struct Wording {
        int32_t number = 0;
        std::string text;
        std::u16string wide;
        bool unicode = false;
    };
    std::vector<DMultiLangString*> m_fields;
    std::vector<Wording> m_wordings;
};

} // namespace td
