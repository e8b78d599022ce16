#pragma once
// A print canvas in the table layout: each object prints as one row.

#include "support/PrintCanvas.h"

namespace td::test {

class TableCanvas : public PrintCanvas {
public:
    bool IsTableMode() const override { return true; }
};

} // namespace td::test
