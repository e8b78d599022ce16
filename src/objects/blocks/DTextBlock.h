#pragma once
// The block of character terminals: a screen of character cells on which static text and
// dynamic text objects stand. Beyond the block header it keeps the row model: the
// children sorted by (row, column) without overlaps, with fixed rows of the block width
// (the cells form one stream that runs on at the width) or free rows (width 0: a row ends
// at a line break). Static text is kept normalised: a single character as a static
// character, longer runs as static strings without outer blanks, no run of more than the
// maximum gap of blanks inside, none longer than the maximum string length.

#include "core/fields/DFScreenSize.h"
#include "objects/blocks/DBlock.h"
#include "objects/text/TextRowsHost.h"

#include <memory>
#include <string>
#include <vector>

namespace td {

class DTxObject;
class DTxStaticString;
class TDisplay;
class TOTextBlock;

class DTextBlock : public DBlock, public TextRowsHost {
public:
    static constexpr int32_t kTypeId = 5;

    // The row width in characters; 0 = free rows.
    class BlockWidthField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "Blockwidth"; }
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };
    class ScreenSizeField : public DFScreenSize {
    public:
        bool IsSupported() const override;
        bool IsValueAllowed(int32_t value) const override;
    };

    // The process-wide settings of the layout: the blanks a static string may hold between
    // merged parts, its longest text, and whether the compiled size counts the children
    // twice (off while text is normalised), and whether a string keeps the blanks at its
    // ends. Changed only for the length of an operation.
    struct Settings {
        int32_t maxGap = 8;
        int32_t maxStringLength = 255;
        bool doubleCount = true;
        bool keepEdgeBlanks = false;
    };
    static Settings& GetSettings();

    // Restores the layout settings when it ends.
    class SettingsScope {
    public:
        SettingsScope() : m_saved(GetSettings()) {}
        ~SettingsScope() { GetSettings() = m_saved; }
        SettingsScope(const SettingsScope&) = delete;
        SettingsScope& operator=(const SettingsScope&) = delete;

    private:
        Settings m_saved;
    };

    // While it lives, static strings keep the blanks at their ends: the blocks of a project
    // received from the terminal (or read back to verify) are laid out as their records
    // carried them, and those of an opened file as it holds them, in every language.
    // Editing trims them.
    class KeepEdgeBlanksScope : public SettingsScope {
    public:
        KeepEdgeBlanksScope() { GetSettings().keepEdgeBlanks = true; }
    };

    // A cell of the block.
    struct Cell {
        int32_t row = 0;
        int32_t col = 0;
    };

    // Width 0 and screen size 2, then the text-block converter's defaults.
    DTextBlock();
    explicit DTextBlock(int32_t blockNo);

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    int32_t GetWidth() const { return static_cast<int32_t>(blockWidth.GetValue()); }
    bool HasFreeRows() const { return GetWidth() == 0; }

    // Object protocol.
    // The block, the two fields, then overlapping objects are repaired; the size is
    // computed after loading.
    void Serialize(BinaryArchive& archive) override;
    void CopyFrom(const DBase& other) override;
    // The own size and the children, plus the children once more while the double-count
    // setting is on.
    int32_t GetSize() const override;
    // With a text-block converter.
    bool IsSupportedByTerminal() const override;
    bool Check(DBase* context) override;
    int32_t GetTypeId() const override { return kTypeId; }
    // Comparison with a block read back from a terminal (header, then the cells).
    bool IsEqualTo(const DBase& other) const override;
    bool ExportFields(TextArchive& archive) const override;
    bool ImportField(TextArchive& archive) override;
    // As the block's import, then the objects sorted and overlaps repaired; success even
    // when a child or the key lines failed.
    bool ImportText(TextArchive& archive) override;
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DTextBlock>(); }
    bool OnTerminalChange(bool apply) override;
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;
    bool PrintStartsNewPage(PrintContext& page, const PrintRange& range) override;
    bool PrintKeepsTogether(PrintContext& page, const PrintRange& range) override;
    // The text objects (types 62 to 71 and 104).
    bool CanContain(int32_t typeId) const override;
    // The block's header, then the screen size.
    void CopyHeaderFrom(const DBlock& other) override;
    bool IsTextBlock() const override { return true; }

    // TextRowsHost.
    int32_t GetTextRowWidth() const override { return GetWidth(); }
    int32_t GetTextBlockNo() const override { return GetNo(); }

    // Lookups and cursors.
    // The first object that does not end at or before the cell; null when none.
    DTxObject* FindAt(int32_t row, int32_t col);
    // FindAt, but null unless the object covers the cell.
    DTxObject* FindCovering(int32_t row, int32_t col);
    void SetFoundBefore(int32_t row, int32_t col);
    void SetHintBefore(int32_t row, int32_t col);
    // Clears each cursor at position; both when position is invalid.
    void ClearCachedRef(Position position);
    // Free rows: the end column of the row's last object.
    int32_t RowLength(int32_t row);
    // RowLength of each row from first to last, in one pass over the objects.
    std::vector<int32_t> RowLengths(int32_t first, int32_t last);
    // Free rows: the end column of the string's text in the row.
    int32_t RowEndOf(const DTxStaticString& string, int32_t row) const;
    // The compiled size the blanks and line breaks needed to reach the cell would add.
    int32_t GapCost(int32_t row, int32_t col);
    bool IsInside(int32_t row, int32_t col) const;

    // Edits; each marks the block and the active document modified.
    bool CanPlaceAt(int32_t row, int32_t col, bool isStatic);
    bool CanReplaceAt(int32_t row, int32_t col, bool force);
    bool PrepareRowFor(int32_t row, int32_t col);
    // Inserts the object (owned by the block from then on) at the cell, shifting what
    // follows; row and col become the object's end cell.
    bool InsertObjectAt(int32_t& row, int32_t& col, DTxObject* object);
    bool PlaceObject(int32_t row, int32_t col, DTxObject* object);
    bool InsertChar(int32_t& row, int32_t& col, char c);
    bool InsertStaticText(int32_t& row, int32_t& col, const DTxStaticString& source);
    bool MoveObjectTo(DTxObject* object, int32_t& row, int32_t& col);
    // Overwrite typing; row and col become the next cell.
    bool TypeChar(int32_t& row, int32_t& col, char c);
    void NextCell(int32_t& row, int32_t& col, char c) const;
    void StepCells(int32_t& row, int32_t& col, int32_t count);
    void ShiftPositions(int32_t row, int32_t col, int32_t dRow, int32_t dCol);
    bool DeleteRange(Cell start, Cell end);
    bool DeleteAt(int32_t row, int32_t col);
    // The cells from start up to end as a new block that ends with an end-of-block mark,
    // moved to (0, 0); null when a copy fails.
    std::unique_ptr<DTextBlock> CopyRange(Cell start, Cell end);
    // Copies the source's objects to the cell; row and col become the end cell.
    bool PasteBlock(int32_t& row, int32_t& col, DTextBlock& source);

    // Normalising and conversion.
    bool AdjustText(Position position, bool merge);
    bool AdjustAllText(bool merge);
    bool AdjustTextAt(int32_t row, int32_t col);
    // Converts the layout to another row width.
    void ApplyWidth(int32_t width);
    void SortByPosition();
    // Every static text into one static character per cell (blanks left out); in a
    // multi-language project the strings stay whole.
    void ExplodeAllText();
    // Removes every object that starts before the end of the one before it; true when any
    // went (then a message says how many and where the first was).
    bool RemoveOverlaps();
    bool UpdateLengths();
    void InsertLineBreaks();
    // Lays out a block read from the terminal of a project without languages: free rows get
    // their line breaks back, every block is normalised, and each string keeps the blanks
    // its record carried at its ends.
    void LayOutReceived();
    void RemoveLineBreakChars();
    int32_t RemoveLineBreaksFromString(DTxStaticString& string);
    void SplitAtLineBreaks();
    int32_t CountDynamicObjects() const;
    bool HasTooManyRows();
    bool WarnTooManyRows();
    static bool IsTextChar(char c);

    // The columns of a row the print-out renders.
    static constexpr int32_t kPrintedColumns = 99;
    // The rows of the block as the print-out shows them, the first columns (all it renders
    // unless told), trailing blanks cut, while a row has content.
    std::vector<std::string> RenderRows(int32_t columns = kPrintedColumns);

    BlockWidthField blockWidth;
    ScreenSizeField screenSize;

