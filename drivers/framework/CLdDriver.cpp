/*
 * Implements what drivers have in common: the selected protocol and model, data type lookups,
 * compound validation lists, the conversion notation of addresses and the configuration record.
 * Configuration text arrives either as pairs gathered by SetConfigurationString and applied by
 * EndConfigurationStrings, or as one transaction text. Both ways fill a copy of m_config through
 * StoreValue and hand it to CommitConfig, which settles the selection and replaces the record.
 * FormatValue is the way back from field to text. The selection lives in members, and
 * CopySelectionToConfig repeats it in the record whenever either is replaced.
 */
#include "CLdDriver.h"

#include "LdDatatypes.h"
#include "LdInterface.h"
#include "LdMessageBox.h"
#include "LdProtocolTable.h"
#include "platform/Numbers.h"

#include <array>
#include <cstring>

namespace {

constexpr int kNameBufferSize = 255;
constexpr char kConvNotationKey[] = "SimplIO=";

struct CodeMask {
    int code;
    std::uint32_t mask;
};

// Codes and masks are each unique, so the table is searched in both directions. Mask 0x2 has no
// row: it is the answer for an unlisted code, and going back it gives code 0.
constexpr std::array<CodeMask, 15> kCodeMasks = {{
    {1, 0x8}, {2, 0x10}, {3, 0x40}, {4, 0x40000}, {7, 0x80}, {8, 0x100}, {9, 0x400}, {10, 0x800},
    {11, 0x1000}, {12, 0x2000}, {13, 0x4000}, {15, 0x10000}, {16, 0x20000}, {19, 0x80000}, {20, 0x100000},
}};

// The key of a table row without its trailing "=".
std::string keyName(const LdConfigKeyEntry& entry)
{
    std::string key = entry.key;
    if (!key.empty() && key.back() == '=')
        key.pop_back();
    return key;
}

// The value that follows a key in the transaction text: up to the next line feed.
std::string lineAt(const std::string& text, std::size_t start)
{
    // From "A=5\nB=6" with start 2 this takes "5"; a last line without a line feed runs to the end
    // of the text.
    const std::size_t end = text.find('\n', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// An index outside the protocol table counts as having no models, so the model table is not asked
// about a protocol it does not have.
short modelCount(short protocol)
{
    return protocol >= 0 && protocol < LdGetNoOfProtocolEntries() ? LdGetNoOfModelEntries(protocol) : 0;
}

} // namespace

// config may be null, and the record then has size 0. The defaults are set here without a
// selection, which enters the record with the first CopySelectionToConfig.
CLdDriver::CLdDriver(const LdConfigDescription* config)
    : m_configDescription(config), m_config(config ? config->blockSize : 0)
{
    if (HasConfig())
        m_configDescription->setDefaults(m_config);
}

// Takes the names of protocol 0 and its model 0 from the table, because SelectPLCModel selects by
// name, and then resets the record to its defaults.
short CLdDriver::InitFirstModel()
{
    char protocolUi[kNameBufferSize], protocol[kNameBufferSize];
    char modelUi[kNameBufferSize], model[kNameBufferSize];
    if (!LdGetProtocolNames(0, protocolUi, sizeof protocolUi, protocol, sizeof protocol) ||
        !LdGetModelNames(0, 0, modelUi, sizeof modelUi, model, sizeof model) || !SelectPLCModel(protocol, model))
        return 0;
    return SetDefaultConfiguration();
}

// Finds both indices by name and then reads the names back from the table, so the members hold the
// table's names and not the caller's text. They change only after all four lookups have succeeded;
// a failure leaves the earlier selection and the record as they were.
short CLdDriver::SelectPLCModel(const char* protocolName, const char* modelName)
{
    short protocol = 0, model = 0;
    if (!LdFindProtocolByName(protocolName, &protocol) || !LdFindModelByName(protocol, modelName, &model))
        return 0;
    char protocolUi[kNameBufferSize], protocolKey[kNameBufferSize];
    char modelUi[kNameBufferSize], modelKey[kNameBufferSize];
    if (!LdGetProtocolNames(protocol, protocolUi, sizeof protocolUi, protocolKey, sizeof protocolKey) ||
        !LdGetModelNames(protocol, model, modelUi, sizeof modelUi, modelKey, sizeof modelKey))
        return 0;
    m_protocolName = protocolKey;
    m_protocolIndex = protocol;
    m_modelName = modelKey;
    m_modelIndex = model;
    CopySelectionToConfig();
    return 1;
}

// Must follow each change of the indices and each replacement of the record. The record keeps only
// the low byte: index 300 is stored as 300 - 256 = 44, while the member keeps 300.
void CLdDriver::CopySelectionToConfig()
{
    if (!HasConfig())
        return;
    for (const LdConfigKeyEntry& entry : m_configDescription->keys) {
        if (entry.kind == LdConfigProtocol)
            m_config.SetU8(entry.offset, static_cast<std::uint8_t>(m_protocolIndex));
        else if (entry.kind == LdConfigModel)
            m_config.SetU8(entry.offset, static_cast<std::uint8_t>(m_modelIndex));
    }
}

short CLdDriver::GetSelectedPLCModel(char* protocol, short protocolLen, char* model, short modelLen)
{
    if (!LdCopyString(protocol, protocolLen, m_protocolName))
        return 0;
    return LdCopyString(model, modelLen, m_modelName);
}

short CLdDriver::IsFunctionSupported(short function)
{
    return function >= 1 && function <= 3;
}

// Functions 2 and 5 are accepted on ports 1 to 4, 6 and 7. Function 1 gets 0 here although
// IsFunctionSupported accepts it, so the two answers are separate questions.
short CLdDriver::IsFunctionValidOnPort(short function, short port)
{
    if (function != 2 && function != 5)
        return 0;
    return port >= 1 && port <= 7 && port != 5;
}

// Answers for the protocol and model selected last. The driver information and binary size calls
// below depend on m_protocolIndex in the same way, so the selection has to come first.
short CLdDriver::GetInterfaceVersions(short* v1, short* v2, short* v3, short* v4)
{
    return LdGetProtocolInterfaceVersions(m_protocolIndex, m_modelIndex, v1, v2, v3, v4);
}

short CLdDriver::GetDriverInfo(char* name, short len, int* version, int* driverId)
{
    return LdGetDriverInfoOf(m_protocolIndex, name, len, version, driverId);
}

int CLdDriver::GetDriverBinarySize()
{
    return LdGetImageSize(m_protocolIndex);
}

short CLdDriver::GetDriverBinary(void* dst, int offset, int len)
{
    return LdGetImage(m_protocolIndex, dst, offset, len);
}

short CLdDriver::GetDriverSupportsTerminal(const char* terminal)
{
    return LdSupportsTerminal(terminal);
}

int CLdDriver::GetDriverBinarySizeForTerminal(const char* terminal)
{
    return LdGetImageSizeForTerminal(terminal, m_protocolIndex, 0);
}

short CLdDriver::GetDriverBinaryForTerminal(const char* terminal, void* dst, int offset, int len)
{
    return LdGetImageForTerminal(terminal, m_protocolIndex, dst, offset, len, 0);
}

short CLdDriver::SetLanguage(short language)
{
    m_language = language;
    return 1;
}

short CLdDriver::GetLanguage(short* language)
{
    *language = m_language;
    return 1;
}

// Tries the data type out instead of looking it up: the address is split, its base is built again
// with the new type and index 0, and the result is validated. The first step that fails ends the
// chain with 0, and an error it has set is not cleared here.
short CLdDriver::IsDatatypeSupported(const char* io, int datatype)
{
    char base[kNameBufferSize], built[kNameBufferSize];
    int baseType = 0;
    short index = 0;
    return SplitIO(io, base, sizeof base, &baseType, &index) && BuildIO(base, datatype, 0, built, sizeof built) &&
           ValidateIO(built);
}

short CLdDriver::GetDatatypeString(int datatype, char* prefix, short prefixLen, char* name, short nameLen,
                                   short* typeId)
{
    const LdDatatypeName row = LdDatatypeNameOf(static_cast<std::uint32_t>(datatype));
    *typeId = row.typeId;
    if (!LdCopyString(prefix, prefixLen, row.prefix))
        return 0;
    return LdCopyString(name, nameLen, row.name);
}

// The outputs are filled even when the data type is not found, so a caller has to look at the
// return value before using them.
short CLdDriver::GetDatatypeInfo(int datatype, short* kind, short* isSigned, double* min, double* max,
                                 double* displayMin, double* displayMax, double* factor, double* offset,
                                 short* width, short* decimals)
{
    LdDatatypeLimits limits;
    const bool found = LdDatatypeLimitsOf(static_cast<std::uint32_t>(datatype), limits);
    *kind = limits.kind;
    *isSigned = limits.isSigned;
    *min = limits.min;
    *max = limits.max;
    *displayMin = limits.displayMin;
    *displayMax = limits.displayMax;
    *factor = limits.factor;
    *offset = limits.offset;
    *width = limits.width;
    *decimals = limits.decimals;
    return found;
}

std::uint32_t CLdDriver::LdDatatypeCodeToMask(int code) const
{
    // Only the low byte counts: 0x107 is looked up as 7 and gives 0x80.
    code &= 0xff;
    for (const CodeMask& row : kCodeMasks) {
        if (row.code == code)
            return row.mask;
    }
    return 0x2;
}

// Needs an exact match with one row. The plain bit mask 0x1 has none and gives 0, and so does a
// combination such as 0x18, although 0x8 and 0x10 are both listed.
int CLdDriver::LdDatatypeMaskToCode(std::uint32_t mask) const
{
    for (const CodeMask& row : kCodeMasks) {
        if (row.mask == mask)
            return row.code;
    }
    return 0;
}

short CLdDriver::NeedsCompoundValidate()
{
    return 0;
}

// Errors go together with the items, so results for an earlier list cannot be read as results for
// the next one.
short CLdDriver::CompoundClear()
{
    m_compoundItems.clear();
    m_compoundErrors.clear();
    return 1;
}

// Only gathers the address and does not check it; an address added twice makes two items, each
// with its own references.
short CLdDriver::CompoundAddIO(const char* io, int ref1, int ref2)
{
    m_compoundItems.push_back({io, ref1, ref2});
    return 1;
}

int CLdDriver::GetNCompoundValidateErrors()
{
    return static_cast<int>(m_compoundErrors.size());
}

// Indices count from 0, and one out of range leaves the outputs untouched. The code and the
// references are written before the texts, so they are already set when a text copy fails and the
// result is 0.
short CLdDriver::GetCompoundValidationError(short index, short* code, char* text1, short len1, char* text2,
                                            short len2, int* ref1, int* ref2)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_compoundErrors.size())
        return LdSetError(LD_ERR_INDEX_OUT_OF_RANGE);
    const LdCompoundError& error = m_compoundErrors[index];
    *code = error.code;
    *ref1 = error.ref1;
    *ref2 = error.ref2;
    if (!LdCopyString(text1, len1, error.text1))
        return 0;
    return LdCopyString(text2, len2, error.text2);
}

