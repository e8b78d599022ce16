/*
 * Supplies the integers that an IsFieldKind override compares with its argument before asking its
 * base class. They are plain int constants, so the compiler accepts two kinds with the same value,
 * and a field of one would then answer to the other as well. The values ascend with gaps, so a new
 * kind needs a number not yet taken.
 */
#pragma once
// Field kind numbers of the refinement field types and of the keyword fields several
// objects share. Dialogs and converters test them with IsFieldKind; a field answers its
// own number and every number of its bases.

#include "core/DDataField.h"

namespace td {
namespace FieldKind {
// The one number DWString::IsFieldKind answers to.
inline constexpr int WString = 2;
inline constexpr int FixedFont = 10;
inline constexpr int Font = 11;
inline constexpr int Baudrate = 13;
inline constexpr int BgColor = 14;
inline constexpr int BlockNo = 15;
// DateFlag, TimeFlag and WeekdayFlag belong to boolean fields whose keywords lack the suffix, such
// as "Date".
inline constexpr int DateFlag = 17;
inline constexpr int Decimal = 18;
inline constexpr int Direction = 19;
inline constexpr int FgColor = 20;
inline constexpr int Frame = 21;
inline constexpr int Gain = 22;
// Answered by the boolean with keyword "Grid"; the colour beside it has its own kind, GridColor.
inline constexpr int GridFlag = 23;
inline constexpr int GridColor = 24;
inline constexpr int GroupName = 25;
inline constexpr int IOActive = 26;
inline constexpr int IODisplay = 27;
inline constexpr int IOPrinter = 28;
inline constexpr int IOUnAck = 29;
inline constexpr int LineWidth = 30;
inline constexpr int Man = 31;
inline constexpr int MaxValue = 32;
inline constexpr int MinValue = 33;
inline constexpr int NeedleColor = 35;
inline constexpr int Number = 36;
inline constexpr int Offset = 37;
inline constexpr int Parity = 38;
inline constexpr int Password = 39;
inline constexpr int Pattern = 40;
inline constexpr int Position = 41;
inline constexpr int Reverse = 42;
inline constexpr int ScaleColor = 43;
inline constexpr int ScaleDiv = 44;
inline constexpr int ScaleTic = 45;
inline constexpr int SecurityLevel = 46;
inline constexpr int Size = 47;
inline constexpr int Station = 48;
inline constexpr int Symbol = 49;
inline constexpr int SymbolOff = 50;
inline constexpr int SymbolOn = 51;
// SharedTextField answers to this under the keyword "Text"; TextW is a separate number.
inline constexpr int SingleLanguageText = 52;
inline constexpr int TextW = 53;
inline constexpr int TextAdjust = 54;
inline constexpr int TextColor = 55;
inline constexpr int TimeFlag = 58;
inline constexpr int Type = 59;
inline constexpr int ValueForm = 60;
inline constexpr int WeekdayFlag = 61;
inline constexpr int ScreenSize = 62;
inline constexpr int Rgb = 63;
inline constexpr int LogFont = 64;
inline constexpr int MultiLangText = 65;
inline constexpr int TextOn = 66;
inline constexpr int TextOff = 67;
} // namespace FieldKind
} // namespace td
