#pragma once
// "Document Header": the page header that the project's documentation print carries: twelve
// free texts, the captions of the drawing-number and signature boxes, the controller
// program and the logo picture. It also shows, read-only, the page number, the project's
// file, controller 1's driver and the terminal model. The dialog edits the project's header
// itself, on OK only.

#include "ui/dialogs/CDiaGeneral.h"

#include <array>
#include <cstddef>
#include <string>

class QLineEdit;

namespace td {

class DDocHeader;

class CDiaDocumentHeader : public CDiaGeneral {
public:
    // The edits, in the order of their item ids in kEditIds.
    enum Edit : size_t {
        Page,
        Project,
        Driver,
        Model,
        PlcProgram,
        DrawNo,
        Sign,
        Text1,
        Text12 = Text1 + 11,
        Logo,
        EditCount
    };

    explicit CDiaDocumentHeader(QWidget* parent = nullptr);

    // The current project's page header; null without a project.
    static DDocHeader* GetHeader();

    void PreInitDialog() override;
    void OnInitItems() override;
    void StoreToProject() override;

protected:
    bool DoDataExchange(bool save) override;

private:
    // "...": a chosen logo file replaces the logo edit's text.
    void OnChooseLogo();
    QLineEdit* edit(Edit n) const { return m_edits[n]; }

    std::array<std::string, EditCount> m_texts;
    std::array<QLineEdit*, EditCount> m_edits{};
};

} // namespace td
