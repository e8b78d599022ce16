#pragma once
// "Select MELSEC I/O Naming": where one controller takes its names from: the project's
// own name list only, a MELSEC name file read by the IO naming module, or, in the editions
// that offer it, the outside tag server Tagbridge with its projects. Configure... runs the
// tag server's own configuration of the projects; a change of the tag server's project
// drops the old project's tags from the name list at the next poll.

#include "ui/project/CDiaNameFileSource.h"

#include <memory>
#include <string>
#include <vector>

class QRadioButton;

namespace td {

class ITagbridgeServer;

class CDiaMelsecIONaming : public CDiaNameFileSource {
    Q_OBJECT
public:
    static constexpr uint32_t kTemplate = 461;
    static constexpr int32_t kIdInternal = 1067;
    static constexpr int32_t kIdFile = 1065;
    static constexpr int32_t kIdTagbridge = 1066;
    static constexpr int32_t kIdConfigure = 1070;
    // The picture beside the choices: a controller taking its names from a name file.
    static constexpr int32_t kIdPicture = 1069;
    static constexpr uint32_t kPicture = 106;
    enum Choice { Internal = 0, File = 1, Tagbridge = 2 };

    CDiaMelsecIONaming(int32_t controller, QWidget* parent = nullptr);

    int GetChoice() const { return m_choice; }
    const std::vector<std::string>& GetProjects() const { return m_projects; }
    bool WasConfigured() const { return m_configured; }

    void UpdateControls();
    void Configure();
    void StoreToProject() override;

    // The errors dialog of the server while its status says errors are waiting.
    static void ShowTagbridgeErrors(ITagbridgeServer& server, QWidget* parent);

private:
    void choose(int choice);
    // Gives the server the controller's driver, protocol, PLC model and terminal model.
    void setConnection(ITagbridgeServer& server) const;

    bool m_moduleAvailable;
    bool m_tagbridgeAvailable = false;
    bool m_configured = false;
    int m_choice = Internal;
    std::vector<std::string> m_projects;
    QRadioButton* m_radios[3] = {};
    QPushButton* m_configure = nullptr;
};

} // namespace td
