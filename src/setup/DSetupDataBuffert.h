#pragma once
// The terminal's data buffer: the controller's control block register of the buffer (a
// word signal), the buffer size and a read register that no model supports, so that it is
// never written, printed or sent. The model's data buffer converter decides the valid
// values; models without one do not support the record.

#include "compiler/settings/TOSetupDataBuffert.h"
#include "core/fields/DIOValue.h"
#include "setup/SetupRecord.h"

namespace td {

class ImportLineReader;

class DSetupDataBuffert : public SetupRecord<DSetupDataBuffert, TOSetupDataBuffert> {
public:
    static constexpr int32_t kTypeId = 76;

    class IOControlField : public DIOValue {
    public:
        const char* GetKeyword() const override { return "IOControl"; }
        bool IsSupported() const override;
        bool IsValidIO(const DIOValue& candidate) const override;
    };
    class IOReadField : public DIOValue {
    public:
        const char* GetKeyword() const override { return "IORead"; }
        bool IsSupported() const override;
        bool IsValidIO(const DIOValue& candidate) const override;
    };
    class SizeField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "Size"; }
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };

    DSetupDataBuffert();
    // Control register, size, read register.
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // Reads the data buffer section of the older sectioned format from the reader's line
    // (blank lines skipped; a "Datalog" header, when the line is one, passed over) up to
    // the next section header. Unknown keys are skipped; fields the section does not name
    // keep their values. True when the section ended at a header, false at the end of the
    // input.
    bool ImportLegacy(ImportLineReader& reader);
    // A separator and the heading, then the registers that are set and the size.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    IOControlField ioControl;
    IOReadField ioRead;
    SizeField size;
};

} // namespace td
