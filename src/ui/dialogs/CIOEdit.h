#pragma once
// The address edit of an IO address entry: a plain edit; the entry gives it its meaning. It
// is from the start wide enough to show the longest address of the project's controllers,
// also on a page that leaves it disabled.

#include "ui/dialogs/IOAddressEntry.h"

#include <QLineEdit>

namespace td {

class CIOEdit : public QLineEdit {
public:
    explicit CIOEdit(QWidget* parent = nullptr) : QLineEdit(parent)
    {
        setMinimumWidth(IOAddressEntry::GetLongestAddressWidth(*this));
    }
};

} // namespace td
