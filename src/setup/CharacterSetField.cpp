/*
 * Holds the one table of character set rows that CharacterSetField objects share.
 */
#include "setup/CharacterSetField.h"

namespace td {

namespace {

// GetCommand computes 30213 + value - 1 without reading the rows, so values and commands must both
// rise by one: 7 gives 30219, as in its row.
EnumEntry g_rows[] = {
    {1, {}, "Swedish", 11552, 30213},         {2, {}, "German", 11553, 30214},
    {3, {}, "French", 11554, 30215},          {4, {}, "Spanish", 11555, 30216},
    {5, {}, "Italian", 11556, 30217},         {6, {}, "NorwegianDanish", 11557, 30218},
    {7, {}, "Cyrillic", 11558, 30219},        {8, {}, "Katakana", 11560, 30220},
    {9, {}, "Russian", 11562, 30221},         {10, {}, "Slavic", 11563, 30222},
    {11, {}, "Hebrew", 11564, 30223},         {12, {}, "Greek", 11565, 30224},
    {13, {}, "Unicode", 11566, 30225},
};
EnumArray g_table(g_rows, 13);

} // namespace

EnumArray& CharacterSetField::GetEnumArray() const
{
    return g_table.LoadTexts();
}

} // namespace td
