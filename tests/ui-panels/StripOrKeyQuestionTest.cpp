// The question between a text strip, a local key and a global key: caption, enabled
// buttons and default button by what is offered, and the choice each button answers with.

#include "PanelFixture.h"

#include "ui/panels/CDiaQStripOrKey.h"

#include <QPushButton>

namespace td::test {
namespace {

// Checks the question in two directions: from what is offered to what the dialog shows, and from a
// clicked button to what the dialog answers. Both tests call Start() before they make a widget and
// set the m_offer fields before the dialog appears. The first test only shows the dialog and reads
// its caption and buttons. The second runs it modally, so the click has to come from a WhenModal
// callback, and the m_chose fields are read once exec() has returned.
class StripOrKeyQuestion : public PanelTest {};

struct Offer {
    int32_t global, local, strip;
    const char* caption;
    std::vector<int32_t> enabled;
    int32_t defaultButton;
};

TEST_F(StripOrKeyQuestion, OffersSetCaptionEnabledButtonsAndDefault)
{
    ASSERT_TRUE(Start());
    // The caption depends on the strip alone: with a strip offered it asks about strip or key,
    // otherwise about global or local. The default goes to the local key first, then the global
    // key, then the strip, so {1, 0, 1} expects the global key.
    const Offer offers[] = {
        {0, 0, 1, "Edit textstrip or function key?", {CDiaQStripOrKey::kTextStrip}, CDiaQStripOrKey::kTextStrip},
        {1, 1, 0, "Edit global or local function key?", {CDiaQStripOrKey::kLocalKey, CDiaQStripOrKey::kGlobalKey},
         CDiaQStripOrKey::kLocalKey},
        {1, 0, 0, "Edit global or local function key?", {CDiaQStripOrKey::kGlobalKey}, CDiaQStripOrKey::kGlobalKey},
        {1, 0, 1, "Edit textstrip or function key?", {CDiaQStripOrKey::kGlobalKey, CDiaQStripOrKey::kTextStrip},
         CDiaQStripOrKey::kGlobalKey},
        {1, 1, 1, "Edit textstrip or function key?",
         {CDiaQStripOrKey::kLocalKey, CDiaQStripOrKey::kGlobalKey, CDiaQStripOrKey::kTextStrip},
         CDiaQStripOrKey::kLocalKey},
    };
    for (const Offer& offer : offers) {
        // The three digits tell apart rows with the same caption: the fourth row's trace ends in
        // "key?101".
        SCOPED_TRACE(offer.caption + std::to_string(offer.global) + std::to_string(offer.local) +
                     std::to_string(offer.strip));
        CDiaQStripOrKey question;
        question.m_offerGlobal = offer.global;
        question.m_offerLocal = offer.local;
        question.m_offerStrip = offer.strip;
        question.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&question));
        EXPECT_EQ(question.windowTitle().toStdString(), offer.caption);
        // All three buttons are looked at in every row, so one enabled or made default without
        // being offered fails too.
        for (const int32_t id : {CDiaQStripOrKey::kTextStrip, CDiaQStripOrKey::kLocalKey, CDiaQStripOrKey::kGlobalKey}) {
            const bool enabled = std::find(offer.enabled.begin(), offer.enabled.end(), id) != offer.enabled.end();
            EXPECT_EQ(Item(question, id)->isEnabled(), enabled) << id;
            EXPECT_EQ(Item<QPushButton>(question, id)->isDefault(), id == offer.defaultButton) << id;
        }
        EXPECT_TRUE(Item(question, CDiaQStripOrKey::kCancel)->isEnabled());
    }
}

TEST_F(StripOrKeyQuestion, EachButtonEndsWithOkAndItsOwnChoiceAndCancelWithNone)
{
    ASSERT_TRUE(Start());
    // button → result, global, local, strip
    const std::array<std::array<int32_t, 5>, 4> cases{{
        {CDiaQStripOrKey::kGlobalKey, QDialog::Accepted, 1, 0, 0},
        {CDiaQStripOrKey::kLocalKey, QDialog::Accepted, 0, 1, 0},
        {CDiaQStripOrKey::kTextStrip, QDialog::Accepted, 0, 0, 1},
        {CDiaQStripOrKey::kCancel, QDialog::Rejected, 0, 0, 0},
    }};
    for (const auto& [button, result, global, local, strip] : cases) {
        SCOPED_TRACE(button);
        QWidget owner;
        owner.setGeometry(100, 100, 600, 400);
        owner.show();
        CDiaQStripOrKey question(&owner);
        // Everything is offered so that whichever button the case names is enabled and takes the
        // click.
        question.m_offerGlobal = question.m_offerLocal = question.m_offerStrip = 1;
        // Set up before exec(), which returns only when the dialog has ended. The init capture is
        // needed because C++17 lambdas can't capture a structured binding by name.
        WhenModal([button = button](QWidget* modal) { Click(*modal, button); });
        EXPECT_EQ(question.exec(), result);
        EXPECT_EQ(question.m_choseGlobal, global);
        EXPECT_EQ(question.m_choseLocal, local);
        EXPECT_EQ(question.m_choseStrip, strip);
        EXPECT_EQ(question.frameGeometry().center(), owner.frameGeometry().center()) << "centred on its parent";
    }
}

} // namespace
} // namespace td::test
