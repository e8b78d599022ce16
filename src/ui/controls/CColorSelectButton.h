#pragma once
// The button that picks a palette colour: it shows the colour in a swatch at its right
// end (none for the value 0xFFFF or while the button is disabled), the palette index in a
// tip while the mouse rests on it, and opens the colour dialog when clicked.
// CColorSelectButtonModeLess is the variant on the main frame's palettes, which open the
// dialog themselves through PickColor; CColorSchemeSelectButton tells the colour scheme
// dialog about each pick.

#include "core/fields/DFColor.h"

#include <QPushButton>

#include <cstdint>

namespace td {

class CBubble;

// The swatch: the colour on the current terminal's display with a black frame.
class CColorField : public QWidget {
    Q_OBJECT
public:
    static constexpr int kId = 23;
    explicit CColorField(QWidget* parent);
    void SetColor(const DFColor* color) { m_color = color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const DFColor* m_color = nullptr;
};

class CColorSelectButton : public QPushButton {
    Q_OBJECT
public:
    static constexpr uint32_t kNoColor = 0xFFFF;

    explicit CColorSelectButton(QWidget* parent = nullptr);
    ~CColorSelectButton() override;

    void SetColor(const DFColor& color);
    const DFColor& GetColor() const { return m_color; }
    // A command sent to the main window after a pick that changed the colour (0: none).
    void SetCommandId(uint32_t id) { m_commandId = id; }
    // Whether PickColor marks the parent dialog modified.
    void SetNotifyParent(bool on) { m_notifyParent = on; }
    CColorField* GetSwatch() const { return m_swatch; }

    // The colour dialog on the button's colour; on OK the button takes the chosen colour
    // and, when the dialog changed it, marks its dialog, property page or form view
    // modified and sends its command.
    virtual void ChooseColor();
    // The dialog for the palettes: on OK the button takes the colour and, with the notify
    // flag set, the parent dialog's modified mark follows the dialog's. True on OK.
    bool PickColor();

protected:
    // A click opens the dialog.
    virtual void onClicked() { ChooseColor(); }
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void refreshSwatch();

    DFColor m_color{kNoColor};
    CColorField* m_swatch;
    CBubble* m_tip;
    uint32_t m_commandId = 0;
    bool m_notifyParent = true;
};

class CColorSelectButtonModeLess : public CColorSelectButton {
    Q_OBJECT
public:
    using CColorSelectButton::CColorSelectButton;

protected:
    // The palette opens the dialog itself.
    void onClicked() override {}
};

// What the colour scheme dialog does after a pick of one of its buttons.
class ColorSchemeOwner {
public:
    virtual ~ColorSchemeOwner() = default;
    virtual void StoreEditedColor() = 0;
};

class CColorSchemeSelectButton : public CColorSelectButton {
    Q_OBJECT
public:
    using CColorSelectButton::CColorSelectButton;
    void SetOwner(ColorSchemeOwner* owner) { m_owner = owner; }
    void ChooseColor() override;

private:
    ColorSchemeOwner* m_owner = nullptr;
};

// Moves the button's colour into the member (save) or the member's into the button.
void DDX_ColorSelect(bool save, CColorSelectButton& button, DFColor& member);

} // namespace td
