#pragma once
// The alarm group name field shared by alarms, alarm groups and alarm banners. Group
// names are kept in upper case; alarms and groups name each other by this text.

#include "objects/lists/DMultiLangString.h"

#include <string>
#include <string_view>

namespace td {

class DFGroupName : public DMultiLangString {
public:
    using DMultiLangString::operator=;

    const char* GetKeyword() const override { return "GroupName"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::GroupName || DMultiLangString::IsFieldKind(kind);
    }
    // Alarms, groups and banners name a group by its wording: equal when the wordings are
    // (UTF-16 in Unicode text mode, else 8-bit), whichever library texts hold them. An alarm
    // keeps a library text of its own for its group's name, which the terminal never holds:
    // an uploaded alarm refers to its group's text instead.
    bool IsEqual(const DDataField& other) const override;
    bool IsSameName(const DMultiLangString& other) const;
    // Upper-cases the current text through the program's code pages (OEM to ANSI, upper
    // case, back to OEM), never the locale; a text already in upper case stays untouched.
    void MakeUpperOem();
    // The current texts are equal ignoring case, compared as MakeUpperOem would store them.
    static bool IsSameNameIgnoringCase(std::string_view a, std::string_view b);
};

// The UTF-16 form of a text: its Unicode wording, or the 8-bit one converted from the OEM
// code page when it has none.
std::u16string WideTextOf(const DMultiLangString& text);

} // namespace td
