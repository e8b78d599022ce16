#include "ui/controls/UnicodeFont.h"

#include "platform/SettingsStore.h"
#include "ui/shell/TextCodec.h"

#include <QWidget>

namespace td {

QFont GetUnicodeFont()
{
    // Never asked for here: lists ask for the font while they paint, and a dialog run from
    // a paint leaves the window's painter open. Until the user chooses a face (View >
    // Options), the default one serves.
    std::string face = SettingsStore::Instance().GetProfileString("General", "UnicodeFontFaceName");
    if (face.empty())
        face = kDefaultUnicodeFace;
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
