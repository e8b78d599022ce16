#pragma once
// The root of the converters: one object per project object type and terminal, which
// writes objects of its type into the terminal's format, reads them back and checks them.
// A terminal creates its converters on first request and deletes them when it goes.
//
// Until a family's record writer and reader are built, its operations fail: put and get
// answer 0 and every field is reported as not supported, so that no download or upload
// can report success while writing or reading nothing.

#include <cstdint>
#include <string>

namespace td {

class DBase;
class DDataField;
class DIOValue;
class Terminal;
class TransferMessage;

class TObject {
public:
    explicit TObject(Terminal* terminal);
    virtual ~TObject();
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;

    // The terminal that created the converter and owns it.
    Terminal* GetTerminal() const { return m_terminal; }
    // The name of the converter's class, as the terminal models bind it ("TOGrTrend_Q600").
    std::string GetClassName() const;

    // Download: writes the object into the message; non-zero on success.
    virtual int32_t Put(TransferMessage& message, DBase& object);
    // Upload: reads the object back from the message; non-zero on success.
    virtual int32_t Get(TransferMessage& message, DBase& object);
    // Validation code of a field's value: 0 or 1001 when valid.
    virtual int32_t CheckField(DDataField& field);
    // Validation code of an IO reference: 0 when valid.
    virtual int32_t CheckIO(DIOValue& io);
    virtual bool IsFieldSupported(DDataField& field);

private:
    Terminal* m_terminal;
};

} // namespace td
