#pragma once
// What the terminal writes to its disk: the size of the disk area in KB, the extension of
// the files and the character code that separates the values. The model's disk converter
// decides which fields exist and which values are valid; models without one do not
// support the record.

#include "compiler/settings/TOSetupDisk.h"
#include "setup/SetupRecord.h"

namespace td {

class DSetupDisk : public SetupRecord<DSetupDisk, TOSetupDisk> {
public:
    static constexpr int32_t kTypeId = 77;
    // The terminal's type table gives no converter for the type: its getter does.
    static constexpr auto kConverterGetter = &Terminal::GetTOSetupDisk;

    class SizeField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "Size"; }
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };
    class ExtensionField : public DString {
    public:
        const char* GetKeyword() const override { return "Extension"; }
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
    };
    // A character code.
    class SeparatorField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "Separator"; }
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };

    DSetupDisk();
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // A separator and the heading, then size, extension and separator where supported.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    SizeField size;
    ExtensionField extension;
    SeparatorField separator;
};

} // namespace td
