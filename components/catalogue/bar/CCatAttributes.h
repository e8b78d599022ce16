#pragma once
// The display attributes the catalogue bar shares with its catalogue window: cell sizes by
// view mode, icon geometry, colours (each with a flag telling whether it stays when the
// system colours change), fonts and the resource numbers of icons and menus.

#include "CatalogueBarResources.h"

#include <QColor>
#include <QSize>
#include <QString>

#include <array>

class QWidget;

namespace td::catalogue {

struct CCatAttributes {
    // Width and height of a cell in view modes 0 icons and names, 1 icons only, 2 names
    // only, 3 one column; a width of -1 is the whole window's width.
    std::array<QSize, 4> cellSizes{QSize(50, 70), QSize(40, 40), QSize(-1, -1), QSize(-1, 70)};
    int initialView = 0;
    int iconSize = 32;
    int iconMargin = 3;
    int labelLines = 2;
    QColor background = QColor(0xFF, 0xFF, 0x80);
    bool backgroundFixed = true;
    QColor text;
    bool textFixed = false;
    QColor highlight;
    bool highlightFixed = false;
    QColor highlightText;
    bool highlightTextFixed = false;
    QColor face;
    bool faceFixed = false;
    QColor light;
    bool lightFixed = false;
    QColor shadow;
    bool shadowFixed = false;
    int iconLabelGap = 2;
    // The fonts the system names do not exist here: DejaVu Sans keeps layouts the same on
    // every machine. Sizes in tenths of a point.
    QString barFontName = QStringLiteral("DejaVu Sans");
    int barFontSize = 80;
    QString windowFontName = QStringLiteral("DejaVu Sans");
    int windowFontSize = 70;
    uint32_t catalogueIconId = IDI_CATALOGUE;
    uint32_t permanentLockIconId = IDI_CATALOGUE_LOCK;
    uint32_t temporaryLockIconId = IDI_CATALOGUE_LOCK;
    uint32_t textItemIconId = IDI_CATALOGUE_TEXT_ITEM;
    uint32_t itemMenuId = IDR_CATALOGUE_ITEM_MENU;
    uint32_t barMenuId = IDR_CATALOGUE_BAR_MENU;
    int maxIncrementalSaves = 10;

    // Reads every colour whose fixed flag is clear from the widget's palette.
    void ReadSystemColours(const QWidget& widget);
};

} // namespace td::catalogue
