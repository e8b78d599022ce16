#pragma once
// A terminal of no particular model for the graphic object tests: its screen size and
// colours are the test's, and its dynamic-text converter is a small one of the test's own
// that gives every text object one size and places it where a rectangle asks.

#include "compiler/graphics/TOGrDynText.h"
#include "platform/BinaryArchive.h"
#include "core/DBase.h"
#include "core/TextArchive.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

#include <memory>
#include <string>

namespace td::test {

class FixedSizeText : public TOGrDynText {
public:
    static constexpr int32_t kWidth = 30;
    static constexpr int32_t kHeight = 16;

    using TOGrDynText::TOGrDynText;
    int32_t GetWidth(DBase&) override { return kWidth; }
    int32_t GetHeight(DBase&) override { return kHeight; }
    void FitRect(DBase& object, const GrRect& rect) override;
    int32_t GetTextInsetX(DBase&) override { return 2; }
    int32_t CheckFont(DFFont& font) override;
};

class ScreenTerminal : public Terminal {
public:
    ScreenTerminal(int32_t width, int32_t height, int32_t colors = 2)
        : m_screen(TDisplay::Layout {.width = width, .height = height, .colorCount = colors})
    {
    }
    std::string GetFamilyName() override { return "test"; }
    int32_t GetModelId() override { return 0; }
    TDisplay* GetDisplay() override { return &m_screen; }
    bool IsColorDisplay() override { return m_screen.GetColorCount() > 2; }
    TObject* GetTOGrDynText() override { return CreateConverter<FixedSizeText>(ConverterSlot::GrDynText); }

private:
    TDisplay m_screen;
};

// A current project on a ScreenTerminal for the life of the object.
class Screen : public ProjectWithTerminal {
public:
    Screen(int32_t width, int32_t height, int32_t colors = 2)
        : ProjectWithTerminal(std::make_unique<ScreenTerminal>(width, height, colors))
    {
    }
};

// The object's section as the project file writes it.
inline std::string ExportOf(const DBase& object)
{
    TextArchive archive;
    archive.OpenMemoryWrite();
    object.ExportText(archive);
    return archive.GetWrittenText();
}

// Reads an object from its section the way a container does.
inline void ImportInto(DBase& object, const std::string& text)
{
    TextArchive archive;
    archive.OpenMemoryRead(text);
    archive.NextLine();
    archive.NextLine();
    archive.EnterLevel();
    object.ImportText(archive);
}

// The object through the clipboard archive into another of its type.
inline void CopyThroughArchive(DBase& from, DBase& to)
{
    BinaryArchive store;
    from.Serialize(store);
    BinaryArchive load(store.GetBytes());
    to.Serialize(load);
}

} // namespace td::test