// One resource of 1 or 2 is enough, whatever the others are; an empty list gives 0.
short CLdDriver::CanRunWithResources(short count, short* resources)
{
    for (short i = 0; i < count; ++i) {
        if (resources[i] == 1 || resources[i] == 2)
            return 1;
    }
    return 0;
}

// Only an address that validates is wrapped: M5, if valid, becomes "SimplIO=M5;". The semicolon is
// what StandardIOFromConvNotation later takes as the end of the address.
short CLdDriver::StandardIOToConvNotation(const char* io, char* out, short len)
{
    if (!ValidateIO(io))
        return 0;
    return LdCopyString(out, len, std::string(kConvNotationKey) + io + ";");
}

// Takes the text between the key and the next semicolon, so "X;SimplIO=M5;Y" gives "M5". Without a
// semicolon the rest of the text is taken, and without the key the address is empty, which is
// copied out and not reported as an error. The address is not validated here.
short CLdDriver::StandardIOFromConvNotation(const char* conv, char* out, short len)
{
    const std::string text = conv;
    std::string address;
    const std::size_t key = text.find(kConvNotationKey);
    if (key != std::string::npos) {
        const std::size_t start = key + std::strlen(kConvNotationKey);
        const std::size_t end = text.find(';', start);
        address = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }
    return LdCopyString(out, len, address);
}

