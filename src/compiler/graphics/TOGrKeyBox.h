#pragma once
// The TOGrKeyBox converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.
//
// Key boxes (type 49, code "KF"): a column of equal key positions beside the screen. A
// position's height is a fixed share of the display height, so the box's height is always
// its number of positions times that row height.

#include "compiler/graphics/TOGrObject.h"
#include "core/GrRect.h"

namespace td {

class TOGrKeyBox : public TOGrObject {
public:
    using TOGrObject::TOGrObject;

    // How many key boxes stand on each side of the model's display: the row divisor of its
    // key-box converter, 0 when it has none. Row height times this gives the key pitch.
    static int32_t GetKeyBoxesPerSide(Terminal& terminal);

    // Width 41, height Positions times the row height.
    void SetDefaultSize(DBase& object) override;
    // Write and Read for a key box; 0 for any other object.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    // Three coordinates, the object overhead and 5, 2 less without dynamics.
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "KF"; }

    // The code of the first failing check (failing names its field), else 0.
    virtual int32_t CheckAll(DBase& object, DDataField*& failing);
    // 1004 for more positions than GetMaxPositions.
    virtual int32_t CheckPositions(DDataField& positions);
    // Every colour passes (1001).
    virtual int32_t CheckBgColor(DDataField& color);
    virtual void SetDefaults(DBase& object);
    virtual int32_t Write(TransferMessage& message, DBase& object);
    virtual int32_t Read(TransferMessage& message, DBase& object);
    // Positions from the rectangle's height (1 to GetMaxPositions), the height snapped to
    // whole positions and the width at least 10; then stored as the object's rectangle.
    virtual void FitRect(DBase& object, const GrRect& rect);
    // The object's origin and width, Positions times the row height high.
    virtual void GetPaintRect(DBase& object, GrRect& rect);
    // The key rows in the background colour; without a colour on the two-colour set.
    void Paint(DBase& object) override;
    virtual int32_t GetMaxPositions() { return 4; }
    // The display height divided by GetRowDivisor.
    virtual int32_t GetRowHeight();
    // 4 for a display 240 pixels high, 6 for 480, else 3.
    virtual int32_t GetRowDivisor();

protected:
    bool IsRecordBuilt() const override { return true; }
    // Whether the record carries the background colour; the reader then also takes the
    // object id.
    virtual bool HasColor() const { return true; }
};

class TOGrKeyBox_Q600 : public TOGrKeyBox {
public:
    using TOGrKeyBox::TOGrKeyBox;

    int32_t GetRowDivisor() override { return 4; }

protected:
    bool HasColor() const override { return false; }
};

class TOGrKeyBox_Q900 : public TOGrKeyBox {
public:
    using TOGrKeyBox::TOGrKeyBox;

    // The root's defaults with 6 positions.
    void SetDefaults(DBase& object) override;
    int32_t GetMaxPositions() override { return 6; }
};

} // namespace td
