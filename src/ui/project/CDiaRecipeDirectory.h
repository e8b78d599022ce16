#pragma once
// "Recipe directory": asks for the name of one recipe directory (1 to 8 letters, digits
// or '_'); OK is offered only while a name is entered.

#include <QDialog>

#include <string>

class QPushButton;

namespace td {

class CRecipeEdit;

class CDiaRecipeDirectory : public QDialog {
    Q_OBJECT
public:
    static constexpr uint32_t kTemplate = 614;
    static constexpr int32_t kNameId = 1484;

    explicit CDiaRecipeDirectory(QWidget* parent = nullptr);

    void SetName(const std::string& name);
    std::string GetName() const;

private:
    void updateOk();

    CRecipeEdit* m_name;
    QPushButton* m_ok;
};

} // namespace td
