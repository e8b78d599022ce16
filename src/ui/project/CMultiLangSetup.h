#pragma once
// "Multi Language Setup": the project's languages in the multi-language set-up tree, and
// nothing else. Every change goes to the project at once; Enter opens the multi-language
// properties, Escape or the close box end the dialog.

#include <QDialog>

#include <cstdint>

namespace td {

class CMultilangTreeCtrl;

class CMultiLangSetup : public QDialog {
    Q_OBJECT
public:
    static constexpr uint32_t kTemplate = 656;
    static constexpr int32_t kTreeId = 987;

    explicit CMultiLangSetup(QWidget* parent = nullptr);
    ~CMultiLangSetup() override;

    // Makes the dialog the one that "CMultiLangSetup" names.
    static void Register();

    CMultilangTreeCtrl* GetTree() const { return m_tree; }
    // Enter: the multi-language properties of the tree's "&Properties".
    void OnOK();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CMultilangTreeCtrl* m_tree;
};

} // namespace td
