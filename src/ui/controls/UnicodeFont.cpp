#include "ui/controls/UnicodeFont.h"

#include "platform/SettingsStore.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/TextCodec.h"

#include <QFont>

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

} // namespace td
