#pragma once
// The colours of the catalogue kit's fixed test palette that its pictures are checked
// against: face, light, dark (the shadow) and midlight.

#include <QColor>

namespace td::catalogue::test {

inline const QColor kFace(212, 208, 200);
inline const QColor kLight(255, 255, 255);
inline const QColor kShadow(128, 128, 128);
inline const QColor kMidlight(230, 228, 224);

} // namespace td::catalogue::test
