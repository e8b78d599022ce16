#pragma once
// The base of the dialogs that attach a name file of a PLC programming tool to one
// controller's IO naming: the path edit with its "..." browse button, and the attaching on
// OK. The file is read by the IO naming module, which tells the user itself when it cannot
// read it.

#include "ui/dialogs/CDiaGeneral.h"

#include <cstdint>
#include <string>

class QBoxLayout;
class QLineEdit;
class QPushButton;

namespace td {

class IONamingDrvInt;

class CDiaNameFileSource : public CDiaGeneral {
    Q_OBJECT
public:
    static constexpr int32_t kIdPath = 1068;
    static constexpr int32_t kIdBrowse = 1071;

    // controller: 1, 2 or 8 of the current project.
    CDiaNameFileSource(int32_t controller, QWidget* parent);

    IONamingDrvInt* GetNaming() const { return m_naming; }
    int32_t GetController() const { return m_controller; }

protected:
    // Chooses a file in an open dialog of that title and filter, starting in the path's folder.
    void Browse(const std::string& title, const std::string& description, const std::string& pattern);
    // The path as typed, trimmed on both sides.
    std::string GetPath() const;
    // Attaches the typed file; an empty path detaches the name file and ends the tag
    // server's connection.
    void AttachPath();
    // OK and Cancel at the end of the layout; okTip says what OK does.
    void AddButtons(QBoxLayout& layout, const char* okTip);
    // Every view hears that the controller's name list changed.
    static void TellViews();

    QLineEdit* m_path;
    QPushButton* m_browse;

private:
    int32_t m_controller;
    IONamingDrvInt* m_naming;
};

} // namespace td
