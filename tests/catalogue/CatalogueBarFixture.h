#pragma once
// The catalogue bar offscreen in a window of its own, over catalogue files the tests write
// into a temporary folder; each change is checked by reading the file again.

#include "CCatPntManager.h"
#include "CCatWnd.h"
#include "CatalogueTestSupport.h"
#include "CommandHost.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

namespace td::test {

class CatalogueBarFixture : public ::testing::Test {
protected:
    using CCatalogue = catalogue::CCatalogue;

    void SetUp() override
    {
        top.resize(180, 300);
        bar = new catalogue::CCatPntManager();
        bar->Create(QRect(0, 0, 180, 300), &top);
        top.show();
        top.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&top));
    }

    // A catalogue file of items with these labels.
    QString write(const QString& name, const std::vector<std::string>& labels) const
    {
        CCatalogue catalogue;
        for (const std::string& label : labels) {
            auto item = std::make_unique<catalogue::CCatalogueOb>();
            item->SetLabel(label);
            catalogue.InsertAt(catalogue.GetSize(), std::move(item));
        }
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
        catalogue.Store(file, true);
        return file.fileName();
    }
    bool open(const QString& path) { return bar->Open(&path); }
    // The labels of the catalogue file as read anew.
    static std::vector<std::string> labelsOnDisk(const QString& path)
    {
        CCatalogue catalogue;
        EXPECT_EQ(catalogue.Open(path), 0);
        return labels(catalogue);
    }
    static std::vector<std::string> labels(const CCatalogue& catalogue)
    {
        std::vector<std::string> all;
        for (int i = 0; i < catalogue.GetSize(); ++i)
            all.push_back(catalogue.GetAt(i)->GetLabel());
        return all;
    }
    catalogue::CCatWnd& window() { return *bar->CatWindow(); }
    // Whether the command's update enables it.
    bool enabled(uint32_t id)
    {
        struct Probe : catalogue::CCmdUI {
            using CCmdUI::CCmdUI;
            void Enable(bool on) override { enabledNow = on; }
            bool enabledNow = false;
        } probe(id, nullptr);
        return bar->OnCmdMsg(id, &probe) && probe.enabledNow;
    }
    void click(QPoint point, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(&window(), button, Qt::NoModifier, point);
    }

    QTemporaryDir folder;
    QWidget top;
    catalogue::CCatPntManager* bar = nullptr;
};

} // namespace td::test
