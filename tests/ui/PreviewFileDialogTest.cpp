// The picture open dialog's preview on real picture files: the picture reduced to the
// display's colours, fitted into the frame, its size below it, and "-" for a broken file.

#include "objects/lists/Dib.h"
#include "objects/lists/ImageDecoderSeam.h"
#include "platform/LanguageFile.h"
#include "platform/StringTable.h"
#include "project/DMain.h"
#include "project/DProject.h"
#include "support/ClickButton.h"
#include "support/MagickPictures.h"
#include "support/ProjectWithTerminal.h"
#include "support/TempDir.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "terminal/TerminalCatalogue.h"
#include "ui/dialogs/CPreviewFileDialog.h"
#include "ui/symbol/QtImageDecoder.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QSettings>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace td::test {
namespace {

class PreviewFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        TerminalCatalogue::Clear();
        for (int32_t id = 80; id < 400 && !m_model; ++id) {
            std::unique_ptr<Terminal> model = TerminalCatalogue::CreateTerminal(id);
            if (model && model->IsColorDisplay() && model->GetDisplay()->GetColorCount() == 16)
                m_model = std::make_unique<ProjectWithTerminal>(std::move(model));
        }
        ASSERT_NE(m_model, nullptr);
        m_colours = m_model->GetTerminal()->GetDisplay()->GetColorTable();
        // The program's decoder, as the program installs it at start-up.
        m_previousDecoder = GetImageDecoder();
        InstallQtImageDecoder();
    }
    void TearDown() override
    {
        SetImageDecoder(m_previousDecoder);
        m_model.reset();
        TerminalCatalogue::Clear();
    }

    QColor Colour(int index) const { return QColor::fromRgb(m_colours[size_t(index)]); }
    // 300 x 100: the left half in the display's colour 1, the right half in colour 4.
    QString WritePicture(const char* name, const char* format)
    {
        QImage image(300, 100, QImage::Format_RGB32);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 300; ++x)
                image.setPixelColor(x, y, x < 150 ? Colour(1) : Colour(4));
        const QString path = QString::fromStdString((m_temp / name).string());
        EXPECT_TRUE(image.save(path, format));
        return path;
    }

    TempDir m_temp;
    std::unique_ptr<ProjectWithTerminal> m_model;
    std::vector<uint32_t> m_colours;
    ImageDecoder* m_previousDecoder = nullptr;
};

TEST_F(PreviewFiles, PicturesAreReducedFittedAndMeasuredAndBrokenFilesShowDashes)
{
    for (const char* format : {"PNG", "BMP"}) {
        const QString path = WritePicture(format == std::string("PNG") ? "plant.png" : "plant.bmp", format);
        CPreviewFileDialog dialog(true, "bmp", "", "Pictures (*.bmp *.png)");
        dialog.setDirectory(QString::fromStdString(m_temp.Path().string()));
        dialog.show();
        dialog.selectFile(path);
        emit dialog.currentChanged(path);
        const DibBytes* preview = dialog.GetPreview();
        ASSERT_NE(preview, nullptr) << format;
        EXPECT_EQ(DibWidth(*preview), 300);
        EXPECT_EQ(DibHeight(*preview), 100);
        EXPECT_EQ(dialog.findChild<QLabel*>("previewWidth")->text(), "Width: 300");
        EXPECT_EQ(dialog.findChild<QLabel*>("previewHeight")->text(), "Height: 100");

        // The picture fills the box (frame less 2 pixels) from 33 to 65 in height.
        const QImage shown = dialog.GetPreviewPane()->grab().toImage();
        EXPECT_EQ(shown.pixelColor(2 + 10, 2 + 40), Colour(1)) << format;
        EXPECT_EQ(shown.pixelColor(2 + 90, 2 + 60), Colour(4)) << format;
        EXPECT_NE(shown.pixelColor(2 + 10, 2 + 20), Colour(1)) << format;
        EXPECT_NE(shown.pixelColor(2 + 90, 2 + 70), Colour(4)) << format;

        // With "Preview" cleared the frame is empty.
        ClickIndicator(dialog.findChild<QCheckBox*>("6001"));
        const QImage hidden = dialog.GetPreviewPane()->grab().toImage();
        EXPECT_NE(hidden.pixelColor(2 + 10, 2 + 40), Colour(1)) << format;
    }

    const std::string broken = (m_temp / "broken.png").string();
    std::ofstream(broken) << "\x89PNG not really";
    CPreviewFileDialog dialog(true, "bmp", "", "Pictures (*.bmp *.png)");
    dialog.show();
    emit dialog.currentChanged(QString::fromStdString(broken));
    EXPECT_EQ(dialog.GetPreview(), nullptr);
    EXPECT_EQ(dialog.findChild<QLabel*>("previewWidth")->text(), "Width: -");
    EXPECT_EQ(dialog.findChild<QLabel*>("previewHeight")->text(), "Height: -");
}

