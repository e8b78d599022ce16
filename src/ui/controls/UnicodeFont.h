#pragma once
// The font of the Unicode text controls: the face of the setting "UnicodeFontFaceName"
// (the default face while none is set), 16 pixels high.

#include <QFont>

class QWidget;

namespace td {

// The face the Unicode controls use until the user chooses one.
inline constexpr char kDefaultUnicodeFace[] = "Times New Roman";

// The font of the stored face, never asking: paints take it, and a paint must not run a
// dialog.
QFont GetUnicodeFont();
// The font for a control that takes it now: while no face is stored, the main frame asks
// the user for one first.
QFont AskForUnicodeFont();

// The Unicode font on one control, with the control's own font kept to go back to.
class UnicodeFontUse {
public:
    // Applies the Unicode font unless it is applied already, asking for a face while none
    // is stored.
    void Apply(QWidget& control);
    // As Apply, from a paint: the default face serves while none is stored.
    void ApplyWhilePainting(QWidget& control);
    // Gives the control its own font back; false when the Unicode font was not applied.
    bool Release(QWidget& control);
    // Takes the font from the setting again while it is applied.
    void Refresh(QWidget& control);

private:
    void take(QWidget& control, const QFont& font);

    bool m_applied = false;
    QFont m_own;
};

} // namespace td
