#pragma once
// The preview of the symbol pages: a framed static that draws the named symbol
// (DrawSymbolPreview) whenever it paints, and the pop-up menu the symbol pages
// open on it (and on the multisymbol's list).

#include <QFrame>

#include <cstdint>
#include <string>

class QPoint;

namespace td {

class SymbolPreview : public QFrame {
public:
    static constexpr int32_t kId = 514;

    explicit SymbolPreview(QWidget* parent);

    // The name to draw, in the ANSI code page; a change repaints.
    void SetName(const std::string& name);
    const std::string& Name() const { return m_name; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string m_name;
};

// The commands of the symbol pages.
inline constexpr int32_t kSelectSymbolCommand = 30198;
inline constexpr int32_t kClearSymbolCommand = 30208;

// Opens the pop-up menu "&Delete " (greyed unless canDelete) and "Select" (the default item)
// at the screen position; the chosen command, 0 when none.
int32_t RunSymbolMenu(QWidget* parent, const QPoint& at, bool canDelete);

// The shown name of a stored symbol name and the stored name of a shown one (both OEM);
// empty when no built-in or library symbol matches.
std::string ShownSymbolName(const std::string& stored);
std::string StoredSymbolName(const std::string& shown);
// Opens the symbol selection on the stored name's shown name; the stored name of the
// chosen symbol, or false when the user cancelled.
bool PickSymbol(QWidget* parent, std::string& stored);
// The longest symbol name the model takes: its long names where it supports them.
int32_t LongestSymbolName();

} // namespace td
