#pragma once
// A colour scheme: the default colours of the project's objects in one table. Each of its
// 68 entries binds an object type and one of its colour fields to a colour; a scheme file
// stores every entry under its own key. Entry 68 answers for a field the table does not
// name and cannot be set.

#include "core/fields/DFColor.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace td {

class Terminal;

class DColorScheme {
public:
    static constexpr int32_t kEntryCount = 68;
    // The index of no entry.
    static constexpr int32_t kNoEntry = 68;

    // The classes that group entries in the colour scheme dialog.
    enum Class : int32_t {
        kForeground = 0x1,
        kBlockBackground = 0x2,
        kText = 0x4,
        kScale = 0x8,
        kButton = 0x10,
        kFill = 0x20,
        kNeedle = 0x40,
        kGrid = 0x80,
        kObjectBackground = 0x100,
        kCursorAndAlarmGroup = 0x1000,
    };

    // The defaults: the colours fresh objects of every row's type get in the current
    // project; the number of colours of the current terminal's display when it is a colour
    // display, else 0.
    DColorScheme();

    // A colour field holding entry n's value (0 outside the table).
    DFColor GetColorField(int32_t n) const;
    uint32_t GetColor(int32_t n) const;
    // False, nothing changed, for an index outside 0 to 67.
    bool SetColor(int32_t n, uint32_t value);

    // The entry of the type with exactly that field keyword; an element of an indexed
    // field (a trend's six plot colours) takes the element-th of the keyword's entries,
    // which follow each other, and an element the table has no entry of its own for (a
    // diagram's second curve) the keyword's first. kNoEntry when none.
    static int32_t GetIndex(int32_t typeId, std::string_view keyword, int32_t element = 0);
    // The key under which a scheme file stores entry n; empty outside the table.
    static std::string GetSchemeEntryName(int32_t n);
    // The entry's text for the user; "Undefined" outside the table.
    static std::string GetDisplayName(int32_t n);
    // The class of entry n; 0 outside the table.
    static int32_t GetClass(int32_t n);
    // The type id of entry n's object; 0 outside the table.
    static int32_t GetTypeId(int32_t n);
    static const char* GetNumberOfColorsKey() { return "NumberOfColors"; }
    // Whether the terminal converts entry n's object (for the trend plots: draws that many
    // curves); false without a terminal.
    static bool IsEntrySupported(Terminal* terminal, int32_t n);

    // Sets every colour outside a palette of paletteSize colours back to its default (a
    // fresh scheme's); answers the entries set back, in order.
    std::vector<int32_t> RefuseColorsOutsidePalette(int32_t paletteSize);

    int32_t GetNumberOfColors() const { return m_numberOfColors; }
    void SetNumberOfColors(int32_t count) { m_numberOfColors = count; }

private:
    std::array<uint32_t, kEntryCount + 1> m_colors {};
    int32_t m_numberOfColors = 0;
};

} // namespace td
