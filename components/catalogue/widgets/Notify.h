#pragma once
// The notification record with which the kit's widgets report to their owner. Each widget
// has one signal Notify(NMHDR&, LRESULT*); the owner is whoever connects to it (directly),
// and the answer is what the last receiver stores through the result pointer, 0 when
// nobody is connected. Larger records (COOLCOMBOHDR, the custom-draw record) begin with
// an NMHDR.

#include <cstdint>

class QWidget;

namespace td::catalogue {

using LRESULT = intptr_t;

struct NMHDR {
    QWidget* hwndFrom = nullptr; // the sending widget
    uintptr_t idFrom = 0;        // its control identifier
    int code = 0;
};

// Emits the signal of a widget and answers what its receiver stored. A larger record is
// passed by its header, its first member; the receiver casts back by the code.
template <typename Widget>
LRESULT SendNotify(Widget* widget, NMHDR& header)
{
    LRESULT result = 0;
    widget->Notify(header, &result);
    return result;
}

} // namespace td::catalogue
