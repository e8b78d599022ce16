#pragma once
// The TOGrNumericTable converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.
//
// Numeric tables (type 53, code "NT"): Rows x Columns numbers of consecutive word
// signals from a start signal on, each with the same format. The converter measures the
// table from its cell box, fits a rectangle by choosing a font, and checks that the last
// signal exists and that the table fits the display. The record carries the alignment as
// a Center flag: Left travels as 0 and comes back as Right.

#include "compiler/graphics/TOGrObject.h"
#include "core/GrRect.h"

namespace td {

class DGrNumericTable;
class DIOValue;

class TOGrNumericTable : public TOGrObject {
public:
    using TOGrObject::TOGrObject;

    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "NT"; }

    virtual bool IsBgColorSupported(DDataField&);
    virtual bool IsTextColorSupported(DDataField&);
    // The field checks in order (Positions and Decimals only by their own), then the last
    // signal of the table (1068), the limits (1006) and the fit on the display (1004 on
    // Columns or Rows).
    virtual int32_t CheckAll(DBase& object, DDataField*& failing);
    // 0 gives 1003.
    virtual int32_t CheckRows(DDataField& rows);
    virtual int32_t CheckColumns(DDataField& columns);
    virtual int32_t CheckDirection(DDataField& direction);
    // The terminal's frame check (1036).
    virtual int32_t CheckItemFrame(DDataField& frame);
    virtual int32_t CheckTableFrame(DDataField& frame);
    // The terminal's colour check (1034).
    virtual int32_t CheckBgColor(DDataField& color);
    virtual int32_t CheckTextColor(DDataField& color);
    // 0.0 and magnitudes from 1e-37 to 3.4e38 pass; smaller ones give 1041, larger 1042.
    virtual int32_t CheckMaxValue(DDataField& value);
    virtual int32_t CheckMinValue(DDataField& value);
    virtual int32_t CheckOffset(DDataField& value);
    // 0.0 gives 1003, else the real check.
    virtual int32_t CheckGain(DDataField& value);
    // More than the display's character columns, at most 20, gives 1004.
    virtual int32_t CheckDecimals(DDataField& decimals);
    // 0 gives 1003, more than the display's character columns (at most 20) 1004.
    virtual int32_t CheckPositions(DDataField& positions);
    // The driver's check (1009); an empty signal passes; 1012 for one that is no word or
    // whose data type the driver does not describe as a word.
    virtual int32_t CheckStartIO(DDataField& io);
    // On models with loadable drivers, whether the driver describes the signal's data
    // type as a word (type class 3); true elsewhere and when the driver says nothing.
    virtual bool IsStartIODatatypeAccepted(const DIOValue& io);
    // Vertical 0, everything else 1; back, non-zero is Horizontal.
    virtual int32_t EncodeDirection(const DDataField& direction);
    virtual void DecodeDirection(int64_t code, DDataField& direction);
    // 2 x 2 cells of 5 positions, -32768 to 32767, gain 1, Right, both frames, Horizontal,
    // the model's colours and font of index 1, at (0, 0).
    virtual void SetDefaults(DBase& object);
    virtual int32_t Write(TransferMessage& message, DBase& object);
    // Runs SetDefaults first, so that an empty field keeps the default of a new object.
    virtual int32_t Read(TransferMessage& message, DBase& object);
    // The table's size: from the resizable font's size, or from the cell box of the
    // object's font.
    virtual int32_t GetWidth(DBase& object);
    virtual int32_t GetHeight(DBase& object);
    // Places the table at the rectangle's corner: the resizable font takes the rectangle's
    // size (at least the smallest table), any other font the largest size that fits the
    // rectangle and the display; then the table is moved onto the display.
    // Every cell shows the offset as its format shows a value of 0.
    void Paint(DBase& object) override;
    virtual void FitRect(DBase& object, const GrRect& rect);

protected:
    bool IsRecordBuilt() const override { return true; }
    // The box of one cell of the font kind, P characters, framed or not, from (0, 0).
    virtual void GetCellBox(int32_t& left, int32_t& top, int32_t& right, int32_t& bottom, uint8_t kind,
                            int32_t length, bool framed);
    // The box of one cell of the table's font, positions and item frame.
    GrRect CellBoxOf(const DGrNumericTable& table);
    // 1004 on Columns or Rows when the table does not fit the display.
    int32_t CheckFit(DGrNumericTable& table, DDataField*& failing);
    // 1068 when the driver cannot form the last cell's signal or it is no valid address.
    int32_t CheckEndIO(DGrNumericTable& table);
};

// The same rules measured with the monochrome drawing set.
class TOGrNumericTable_Q600 : public TOGrNumericTable {
public:
    using TOGrNumericTable::TOGrNumericTable;

    void Paint(DBase& object) override;

protected:
    void GetCellBox(int32_t& left, int32_t& top, int32_t& right, int32_t& bottom, uint8_t kind, int32_t length,
                    bool framed) override;
};

} // namespace td
