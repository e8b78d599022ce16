#pragma once
// The address edit of an IO address entry: a plain edit; the entry gives it its meaning.

#include <QLineEdit>

namespace td {

class CIOEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
};

} // namespace td
