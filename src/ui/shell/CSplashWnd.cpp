/*
 * Draws a picture once, lays the edition's texts over a copy of it and shows the result in a
 * frameless window for a limited time. Create places the window and starts both the clock and the
 * timer, and the timer handler ends the display through the application. Painting and saving both
 * go through Picture, so the file gets the same texts as the screen.
 */
#include "ui/shell/CSplashWnd.h"

#include "terminal/EditionTables.h"
#include "ui/shell/CKDWinApp.h"
#include "ui/shell/TextCodec.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimerEvent>

namespace td {

namespace {

constexpr int kSplashTimerMs = 1000;
constexpr int kCompanyNameFeature = 28;
constexpr int kFileVersionFeature = 27;

// The program's own picture: a dark blue field with a light band and the product name.
QImage drawBitmap(const QString& productName)
{
    QImage image(420, 240, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient field(0, 0, 0, image.height());
    field.setColorAt(0, QColor(16, 40, 88));
    field.setColorAt(1, QColor(6, 18, 44));
    painter.fillRect(image.rect(), field);
    painter.fillRect(QRect(0, 150, image.width(), 6), QColor(88, 160, 220));
    QFont font("Trebuchet MS");
    font.setPixelSize(34);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(200, 224, 248));
    painter.drawText(QRect(20, 160, image.width() - 40, 60), Qt::AlignLeft | Qt::AlignVCenter, productName);
    return image;
}

// The point is the bottom left corner of the text: at (20, 95) on a picture 420 wide, the text
// sits at the bottom of a box 400 wide and 95 high.
void drawBottomLeft(QPainter& painter, const QPoint& at, const QString& text, int pixelSize)
{
    QFont font("Trebuchet MS");
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    painter.drawText(QRect(at.x(), 0, painter.device()->width() - at.x(), at.y()), Qt::AlignLeft | Qt::AlignBottom,
                     text);
}

} // namespace

CSplashWnd::CSplashWnd(CKDWinApp& app, int lifetimeMs)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_app(app),
      m_lifetimeMs(lifetimeMs),
      m_bitmap(drawBitmap(FromAnsi(app.GetProductName())))
{
    setFixedSize(m_bitmap.size());
}

CSplashWnd::~CSplashWnd() = default;

bool CSplashWnd::Create()
{
    // On a 1920 x 1080 screen at the origin the centres are (959, 539) and (209, 119), so the
    // window goes to (750, 420).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    m_created.start();
    m_timer.start(kSplashTimerMs, this);
    show();
    // show leaves the painting to the event loop; repaint does it now, even if start-up work holds
    // the loop up.
    repaint();
    return true;
}

QImage CSplashWnd::Picture() const
{
    // The texts go on a copy, so m_bitmap stays free of them for the next call.
    QImage picture = m_bitmap.copy();
    QPainter painter(&picture);
    painter.setPen(m_app.IsTaviroEdition() || m_app.IsKrtEdition() ? QColor(Qt::white) : QColor(153, 0, 0));
    if (IsEditionFeatureEnabled(kCompanyNameFeature))
        drawBottomLeft(painter, QPoint(20, 40), FromAnsi(m_app.GetCompanyName()), 18);
    if (IsEditionFeatureEnabled(kFileVersionFeature))
        drawBottomLeft(painter, QPoint(20, m_app.IsHnEdition() ? 80 : 95), FromAnsi(m_app.GetFileVersion()), 16);
    return picture;
}

bool CSplashWnd::SaveImage() const
{
    return Picture().convertToFormat(QImage::Format_Indexed8).save("SETUP.BMP", "BMP");
}

void CSplashWnd::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, Picture());
}

void CSplashWnd::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId())
        return;
    // Checked once per tick of about 1000 ms, so a lifetime of 2500 ends near 3000.
    if (m_created.elapsed() > m_lifetimeMs) {
        m_timer.stop();
        // Keep this call last: the window may no longer exist when it returns.
        m_app.DestroySplash();
    }
}

} // namespace td