// A driver with LdConfigAddress rows needs its own version of this and of FormatConfigAddress.
// StoreValue leaves the field alone when parsing returns 0, and a failed format makes the whole
// transaction text fail.
short CLdDriver::ParseConfigAddress(const std::string&, std::span<unsigned char>)
{
    return NotSupported();
}

short CLdDriver::FormatConfigAddress(std::span<const unsigned char>, std::string&)
{
    return NotSupported();
}

short CLdDriver::SetDefaultConfiguration()
{
    if (!HasConfig())
        return NotSupported();
    m_configDescription->setDefaults(m_config);
    // setDefaults may clear the whole record, as simaticDefaults does, so the selection bytes are
    // written after it.
    CopySelectionToConfig();
    return 1;
}

short CLdDriver::GetNoOfConfigurationStrings()
{
    if (!HasConfig())
        return NotSupported();
    return static_cast<short>(m_configDescription->keys.size());
}

short CLdDriver::FormatValue(const LdConfigKeyEntry& entry, std::string& text)
{
    switch (entry.kind) {
    case LdConfigUnsigned16:
        text = std::to_string(m_config.U16(entry.offset));
        return 1;
    case LdConfigAddress:
        return FormatConfigAddress(m_config.Field(entry.offset, entry.size), text);
    case LdConfigUnsigned8:
        text = std::to_string(m_config.U8(entry.offset));
        return 1;
    case LdConfigInteger32:
        text = std::to_string(m_config.I32(entry.offset));
        return 1;
    case LdConfigText:
        text = m_config.Text(entry.offset, entry.size);
        return 1;
    case LdConfigFloat:
        text = td::FormatC("%g", static_cast<double>(m_config.Float(entry.offset)));
        return 1;
    case LdConfigProtocol:
        // Taken from the member and not from the record, whose 8-bit copy may have lost the high
        // bits; the same holds for the model.
        text = std::to_string(m_protocolIndex);
        return 1;
    case LdConfigModel:
        text = std::to_string(m_modelIndex);
        return 1;
    }
    return LdSetError(LD_ERR_UNDEFINED);
}

