#pragma once
// The "Size" tab of the dynamics page: the object's size function, two word signals that
// scale its width and height between a minimum and a maximum in proportion to their
// values, and the corner that stays in place. An object that also moves always grows from
// its upper left corner: while it has a move function the other corners are disabled.

#include "ui/sheets/SignalPairFuncPage.h"

class QButtonGroup;

namespace td {

class CSizeFuncPage : public SignalPairFuncPage {
public:
    static constexpr int32_t kMinWidthId = 1401;
    static constexpr int32_t kMinHeightId = 1403;
    static constexpr int32_t kMaxWidthId = 1407;
    static constexpr int32_t kMaxHeightId = 1405;
    static constexpr int32_t kValueLowXId = 1438;
    static constexpr int32_t kValueHighXId = 1439;
    static constexpr int32_t kValueLowYId = 1406;
    static constexpr int32_t kValueHighYId = 1417;
    static constexpr int32_t kOriginFrameId = 369;
    // Lower left, upper left, upper right, lower right: radio index 0 to 3.
    static constexpr int32_t kOriginIds[] = {1412, 1413, 1414, 1415};

    explicit CSizeFuncPage(DBase& object);

    // Items 0 to 9 as the base, 10 the origin radio group.
    bool DescribeItem(int n, FieldBinding& record) override;

    QButtonGroup* OriginButtons() const { return m_origin; }

protected:
    void showEvent(QShowEvent* event) override;

    bool IsFunctionSupported() const override;
    DBase* CreateFunction() const override;
    std::array<DDataField*, 2 + kNumberCount> FieldsOf(DBase& function) const override;
    int32_t CheckCode(DBase& function, DDataField** failing) const override;
    void SetDefaults() override;
    void OnFunctionLoaded() override;
    void OnFunctionRemoved() override;

private:
    bool hasMoveFunction() const;

    QButtonGroup* m_origin = nullptr;
    int32_t m_originIndex = 0;
    // Whether the size function had a move function beside it when the page last looked.
    bool m_originLocked = false;
};

} // namespace td
