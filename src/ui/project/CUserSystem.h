#pragma once
// "Choose for": whether the language texts' export or import works on the user languages
// ("&User texts") or on the user-defined system languages ("&System texts"). OK hands the
// choice to the project's language tool; a project without system languages offers only
// the user texts.

#include <QDialog>

#include <cstdint>

class QRadioButton;

namespace td {

class CLangTool;

class CUserSystem : public QDialog {
    Q_OBJECT
public:
    // captionId: the text after "Choose for" ("Export" 585, "Import" 729).
    CUserSystem(CLangTool& tool, bool hasSystemTexts, uint32_t captionId, QWidget* parent = nullptr);

    void accept() override;

private:
    CLangTool& m_tool;
    QRadioButton* m_userTexts;
};

} // namespace td
