#pragma once
// What a control the host places in its window answers: it makes its window as a child of
// the host's widget and takes it down again.

#include "ComBase.h"

class QWidget;

namespace td {

class IControlWindow : public IUnknown {
public:
    virtual HRESULT CreateControlWindow(QWidget* parent, QWidget** window) = 0;
    virtual HRESULT DestroyControlWindow() = 0;

protected:
    ~IControlWindow() = default;
};
inline constexpr IID IID_IControlWindow{0x5C3A9E10, 0x4F21, 0x4B7D, {0x9A, 0x61, 0x2E, 0x70, 0x1B, 0x44, 0xC8, 0x03}};

} // namespace td