// "Preview", "Width" and "Height" are the string table's texts, so that a language file
// translates them; they were fixed English words.
TEST_F(PreviewFiles, ALanguageFileTranslatesThePreviewsTexts)
{
    const std::filesystem::path file = m_temp / "preview.lng";
    std::ofstream(file) << "; language file\n[Version]\nFileVersion=3.1.7.2\n[Strings]\n"
                           "991=Vorschau\n808=Breite\n807=Hoehe\n";
    std::shared_ptr<const LanguageFile> language = LanguageFile::Load(file);
    ASSERT_NE(language, nullptr);
    const std::shared_ptr<const LanguageFile> previous = SetResourceModule(language);
    {
        const QString path = WritePicture("plant.png", "PNG");
        CPreviewFileDialog dialog(true, "png", "", "Pictures (*.png)");
        dialog.show();
        EXPECT_EQ(dialog.findChild<QCheckBox*>("6001")->text(), "Vorschau");
        EXPECT_EQ(dialog.findChild<QLabel*>("previewWidth")->text(), "Breite: -");
        EXPECT_EQ(dialog.findChild<QLabel*>("previewHeight")->text(), "Hoehe: -");
        emit dialog.currentChanged(path);
        EXPECT_EQ(dialog.findChild<QLabel*>("previewWidth")->text(), "Breite: 300");
        EXPECT_EQ(dialog.findChild<QLabel*>("previewHeight")->text(), "Hoehe: 100");
    }
    SetResourceModule(previous);
}

// The preview reads as the symbol import reads: a PCX (written by ImageMagick's own writer)
// shows, and the 70-byte bitmap of 1,207,959,552 by 0 pixels the symbol_pictures fuzz
// target found shows dashes without a reduction of its 14 GB of error rows being tried.
TEST_F(PreviewFiles, OlderFormatsShowAndPicturesBeyondTheBoundsShowDashes)
{
    const std::filesystem::path pcx = m_temp / "plant.pcx";
    ASSERT_TRUE(WriteMagickPicture(pcx, "PCX", {SplitPage(300, 100, 150, m_colours[1], m_colours[4])}));
    CPreviewFileDialog dialog(true, "pcx", "", "Pictures (*.pcx *.bmp)");
    dialog.show();
    emit dialog.currentChanged(QString::fromStdString(pcx.string()));
    const DibBytes* preview = dialog.GetPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(DibWidth(*preview), 300);
    EXPECT_EQ(DibHeight(*preview), 100);
    EXPECT_EQ(DibGetPixel(*preview, 10, 10), 1u);
    EXPECT_EQ(DibGetPixel(*preview, 290, 90), 4u);

    std::string wide(70, '\0');
    const unsigned char header[] = {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 70, 0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 0x48,
                                    0, 0, 0, 0, 1, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4};
    std::copy(std::begin(header), std::end(header), wide.begin());
    const std::string bitmap = (m_temp / "wide.bmp").string();
    std::ofstream(bitmap, std::ios::binary) << wide;
    emit dialog.currentChanged(QString::fromStdString(bitmap));
    EXPECT_EQ(dialog.GetPreview(), nullptr);
    EXPECT_EQ(dialog.findChild<QLabel*>("previewWidth")->text(), "Width: -");
    EXPECT_EQ(dialog.findChild<QLabel*>("previewHeight")->text(), "Height: -");
}

// The file list's details show their whole texts and all fit beside the preview: the size
// read "391...tes" and the date was out of sight.
TEST_F(PreviewFiles, TheDetailsOfTheFilesShowTheirWholeTexts)
{
    WritePicture("plant.png", "PNG");
    // A new user's dialog: without the column widths an earlier file dialog left.
    QSettings(QSettings::UserScope, "QtProject").remove("FileDialog");
    CPreviewFileDialog dialog(true, "bmp", "", "Pictures (*.bmp *.png)");
    dialog.setDirectory(QString::fromStdString(m_temp.Path().string()));
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* files = dialog.findChild<QTreeView*>("treeView");
    ASSERT_NE(files, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return files->model()->rowCount(files->rootIndex()) == 1; }, 30000));
    const QModelIndex folder = files->rootIndex();
    const QHeaderView& header = *files->header();
    QStyleOptionViewItem option;
    option.initFrom(files);
    for (int column = 1; column < header.count(); ++column) {
        const QModelIndex detail = files->model()->index(0, column, folder);
        SCOPED_TRACE(files->model()->headerData(column, Qt::Horizontal).toString().toStdString() + " " +
                     detail.data().toString().toStdString());
        EXPECT_GE(header.sectionSize(column), files->itemDelegateForIndex(detail)->sizeHint(option, detail).width());
        EXPECT_GE(header.sectionSize(column), header.sectionSizeHint(column));
        EXPECT_LE(header.sectionViewportPosition(column) + header.sectionSize(column), files->viewport()->width());
    }
}

} // namespace
} // namespace td::test
