#pragma once
// "Create new block": a new block with only its name, number, kind, row width and screen
// size, from a prototype block the caller hands in or a scratch block with the first free
// number. A template can take the prototype's place. OK creates the block and opens its
// editor.

#include "ui/dialogs/CDiaGeneral.h"
#include "ui/project/BlockCreation.h"

#include <cstdint>
#include <memory>

class QLineEdit;
class QPushButton;

namespace td {

class DBlock;

class CDiaBlockHeaderCreate : public CDiaGeneral {
    Q_OBJECT
public:
    enum ItemId : int32_t {
        kName = 312, kNumber = 313, kGraphic = 321, kText = 320, kLineBreaks = 226, kFixedWidth = 227,
        kPrimarySize = 228, kAlternativeSize = 229, kReport = 230, kTemplate = 878,
    };

    // prototype: the block whose header the new block takes (the dialog owns it from
    // then on); null for a scratch block.
    explicit CDiaBlockHeaderCreate(std::unique_ptr<DBlock> prototype = nullptr, QWidget* parent = nullptr);
    ~CDiaBlockHeaderCreate() override;

    // Whether OK opens the new block's editor; on unless the caller says otherwise.
    void SetOpenAfterCreate(bool open) { m_openAfterCreate = open; }

    // The block created on OK; null before or when the creation was refused.
    DBlock* GetCreatedBlock() const { return m_created; }

    void OnInitItems() override;
    bool Validate() override;
    void StoreToProject() override;

protected:
    void OnOK() override;

private:
    void showKind();
    void onKind(bool graphic);
    void onTemplate();
    int32_t enteredNumber() const;

    std::unique_ptr<DBlock> m_prototype;
    DBlock* m_created = nullptr;
    int32_t m_startNo = 0;
    bool m_fromTemplate = false;
    bool m_openAfterCreate = true;

    QLineEdit* m_name;
    QLineEdit* m_number;
    BlockKindRadios m_kind;
    QPushButton* m_template;
};

} // namespace td
