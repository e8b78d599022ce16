#pragma once
// An IP address control: four fields of 0 to 255 side by side. The address is read from and
// written to a configuration text "a.b.c.d"; a text that does not give four such numbers
// leaves the control's address as it was.

#include <QWidget>

#include <array>
#include <string>

class QLineEdit;

class CLdIpAddressCtrl : public QWidget {
public:
    explicit CLdIpAddressCtrl(int controlId, QWidget* parent = nullptr);

    // False, changing nothing, when the text is no dotted address of four fields.
    bool SetText(const std::string& text);
    // "a.b.c.d"; an empty field counts as 0.
    std::string Text() const;
    QLineEdit* Field(int index) const { return m_fields[index]; }

private:
    std::array<QLineEdit*, 4> m_fields{};
};
