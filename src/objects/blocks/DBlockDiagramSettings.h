#pragma once
// The project's settings of the block diagram: the fonts of block names and numbers, what
// a block box shows, the colours of the block kinds, how references are drawn, the
// editing options and the scale. They stay in the project file; the terminal never
// receives them.

#include "core/DBase.h"
#include "core/DDataField.h"
#include "core/fields/DFLOGFONT.h"
#include "core/fields/DFRgb.h"

#include <string>

namespace td {

class DBlockDiagramSettings : public DBase {
public:
    static constexpr int32_t kTypeId = 109;

#define TD_DIAGRAM_FIELD(Name, Type, Keyword)                                                      \
    class Name : public Type {                                                                     \
    public:                                                                                        \
        const char* GetKeyword() const override { return Keyword; }                                \
    };
    TD_DIAGRAM_FIELD(BlockNameLOGFONTField, DFLOGFONT, "BlockNameLOGFONT")
    TD_DIAGRAM_FIELD(BlockNoLOGFONTField, DFLOGFONT, "BlockNoLOGFONT")
    TD_DIAGRAM_FIELD(Block3DLookField, DBoolean, "Block3DLook")
    TD_DIAGRAM_FIELD(BlockDrawNameField, DBoolean, "BlockDrawName")
    TD_DIAGRAM_FIELD(BlockDrawNoField, DBoolean, "BlockDrawNo")
    TD_DIAGRAM_FIELD(BlockDrawIOField, DBoolean, "BlockDrawIO")
    TD_DIAGRAM_FIELD(ColorBlockGraphField, DFRgb, "ColorBlockGraph")
    TD_DIAGRAM_FIELD(ColorBlockTextField, DFRgb, "ColorBlockText")
    TD_DIAGRAM_FIELD(ColorBlockSystemField, DFRgb, "ColorBlockSystem")
    TD_DIAGRAM_FIELD(ColorBlockPseudoField, DFRgb, "ColorBlockPseudo")
    TD_DIAGRAM_FIELD(ColorBlockTextNameField, DFRgb, "ColorBlockTextName")
    // The number colour carries the name colour's keyword: files hold the two lines in
    // this order, and reading in order gives the second line to the number colour.
    TD_DIAGRAM_FIELD(ColorBlockTextNoField, DFRgb, "ColorBlockTextName")
    TD_DIAGRAM_FIELD(RefDrawToHigherField, DBoolean, "RefDrawToHigher")
    TD_DIAGRAM_FIELD(RefDrawToSameField, DBoolean, "RefDrawToSame")
    TD_DIAGRAM_FIELD(RefDrawToLowerField, DBoolean, "RefDrawToLower")
    TD_DIAGRAM_FIELD(Ref3DLookField, DBoolean, "Ref3DLook")
    TD_DIAGRAM_FIELD(RefDrawStraightField, DBoolean, "RefDrawStraight")
    TD_DIAGRAM_FIELD(ColorRefTextField, DFRgb, "ColorRefText")
    TD_DIAGRAM_FIELD(EditInsertKeyFieldField, DBoolean, "EditInsertKeyField")
    TD_DIAGRAM_FIELD(EditDelKeyFieldField, DBoolean, "EditDelKeyField")
    TD_DIAGRAM_FIELD(EditDelRefField, DBoolean, "EditDelRef")
    TD_DIAGRAM_FIELD(ScaleField, DUnsigned, "Scale")
    TD_DIAGRAM_FIELD(OpenNewBlockField, DBoolean, "OpenNewBlock")
#undef TD_DIAGRAM_FIELD

    // The defaults; whether a key field is inserted follows the current terminal.
    DBlockDiagramSettings();
    DBlockDiagramSettings(const DBlockDiagramSettings&) = delete;
    DBlockDiagramSettings& operator=(const DBlockDiagramSettings&) = delete;

    // The 23 fields in file order; none while a verification compares everything, so that
    // the settings never make a verification fail.
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // Object protocol.
    void Serialize(BinaryArchive& archive) override;
    void Init() override;
    void CopyFrom(const DBase& other) override;
    bool IsSupportedByTerminal() const override { return true; }
    int32_t GetTypeId() const override { return kTypeId; }
    bool IsEqualTo(const DBase& other) const override;
    bool ExportFields(TextArchive& archive) const override;
    bool ImportField(TextArchive& archive) override;
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DBlockDiagramSettings>(); }
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;

    BlockNameLOGFONTField blockNameLogFont;
    BlockNoLOGFONTField blockNoLogFont;
    Block3DLookField block3DLook;
    BlockDrawNameField blockDrawName;
    BlockDrawNoField blockDrawNo;
    BlockDrawIOField blockDrawIO;
    ColorBlockGraphField colorBlockGraph;
    ColorBlockTextField colorBlockText;
    ColorBlockSystemField colorBlockSystem;
    ColorBlockPseudoField colorBlockPseudo;
    ColorBlockTextNameField colorBlockTextName;
    ColorBlockTextNoField colorBlockTextNo;
    RefDrawToHigherField refDrawToHigher;
    RefDrawToSameField refDrawToSame;
    RefDrawToLowerField refDrawToLower;
    Ref3DLookField ref3DLook;
    RefDrawStraightField refDrawStraight;
    ColorRefTextField colorRefText;
    EditInsertKeyFieldField editInsertKeyField;
    EditDelKeyFieldField editDelKeyField;
    EditDelRefField editDelRef;
    ScaleField scale;
    OpenNewBlockField openNewBlock;

private:
    void setDefaults();
};

// Fills the type registry's factory of the block diagram settings.
void RegisterBlockDiagramSettingsType();

} // namespace td
