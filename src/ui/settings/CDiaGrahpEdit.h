#pragma once
// "Graph Editor": chooses the picture editor program that the bitmap editor command starts.
// The choice is an application setting, not project data: OK writes the setting and leaves
// the project alone, and the dialog runs with no project open as well.

#include "ui/dialogs/CDiaGeneral.h"

#include <string>

class QLineEdit;

namespace td {

class CDiaGrahpEdit : public CDiaGeneral {
public:
    explicit CDiaGrahpEdit(QWidget* parent = nullptr);

    void PreInitDialog() override;
    void StoreToProject() override;

protected:
    bool DoDataExchange(bool save) override;

private:
    // "&Browse...": a chosen program replaces the edit's text.
    void OnBrowse();

    std::string m_file;
    QLineEdit* m_fileEdit;
};

} // namespace td
