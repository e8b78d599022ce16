/*
 * Builds the Unicode font from the stored face name and puts it on controls, keeping each
 * control's former font until Release. The face is read anew at each request, but a control
 * already in the Unicode font follows a changed setting only through Refresh.
 */
#include "ui/controls/UnicodeFont.h"

#include "platform/SettingsStore.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/TextCodec.h"

#include <QWidget>

namespace td {

namespace {

std::string storedFace()
{
    return SettingsStore::Instance().GetProfileString("General", "UnicodeFontFaceName");
}

QFont fontOfFace(const std::string& face)
{
    QFont font(FromAnsi(face));
    font.setPixelSize(16);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace

QFont GetUnicodeFont()
{
    const std::string face = storedFace();
    return fontOfFace(face.empty() ? kDefaultUnicodeFace : face);
}

QFont AskForUnicodeFont()
{
    std::string face = storedFace();
    if (face.empty()) {
        CMainFrame* frame = GetMainFrame();
        // Without a main frame there is no one to ask, and the default face serves.
        face = frame ? frame->AskUnicodeFont() : kDefaultUnicodeFace;
    }
    return fontOfFace(face);
}

void UnicodeFontUse::Apply(QWidget& control)
{
    // The test comes before the font is asked for, so a control already in the Unicode font never
    // brings up the question.
    if (!m_applied)
        take(control, AskForUnicodeFont());
}

void UnicodeFontUse::ApplyWhilePainting(QWidget& control)
{
    if (!m_applied)
        take(control, GetUnicodeFont());
}

void UnicodeFontUse::take(QWidget& control, const QFont& font)
{
    // Reached only while m_applied is false; otherwise the Unicode font would be saved as the
    // control's own.
    m_own = control.font();
    control.setFont(font);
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
    // Leaves m_own alone, so Release still gives back the original font.
    if (m_applied)
        control.setFont(GetUnicodeFont());
}

} // namespace td
