#pragma once
// Controls of one page of a driver's sheet: pages may reuse a control number, so a control
// is looked up on its own page.

#include "SheetTest.h"

class PlcSheetTest : public SheetTest {
protected:
    template <typename Widget = QLineEdit>
    static Widget* PageControl(QDialog* sheet, int page, int id)
    {
        QWidget* tab = Tabs(sheet)->widget(page);
        auto* widget = tab ? tab->findChild<Widget*>(QString::number(id)) : nullptr;
        EXPECT_NE(widget, nullptr) << "page " << page << " control " << id;
        return widget;
    }
    static QString PageText(QDialog* sheet, int page, int id)
    {
        QLineEdit* edit = PageControl(sheet, page, id);
        return edit ? edit->text() : QString();
    }
    static void PageEnter(QDialog* sheet, int page, int id, const QString& text)
    {
        if (QLineEdit* edit = PageControl(sheet, page, id))
            edit->setText(text);
    }
    // The texts of the page's edit boxes, by control number.
    static std::map<int, QString> PageTexts(QDialog* sheet, int page, std::initializer_list<int> ids)
    {
        std::map<int, QString> texts;
        for (int id : ids)
            texts[id] = PageText(sheet, page, id);
        return texts;
    }
};
