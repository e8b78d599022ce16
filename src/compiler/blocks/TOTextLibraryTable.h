#pragma once
// The TOTextLibraryTable converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/TObject.h"

namespace td {

class TOTextLibraryTable : public TObject {
public:
    using TObject::TObject;
};

class TOTextLibraryTable_Q200 : public TOTextLibraryTable {
public:
    using TOTextLibraryTable::TOTextLibraryTable;
};

class TOTextLibraryTable_Q3600 : public TOTextLibraryTable {
public:
    using TOTextLibraryTable::TOTextLibraryTable;
};

class TOTextLibraryTable_Q7900 : public TOTextLibraryTable {
public:
    using TOTextLibraryTable::TOTextLibraryTable;
};

class TOTextLibraryTable_Q3600_610 : public TOTextLibraryTable_Q3600 {
public:
    using TOTextLibraryTable_Q3600::TOTextLibraryTable_Q3600;
};

class TOTextLibraryTable_Q7900_610 : public TOTextLibraryTable_Q7900 {
public:
    using TOTextLibraryTable_Q7900::TOTextLibraryTable_Q7900;
};

} // namespace td
