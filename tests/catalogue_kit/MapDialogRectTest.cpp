// Dialog units to pixels: a quarter of the font's average character width across, an
// eighth of its height down, edges rounded each on their own.

#include "MapDialogRect.h"

#include <QFontMetrics>
#include <QWidget>
#include <gtest/gtest.h>

using namespace td::catalogue;

TEST(MapDialogRect, UnitsFollowTheDialogsFont)
{
    QWidget dialog;
    QFont font = dialog.font();
    font.setPixelSize(13);
    dialog.setFont(font);
    const QFontMetrics metrics(font);
    const QSize base = DialogBaseUnits(&dialog);
    const int letters = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(base.width(), (letters / 26 + 1) / 2);
    EXPECT_EQ(base.height(), metrics.height());

    EXPECT_EQ(MapDialogRect(&dialog, QRect(4, 8, 8, 16)), QRect(base.width(), base.height(), 2 * base.width(), 2 * base.height()));
    EXPECT_EQ(MapDialogSize(&dialog, QSize(40, 80)), QSize(10 * base.width(), 10 * base.height()));
    // Each edge rounds by itself, so neighbours in units stay neighbours in pixels.
    const QRect left = MapDialogRect(&dialog, QRect(1, 1, 3, 3));
    const QRect right = MapDialogRect(&dialog, QRect(4, 1, 3, 3));
    EXPECT_EQ(left.x() + left.width(), right.x());
    EXPECT_EQ(MapDialogRect(&dialog, QRect(0, 0, 0, 0)), QRect(0, 0, 0, 0));
}

TEST(MapDialogRect, LargerFontLargerDialog)
{
    QWidget small;
    QWidget large;
    QFont font = small.font();
    font.setPixelSize(10);
    small.setFont(font);
    font.setPixelSize(20);
    large.setFont(font);
    const QSize units(148, 98);
    EXPECT_LT(MapDialogSize(&small, units).width(), MapDialogSize(&large, units).width());
    EXPECT_LT(MapDialogSize(&small, units).height(), MapDialogSize(&large, units).height());
}
