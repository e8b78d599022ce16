#pragma once
// The project's page header of the documentation print: twelve free texts, the drawing
// number, revision, signature and controller program boxes, a few texts the header keeps
// for its dialog, and the logo picture; and the drawing of the header on a page.

#include "core/DBase.h"
#include "core/DDataField.h"

#include <array>
#include <string>

namespace td {

class PrintLayout;

class DDocHeader : public DBase {
public:
    static constexpr int32_t kTypeId = 96;
    static constexpr size_t kFreeTexts = 12;

    // A header text with its keyword and its longest length (0 = no limit).
    class TextField : public DString {
    public:
        TextField(const char* keyword, size_t maxLength) : m_keyword(keyword), m_maxLength(maxLength) {}
        const char* GetKeyword() const override { return m_keyword; }
        size_t GetMaxLength() const override { return m_maxLength; }

    private:
        const char* m_keyword;
        size_t m_maxLength;
    };

    // What the header shows of the project and the print job.
    struct PageTexts {
        std::string title;      // the document's title (ANSI)
        std::string modelName;  // the terminal model's name
        std::string driver;     // controller 1's driver description
        int32_t pageCount = 0;
    };

    DDocHeader() = default;
    DDocHeader(const DDocHeader&) = delete;
    DDocHeader& operator=(const DDocHeader&) = delete;

    // The 23 fields in file order; none while a verification compares everything, so that
    // header texts never make a verification fail.
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // Empties every text; the logo stays.
    void Clear();
    // Draws the header below the body of the page being output (nothing while counting):
    // the large one on page 1 unless small is asked for, the small one on every other page.
    void DrawHeader(PrintLayout& page, const PageTexts& texts, bool small) const;

    // Object protocol.
    void Serialize(BinaryArchive& archive) override;
    void Init() override;
    void CopyFrom(const DBase& other) override;
    bool IsSupportedByTerminal() const override { return true; }
    int32_t GetTypeId() const override { return kTypeId; }
    bool IsEqualTo(const DBase& other) const override;
    bool ExportFields(TextArchive& archive) const override;
    bool ImportField(TextArchive& archive) override;
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DDocHeader>(); }
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;

    std::array<TextField, kFreeTexts> text {{{"Text1", 16}, {"Text2", 16}, {"Text3", 16}, {"Text4", 16},
                                             {"Text5", 16}, {"Text6", 16}, {"Text7", 16}, {"Text8", 16},
                                             {"Text9", 16}, {"Text10", 16}, {"Text11", 16}, {"Text12", 16}}};
    TextField drawNo {"DrawNo", 19};
    TextField date {"Date", 14};
    TextField revDate {"RevDate", 14};
    TextField revNo {"RevNo", 14};
    TextField sign {"Sign", 14};
    TextField plcProgram {"PLCProgram", 16};
    TextField project {"Project", 30};
    TextField system {"System", 13};
    TextField type {"Type", 13};
    TextField page {"Page", 13};
    TextField logo {"Logo", 0};

private:
    void drawLarge(PrintLayout& page, const PageTexts& texts, int32_t x0, int32_t unit, int32_t top) const;
    void drawSmall(PrintLayout& page, const PageTexts& texts, int32_t x0, int32_t unit, int32_t top) const;
};

// Fills the type registry's factory of the page header.
void RegisterDocHeaderType();

} // namespace td
