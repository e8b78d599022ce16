/*
 * Colours the button by controller number and keeps its enabled state as the product of two
 * things: what the dialog asked for and whether an IO browser is installed. The dialog's request
 * is picked up in changeEvent, so a plain setEnabled is enough, and FollowIOBrowser applies it
 * again to the application's buttons. Choosing the internal variables also leads to a
 * configuration offer, which works on the current project and its driver and not on the button.
 */
#include "ui/dialogs/CIOButton.h"

#include "core/ActiveDocumentSeam.h"
#include "core/ProjectAccessors.h"
#include "driverhost/CPLCDriver.h"
#include "driverhost/DDriverConfig.h"
#include "platform/StringTable.h"
#include "project/DProject.h"
#include "ui/dialogs/IOBrowserSeam.h"
#include "ui/shell/TextCodec.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>

#include <cstdlib>

namespace td {
namespace {

constexpr uint32_t kIOCaption = 581;
constexpr uint32_t kPortNone = 659;
constexpr int32_t kInternalVariables = 8;

// The size of the internal-variables driver's area n, from its configuration strings.
int internalAreaSize(CPLCDriver& driver, short n)
{
    std::string key, value;
    // atoi gives 0 for text that does not start with a number, so such a size counts like a
    // missing string: no area configured.
    return driver.GetConfigurationString(n, key, value) ? std::atoi(value.c_str()) : 0;
}

} // namespace

CIOButton::CIOButton(QWidget* parent) : CColorButton(parent)
{
    setText(FromAnsi(LoadResString(kIOCaption)));
    SetController(1);
    followIOBrowser();
}

void CIOButton::FollowIOBrowser()
{
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* button = qobject_cast<CIOButton*>(widget))
            button->followIOBrowser();
    }
}

void CIOButton::followIOBrowser()
{
    // setEnabled delivers EnabledChange before it returns. Without the flag, disabling the button
    // for a missing browser would be recorded as the dialog's wish, and the button would stay off
    // once a browser is there.
    m_following = true;
    setEnabled(m_wantsEnabled && HasIOBrowserDialog());
    m_following = false;
}

void CIOButton::changeEvent(QEvent* event)
{
    CColorButton::changeEvent(event);
    if (event->type() != QEvent::EnabledChange || m_following)
        return;
    // Only the button's own state counts: a disabled parent leaves what was asked alone.
    m_wantsEnabled = !testAttribute(Qt::WA_Disabled);
    if (m_wantsEnabled && !HasIOBrowserDialog())
        followIOBrowser();
}

void CIOButton::SetController(int32_t controller)
{
    // 8 gives index 2, 2 gives 1, and 1 or another number gives 0.
    m_colorIndex = controller == kInternalVariables ? 2 : (controller == 2 ? 1 : 0);
    const int bevel = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const QColor face = palette().color(QPalette::Button);
    const QColor grey = palette().color(QPalette::Disabled, QPalette::ButtonText);
    switch (m_colorIndex) {
    case 1:
        SetColors(QColor(0, 0, 128), Qt::white, grey, face, bevel);
        break;
    case 2:
        SetColors(QColor(0, 128, 0), Qt::white, grey, face, bevel);
        break;
    default:
        SetColors(face, palette().color(QPalette::ButtonText), grey, face, bevel);
        break;
    }
    if (controller == kInternalVariables)
        OfferInternalVariablesConfiguration();
}

bool OfferInternalVariablesConfiguration()
{
    DProject* project = GetCurrentProject();
    CPLCDriver* driver = GetPlcDriver(kInternalVariables);
    if (!project || !driver || project->HasOfferedInternalConfig() || internalAreaSize(*driver, 0) > 0 ||
        internalAreaSize(*driver, 1) > 0)
        return false;
    // Marked before the configuration opens, so leaving it without a result still uses up the
    // project's one offer.
    project->SetOfferedInternalConfig();
    SetActiveDocModified(true);
    // Only the low 16 bits decide: when they are 0, the project's own copy of the configuration
    // stays as it was.
    if ((driver->Configure({{0, LoadResString(kPortNone)}, {1, "RS232"}, {2, "RS422"}}) & 0xFFFF) != 0)
        if (DDriverConfig* config = project->GetDriverConfig(kInternalVariables))
            config->ReadFromDriver(driver);
    return true;
}

} // namespace td
