// Object codes and IO type codes of the ZEV models. A model that lists codes of its own
// compares a code with them first and hands any other code to the model it continues.

#include "terminal/models/ZevModels.h"

#include "core/DBase.h"
#include "core/DDataField.h"
#include "core/TypeRegistrySeam.h"
#include "core/fields/DIOValue.h"
#include "platform/TextCompare.h"
#include "terminal/models/ObjectCodes.h"

#include <cstring>
#include <string_view>

namespace td {

namespace {

// Turns object codes into type ids and objects, and packs a value's data type and second number
// into one IO type code and back. A code text passes through textOf and a table search; type 0
// means not found, and on that answer a later model goes on to its Base.
// ZEV90_100::CreateObjectOfCode starts from the same search, so it makes nothing for a code the
// search does not know. Each EncodeIOType shares its bit layout with the DecodeIOType beside it,
// so the two have to change together. The tables are constant and no other state is kept here.
constexpr int32_t kGrRectangle = 55;
constexpr int32_t kGrEllipse = 45;

// No row may carry type 0, because the callers take 0 as not listed.
struct CodeEntry {
    const char* code;
    int32_t typeId;
};

// The type of a code in a table, compared byte for byte; 0 when not listed.
template <size_t N>
int32_t lookUp(const CodeEntry (&table)[N], std::string_view code)
{
    // The first match wins. An empty text matches nothing, since every row holds two letters.
    for (const CodeEntry& entry : table)
        if (code == entry.code)
            return entry.typeId;
    return 0;
}

// The same without regard to letter case.
template <size_t N>
int32_t lookUpAnyCase(const CodeEntry (&table)[N], std::string_view code)
{
    // Here "cp" finds a CP row that lookUp would miss.
    for (const CodeEntry& entry : table)
        if (EqualsNoCase(code, entry.code))
            return entry.typeId;
    return 0;
}

// Two codes may share a type: SQ and FS both give 55, CI and FC both give 45. The type alone
// therefore does not tell a filled shape from a plain one.
constexpr CodeEntry kZev90_100Codes[] = {
    {"TD", 65}, {"TA", 62}, {"TJ", 67}, {"TB", 63}, {"TT", 64}, {"TX", 71}, {"TM", 68},
    {"CH", 69}, {"VU", 35}, {"GX", 57}, {"LI", 50}, {"SQ", 55}, {"FS", 55}, {"CI", 45},
    {"FC", 45}, {"TR", 60}, {"AC", 38}, {"SY", 56}, {"DS", 42}, {"FI", 41}, {"BG", 30},
    {"SL", 33}, {"SM", 34}, {"AR", 36}, {"MS", 52}, {"DT", 43}, {"NU", 32}, {"DC", 39},
    {"JM", 46}, {"ML", 51}, {"AS", 37},
};
constexpr CodeEntry kZev90_110Codes[] = {{"AB", 29}, {"DG", 40}};
// TE, SB and GM give 71, 56 and 51, the types of TX, SY and ML in kZev90_100Codes. A model that
// searches both tables reads either spelling.
constexpr CodeEntry kZevQ700_100Codes[] = {
    {"AG", 7}, {"PW", 10}, {"AF", 31}, {"TE", 71}, {"SB", 56}, {"GM", 51}, {"KF", 49},
};
constexpr CodeEntry kZevQ700_110Codes[] = {{"OP", 54}, {"ST", 70}};
constexpr CodeEntry kLibraryTextCodes[] = {{"DL", 103}, {"XT", 104}};
constexpr CodeEntry kCommandPromptCode[] = {{"CP", 61}};
constexpr CodeEntry kNumericTableCode[] = {{"NT", 53}};
constexpr CodeEntry kPromptAndMonitorCodes[] = {{"CP", 61}, {"SN", 59}};
constexpr CodeEntry kTouchKeyCode[] = {{"TK", 58}};
constexpr CodeEntry kSysMonitorCode[] = {{"SN", 59}};

std::string_view textOf(const char* code)
{
    // A string_view must not be built from a null pointer, so null becomes an empty text, which
    // the searches answer with 0.
    return code ? std::string_view(code) : std::string_view();
}

// The second number in bits 5 and 6 of the ZEV50_300 layout: 1, 2 or 3, else none.
uint32_t secondNumberBits(int16_t second)
{
    // For example 3 gives 3 << 5 = 0x60, while 0, 4 and -1 give 0.
    return second >= 1 && second <= 3 ? static_cast<uint32_t>(second) << 5 : 0;
}

} // namespace

// ---- ZEV50_230: one-digit object codes, data type alone ------------------------------

int32_t ZEV50_230::GetTypeIdOfObjectCode(const char* code)
{
    const std::string_view text = textOf(code);
    // Must come before text[0] is read, as an empty text has no first character. It also keeps
    // "12" from being read as "1".
    if (text.size() != 1)
        return 0;
    switch (text[0]) {
    case '1': return 65;
    case '2': return 62;
    case '3': return 67;
    case '5': return 64;
    case '6': return 63;
    case '8': return 71;
    case '9': return 68;
    default: return 0;
    }
}

int32_t ZEV50_230::EncodeIOType(DIOValue& value)
{
    return static_cast<int32_t>(EncodeIODatatype(value));
}

// The result of setting the data type is not looked at: a code the table lists counts.
bool ZEV50_230::DecodeIOType(DIOValue& value, int32_t code)
{
    return DecodeIODatatype(value, static_cast<uint32_t>(code));
}

// ---- ZEV50_300: second numbers 1 to 3 in bits 5 and 6 ---------------------------------

int32_t ZEV50_300::EncodeIOType(DIOValue& value)
{
    // Second number 2 puts 0x40 beside the data type, which has to stay clear of bits 5 and 6 for
    // the code to be read back.
    return static_cast<int32_t>(secondNumberBits(value.GetSecondPart()) | EncodeIODatatype(value));
}

// The second number is set before the data type.
bool ZEV50_300::DecodeIOType(DIOValue& value, int32_t code)
{
    // The mask takes in bits 4 and 7 as well, so 0x30 or 0xA0 fits no case. Then, as with 0x00,
    // the second number is not reset: the value keeps the one it came with.
    switch (static_cast<uint32_t>(code) & 0xF0) {
    case 0x20: value.SetSecondPart(1); break;
    case 0x40: value.SetSecondPart(2); break;
    case 0x60: value.SetSecondPart(3); break;
    default: break;
    }
    return DecodeIODatatype(value, static_cast<uint32_t>(code));
}

// ---- ZEV90_100: two-letter codes, filled shapes with codes of their own ---------------

const char* ZEV90_100::GetObjectCode(DBase& object)
{
    const int32_t typeId = object.GetTypeId();
    if (typeId == 0)
        return nullptr;
    const DBoolean* filled = FindFilledField(object);
    // The field can be missing, so the pointer is tested before the value is read. Without the
    // field, or with it false, the shape goes out under its plain code.
    if (filled && filled->GetValue()) {
        if (typeId == kGrRectangle)
            return "FS";
        if (typeId == kGrEllipse)
            return "FC";
    }
    return GetTypeObjectCode(typeId);
}

int32_t ZEV90_100::GetTypeIdOfObjectCode(const char* code)
{
    const std::string_view text = textOf(code);
    // The search ends here without asking Base, so the one-digit codes of ZEV50_230 give 0.
    return text.size() == 2 ? lookUp(kZev90_100Codes, text) : 0;
}

std::unique_ptr<DBase> ZEV90_100::CreateObjectOfCode(const char* code)
{
    const int32_t typeId = GetTypeIdOfObjectCode(code);
    // The searches here answer a null code with 0, so it leaves at this point and code[0] below is
    // read from a real text.
    if (typeId == 0)
        return nullptr;
    std::unique_ptr<DBase> object(CreateObjectOfType(typeId));
    // Both tests are needed: FI starts with F too but is type 41, and SQ is type 55 but not
    // filled. FS passes both and comes out as a filled rectangle, the reverse of GetObjectCode. A
    // plain shape keeps the fill value it was made with.
    if (object && (typeId == kGrRectangle || typeId == kGrEllipse) && code[0] == 'F') {
        if (DBoolean* filled = FindFilledField(*object))
            filled->SetValue(true);
    }
    return object;
}

int32_t ZEV90_110::GetTypeIdOfObjectCode(const char* code)
{
    if (const int32_t typeId = lookUp(kZev90_110Codes, textOf(code)))
        return typeId;
    return Base::GetTypeIdOfObjectCode(code);
}

// ---- ZEVQ700_100 and the models below it -------------------------------------------

// Filled shapes go out under the plain shape's code.
const char* ZEVQ700_100::GetObjectCode(DBase& object)
{
    return GetTypeObjectCode(object.GetTypeId());
}

std::unique_ptr<DBase> ZEVQ700_100::CreateObjectOfCode(const char* code)
{
    // Names Terminal directly to pass over ZEV90_100::CreateObjectOfCode, whose last step would
    // mark the object of an FS or FC code as filled.
    return Terminal::CreateObjectOfCode(code);
}

int32_t ZEVQ700_100::GetTypeIdOfObjectCode(const char* code)
{
    if (const int32_t typeId = lookUp(kZevQ700_100Codes, textOf(code)))
        return typeId;
    return Base::GetTypeIdOfObjectCode(code);
}

// The whole second number, shifted past the data type; nothing at all when the terminal
// reads the driver's own address texts.
int32_t ZEVQ700_100::EncodeIOType(DIOValue& value)
{
    if (UsesDriverAddressText())
        return 0;
    // The 16-bit cast stops a negative number from spreading into the upper bits: -1 becomes
    // 0xFFFF and lands in bits 4 to 19. Second number 5 gives 0x50, with the data type in the low
    // four bits.
    const auto second = static_cast<uint16_t>(value.GetSecondPart());
    return static_cast<int32_t>((uint32_t{second} << 4) | EncodeIODatatype(value));
}

bool ZEVQ700_100::DecodeIOType(DIOValue& value, int32_t code)
{
    // Matches the 0 from EncodeIOType: there is nothing to read, so the value stays untouched and
    // the call still succeeds.
    if (UsesDriverAddressText())
        return true;
    // Undoes the shift of EncodeIOType: 0x50 gives 5, and 0xFFFF0 gives 0xFFFF, which is -1 again
    // as a 16-bit number. Zero is written too, unlike in ZEV50_300.
    value.SetSecondPart(static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(code) >> 4)));
    return DecodeIODatatype(value, static_cast<uint32_t>(code));
}

