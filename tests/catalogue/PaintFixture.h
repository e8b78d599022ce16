#pragma once
// What the paint editor's tests share: a test window holding a paint control connected to
// its Notify, with the kit's fixed palette, and images made in the tests.

#include "KitFixture.h"

#include "CPntCtrl.h"

#include <QTest>
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace td::catalogue::test {

const QColor kWorkspace(160, 160, 164);
const QColor kFace(212, 208, 200);
const QColor kShadow(128, 128, 128);
const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

struct PaintWindow : ::testing::Test {
    explicit PaintWindow(QSize size = QSize(300, 300))
    {
        window.setPalette(FixedPalette());
        window.resize(size);
        control.setGeometry(QRect(QPoint(0, 0), size));
        QObject::connect(&control, &CPntCtrl::Notify, &window,
                         [this](NMHDR& header, LRESULT*) { notified.push_back(header.code); });
        window.show();
    }

    // A white image of the size and bit count.
    void MakeImage(int width, int height, int bits = 24)
    {
        ASSERT_TRUE(control.CreateBitmap(width, height, 1, bits));
    }
    void Resize(QSize size)
    {
        window.resize(size);
        control.resize(size);
    }
    QImage Picture() { return Grab(*control.viewport()); }
    QColor At(int x, int y) { return Pixel(Picture(), x, y); }
    struct PixelCase {
        int x;
        int y;
        QColor colour;
    };
    void ExpectPixels(std::initializer_list<PixelCase> cases)
    {
        const QImage picture = Picture();
        for (const PixelCase& c : cases)
            EXPECT_EQ(Pixel(picture, c.x, c.y), c.colour) << c.x << ", " << c.y;
    }
    QWidget* Viewport() { return control.viewport(); }

    TestCommandHost host;
    QWidget window;
    CPntCtrl control{&window, 100};
    std::vector<int> notified;
};

} // namespace td::catalogue::test
