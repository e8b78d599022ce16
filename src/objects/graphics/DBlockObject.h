#pragma once
// The base of every object that stands in a block: graphic objects and the objects of
// text blocks. It adds no data; it gives blocks a hook to re-read what an object refers
// to, the signal summary of the editors' tooltips and two texts of the print-outs.

#include "core/DBase.h"

#include <string>

namespace td {

class DBlockObject : public DBase {
public:
    // Re-derives what the object caches from what it refers to; nothing here.
    virtual void Refresh() {}
    // The type's display name (ANSI) followed by " IO: " and the display texts of the
    // object's non-empty signals, its own before those of its bases.
    virtual std::string GetIOSummaryText() const;

    bool PrintKeepsTogether(PrintContext& page, const PrintRange& range) override;
    // Runs the property sheet registered for the object's type; false while none is.
    bool EditProperties(bool creating = false) override;

    // "%G+" of a non-zero offset, then "%G*X" of a non-zero gain: "10+0.5*X".
    static std::string FormatScaling(double offset, double gain);
    // The summary of a number shown scaled: "positions,decimals min - max scaling ".
    static std::string FormatNumberSummary(uint32_t positions, uint32_t decimals, const DDataField& minValue,
                                           const DDataField& maxValue, double offset, double gain);
    // Both texts right-aligned in 8 characters: "0[     OFF] 1[      ON]".
    static std::string FormatOffOn(const std::string& offText, const std::string& onText);
    // The print-out lines of an object at a place (x and y, or row and column from 1): a
    // thin rule and "TITLE  [a,b]" that open the object's section, and the row
    // "LABEL\t[  a,  b]\tfirst\tsecond\tthird", title and label in upper case; false when
    // the page does not take a line.
    static bool PrintPlacedHeading(PrintContext& page, const std::string& title, uint32_t a, uint32_t b,
                                   int32_t mode);
    static bool PrintPlacedRow(PrintContext& page, const std::string& label, uint32_t a, uint32_t b,
                               const std::string& first, const std::string& second, const std::string& third,
                               int32_t mode);
};

} // namespace td
