#pragma once
// The framework's telegram page over the fields of a driver's own record (LdTelegramFields).
// The interval is in use only for a driver that keeps one; the retries only for a driver that
// keeps them.

#include "CLdTelegramPage.h"
#include "LdConfigure.h"

class CLdRecordTelegramPage : public CLdTelegramPage {
public:
    CLdRecordTelegramPage(const LdConfigBlock& config, const LdTelegramFields& fields, QWidget* parent = nullptr);

    void Store(LdConfigBlock& config) const override;

private:
    LdTelegramFields m_fields;
};
