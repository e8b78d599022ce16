#pragma once
// IConnectionPointContainer of an object that calls nobody back: it has no connection point,
// so every outgoing interface is answered CONNECT_E_NOCONNECTION. The object answers
// IID_IConnectionPointContainer with this base in its QueryInterface.

#include "ConnectionPoints.h"

namespace td::com {

class NoConnectionPoints : public IConnectionPointContainer {
public:
    HRESULT FindConnectionPoint(const IID&, IConnectionPoint** point) override
    {
        if (!point)
            return E_POINTER;
        *point = nullptr;
        return CONNECT_E_NOCONNECTION;
    }

protected:
    ~NoConnectionPoints() = default;
};

} // namespace td::com
