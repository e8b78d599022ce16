#pragma once
// The keyword table of a reader of the older sectioned project format: turns a key of that
// format into the reader's number for it. Readers meet the keys of a section mostly in
// table order, so a search starts after the row that matched last.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace td {

class ImportLineReader;

struct CKeywordRow {
    const char* keyword;
    int32_t id;
};

class CKeywordTable {
public:
    CKeywordTable() = default;
    explicit CKeywordTable(std::span<const CKeywordRow> rows) { Init(rows); }

    // Binds the rows; no row matched yet.
    void Init(std::span<const CKeywordRow> rows);
    // The id of the row whose keyword equals text without regard to case, searching once
    // round the table from the row after the last match; -1 (and no last match) when no
    // row matches.
    int32_t Find(const char* text);
    // The id of the row that matched last; -1 when none did.
    int32_t GetCurrentId() const;

private:
    std::span<const CKeywordRow> m_rows;
    int32_t m_lastHit = -1;
};

// Reads one section of the older sectioned format: skips blank lines, wants the section
// whose id in the table is 0, then hands each key line's id (-1 for an unknown key) and
// value to apply until the next section; accepted, when given, is called once the header
// is known to be the section's, before any key. True when the reader stopped at a next
// section; false at the end of the input or when the section is another.
bool ReadKeywordSection(ImportLineReader& reader, CKeywordTable& table,
                        const std::function<void(int32_t id, const std::string& value)>& apply,
                        const std::function<void()>& accepted = {});
// The same from the reader's current line on, without a header of its own.
bool ReadKeywordLines(ImportLineReader& reader, CKeywordTable& table,
                      const std::function<void(int32_t id, const std::string& value)>& apply);

} // namespace td
