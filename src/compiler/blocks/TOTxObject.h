#pragma once
// The base of the converters of objects of text blocks. A text object is written and read
// at its row and column in the block; the families write the record at a place. The rules
// every family shares live here: the "Man" and security-level predicates, the real, IO and
// text checks, the field writer and reader of the records and the size of an object on the
// terminals that store objects as the attributes that differ from a new one.

#include "compiler/TObject.h"
#include "compiler/blocks/TOBlock.h"
#include "compiler/settings/TOSetupObject.h"
#include "core/DDataField.h"

#include <cstdint>
#include <string>

namespace td {

class DBoolean;
class DDouble;
class DMultiLangString;

// Validation codes of the text objects' own checks; the others are the settings' codes.
inline constexpr int32_t kTxAllStringsBlank = 3;
inline constexpr int32_t kTxMinNotBelowMax = 1006;
inline constexpr int32_t kTxAbsoluteTooSmall = 1041;
inline constexpr int32_t kTxAbsoluteTooLarge = 1042;

// Writes the fields of a text object's record in order. After the first field that does
// not fit nothing more is written and Ok answers false.
class TxFieldWriter {
public:
    TxFieldWriter(TransferMessage& message, Terminal& terminal) : m_message(message), m_terminal(terminal) {}

    TxFieldWriter& Position(int32_t row, int32_t column);
    TxFieldWriter& Word(uint32_t value);
    TxFieldWriter& Short(int32_t value);
    TxFieldWriter& Real(double value);
    // "Y" or "N".
    TxFieldWriter& YesNo(bool value);
    // 1 or 0.
    TxFieldWriter& Flag(bool value);
    // The IO's text in the terminal's notation, and its data type code.
    TxFieldWriter& IOText(DIOValue& io);
    TxFieldWriter& IOType(DIOValue& io);
    // The transfer text: "@n" for a library reference in multi-language mode.
    TxFieldWriter& Text(const DMultiLangString& text);
    bool Ok() const { return m_ok; }

private:
    TxFieldWriter& add(bool written);

    TransferMessage& m_message;
    Terminal& m_terminal;
    bool m_ok = true;
};

// Reads the fields of a text object's record in order. An empty field leaves its field as
// it is (a new object holds its defaults); a number its field cannot hold breaks the record.
class TxFieldReader : public HeaderFieldReader {
public:
    TxFieldReader(TransferMessage& message, Terminal& terminal) : HeaderFieldReader(message), m_terminal(terminal) {}

    // Row and column; a number beyond its field breaks the record.
    void Position(int32_t& row, int32_t& column);
    void Real(DDouble& field);
    // True when the text begins with 'Y' or 'y'.
    void YesNo(DBoolean& field);
    // True for a number other than 0.
    void Flag(DBoolean& field);
    // A data type code, decoded for the IO.
    void IOType(DIOValue& io);
    // A transfer text; "@n" makes a library reference.
    void Text(DMultiLangString& field);
    // Reads a number field and drops it.
    void Skip();
    // 1, or 0 when the record held a number its field cannot take: the block leaves the
    // object out.
    int32_t Result();

private:
    Terminal& m_terminal;
};

// The size of an object on the terminals that store the attributes that differ from a new
// object: 1, 3 for a row and 3 for a column other than 0, the increments of the fields that
// differ, and the terminal's object overhead.
class TxObjectSize {
public:
    TxObjectSize(Terminal& terminal, int32_t row, int32_t column);

    // The IO's reference size and 1 when the IO's text differs from the default's.
    void IO(const DIOValue& io, const DIOValue& defaults);
    void Add(bool differs, int32_t increment)
    {
        if (differs)
            m_size += increment;
    }
    int32_t Total() const;

private:
    Terminal& m_terminal;
    int32_t m_size;
};

class TOTxObject : public TObject {
public:
    using TObject::TObject;

    // Writes the object at its row and column; 0 for an object that is not a text object.
    int32_t Put(TransferMessage& message, DBase& object) override;
    // Reads the object and, only when that succeeds, moves it to the row and column read.
    int32_t Get(TransferMessage& message, DBase& object) override;

    // The record of the object at a row and column through the family's Write and Read;
    // non-zero on success.
    virtual int32_t PutAt(TransferMessage& message, DBase& object, int32_t row, int32_t column);
    virtual int32_t GetAt(TransferMessage& message, DBase& object, int32_t& row, int32_t& column);
    virtual int32_t Write(TransferMessage& message, DBase& object, int32_t row, int32_t column);
    virtual int32_t Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column);

    // The operator may change the value on the terminal only where the model has no touch
    // keys.
    virtual bool IsManSupported(DDataField& field);
    // The security level of an entry; the later generations offer it.
    virtual bool IsSecurityLevelSupported(DDataField&) { return false; }

    // 0.0 and magnitudes from 1e-37 to 3.4e38 pass; smaller ones give 1041, larger 1042.
    static int32_t CheckReal(double value);
    // The converter root's IO check (1009), then a set IO must be a bit (else 1010) or a
    // word (else 1012). The families' own IO checks are made of these.
    int32_t CheckBitIO(DIOValue& io);
    int32_t CheckWordIO(DIOValue& io);
    // The real check of a real field; 0 for any other field.
    static int32_t CheckRealField(DDataField& field);
    // A text longer than max (a library reference counts its library text) gives 1015, a
    // character below 32 1043; 0 for a field that is no text.
    static int32_t CheckTextOf(DDataField& text, int32_t max);
    // An empty IO of the project's default controller, as in a new object.
    static void ClearIO(DIOValue& io);
    // A text differs from another in its stored form or its current wording.
    static bool IsTextDifferent(const DMultiLangString& text, const DMultiLangString& other);
    // The display's text columns and rows: those of the text blocks' own grid where the
    // model has one, else the display's character grid; 0 on a model without a display.
    int32_t GetDisplayColumns();
    int32_t GetDisplayRows();

protected:
    // Runs a record's field writer or reader on an object of the family's class: 0 for any
    // other object, when a field does not fit, or when the record was broken.
    template <class Object, class Body>
    int32_t WriteRecord(TransferMessage& message, DBase& object, Body body)
    {
        auto* typed = dynamic_cast<Object*>(&object);
        if (!typed)
            return 0;
        TxFieldWriter fields(message, *GetTerminal());
        body(fields, *typed);
        return fields.Ok() ? 1 : 0;
    }
    template <class Object, class Body>
    int32_t ReadRecord(TransferMessage& message, DBase& object, Body body)
    {
        auto* typed = dynamic_cast<Object*>(&object);
        if (!typed)
            return 0;
        TxFieldReader fields(message, *GetTerminal());
        body(fields, *typed);
        return fields.Result();
    }
    // The attribute size of an object of the family's class (the body adds the fields that
    // differ); without such an object the size of an unchanged one at row 0, column 0.
    template <class Object, class Body>
    int32_t AttributeSize(DBase& object, Body body)
    {
        Terminal& terminal = *GetTerminal();
        auto* typed = dynamic_cast<Object*>(&object);
        if (!typed)
            return TxObjectSize(terminal, 0, 0).Total();
        TxObjectSize size(terminal, typed->GetRow(), typed->GetColumn());
        body(size, *typed);
        return size.Total();
    }
};

// Reads the row and column of a later record: an empty or missing field stays 0; a number
// beyond the object's field answers false.
bool ReadTextPosition(TransferMessage& message, int32_t& row, int32_t& column);

} // namespace td
