#pragma once
// A desktop font (for print-outs and the documentation header), kept as one text of a
// point size, the thirteen numbers of a logical font and the face name:
// "size,height,width,escapement,orientation,weight,italic,underline,strikeOut,charSet,
// outPrecision,clipPrecision,quality,pitchAndFamily,face".

#include "core/DDataField.h"
#include "core/fields/RefinementKinds.h"

#include <cstdint>
#include <string>

namespace td {

// A logical font description, as the desktop's font dialog fills it.
struct LogFont {
    static constexpr size_t kMaxFaceLength = 31;

    int32_t height = 0;
    int32_t width = 0;
    int32_t escapement = 0;
    int32_t orientation = 0;
    int32_t weight = 0;
    uint8_t italic = 0;
    uint8_t underline = 0;
    uint8_t strikeOut = 0;
    uint8_t charSet = 0;
    uint8_t outPrecision = 0;
    uint8_t clipPrecision = 0;
    uint8_t quality = 0;
    uint8_t pitchAndFamily = 0;
    std::string faceName;  // at most kMaxFaceLength characters
};

class DFLOGFONT : public DString {
public:
    static constexpr const char* kDefaultText = "8,-11,0,0,0,0,0,0,0,0,4,0,0,0,Arial";

    DFLOGFONT() : DString(kDefaultText) {}

    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::LogFont || DString::IsFieldKind(kind);
    }

    // Reads the numbers as far as they parse (the rest keep the default font's values)
    // and the face name after the last comma, cut to the longest face name a font has.
    void GetLogFont(LogFont& font, int32_t& pointSize) const;
    void SetLogFont(const LogFont& font, int32_t pointSize);
};

} // namespace td
