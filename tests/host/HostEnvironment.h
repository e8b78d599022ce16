#pragma once
// The real host window on a settings file of its own, in a temporary component registry
// where Satchel, the help tool and the fixture tool registered themselves. What the help
// tool asks of the desktop is recorded: the files opened (through a "file" URL handler)
// and every help request (through the help tool's log).

#include "HostWindow.h"
#include "platform/CodePage.h"
#include "tools/FixtureTool.h"
#include "tools/SatchelEnvironment.h"

#include <QDesktopServices>
#include <QLoggingCategory>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

#include <memory>
#include <string>
#include <vector>

namespace td::testing {

// Takes the files the desktop is asked to open.
class OpenedFiles : public QObject {
    Q_OBJECT
public:
    std::vector<std::string> files;

public slots:
    void open(const QUrl& url) { files.push_back(url.toLocalFile().toStdString()); }
};

// One help request as the help tool logs it.
struct HelpRequest {
    int command;
    std::string file;
    long context;
    std::string keyword;
    friend bool operator==(const HelpRequest&, const HelpRequest&) = default;
};
std::ostream& operator<<(std::ostream& out, const HelpRequest& request);

class HostEnvironment : public SatchelEnvironment {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a value of the host's section before the window is made.
    void setHostValue(const std::string& name, const std::string& value);
    // Makes the window and starts the host.
    void startHost();

    // The object the host created that answers iid, found as the tools find it.
    template <class T>
    ComPtr<T> hostedObject(const IID& iid)
    {
        ComPtr<T> object;
        const std::string text = StringFromCLSID(iid);
        m_window->Host().GetTool(std::u16string(text.begin(), text.end()).c_str(),
                                 reinterpret_cast<IUnknown**>(object.Put()));
        return object;
    }
    ComPtr<fixture::IFixtureTool> fixtureTool();
    ComPtr<IUnknown> helpTool();

    // The top-level menu of that title (null when the bar has none).
    QMenu* menu(const QString& title) const;
    static QStringList texts(const QMenu* menu);
    // The picture an action shows, as 16 by 16 pixels.
    static QImage picture(const QAction* action);
    static QImage picture(const QIcon& icon);

    // The help requests logged since the last call.
    std::vector<HelpRequest> takeRequests();
    std::string helpDir() const { return (m_dir / "help/").string(); }

    std::unique_ptr<host::HostWindow> m_window;
    OpenedFiles m_opened;
};

} // namespace td::testing
