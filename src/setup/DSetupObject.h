#pragma once
// The common base of the terminal settings records (the settings root, its members, the
// expansion keyboards and the multi-language settings). A settings record whose print-out
// breaks across a page is printed again, whole, at the top of the next page.

#include "core/DBase.h"

#include <cstdint>

namespace td {

class DSetupObject : public DBase {
public:
    // The base initialisation; a member keeps its place in the settings.
    void Init() override;
    bool PrintKeepsTogether(PrintContext& page, const PrintRange& range) override;

    // A line of a tab, the caption of string captionId, a tab, ": " and "YES" or "NO";
    // false when the page refuses it.
    static bool PrintLineRes(PrintContext& page, uint32_t captionId, bool value);
    // A separator and the heading of string headingId with an empty value; false when the
    // page refuses it.
    static bool PrintHeadingRes(PrintContext& page, uint32_t headingId);

protected:
    // Same type and the fields of own equal; a difference is entered as a verify point.
    bool IsEqualWithOwnFields(const DBase& other, FieldEnumerator own) const;
};

} // namespace td
