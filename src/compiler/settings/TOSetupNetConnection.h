#pragma once
// The TOSetupNetConnection converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/TObject.h"

namespace td {

class TOSetupNetConnection : public TObject {
public:
    using TObject::TObject;
};

class TOSetupNetConnection_Q900_500 : public TOSetupNetConnection {
public:
    using TOSetupNetConnection::TOSetupNetConnection;
};

} // namespace td
