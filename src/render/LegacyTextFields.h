#pragma once
// The oldest generation's previews of its text-like objects: two-state text, jump text,
// multiple choice, ASCII field, alarm banner, numeric display and digital clock. A field of
// n characters covers n cells less the trailing gap; a framed field has the raised frame
// box 11 pixels larger around it and its text 6 pixels further right and down. Fields are
// cleared to the screen's background before their text is drawn.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace td::LegacyRasterRenderer {

// The eight texts of a multiple-choice object.
using ChoiceTexts = std::array<std::string, 8>;

// Shows text2 when useText2 is set, else text1, in a cleared field as long as the longer.
void DrawTextField(int32_t x, int32_t y, std::string_view text1, std::string_view text2, uint32_t kind,
                   bool centred, bool framed, bool useText2);
// The off text, or the on text when the off text is empty.
void DrawTwoStateText(int32_t x, int32_t y, std::string_view offText, std::string_view onText, uint32_t kind,
                      bool centred, bool framed);
// The text in a field of n characters, not cleared; centred without its leading blanks.
void DrawJumpText(int32_t x, int32_t y, uint32_t kind, int32_t n, bool centred, std::string_view text, bool framed);
// Entry index AND 7 in a cleared field as long as the longest entry.
void DrawChoiceField(int32_t x, int32_t y, const ChoiceTexts& texts, uint32_t kind, uint8_t index, bool centred,
                     bool framed);
// The first entry that is not empty; nothing but the frame when all are.
void DrawMultipleChoice(int32_t x, int32_t y, const ChoiceTexts& texts, uint32_t kind, bool centred, bool framed);
// The first n characters in a cleared field; centred without trailing blanks, tabs and line
// feeds and without leading blanks.
void DrawAsciiField(int32_t x, int32_t y, uint32_t kind, int32_t n, bool centred, bool framed, std::string_view text);
// An ASCII field of n letters "A".
void DrawAscii(int32_t x, int32_t y, uint32_t kind, int32_t n, bool centred, bool framed);
// The text cut to n characters in a cleared field, never framed.
void DrawBannerField(int32_t x, int32_t y, uint32_t kind, int32_t n, std::string_view text);
void DrawAlarmBanner(int32_t x, int32_t y, uint32_t kind, int32_t n);
// The value formatted into width characters (fill '_', or blanks turned into leading zeros)
// in a cleared field; centred without its leading blanks.
void DrawNumericField(int32_t x, int32_t y, uint32_t kind, int32_t width, int32_t decimals, bool leadingZeros,
                      bool centred, float offset, float scale, bool framed, uint8_t type, uint32_t raw, uint8_t flags);
// The numeric object: its offset formatted as the field shows it.
void DrawNumeric(int32_t x, int32_t y, uint32_t kind, int32_t width, int32_t decimals, bool leadingZeros,
                 bool centred, float offset, float scale, bool framed);
// The clock text of the parts chosen in a cleared field.
void DrawClockField(int32_t x, int32_t y, bool weekday, bool date, bool time, uint32_t kind, bool framed);
void DrawDigitalClock(int32_t x, int32_t y, bool weekday, bool date, bool time, uint32_t kind, bool framed);

} // namespace td::LegacyRasterRenderer
