#pragma once
// Asks for a new short file name (a colour scheme's name): at most 8 characters of the
// allowed ones. A broken rule is told in a message and the dialog stays open; Cancel gives
// the name the dialog started with back.

#include <QDialog>

#include <string>

class QGroupBox;
class QLineEdit;

namespace td {

class CDiaNewFilename : public QDialog {
    Q_OBJECT
public:
    explicit CDiaNewFilename(QWidget* parent = nullptr);

    // The name in ANSI.
    void SetName(const std::string& name) { m_name = name; }
    const std::string& GetName() const { return m_name; }
    // The caption and the group box text; both "New name" until set.
    void SetTexts(const std::string& caption, const std::string& group);

    // OK checks the name and ends with 1; Cancel ends with 2.
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::string m_name;
    std::string m_initialName;
    std::string m_caption;
    QGroupBox* m_group;
    QLineEdit* m_edit;
    bool m_initialised = false;
};

} // namespace td
