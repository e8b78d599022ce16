/*
 * Puts the terminal font on OEM controls and turns typed characters into those of the OEM code
 * page. Typing tests the option at each key press, so the filter can stay installed when the
 * option changes, while a font changes only when Follow is called again. Texts pass through UTF-8
 * on their way between QString and OEM bytes.
 */
#include "ui/controls/OemText.h"

#include "core/ProjectAccessors.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/LanguageDisplaySeam.h"
#include "platform/CodePage.h"
#include "project/DProject.h"
#include "terminal/Terminal.h"
#include "ui/controls/TerminalFontRegistrar.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace td {

namespace {

class OemTyping : public QObject {
public:
    OemTyping(QLineEdit* edit, std::function<bool()> active) : QObject(edit), m_edit(edit), m_active(std::move(active))
    {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_edit || event->type() != QEvent::KeyPress || !IsTerminalFontShown() || !m_active())
            return false;
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Keys without text and control characters (codes below 32, such as 8 for Backspace) go on
        // to the edit's own handling.
        if (text.isEmpty() || text[0].unicode() < 32)
            return false;
        // The round trip through OEM bytes shows what the code page makes of the text. An
        // unchanged text is left for the edit to insert; a changed one is inserted here, and the
        // true answer keeps the original key press from being inserted as well.
        const QString typed = FromOemCodes(ToOemCodes(text));
        if (typed == text)
            return false;
        m_edit->insert(typed);
        return true;
    }

private:
    QLineEdit* m_edit;
    std::function<bool()> m_active;
};

} // namespace

bool IsTerminalFontShown()
{
    return IsOemDisplayAsked();
}

void TerminalFontUse::Follow(QWidget& control)
{
    if (IsTerminalFontShown())
        apply(control);
    else
        release(control);
}

void TerminalFontUse::apply(QWidget& control)
{
    DProject* project = GetCurrentProject();
    Terminal* terminal = GetCurrentTerminal();
    if (!project || !terminal)
        return;
    int32_t unicodeFont = -1;
    const CCachedFont* font = terminal->GetTerminalFont(project->GetLangTool().GetEditCharSet(unicodeFont));
    if (!font)
        return;
    // Only the first application saves the font: a repeated Follow would otherwise save the
    // terminal font as the control's own.
    if (!m_applied)
        m_own = control.font();
    control.setFont(GetTerminalQFont(*font));
    m_applied = true;
}

void TerminalFontUse::release(QWidget& control)
{
    if (!m_applied)
        return;
    control.setFont(m_own);
    m_applied = false;
}

QString FromOemCodes(std::string_view oem)
{
    return QString::fromStdString(OemToUtf8(oem));
}

std::string ToOemCodes(const QString& text)
{
    return Utf8ToOem(text.toStdString());
}

void InstallOemTyping(QLineEdit* edit, std::function<bool()> active)
{
    // The edit is the filter's parent and deletes it, so no pointer is kept. Each call adds
    // another filter, so call it once per edit.
    new OemTyping(edit, std::move(active));
}

} // namespace td