private:
    // The children as text objects, in list order.
    std::vector<DTxObject*> textObjects();
    // The number of rows RenderRows gives for the objects, and one row of them up to the
    // last column.
    static int32_t renderedRowCount(const std::vector<DTxObject*>& objects);
    static std::string renderRow(const std::vector<DTxObject*>& objects, int32_t row, int32_t lastColumn);
    DTxObject* objectAt(Position position) const;
    // Takes the object at position out and deletes it; position moves to the next child.
    void removeObject(Position& position);
    // Puts object in place of the one at position, which is deleted.
    void replaceObject(Position position, DTxObject* object);
    // The cells from current's end to next's start; negative when next lies elsewhere.
    int64_t gapBetween(const DTxObject& current, const DTxObject& next) const;
    // The blanks that join the string's text to next's when they merge.
    int64_t blanksBefore(const DTxObject& next, const DTxStaticString& string) const;
    bool mayMerge(const DTxObject& current, const DTxObject* next) const;
    bool explodeText(Position position);
    bool mergeText(Position position);
    void narrowTo(int32_t width);
    void widenTo(int32_t width);
    void freeRowsFromFixed();
    void fixedRowsFromFree(int32_t width);
    // The compiled size of a static character holding c; 0 without its converter.
    static int32_t staticCharSize(char c);
    void markModified();
    void applyTextDefaults();
    // Under the project test: the size, the rows, the row lengths and the dynamic objects
    // against the model's limits; the first one exceeded is reported.
    bool checkProjectLimits(TOTextBlock& textConverter);
    // Terminal change: the width and screen size the new model's text blocks take.
    void adaptToDisplay(TOTextBlock& textConverter, const TDisplay& display);
    // The text-block converter of the current model; null without one.
    static TOTextBlock* converter();

    Position m_hint;
    Position m_found;
};

} // namespace td
