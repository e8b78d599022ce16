#pragma once
// "Icon Editor": a catalogue item's icon in a paint control at 700 % with the tool palette
// beside it, a preview at the icon's real size, OK and Cancel. The caller hands it a colour
// picture and a 1-bit mask (white transparent), may change the paint control's settings,
// runs it and after OK takes the image and a new mask from the paint control.

#include "CPntCtrl.h"
#include "CPntDlg.h"

#include <QMetaObject>

class QLabel;
class QSizeGrip;

namespace td::catalogue {

class CPntToolCtrl;

class CPntIconEditDlg : public CPntDlg {
    Q_OBJECT
public:
    static constexpr uint32_t kTemplate = 28102;
    static constexpr int kPaintCtrl = 28004;
    static constexpr int kPlaceholder = 28005;
    static constexpr int kPreview = 28006;
    static constexpr int kSizeGrip = 28023;
    static constexpr int kToolPalette = 28133;
    static constexpr int kMagnification = 700;

    explicit CPntIconEditDlg(QWidget* parent = nullptr);
    ~CPntIconEditDlg() override;

    // Loads the icon; 1 on success, 0 or −1 when the picture or the mask is refused.
    int SetIcon(const QImage& colour, const QImage& mask);
    int SetIconFromDIBs(const CDib* colour, const CDib* mask);
    void SetTransparent(bool on) { paintCtrl->SetTransparent(on); }
    void UpdatePreview();

    CPntCtrl* GetPaintCtrl() const { return paintCtrl; }
    CPntToolCtrl* GetToolPalette() const { return toolPalette; }
    // The preview's rectangle in the dialog.
    QRect GetPreviewRect() const;

protected:
    bool OnInitDialog() override;
    void OnSize(bool minimised, int width, int height) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void OnNotify(const NMHDR& header);
    void refreshPalette();
    void drawPreview(QPainter& painter);

    QLabel* preview;
    CPntCtrl* paintCtrl;
    QWidget* placeholder;
    QSizeGrip* sizeGrip;
    CPntToolCtrl* toolPalette = nullptr;
    QMetaObject::Connection idle;
};

} // namespace td::catalogue
