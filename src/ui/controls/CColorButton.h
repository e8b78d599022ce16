#pragma once
// A push button painted in colours of its own: the face, the caption centred on it and a
// bevel of a given width (positive raised, negative sunken), with a second set of face
// and caption colours while it is disabled.

#include <QColor>
#include <QPushButton>

namespace td {

class CColorButton : public QPushButton {
    Q_OBJECT
public:
    explicit CColorButton(QWidget* parent = nullptr) : QPushButton(parent) {}

    void SetColors(QColor face, QColor text, QColor disabledText, QColor disabledFace, int bevel);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawBevel(QPainter& painter, int width) const;

    QColor m_face;
    QColor m_text;
    QColor m_disabledText;
    QColor m_disabledFace;
    int m_bevel = 0;
};

} // namespace td
