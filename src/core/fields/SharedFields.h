#pragma once
// Field classes that several project objects share: the same keyword, base and field
// kind in every owner. Owners derive their nested field classes from these (adding
// their own support test, range and maximum length where they have one).

#include "core/DDataField.h"
#include "core/fields/DFColor.h"
#include "core/fields/RefinementKinds.h"

namespace td {

// The number of an object in its list (blocks, keys, LEDs, texts, strips...).
class SharedNoField : public DUnsigned {
public:
    using DUnsigned::DUnsigned;

    const char* GetKeyword() const override { return "No"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::Number || DUnsigned::IsFieldKind(kind);
    }
    // Orders two numbers for sorting: negative, 0 or positive like the C library's
    // sort comparisons.
    int Compare(const SharedNoField& other) const
    {
        return GetValue() < other.GetValue() ? -1 : GetValue() > other.GetValue() ? 1 : 0;
    }
};

// The kind of a key or touch key; each owner supplies the table of kinds.
class SharedTypeField : public DEnumerated {
public:
    const char* GetKeyword() const override { return "Type"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::Type || DEnumerated::IsFieldKind(kind);
    }
};

// The number of a block an object refers to (jumps, keys, alarms, symbols).
class SharedBlockNoField : public DUnsigned {
public:
    using DUnsigned::DUnsigned;

    const char* GetKeyword() const override { return "BlockNo"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::BlockNo || DUnsigned::IsFieldKind(kind);
    }
};

// A memory size of a terminal setting.
class SharedSizeField : public DUnsigned {
public:
    using DUnsigned::DUnsigned;

    const char* GetKeyword() const override { return "Size"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::Size || DUnsigned::IsFieldKind(kind);
    }
};

// A station number on a controller or printer line.
class SharedStationField : public DUnsigned {
public:
    using DUnsigned::DUnsigned;

    const char* GetKeyword() const override { return "Station"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::Station || DUnsigned::IsFieldKind(kind);
    }
};

// The baud rate of a serial port.
class SharedBaudrateField : public DUnsignedLong {
public:
    using DUnsignedLong::DUnsignedLong;

    const char* GetKeyword() const override { return "Baudrate"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::Baudrate || DUnsignedLong::IsFieldKind(kind);
    }
};

// Whether the display is shown reversed.
class SharedReverseField : public DBoolean {
public:
    using DBoolean::DBoolean;

    const char* GetKeyword() const override { return "Reverse"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::Reverse || DBoolean::IsFieldKind(kind);
    }
};

// Whether a diagram or trend draws its grid.
class SharedGridField : public DBoolean {
public:
    using DBoolean::DBoolean;

    const char* GetKeyword() const override { return "Grid"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::GridFlag || DBoolean::IsFieldKind(kind);
    }
};

// Whether a clock object shows the time.
class SharedTimeField : public DBoolean {
public:
    using DBoolean::DBoolean;

    const char* GetKeyword() const override { return "Time"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::TimeFlag || DBoolean::IsFieldKind(kind);
    }
};

// Whether a clock object shows the weekday.
class SharedWeekdayField : public DBoolean {
public:
    using DBoolean::DBoolean;

    const char* GetKeyword() const override { return "Weekday"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::WeekdayFlag || DBoolean::IsFieldKind(kind);
    }
};

// Whether a clock object shows the date.
class SharedDateField : public DBoolean {
public:
    using DBoolean::DBoolean;

    const char* GetKeyword() const override { return "Date"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::DateFlag || DBoolean::IsFieldKind(kind);
    }
};

// The colour of a diagram's or trend's grid.
class SharedGridColorField : public DFColor {
public:
    using DFColor::DFColor;

    const char* GetKeyword() const override { return "GridColor"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::GridColor || DFColor::IsFieldKind(kind);
    }
};

// The colour of a scale.
class SharedScaleColorField : public DFColor {
public:
    using DFColor::DFColor;

    const char* GetKeyword() const override { return "ScaleColor"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::ScaleColor || DFColor::IsFieldKind(kind);
    }
};

// The colour of a meter's needle.
class SharedNeedleColorField : public DFColor {
public:
    using DFColor::DFColor;

    const char* GetKeyword() const override { return "NeedleColor"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::NeedleColor || DFColor::IsFieldKind(kind);
    }
};

// The symbol shown while a signal is off.
class SharedSymbolOffField : public DString {
public:
    using DString::DString;

    const char* GetKeyword() const override { return "SymbolOff"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::SymbolOff || DString::IsFieldKind(kind);
    }
};

// The symbol shown while a signal is on.
class SharedSymbolOnField : public DString {
public:
    using DString::DString;

    const char* GetKeyword() const override { return "SymbolOn"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::SymbolOn || DString::IsFieldKind(kind);
    }
};

// A text in one language.
class SharedTextField : public DString {
public:
    using DString::DString;

    const char* GetKeyword() const override { return "Text"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::SingleLanguageText || DString::IsFieldKind(kind);
    }
};

} // namespace td
