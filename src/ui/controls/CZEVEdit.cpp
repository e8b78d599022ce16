/*
 * Moves a text between an edit and its project bytes, choosing on each call between the ANSI route
 * and the direct OEM route by what the edit holds at that moment.
 */
#include "ui/controls/CZEVEdit.h"

#include "platform/CodePage.h"
#include "ui/controls/OemText.h"
#include "ui/dialogs/FieldBinding.h"
#include "ui/shell/TextCodec.h"

namespace td {

std::string CZEVEdit::GetText() const
{
    return ToAnsi(text());
}

CZEVEditOem::CZEVEditOem(QWidget* parent) : CZEVEdit(parent)
{
    InstallOemTyping(this, [this] { return TypesOemCodes(); });
    // During construction this runs the version of this class, so an override in a derived class
    // has no say yet.
    RefreshFont();
}

std::string CZEVEditOem::GetText() const
{
    return ControlNeedsOemConversion(this) ? AnsiToOem(ToAnsi(text())) : ToOemCodes(text());
}

void CZEVEditOem::SetText(const std::string& oem)
{
    setText(ControlNeedsOemConversion(this) ? FromAnsi(OemToAnsi(oem)) : FromOemCodes(oem));
}

void CZEVEditOem::RefreshFont()
{
    m_terminalFont = IsTerminalFontShown();
    if (ShowsTerminalFont())
        m_font.Follow(*this);
    update();
}

std::string CZEVEditAnsi::GetText() const
{
    return AnsiToOem(ToAnsi(text()));
}

} // namespace td
