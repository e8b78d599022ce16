#pragma once
// "Enter Bitmap Dimensions": width, height and colour depth of an image, and whether to
// crop to the selection. Width and height must be 1 to 4096: OK says so otherwise, puts
// the focus on the field and keeps the dialog open.

#include "CPntDlg.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace td::catalogue {

class CPntBitmapResizeDlg : public CPntDlg {
    Q_OBJECT
public:
    static constexpr uint32_t kTemplate = 28103;
    static constexpr int kWidthLabel = 28007;
    static constexpr int kWidthEdit = 28008;
    static constexpr int kHeightLabel = 28009;
    static constexpr int kHeightEdit = 28010;
    static constexpr int kCropCheck = 28011;
    static constexpr int kDepthCombo = 28012;
    static constexpr int kMaxSide = 4096;

    explicit CPntBitmapResizeDlg(QWidget* parent = nullptr);

    void SetAttributes(int newWidth, int newHeight, int bitsPerPixel);
    int GetWidth() const { return bitmapWidth; }
    int GetHeight() const { return bitmapHeight; }
    bool CropToSelection() const { return cropToSelection; }
    int GetBitsPerPixel() const;
    int GetDepthIndex() const { return depthIndex; }
    void EnableCropButton(bool on) { cropEnabled = on; }

protected:
    bool OnInitDialog() override;
    bool DoDataExchange(bool save) override;

private:
    void OnUseSelectionCheck();
    // The number in a side's field, or nothing after telling the user and focusing it.
    bool takeSide(QLineEdit* edit, int& side);

    QLineEdit* widthEdit;
    QLineEdit* heightEdit;
    QCheckBox* cropCheck;
    QComboBox* depthCombo;
    int bitmapHeight = 0;
    int bitmapWidth = 0;
    bool cropToSelection = false;
    int depthIndex = 1;
    bool cropEnabled = false;
};

} // namespace td::catalogue
