#pragma once
// A driver object whose address operations follow one address model: each address operation
// parses the text with the model, does one operation of the model on the parsed address and
// writes the result back as text.
//
// The model names its parsed address and the operations on it:
//   using Address;                       with typeCode, index (the index register),
//                                        IsDigital() and IsAnalog()
//   static constexpr short kMaxLength;   the longest address text
//   bool Parse(std::string_view text, Address&) const;
//       false when the text is not an address; the record then holds what was read of it
//   bool Format(const Address&, std::string& text) const;
//   bool AddOffset(Address&, std::int32_t offset) const;   false when the result is out of range
//   bool Distance(const Address& a, const Address& b, std::int32_t& distance) const;
//       a - b; false when the two have no distance
//   int Compare(const Address& a, const Address& b) const;   -1, 0 or 1
//
// A model may declare static constexpr bool kEmptyIsNoOperand = true (its Address then has
// IsEmpty()): the empty address stays valid, but conversion, stepping, distances, split and
// build fail on it with -6.
//
// A model may declare static constexpr bool kOrderNeedsAddresses = true: ordering then fails
// with -6 "Invalid I/O" when either text does not parse.
//
// A text that does not parse fails an operation with -6 "Invalid I/O", unless the model
// declares static constexpr bool kParseFailureKeepsError = true (every operation then fails
// on it without a new error code) or, for ld_BuildIO alone, static constexpr bool
// kBuildParseFailureKeepsError = true.
// A model may name the data-type code that the base of a split keeps:
//   std::uint8_t BaseTypeCode(const Address&) const;   (without it the base keeps none)

#include "CLdDriver.h"

#include <cstdint>
#include <string>

template <class Model>
class CLdAddressDriver : public CLdDriver {
public:
    using Address = typename Model::Address;

    using CLdDriver::CLdDriver;

    short Init() override { return InitFirstModel(); }

    short ValidateIO(const char* io) override
    {
        Address address;
        return ParseValid(AddressModel(), io, address);
    }

    short IOToConvNotation(const char* io, char* out, short len) override
    {
        if constexpr (requires { Model::kEmptyIsNoOperand; }) {
            Address address;
            if (!ParseOperand(AddressModel(), io, address))
                return 0;
        }
        return StandardIOToConvNotation(io, out, len);
    }

    short IOFromConvNotation(const char* conv, char* out, short len) override
    {
        return StandardIOFromConvNotation(conv, out, len);
    }

    short SubtractIO(const char* a, const char* b, int* diff) override
    {
        const Model model = AddressModel();
        Address first, second;
        if (!ParseOperand(model, a, first) || !ParseOperand(model, b, second))
            return 0;
        std::int32_t distance = 0;
        if (!model.Distance(first, second, distance))
            return LdSetError(LD_ERR_ARITHMETIC);
        *diff = distance;
        return 1;
    }

    short AddIO(const char* io, int offset, char* out, short len) override
    {
        const Model model = AddressModel();
        Address address;
        if (!ParseOperand(model, io, address))
            return 0;
        if (!model.AddOffset(address, offset))
            return LdSetError(LD_ERR_ARITHMETIC);
        return CopyFormatted(model, address, out, len);
    }

    short CmpIO(const char* a, const char* b, short* cmp) override
    {
        // Ordering does not validate: a text that does not parse orders by what was read of it,
        // unless the model wants addresses.
        const Model model = AddressModel();
        Address first, second;
        const bool firstParsed = model.Parse(a, first);
        [[maybe_unused]] const bool parsed = model.Parse(b, second) && firstParsed;
        if constexpr (requires { Model::kOrderNeedsAddresses; }) {
            if (Model::kOrderNeedsAddresses && !parsed)
                return ParseFailed();
        }
        *cmp = static_cast<short>(model.Compare(first, second));
        return 1;
    }

    short IsDigital(const char* io) override
    {
        Address address;
        return ParseValid(AddressModel(), io, address) ? address.IsDigital() : 0;
    }

    short IsAnalog(const char* io) override
    {
        Address address;
        return ParseValid(AddressModel(), io, address) ? address.IsAnalog() : 0;
    }

    short AddressBase(const char*) override { return 10; }
    short MaxLenAddress() override { return Model::kMaxLength; }

    // The base is the address without its index register and data type (a model may keep a
    // data-type code in it, BaseTypeCode); an analog address reports the mask of its data
    // type, a digital one the bit or the inverted bit.
    short SplitIO(const char* io, char* base, short len, int* datatype, short* index) override
    {
        const Model model = AddressModel();
        Address address;
        if (!ParseOperand(model, io, address))
            return 0;
        std::uint32_t mask = address.typeCode == kInvertedBitCode ? kInvertedBitMask : kBitMask;
        if (address.IsAnalog())
            mask = LdDatatypeCodeToMask(address.typeCode);
        *datatype = static_cast<int>(mask);
        *index = address.index;
        std::uint8_t baseCode = 0;
        if constexpr (requires { model.BaseTypeCode(address); })
            baseCode = model.BaseTypeCode(address);
        address.typeCode = baseCode;
        address.index = 0;
        return CopyFormatted(model, address, base, len);
    }

    short BuildIO(const char* base, int datatype, short index, char* out, short len) override
    {
        const Model model = AddressModel();
        Address address;
        if constexpr (requires { Model::kBuildParseFailureKeepsError; }) {
            if (Model::kBuildParseFailureKeepsError && !model.Parse(base, address))
                return 0;
        }
        if (!ParseOperand(model, base, address))
            return 0;
        address.typeCode = static_cast<std::uint8_t>(LdDatatypeMaskToCode(static_cast<std::uint32_t>(datatype)));
        address.index = static_cast<std::uint8_t>(index);
        return CopyFormatted(model, address, out, len);
    }

    short GetDefaultClockIO(char* buf, short len) override { return LdCopyString(buf, len, ""); }

protected:
    // The model the operations use; a driver whose address syntax follows its configuration
    // makes one from the configuration.
    virtual Model AddressModel() const { return Model{}; }
    // Checks a parsed address further than its syntax: 1, or 0 with the error set.
    virtual short CheckAddress(const Address&) { return 1; }

    static short InvalidIO() { return LdSetErrorText(LD_ERR_VALIDATION, "Invalid I/O"); }

    // The failure of an operation on a text that does not parse: -6 "Invalid I/O", or 0
    // without a new error code where the model says so.
    static short ParseFailed()
    {
        if constexpr (requires { Model::kParseFailureKeepsError; }) {
            if (Model::kParseFailureKeepsError)
                return 0;
        }
        return InvalidIO();
    }

private:
    static constexpr std::uint32_t kBitMask = 0x1;
    static constexpr std::uint32_t kInvertedBitMask = 0x40000;
    static constexpr int kInvertedBitCode = 4;

    short ParseValid(const Model& model, const char* io, Address& address)
    {
        if (!model.Parse(io, address))
            return ParseFailed();
        return CheckAddress(address);
    }

    short ParseOperand(const Model& model, const char* io, Address& address)
    {
        if (!ParseValid(model, io, address))
            return 0;
        if constexpr (requires { Model::kEmptyIsNoOperand; }) {
            if (Model::kEmptyIsNoOperand && address.IsEmpty())
                return InvalidIO();
        }
        return 1;
    }

    static short CopyFormatted(const Model& model, const Address& address, char* out, short len)
    {
        std::string text;
        if (!model.Format(address, text))
            return InvalidIO();
        return LdCopyString(out, len, text);
    }
};
