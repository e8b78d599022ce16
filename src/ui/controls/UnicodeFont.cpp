#include "ui/controls/UnicodeFont.h"

#include "platform/SettingsStore.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/TextCodec.h"

#include <QWidget>

namespace td {

QFont GetUnicodeFont()
{
    std::string face = SettingsStore::Instance().GetProfileString("General", "UnicodeFontFaceName");
    if (face.empty())
        face = GetMainFrame() ? GetMainFrame()->AskUnicodeFont() : std::string("Times New Roman");
    QFont font(FromAnsi(face));
    font.setPixelSize(16);
    font.setWeight(QFont::Normal);
    return font;
}

void UnicodeFontUse::Apply(QWidget& control)
{
    if (m_applied)
        return;
    m_own = control.font();
    control.setFont(GetUnicodeFont());
    m_applied = true;
}

bool UnicodeFontUse::Release(QWidget& control)
{
    if (!m_applied)
        return false;
    control.setFont(m_own);
    m_applied = false;
    return true;
}

void UnicodeFontUse::Refresh(QWidget& control)
{
    if (m_applied)
        control.setFont(GetUnicodeFont());
}

} // namespace td
