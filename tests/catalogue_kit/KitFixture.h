#pragma once
// What the kit's tests share: a fixed palette whose system colours are told apart by their
// values, pixel reading, and saving pictures for a person to look at.

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QWidget>

#include <cstdlib>
#include <string>

namespace td::catalogue::test {

// Face (212, 208, 200), light (255, 255, 255), dark (128, 128, 128), midlight (230, 228, 224),
// highlight (10, 36, 106), mid (160, 160, 164).
inline QPalette FixedPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Button, QColor(212, 208, 200));
    palette.setColor(QPalette::Window, QColor(212, 208, 200));
    palette.setColor(QPalette::Light, QColor(255, 255, 255));
    palette.setColor(QPalette::Dark, QColor(128, 128, 128));
    palette.setColor(QPalette::Midlight, QColor(230, 228, 224));
    palette.setColor(QPalette::Highlight, QColor(10, 36, 106));
    palette.setColor(QPalette::Mid, QColor(160, 160, 164));
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::black);
    return palette;
}

inline QImage Grab(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline QColor Pixel(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

// Saves a picture for a person to look at when TD_TEST_PICTURES names a folder.
inline void SavePicture(QWidget& widget, const std::string& name)
{
    if (const char* folder = std::getenv("TD_TEST_PICTURES"))
        widget.grab().save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
}

} // namespace td::catalogue::test
