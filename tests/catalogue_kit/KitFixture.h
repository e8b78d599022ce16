#pragma once
// What the kit's tests share: a fixed palette whose system colours are told apart by their
// values, pixel reading, and saving pictures for a person to look at.

#include "COOLCOMBOHDR.h"
#include "CommandHost.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QWidget>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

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

// The command host of the tests: handlers for the commands in enabled (true: enable,
// false: disable), the commands it received and the prompts it showed. Installed while
// it lives.
class TestCommandHost : public CommandHost {
public:
    TestCommandHost() { Install(this); }
    ~TestCommandHost() override { Install(nullptr); }

    bool UpdateCommandUI(CCmdUI& update) override
    {
        const auto handler = enabled.find(update.m_nID);
        if (handler == enabled.end())
            return false;
        update.Enable(handler->second);
        return true;
    }
    void SendCommand(uint32_t id, QWidget*) override { sent.push_back(id); }
    void PostCommand(uint32_t id, QWidget*) override { posted.push_back(id); }
    void SetMessageText(const QString& text) override { prompts.push_back(text); }
    QString IdleText() const override { return "Idle"; }
    std::vector<Accelerator> Accelerators() const override { return accelerators; }

    std::map<uint32_t, bool> enabled;
    std::vector<uint32_t> sent;
    std::vector<uint32_t> posted;
    std::vector<QString> prompts;
    std::vector<Accelerator> accelerators;
};

// A strip of count images of 16 x 15 in the mask colour, each with a black 4 x 4 square at
// (6, 5).
inline QImage SquareStrip(int count)
{
    QImage strip(16 * count, 15, QImage::Format_RGB32);
    strip.fill(QColor(192, 192, 192));
    for (int i = 0; i < count; ++i) {
        for (int y = 5; y < 9; ++y) {
            for (int x = 6; x < 10; ++x)
                strip.setPixel(16 * i + x, y, qRgb(0, 0, 0));
        }
    }
    return strip;
}

// Every notification a widget sent, as code and value, and answers to give by code.
struct NotifyRecorder {
    template <typename Widget>
    void Listen(Widget* widget)
    {
        QObject::connect(widget, &Widget::Notify, widget, [this](NMHDR& header, LRESULT* result) {
            const intptr_t value = reinterpret_cast<COOLCOMBOHDR&>(header).nValue;
            received.emplace_back(header.code, value);
            if (const auto answer = answers.find(header.code); answer != answers.end())
                *result = answer->second;
        });
    }
    std::vector<int> Codes() const
    {
        std::vector<int> codes;
        for (const auto& [code, value] : received)
            codes.push_back(code);
        return codes;
    }

    std::vector<std::pair<int, intptr_t>> received;
    std::map<int, LRESULT> answers;
};

} // namespace td::catalogue::test
