#include "setup/CharacterSetField.h"

namespace td {

namespace {

EnumEntry g_rows[] = {
    {1, {}, "Swedish", 35101, 30213},         {2, {}, "German", 35102, 30214},
    {3, {}, "French", 35103, 30215},          {4, {}, "Spanish", 35104, 30216},
    {5, {}, "Italian", 35105, 30217},         {6, {}, "NorwegianDanish", 35106, 30218},
    {7, {}, "Cyrillic", 35107, 30219},        {8, {}, "Katakana", 35108, 30220},
    {9, {}, "Russian", 35109, 30221},         {10, {}, "Slavic", 35110, 30222},
    {11, {}, "Hebrew", 35111, 30223},         {12, {}, "Greek", 35112, 30224},
    {13, {}, "Unicode", 35113, 30225},
};
EnumArray g_table(g_rows, 13);

} // namespace

EnumArray& CharacterSetField::GetEnumArray() const
{
    return g_table.LoadTexts();
}

} // namespace td
