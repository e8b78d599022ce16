#pragma once
// The print walker: how an object prints itself through the print engine's canvas
// (PrintContext.h) — page breaks, keeping an object's output on one page, and the plain
// list of an object's fields that objects without a print-out of their own use.

#include <functional>
#include <string>

namespace td {

class CPageData;
class DBase;
class DIOValue;
class PrintContext;
struct PrintRange;

// Prints an object with its PrintBody. Nothing is printed, and the result is true, when
// the current terminal does not support the object or it lies outside the range. An
// object that must stay together and moved onto the next page during the counting pass
// is laid out again from the top of a new page. The result is whether printing goes on.
bool PrintObject(DBase& object, PrintContext& page, CPageData& layout, const PrintRange& range);

// Prints a part that is no project object (a result list of the project) through the same
// page protocol: when the part falls on the page being output, its body between the start
// and end marks, the tab stops restored afterwards. False when the body failed (a refused
// line) or printing is not to go on. A part that starts a new page starts it, unless at the
// top of one, before its start is marked.
bool PrintListPart(PrintContext& page, CPageData& layout, const std::function<bool(PrintContext&)>& body,
                   bool startsNewPage = false);

// A rule, the type's display name as a label, then one line per field the terminal
// supports and that holds a value: tab, keyword ("[n]" for an element of an array), tab,
// ": " and the value (the description for an IO field). False when the type has no
// display name or the page refuses a line.
bool PrintFieldList(DBase& object, PrintContext& page);

// "YES" or "NO".
std::string FormatYesNo(bool value);
// A line of a tab, the caption, a tab, a colon, a blank and "YES" or "NO".
bool PrintYesNoLine(PrintContext& page, const std::string& caption, bool value);

// The printed form of an IO field: its address as the documentation shows it (with the
// controller), the data type text when the field prints one, the IO name and extra. The
// address is shortened one character at a time until the text fits width less 10 pixels
// of the page font.
std::string FormatIOForPrint(const PrintContext& page, DIOValue& io, const std::string& extra, int32_t width);
// A line of a tab, the caption, a tab, a colon, a blank and the printed IO, fitted to the
// width right of where the page puts the IO. Nothing (true) when the field is not supported or has
// no address; false when the page refuses the line.
bool PrintIOField(PrintContext& page, const std::string& caption, DIOValue& io, const std::string& extra);
// The same line whether or not the field is supported or holds an address.
bool PrintIOLine(PrintContext& page, const std::string& caption, DIOValue& io, const std::string& extra);
// The same with the caption given as a string id.
bool PrintIOFieldRes(PrintContext& page, uint32_t captionId, DIOValue& io, const std::string& extra);

} // namespace td
