#pragma once
// The font of the Unicode text controls: the face of the setting "UnicodeFontFaceName"
// (the default face while none is set), 16 pixels high.

#include <QFont>

class QWidget;

namespace td {

// The face the Unicode controls use until the user chooses one.
inline constexpr char kDefaultUnicodeFace[] = "Times New Roman";

QFont GetUnicodeFont();

// The Unicode font on one control, with the control's own font kept to go back to.
class UnicodeFontUse {
public:
    // Applies the Unicode font unless it is applied already.
    void Apply(QWidget& control);
    // Gives the control its own font back; false when the Unicode font was not applied.
    bool Release(QWidget& control);
    // Takes the font from the setting again while it is applied.
    void Refresh(QWidget& control);

private:
    bool m_applied = false;
    QFont m_own;
};

} // namespace td