int32_t ZEVQ700_110::GetTypeIdOfObjectCode(const char* code)
{
    if (const int32_t typeId = lookUp(kZevQ700_110Codes, textOf(code)))
        return typeId;
    return Base::GetTypeIdOfObjectCode(code);
}

int32_t ZEVQ300_100::GetTypeIdOfObjectCode(const char* code)
{
    if (const int32_t typeId = lookUp(kLibraryTextCodes, textOf(code)))
        return typeId;
    return Base::GetTypeIdOfObjectCode(code);
}

int32_t ZEVQ700_120z::GetTypeIdOfObjectCode(const char* code)
{
    if (const int32_t typeId = lookUp(kLibraryTextCodes, textOf(code)))
        return typeId;
    return Base::GetTypeIdOfObjectCode(code);
}

int32_t ZEVQ300_400::GetTypeIdOfObjectCode(const char* code)
{
    // Letter case is ignored for this model's own row alone; the text goes on to Base as it was
    // written.
    if (const int32_t typeId = lookUpAnyCase(kCommandPromptCode, textOf(code)))
        return typeId;
    return Base::GetTypeIdOfObjectCode(code);
}

int32_t ZEVQ600_400::GetTypeIdOfObjectCode(const char* code)
{
    if (const int32_t typeId = lookUpAnyCase(kNumericTableCode, textOf(code)))
        return typeId;
    return Base::GetTypeIdOfObjectCode(code);
}

