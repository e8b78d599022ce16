#pragma once
// The open and save dialog for project files. It offers the project file types of this
// edition; a save dialog also offers the type of the current project's terminal brand. On
// OK the project directory becomes the chosen file's folder, where the next dialog starts.

#include "ui/shell/CKDFileDialog.h"

namespace td {

class CProjectFileDialog : public CKDFileDialog {
    Q_OBJECT
public:
    // path: the proposed name or path; initialFolder: the project directory.
    CProjectFileDialog(const std::string& path, const std::string& initialFolder, uint32_t titleId, bool open,
                       uint32_t flags, QWidget* parent = nullptr);

    // On OK the project directory becomes the chosen file's folder.
    void done(int result) override;
};

} // namespace td
