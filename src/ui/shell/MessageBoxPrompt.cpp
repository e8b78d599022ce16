#include "ui/shell/MessageBoxPrompt.h"

#include "platform/StringTable.h"
#include "ui/dialogs/CDiaGeneral.h"
#include "ui/project/CYesAllNoDlg.h"
#include "ui/shell/TextCodec.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace td {

namespace {

constexpr uint32_t kProgramName = 57344;

QMessageBox::StandardButtons buttonsOf(UserPrompt::Buttons buttons)
{
    switch (buttons) {
    case UserPrompt::Buttons::Ok: return QMessageBox::Ok;
    case UserPrompt::Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case UserPrompt::Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case UserPrompt::Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case UserPrompt::Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case UserPrompt::Buttons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case UserPrompt::Buttons::YesAllNo: break; // a dialog of its own
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon iconOf(UserPrompt::Icon icon)
{
    switch (icon) {
    case UserPrompt::Icon::None: return QMessageBox::NoIcon;
    case UserPrompt::Icon::Information: return QMessageBox::Information;
    case UserPrompt::Icon::Warning: return QMessageBox::Warning;
    case UserPrompt::Icon::Error: return QMessageBox::Critical;
    case UserPrompt::Icon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton buttonOf(UserPrompt::Answer answer)
{
    switch (answer) {
    case UserPrompt::Answer::Ok: return QMessageBox::Ok;
    case UserPrompt::Answer::Cancel: return QMessageBox::Cancel;
    case UserPrompt::Answer::Yes: return QMessageBox::Yes;
    case UserPrompt::Answer::No: return QMessageBox::No;
    case UserPrompt::Answer::Retry: return QMessageBox::Retry;
    case UserPrompt::Answer::Abort: return QMessageBox::Abort;
    case UserPrompt::Answer::Ignore: return QMessageBox::Ignore;
    case UserPrompt::Answer::All: break;
    }
    return QMessageBox::Ok;
}

// A message box is as wide as its text asks; a short text under a long caption left the
// title bar too narrow and the window manager cut the caption. The box is widened so that
// the caption and the title bar's buttons fit.
void widenForCaption(QMessageBox& box, const QString& caption)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    grid->addItem(new QSpacerItem(TitleBarWidth(box, caption), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

UserPrompt::Answer answerOf(int button, UserPrompt::Answer fallback)
{
    switch (button) {
    case QMessageBox::Ok: return UserPrompt::Answer::Ok;
    case QMessageBox::Cancel: return UserPrompt::Answer::Cancel;
    case QMessageBox::Yes: return UserPrompt::Answer::Yes;
    case QMessageBox::No: return UserPrompt::Answer::No;
    case QMessageBox::Retry: return UserPrompt::Answer::Retry;
    case QMessageBox::Abort: return UserPrompt::Answer::Abort;
    case QMessageBox::Ignore: return UserPrompt::Answer::Ignore;
    default: return fallback;
    }
}

} // namespace

UserPrompt::Answer MessageBoxPrompt::Ask(const std::string& text, const std::string& caption, Buttons buttons,
                                         Icon icon, Answer defaultAnswer)
{
    // Without a caption of its own a message bears the program's name.
    const std::string shownCaption = caption.empty() ? LoadResString(kProgramName) : caption;
    if (buttons == Buttons::YesAllNo) {
        CYesAllNoDlg dialog(shownCaption, text, QApplication::activeWindow());
        const int result = dialog.exec();
        return result == CYesAllNoDlg::Yes ? Answer::Yes : result == CYesAllNoDlg::All ? Answer::All : Answer::No;
    }
    QMessageBox box(iconOf(icon), FromAnsi(shownCaption), FromAnsi(text), buttonsOf(buttons),
                    QApplication::activeWindow());
    box.setDefaultButton(buttonOf(defaultAnswer));
    widenForCaption(box, box.windowTitle());
    // Closing the box without a button gives the answer of its Escape button, else the default.
    return answerOf(box.exec(), defaultAnswer);
}

} // namespace td
