#pragma once
// DFunc: the base of the functions an object carries in its function container (digital
// and analog properties, size and move functions, events). It has no fields; it gives the
// functions their display name and the print lines they share.

#include "core/DBase.h"

#include <cstdint>
#include <string>

namespace td {

// A nested field class of a function whose only work is to give the field's keyword.
#define TD_FUNC_FIELD(Name, Base, Keyword)                                      \
    class Name : public Base {                                                  \
    public:                                                                     \
        const char* GetKeyword() const override { return Keyword; }             \
    };

class DFunc : public DBase {
public:
    // A rule and the caption of the string, upper-cased, as a label without value.
    virtual bool PrintHeading(PrintContext& page, uint32_t stringId);
    // The same with the caption given as text; captions are cut to 103 characters.
    virtual bool PrintHeadingText(PrintContext& page, const std::string& text);
    // One line of the table layout: the caption of the string, upper-cased, then the three
    // texts, each after a tab and converted from the OEM to the ANSI code page.
    virtual bool PrintRow(PrintContext& page, uint32_t stringId, const std::string& first, const std::string& second,
                          const std::string& third);
    virtual bool PrintRowText(PrintContext& page, const std::string& caption, const std::string& first,
                              const std::string& second, const std::string& third);

    bool EditProperties(bool = false) override { return true; }
    // The leaves give the real answers.
    bool IsSupportedByTerminal() const override { return false; }
    bool Check(DBase*) override { return false; }
    bool CheckSelf() override { return false; }
    // "Dynamics; " and the type's display name, then "; " and the owner's display name
    // when the container holding the function has an owner.
    void GetTypeDisplayName(std::string& name) const override;
};

} // namespace td
