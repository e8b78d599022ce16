/*
 * Carries a settings member's section through copy, comparison, binary archive and project file as
 * plain lines. ImportText sorts the section into base fields and kept lines, and ExportFields
 * writes the base fields first and the kept lines after them.
 */
#include "setup/UnregisteredSetupMember.h"

#include "platform/BinaryArchive.h"
#include "core/TextArchive.h"

#include <algorithm>

namespace td {

namespace {

// An empty line counts as blank too, since all_of is true for no characters.
bool isBlank(const std::string& line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

} // namespace

void UnregisteredSetupMember::CopyFrom(const DBase& other)
{
    CopyBaseFrom(other);
    // A source of another class supplies only base data; the lines held here then stay as they
    // are.
    if (const auto* kept = dynamic_cast<const UnregisteredSetupMember*>(&other))
        m_lines = kept->m_lines;
}

bool UnregisteredSetupMember::IsEqualTo(const DBase& other) const
{
    const auto* kept = dynamic_cast<const UnregisteredSetupMember*>(&other);
    return IsSameType(other) && kept && m_lines == kept->m_lines;
}

void UnregisteredSetupMember::Serialize(BinaryArchive& archive)
{
    DSetupObject::Serialize(archive);
    if (archive.IsStoring()) {
        // The count goes first because the reading branch takes it to know how many strings
        // follow.
        archive.WriteUInt32(uint32_t(m_lines.size()));
        for (const std::string& line : m_lines)
            archive.WriteString(line);
        return;
    }
    m_lines.clear();
    // Each line takes at least its length word, so a damaged count ends with the data.
    for (uint32_t count = archive.ReadUInt32(); count > 0; --count)
        m_lines.push_back(archive.ReadString());
}

bool UnregisteredSetupMember::ExportFields(TextArchive& archive) const
{
    const bool written = DSetupObject::ExportFields(archive);
    for (const std::string& line : m_lines)
        archive.WriteLine(line);
    return written;
}

bool UnregisteredSetupMember::ImportText(TextArchive& archive)
{
    m_lines.clear();
    bool nested = false;
    // Stops at the end of the data or at a section line that is not deeper, and leaves that line
    // unread for the caller.
    while (!archive.IsEof() && (!archive.IsSectionLine() || archive.IsDeeperSection())) {
        // Stays true once set: a key inside a subsection may be spelled like a base field but must
        // not be read as one.
        nested = nested || archive.IsSectionLine();
        // A line that a base field takes is not kept, because ExportFields would otherwise write
        // it twice.
        if (nested || !archive.HasKey() || !DSetupObject::ImportField(archive))
            m_lines.push_back(archive.GetLine());
        archive.NextLine();
    }
    // The blank line before the next section belongs to whoever writes that section.
    while (!m_lines.empty() && isBlank(m_lines.back()))
        m_lines.pop_back();
    return true;
}

} // namespace td