short CLdDriver::GetConfigurationString(short index, char* key, short keyLen, char* value, short valueLen)
{
    if (!HasConfig())
        return NotSupported();
    // An index past the key table would read a row that is not there.
    if (index < 0 || static_cast<std::size_t>(index) >= m_configDescription->keys.size())
        return LdSetError(LD_ERR_INDEX_OUT_OF_RANGE);
    const LdConfigKeyEntry& entry = m_configDescription->keys[index];
    std::string text;
    // The value is formatted before anything is copied, so a field that cannot be formatted leaves
    // the caller's buffers untouched.
    if (!FormatValue(entry, text) || !LdCopyString(key, keyLen, keyName(entry)))
        return 0;
    return LdCopyString(value, valueLen, text);
}

short CLdDriver::StartConfigurationStrings()
{
    m_configPairs.clear();
    return 1;
}

// Nothing is checked or stored in the record yet. Pairs are applied in the order they were given,
// so when a key comes twice the later value that can be stored wins.
short CLdDriver::SetConfigurationString(const char* key, const char* value)
{
    m_configPairs.emplace_back(key, value);
    return 1;
}

// Stores one value into a copy of the record, reading it as the C library's atoi and atof
// read: leading blanks and a sign, then the leading digits; no digits read as 0. A number
// keeps the low bits its field holds, a text longer than its field is cut to it. Only a
// value that would store what its field cannot hold is left out, and then only that value:
// an address the driver cannot parse, a protocol index its 8-bit copy would not keep (a
// model index is checked once every value is in, CommitConfig). A protocol index the table
// has no row for is kept: a driver's ports and pages follow it.
void CLdDriver::StoreValue(LdConfigBlock& block, const LdConfigKeyEntry& entry, const std::string& text,
                           Selection& selection)
{
    switch (entry.kind) {
    case LdConfigUnsigned16:
        // For example, 70000 is stored as 70000 - 65536 = 4464, and -1 as 65535.
        block.SetU16(entry.offset, static_cast<std::uint16_t>(td::ParseLong32(text)));
        return;
    case LdConfigUnsigned8:
        block.SetU8(entry.offset, static_cast<std::uint8_t>(td::ParseLong32(text)));
        return;
    case LdConfigProtocol:
    case LdConfigModel: {
        const std::int32_t number = td::ParseLong32(text);
        if (entry.kind == LdConfigProtocol) {
            if (number < 0 || number > 0xFF)
                return;
            selection.protocol = static_cast<short>(number);
        } else {
            // The limit is that of a short and not that of the record's byte. CommitConfig needs
            // the full number, because the low byte of 256 is 0 and would pass as the first model.
            if (number < 0 || number > 0x7fff)
                return;
            selection.model = static_cast<short>(number);
        }
        block.SetU8(entry.offset, static_cast<std::uint8_t>(number));
        return;
    }
    case LdConfigAddress: {
        // The address is parsed into a copy, because a parser may already have written part of the
        // field when it fails. The copy replaces the block only on success.
        LdConfigBlock parsed = block;
        if (ParseConfigAddress(text, parsed.Field(entry.offset, entry.size)))
            block = std::move(parsed);
        return;
    }
    case LdConfigInteger32:
        block.SetI32(entry.offset, td::ParseLong32(text));
        return;
    case LdConfigText:
        // One byte of the field is left free: a 16-byte IP address field takes at most 15
        // characters.
        block.SetText(entry.offset, entry.size, text.substr(0, entry.size - 1));
        return;
    case LdConfigFloat:
        block.SetFloat(entry.offset, static_cast<float>(td::ParseDouble(text).value_or(0.0)));
        return;
    }
}

