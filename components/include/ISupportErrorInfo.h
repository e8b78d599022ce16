#pragma once
// Whether an interface of an object reports its errors through error information: asked of
// the object by its callers before they look for such information.

#include "ComBase.h"

namespace td {

class ISupportErrorInfo : public IUnknown {
public:
    // S_OK when the interface iid reports its errors so, S_FALSE when it does not.
    virtual HRESULT InterfaceSupportsErrorInfo(const IID& iid) = 0;

protected:
    ~ISupportErrorInfo() = default;
};
inline constexpr IID IID_ISupportErrorInfo{0xDF0B3D60, 0x548F, 0x101B, {0x8E, 0x65, 0x08, 0x00, 0x2B, 0x2B, 0xD1, 0x19}};

} // namespace td
