// Fuzz target: the text tool's "Font" value from the catalogue component's profile. Any
// text gives a font record whose face name fits its 31 characters and holds no comma, and
// that record writes out to a value that reads back to the same record.

#include "FuzzEnvironment.h"
#include "FuzzTarget.h"

#include "LogFont.h"

#include <string>

using namespace td;
using namespace td::catalogue;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::PrepareEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string value(reinterpret_cast<const char*>(data), size);
    const LOGFONT font = ParseFontValue(value);
    fuzz::Require(font.lfFaceName.size() < LOGFONT::kFaceSize);
    fuzz::Require(font.lfFaceName.find(',') == std::string::npos);
    fuzz::Require(ParseFontValue(FormatFontValue(font)) == font);
    return 0;
}