// Takes a finished record and the selection its protocol and model values name. A model
// index outside the protocol's table keeps the model selected before (the first model when
// the protocol changed). A protocol index without a row in the table is selected by its
// index alone; the names selected before stay, as no row gives others.
short CLdDriver::CommitConfig(LdConfigBlock& block, Selection selection)
{
    if (selection.protocol >= LdGetNoOfProtocolEntries()) {
        // With both members set here, the comparison further down finds no change and skips the
        // name lookup, which has no row to read.
        m_protocolIndex = selection.protocol;
        m_modelIndex = selection.model;
    } else if (selection.model < 0 || selection.model >= modelCount(selection.protocol)) {
        // If model 2 was selected and the text names model 9 of a protocol with three models,
        // model 2 stays; if the text also changes the protocol, model 0 is taken.
        selection.model = selection.protocol == m_protocolIndex ? m_modelIndex : 0;
    }
    if (selection.protocol != m_protocolIndex || selection.model != m_modelIndex) {
        // One buffer serves both display names, since only the key names are kept. Indices and
        // names change together after both lookups succeed, so they cannot come from different
        // rows.
        char ui[kNameBufferSize], protocolName[kNameBufferSize], modelName[kNameBufferSize];
        if (LdGetProtocolNames(selection.protocol, ui, sizeof ui, protocolName, sizeof protocolName) &&
            LdGetModelNames(selection.protocol, selection.model, ui, sizeof ui, modelName, sizeof modelName)) {
            m_protocolIndex = selection.protocol;
            m_protocolName = protocolName;
            m_modelIndex = selection.model;
            m_modelName = modelName;
        }
    }
    // The caller's block is moved from and must not be used afterwards. Copying the selection then
    // overwrites a model byte that StoreValue wrote but the check above did not accept.
    m_config = std::move(block);
    CopySelectionToConfig();
    return 1;
}

short CLdDriver::EndConfigurationStrings()
{
    if (!HasConfig())
        return NotSupported();
    // The pairs are taken out so that they are applied once; a second call without new pairs
    // commits the record as it is.
    const auto pairs = std::move(m_configPairs);
    m_configPairs.clear();
    // Every pair is applied; one value that cannot be taken never costs the others.
    LdConfigBlock block = m_config;
    // Starting from the current selection keeps the protocol and the model when no pair names
    // them.
    Selection selection{m_protocolIndex, m_modelIndex};
    for (const auto& [key, value] : pairs) {
        // Table keys carry their trailing "=" while the caller's keys do not. The comparison is
        // exact, including case, and a key that matches no row is ignored.
        const std::string keyText = key + "=";
        for (const LdConfigKeyEntry& entry : m_configDescription->keys) {
            if (keyText == entry.key) {
                StoreValue(block, entry, value, selection);
                break;
            }
        }
    }
    return CommitConfig(block, selection);
}

