#pragma once
// The splash window shown while the program starts: the program's picture with the
// company name and the file version. It closes itself after its lifetime; the
// application closes it earlier on a key or mouse press. Its picture can be saved as
// "SETUP.BMP" (8 bits a pixel) for the set-up program.

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

namespace td {

class CKDWinApp;

class CSplashWnd : public QWidget {
    Q_OBJECT
public:
    CSplashWnd(CKDWinApp& app, int lifetimeMs);
    ~CSplashWnd() override;

    // Shows the window centred on the screen, above the others, and paints it at once.
    bool Create();
    // The picture as the window shows it, texts included.
    QImage Picture() const;
    // Writes the picture to "SETUP.BMP" in the current folder; false when it cannot.
    bool SaveImage() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    CKDWinApp& m_app;
    int m_lifetimeMs;
    QImage m_bitmap;
    QElapsedTimer m_created;
    QBasicTimer m_timer;
};

} // namespace td
