#pragma once
// The designer's help commands, shown in the program's help window (src/widgets/HelpWindow)
// from the Qt Help file of the program: 57666 and 57671 the contents, 57668 the page on
// using help, 57670 (F1) the page of the window with the focus, 57669 (Shift+F1 and the
// tool bar's button) the page of the window clicked next. F1 in a dialog shows the dialog's
// page. A window's page is found by the help context of its project window, a dialog's by
// its class (or a class it derives from), else by the help context the dialog names for
// its current use (a dialog that edits one of several things has a page for each); what
// has none shows the contents.

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>

class QWidget;

namespace td {

class CKDWinApp;
class CMainFrame;

class HelpCommands final : public QObject {
public:
    static constexpr uint32_t kHelpIndex = 57666, kHelpUsing = 57668, kContextHelp = 57669, kHelp = 57670,
                              kDefaultHelp = 57671;

    // Registers the commands with the frame and takes F1 and Shift+F1.
    HelpCommands(CMainFrame& frame, const CKDWinApp& app);
    ~HelpCommands() override;

    // The Qt Help file of the program: the help file's Qt Help form (".qch" in place of its
    // extension, so that a language's help file has one too) when there is one, else
    // "help/help.qch" beside the program.
    QString HelpFile() const;
    // Shows the page of the window the widget belongs to.
    void ShowHelpFor(QWidget* widget);
    // The class names that lead to a dialog's page: its own class, then its bases'.
    static QStringList ClassNamesOf(const QWidget& dialog);
    bool InContextHelpMode() const { return m_contextMode; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the widget is a dialog with a page of its own, by its class or its help context.
    bool hasPageOfItsOwn(const QWidget& w) const;
    void onContents();
    void onUsingHelp();
    void onHelp();
    void startContextHelp();
    void endContextHelp();
    // Whether a failure to open the help file was reported.
    bool reportMissing(bool shown);

    CMainFrame& m_frame;
    const CKDWinApp& m_app;
    bool m_contextMode = false;
};

} // namespace td
