#pragma once
// The TOTextLibraryText converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/TObject.h"

namespace td {

class TOTextLibraryText : public TObject {
public:
    using TObject::TObject;
};

class TOTextLibraryText_Q200 : public TOTextLibraryText {
public:
    using TOTextLibraryText::TOTextLibraryText;
};

} // namespace td
