#pragma once
// The TOGrAnaFill converter: every model that supports its object type
// uses this one class.
//
// Analog fills (type 31, code "AF"): a seed point from which the terminal fills the
// surrounding closed area according to a word signal. The record holds the point and the
// signal.

#include "compiler/graphics/TOGrObject.h"
#include "core/GrRect.h"

namespace td {

class TOGrAnaFill : public TOGrObject {
public:
    using TOGrObject::TOGrObject;

    // Write and Read for an analog fill; 0 for any other object.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    // Two coordinates and the signal reference whatever their values, the dynamics'
    // reference where the model has dynamics, and the object overhead.
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "AF"; }

    // The signal's check, naming it when it fails.
    int32_t CheckAll(DBase& object, DDataField*& failing);
    // The driver's check of the address (1009), then 1012 for a set signal that is no word.
    int32_t CheckIOField(DDataField& io);
    // No signal, 1 x 1 at (0, 0).
    void SetDefaults(DBase& object);
    int32_t Write(TransferMessage& message, DBase& object);
    // The defaults first; an empty field keeps them.
    int32_t Read(TransferMessage& message, DBase& object);
    // The marks around the seed point: 2 pixels on each side.
    void GetOuterRect(DBase& object, GrRect& rect);
    // The seed point and four short diagonal strokes around it on the current screen.
    void Paint(DBase& object) override;

protected:
    bool IsRecordBuilt() const override { return true; }
};

} // namespace td
