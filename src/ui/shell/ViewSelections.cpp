/*
 * One shared set, made on first call, kept until exit.
 */
#include "ui/shell/ViewSelections.h"

namespace td {

ViewSelections& GetViewSelections()
{
    static ViewSelections selections;
    return selections;
}

} // namespace td
