#pragma once
// The property sheet of the alarm banner: "General", "Font" where the terminal supports
// it, "Access" where it supports security levels or acknowledging from the banner (its
// check box reads "Enable acknowledge" and binds the acknowledge switch) and "Dynamics"
// where it supports them. The copies share the language library's texts.

#include "objects/graphics/DGrAlarmBanner.h"
#include "ui/sheets/ConverterCheckedSheet.h"

namespace td {

class DiaDynamics;
class DiaFont;
class DiaGrAlarmBannerGeneral;
class DiaInputMini;

class DiaGrAlarmBanner : public ConverterCheckedSheet<DGrAlarmBanner> {
public:
    static constexpr uint32_t kTitle = 21185;

    explicit DiaGrAlarmBanner(DGrAlarmBanner& object);

    bool DescribeItem(int n, FieldBinding& record) override;

    DiaGrAlarmBannerGeneral* GeneralPage() const { return m_general; }
    // Null for a page the sheet does not have.
    DiaFont* FontPage() const { return m_font; }
    DiaInputMini* AccessPage() const { return m_access; }
    DiaDynamics* DynamicsPage() const { return m_dynamics; }

protected:
    void PrepareCopy() override;

private:
    DiaGrAlarmBannerGeneral* m_general;
    DiaFont* m_font;
    DiaInputMini* m_access;
    DiaDynamics* m_dynamics;
};

} // namespace td