// Writes one line per transaction key in the form "Timeout=1000", each ended by a line feed, which
// SetConfigurationTransactionString needs to find the end of a value. A field that cannot be
// formatted gives 0 and leaves the text unfinished, so the callers drop it.
short CLdDriver::BuildTransactionString(std::string& text)
{
    if (!HasConfig())
        return NotSupported();
    text.clear();
    for (const LdConfigKeyEntry& entry : m_configDescription->TransactionKeys()) {
        std::string value;
        if (!FormatValue(entry, value))
            return 0;
        text += keyName(entry) + "=" + value + "\n";
    }
    return 1;
}

// Builds the whole text just to measure it. The length includes the last line feed but no
// terminating zero.
short CLdDriver::GetConfigurationTransactionStringLen()
{
    std::string text;
    if (!BuildTransactionString(text))
        return 0;
    return static_cast<short>(text.size());
}

short CLdDriver::GetConfigurationTransactionString(char* buf, short len)
{
    std::string text;
    if (!BuildTransactionString(text))
        return 0;
    return LdCopyString(buf, len, text);
}

short CLdDriver::SetConfigurationTransactionString(const char* text)
{
    if (!HasConfig())
        return NotSupported();
    const std::string transaction = text;
    // Keys the text does not name take their defaults or are set to 0, as the driver's
    // configuration says; every key it names is applied.
    const LdMissingTransactionKey missing = m_configDescription->missingTransactionKey;
    const bool missingSetsZero = missing == LdMissingTransactionKey::SetsZero;
    // TakesDefault starts from a new block filled with defaults. SetsZero starts from the current
    // record, and the loop stores an empty text, read as 0, for each number that is missing. Any
    // other setting lays the defaults over the current record, so a byte that setDefaults does not
    // write keeps its value.
    LdConfigBlock block(m_configDescription->blockSize);
    if (missing != LdMissingTransactionKey::TakesDefault)
        block = m_config;
    if (!missingSetsZero)
        m_configDescription->setDefaults(block);
    Selection selection{m_protocolIndex, m_modelIndex};
    for (const LdConfigKeyEntry& entry : m_configDescription->TransactionKeys()) {
        // A plain substring search: stored configurations were written by this rule.
        const std::size_t found = transaction.find(entry.key);
        if (found == std::string::npos && !missingSetsZero)
            continue;
        // Each value ends with its line: a key without digits never reads the next line's.
        const std::string value =
            found == std::string::npos ? std::string() : lineAt(transaction, found + std::strlen(entry.key));
        // An empty address is not parsed, and the field keeps what the block holds, even where
        // other missing keys are set to 0.
        if (entry.kind == LdConfigAddress && value.empty())
            continue;
        // Where missing keys are set to 0, a missing protocol or model key reads as index 0 and so
        // changes the selection as well.
        StoreValue(block, entry, value, selection);
    }
    return CommitConfig(block, selection);
}

short CLdDriver::GetDefaultSerialCommPar(short* portKind, int* baud, short* dataBits, short* stopBits,
                                         char* parity)
{
    if (!HasConfig() || m_configDescription->defaultPort == nullptr)
        return NotSupported();
    LdSerialCommPar par;
    // defaultPort fills par and returns a port counted from 0, while portKind counts from 1.
    switch (m_configDescription->defaultPort(par)) {
    case 0:
        *portKind = 1;
        break;
    case 1:
        *portKind = 2;
        break;
    default:
        // portKind is not written on this path and keeps the caller's value, while the serial
        // parameters are still copied and the result is 1.
        LdMessageBox("No valid defaultport", LdMessageIcon::Stop);
        break;
    }
    *baud = par.baud;
    *dataBits = par.dataBits;
    *stopBits = par.stopBits;
    *parity = par.parity;
    return 1;
}
