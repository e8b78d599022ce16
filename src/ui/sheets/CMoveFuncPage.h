#pragma once
// The "Move" tab of the dynamics page: the object's move function, two word signals that
// move it between a from and a to position in proportion to their values. The page
// stores itself whenever the user turns to another tab, so that the size page sees
// whether the object moves.

#include "ui/sheets/SignalPairFuncPage.h"

namespace td {

class DSizeFunc;

class CMoveFuncPage : public SignalPairFuncPage {
public:
    static constexpr int32_t kFromXId = 1411;
    static constexpr int32_t kFromYId = 1410;
    static constexpr int32_t kToXId = 1409;
    static constexpr int32_t kToYId = 1408;
    static constexpr int32_t kValueLowXId = 1438;
    static constexpr int32_t kValueHighXId = 1439;
    static constexpr int32_t kValueLowYId = 1406;
    static constexpr int32_t kValueHighYId = 1417;

    explicit CMoveFuncPage(DBase& object);

protected:
    void hideEvent(QHideEvent* event) override;

    bool IsFunctionSupported() const override;
    DBase* CreateFunction() const override;
    std::array<DDataField*, 2 + kNumberCount> FieldsOf(DBase& function) const override;
    int32_t CheckCode(DBase& function, DDataField** failing) const override;
    void SetDefaults() override;
    void OnFunctionLoaded() override;
    void OnFunctionCreated() override;
    void OnFunctionRemoved() override;

private:
    // The size function of the container, looked up afresh: the size page may have created
    // or removed it since.
    DSizeFunc* sizeFunction() const;
};

} // namespace td
