#pragma once
// The screen format of a text block: "Report" (the terminal's own) or one of the
// character grids, each with its rows and columns.

#include "core/DDataField.h"
#include "core/fields/RefinementKinds.h"

namespace td {

class DFScreenSize : public DEnumerated {
public:
    static constexpr int32_t kReport = 1;

    const char* GetKeyword() const override { return "ScreenSize"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::ScreenSize || DEnumerated::IsFieldKind(kind);
    }
    int32_t& GetValueStorage() override { return m_value; }
    EnumArray& GetEnumArray() const override;
    int GetEnumCount() const override;

    // Rows and columns of the current value; 0 for "Report" and for a value of no row.
    int32_t GetRows() const;
    int32_t GetColumns() const;
    // The value of an exact pair of the table, "Report" for any other pair.
    bool SetRowsColumns(int32_t rows, int32_t columns);

private:
    int32_t m_value = 2;
};

} // namespace td
