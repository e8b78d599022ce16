#pragma once
// The open-file dialog of pictures with a preview: the selected picture reduced to the
// current terminal's colours (error diffusion), fitted into a 102 x 102 frame, with its
// width and height below. The "Preview" check box turns the preview off and on.

#include "objects/lists/Dib.h"

#include <QFileDialog>

class QCheckBox;
class QLabel;

namespace td {

class CPreviewFileDialog : public QFileDialog {
    Q_OBJECT
public:
    CPreviewFileDialog(bool open, const QString& defaultExtension, const QString& fileName, const QString& filter,
                       QWidget* parent = nullptr);
    ~CPreviewFileDialog() override;

    // The picture of the path, read as the symbol import reads it (DibLoadFile: Windows
    // bitmaps by the core, other formats by the installed decoder, within the picture size
    // bounds), reduced to the current terminal's display; null for an empty path or a file
    // that cannot be read as a picture.
    static HDIB LoadPreview(const QString& path);
    // The picture shown now; null when there is none.
    const DibBytes* GetPreview() const { return m_preview.get(); }
    // The frame around the preview, in the preview pane.
    QWidget* GetPreviewPane() const;
    static constexpr int kFrameSize = 102;

private:
    void OnFileNameChange(const QString& path);
    void OnFolderChange();
    void showPreview(HDIB preview);

    class PreviewPane;
    PreviewPane* m_pane;
    QCheckBox* m_check;
    QLabel* m_width;
    QLabel* m_height;
    HDIB m_preview;
    bool m_folderChange = false;
};

} // namespace td
