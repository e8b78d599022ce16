/*
 * Searches keyword rows for the ids of section and key names and feeds the lines of one section to
 * a callback. ReadKeywordSection checks the header through the same table as the keys, so its
 * match also sets where the first key search begins. ReadKeywordLines then takes over at the line
 * after the header.
 */
#include "setup/CKeywordTable.h"

#include "core/ImportLineReader.h"
#include "platform/TextCompare.h"

namespace td {

void CKeywordTable::Init(std::span<const CKeywordRow> rows)
{
    m_rows = rows;
    m_lastHit = -1;
}

int32_t CKeywordTable::Find(const char* text)
{
    const auto count = static_cast<int32_t>(m_rows.size());
    const int32_t start = m_lastHit + 1;
    for (int32_t step = 0; text && step < count; ++step) {
        // Wraps at the end: with 4 rows and a last match in row 2, the order is 3, 0, 1, 2. An
        // empty table never gets here, so count is not 0.
        const int32_t row = (start + step) % count;
        if (EqualsNoCase(m_rows[static_cast<size_t>(row)].keyword, text)) {
            m_lastHit = row;
            return m_rows[static_cast<size_t>(row)].id;
        }
    }
    m_lastHit = -1;
    return -1;
}

int32_t CKeywordTable::GetCurrentId() const
{
    return m_lastHit < 0 ? -1 : m_rows[static_cast<size_t>(m_lastHit)].id;
}

bool ReadKeywordSection(ImportLineReader& reader, CKeywordTable& table,
                        const std::function<void(int32_t id, const std::string& value)>& apply,
                        const std::function<void()>& accepted)
{
    while (reader.IsBlank())
        if (!reader.ParseLine())
            return false;
    if (!reader.IsSection() || table.Find(reader.GetSection().c_str()) != 0)
        return false;
    // The result is kept until accepted has run, so a header on the last line of the input is
    // still reported.
    const bool more = reader.ParseLine();
    if (accepted)
        accepted();
    return more && ReadKeywordLines(reader, table, apply);
}

bool ReadKeywordLines(ImportLineReader& reader, CKeywordTable& table,
                      const std::function<void(int32_t id, const std::string& value)>& apply)
{
    do {
        if (reader.IsSection())
            return true;
        if (reader.HasKey())
            apply(table.Find(reader.GetKey().c_str()), reader.GetValue());
    } while (reader.ParseLine());
    return false;
}

} // namespace td
