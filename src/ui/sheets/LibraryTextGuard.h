#pragma once
// The wording of the library texts a sheet's working copy shares with its object. A
// working copy made under shared text indexes writes its typed texts straight into the
// project's text library, so the sheet records their wording when it opens (and after each
// Apply), tells whether it changed since, and writes it back when the sheet is cancelled.

#include "project/LibraryWordings.h"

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
    // True when a watched text reads otherwise now than recorded, in any language.
    bool Changed() const { return m_wordings.Changed(); }
    // Writes the recorded wording back.
    void Restore() const { m_wordings.Restore(); }

private:
    std::vector<DMultiLangString*> m_fields;
    LibraryWordings m_wordings;
};

} // namespace td
