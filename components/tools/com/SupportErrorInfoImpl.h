#pragma once
// ISupportErrorInfo of an object whose one interface kInterface reports its errors through
// error information: S_OK for that interface, S_FALSE for any other. The object answers
// IID_ISupportErrorInfo with this base in its QueryInterface.

#include "ISupportErrorInfo.h"

namespace td::com {

template <const IID& kInterface>
class SupportErrorInfoImpl : public ISupportErrorInfo {
public:
    HRESULT InterfaceSupportsErrorInfo(const IID& iid) override { return iid == kInterface ? S_OK : S_FALSE; }

protected:
    ~SupportErrorInfoImpl() = default;
};

} // namespace td::com