int32_t ZEVQ700_200::GetTypeIdOfObjectCode(const char* code)
{
    if (const int32_t typeId = lookUpAnyCase(kNumericTableCode, textOf(code)))
        return typeId;
    return Base::GetTypeIdOfObjectCode(code);
}

int32_t ZEVQ700_400::GetTypeIdOfObjectCode(const char* code)
{
    if (const int32_t typeId = lookUpAnyCase(kPromptAndMonitorCodes, textOf(code)))
        return typeId;
    return Base::GetTypeIdOfObjectCode(code);
}

int32_t ZEVQ710_200::GetTypeIdOfObjectCode(const char* code)
{
    // TK has to match exactly, so "tk" is handed to Base.
    if (const int32_t typeId = lookUp(kTouchKeyCode, textOf(code)))
        return typeId;
    return Base::GetTypeIdOfObjectCode(code);
}

int32_t ZEVQ710_400::GetTypeIdOfObjectCode(const char* code)
{
    if (const int32_t typeId = lookUpAnyCase(kPromptAndMonitorCodes, textOf(code)))
        return typeId;
    return Base::GetTypeIdOfObjectCode(code);
}

int32_t ZEVQ900_100::GetTypeIdOfObjectCode(const char* code)
{
    if (const int32_t typeId = lookUp(kSysMonitorCode, textOf(code)))
        return typeId;
    return Base::GetTypeIdOfObjectCode(code);
}

int32_t ZEVQ900_400::GetTypeIdOfObjectCode(const char* code)
{
    if (const int32_t typeId = lookUpAnyCase(kCommandPromptCode, textOf(code)))
        return typeId;
    return Base::GetTypeIdOfObjectCode(code);
}

int32_t ZEVQ910_400::GetTypeIdOfObjectCode(const char* code)
{
    if (const int32_t typeId = lookUp(kTouchKeyCode, textOf(code)))
        return typeId;
    return Base::GetTypeIdOfObjectCode(code);
}

} // namespace td
