// The common upgrade window: its price, time and diamond texts, the red prices the player cannot
// pay, the error note, and the instant button during a tutorial.
#include <gtest/gtest.h>

#include "buildings/BuildingsTestSupport.h"
#include "buildings/UpgradeView.h"
#include "engine/scene/Label.h"
#include "services/SoundMenuItem.h"

namespace {

using buildings_testing::BuildingsTest;
using buildings_testing::CountingClick;

struct PriceCase {
    const char* name;
    int coins;
    const char* text;
};

// Needs no fixture: priceText is static and depends only on the number given.
class UpgradePriceText : public ::testing::TestWithParam<PriceCase> {};

TEST_P(UpgradePriceText, WritesThousandsApartAboveOneThousand) {
    // Above 1000 the last three digits are set apart by one space and keep their zeros, so 12005
    // gives "12 005". There is no second space, so 2500000 gives "2500 000".
    EXPECT_EQ(UpgradeView::priceText(GetParam().coins), GetParam().text);
}

// The cases sit on both sides of the limit: 1000 is still written whole and 1001 is the first to
// be split.
INSTANTIATE_TEST_SUITE_P(Prices, UpgradePriceText,
                         ::testing::Values(PriceCase{"Below", 999, "999"},
                                           PriceCase{"Thousand", 1000, "1000"},
                                           PriceCase{"JustAbove", 1001, "1 001"},
                                           PriceCase{"Zeros", 12005, "12 005"},
                                           PriceCase{"Millions", 2500000, "2500 000"}),
                         [](const auto& info) { return std::string(info.param.name); });

class UpgradeViewTest : public BuildingsTest {
protected:
    // The tests hold a plain pointer and do not own the window.
    UpgradeView* makeWindow() { return engine::makeAutoreleased<UpgradeView>(layer); }

    // Finds a label by its text in whatever is on the screen. The cast is unchecked, so the text
    // must belong to a label, and the result is null when no such text is shown.
    const engine::Label* labelReading(const std::string& text) const {
        return static_cast<const engine::Label*>(driver->findText(text));
    }
};

TEST_F(UpgradeViewTest, GoldPriceShowsTheUpgradeButtonAndTime) {
    UpgradeView* window = makeWindow();
    EXPECT_FALSE(window->getUpgradeButton()->isVisible()) << "no gold price, no timed upgrade";
    setCoins(5000);
    window->setCoinCount(1000);
    window->setTimeCount(59);
    window->setDiemondCount(3);
    EXPECT_TRUE(window->getUpgradeButton()->isVisible());
    EXPECT_EQ(window->getCoinText(), "1000");
    // Whole minutes, rounded down: 59 seconds gives 0 and 3600 gives 60, with no change to hours.
    EXPECT_EQ(window->getTimeText(), "0M");
    EXPECT_EQ(window->getDiamondText(), "3");
    window->setTimeCount(3600);
    EXPECT_EQ(window->getTimeText(), "60M");
}

TEST_F(UpgradeViewTest, PricesThePlayerCannotPayAreRed) {
    // One short of each price, set before the window is given its prices.
    setCoins(999);
    setDiamonds(2);
    UpgradeView* window = makeWindow();
    window->setCoinCount(1000);
    window->setDiemondCount(3);
    const std::string red = GameManager::getInstance()->getCurrentFontRed();
    EXPECT_EQ(labelReading("1000")->getFontFile(), red);
    EXPECT_EQ(labelReading("3")->getFontFile(), red);

    // The first window has to go, because the labels are looked up by text and both windows would
    // show "1000" and "3".
    window->remove();
    setCoins(1000);
    setDiamonds(3);
    UpgradeView* affordable = makeWindow();
    affordable->setCoinCount(1000);
    affordable->setDiemondCount(3);
    const std::string plain = GameManager::getInstance()->getCurrentFont();
    EXPECT_EQ(labelReading("1000")->getFontFile(), plain) << "exactly the price is enough";
    EXPECT_EQ(labelReading("3")->getFontFile(), plain);
}

TEST_F(UpgradeViewTest, ErrorNoteLeavesOnlyTheMessage) {
    UpgradeView* window = makeWindow();
    CountingClick instant;
    CountingClick upgrade;
    window->setOnInstantClickListener(&instant);
    window->setOnUpgradeClickListener(&upgrade);
    window->setCoinCount(100);
    window->setErrorNote("Your level is too low");
    // The time and diamonds are set after the note and the gold price before it, so the note must
    // win in either order.
    window->setTimeCount(120);
    window->setDiemondCount(4);
    // The buttons are gone altogether, not merely hidden as the upgrade button is while there is
    // no gold price.
    EXPECT_EQ(window->getInstantButton(), nullptr);
    EXPECT_EQ(window->getUpgradeButton(), nullptr);
    EXPECT_EQ(window->getNoteText(), "Your level is too low");
    EXPECT_EQ(window->getTimeText(), "");
    EXPECT_EQ(driver->findText("4"), nullptr);
    // With no button to tap, the handlers are called directly; neither may pass the click on to
    // its listener.
    window->instantClick(nullptr);
    window->updgradeClick(nullptr);
    EXPECT_EQ(instant.calls + upgrade.calls, 0);
}

TEST_F(UpgradeViewTest, InstantButtonDoesNothingDuringATutorial) {
    // The tutorial is already running when the window is made, and the tap must not reach the
    // listener.
    TutorialManager::getInstance()->startTutorial(3, 1);
    UpgradeView* window = makeWindow();
    CountingClick instant;
    window->setOnInstantClickListener(&instant);
    tapOn(window->getInstantButton());
    EXPECT_EQ(instant.calls, 0);

    TutorialManager::getInstance()->stopTutorial();
    window->setOnInstantClickListener(&instant);
    // The same window answers again once the tutorial has stopped, so the block lasts no longer
    // than the tutorial.
    tapOn(window->getInstantButton());
    EXPECT_EQ(instant.calls, 1);
}

}  // namespace
