// The laboratory: which improvements it offers, buying them, and its window.
#include <gtest/gtest.h>

#include "buildings/BuildingsTestSupport.h"
#include "buildings/LabController.h"
#include "buildings/LabItemView.h"
#include "buildings/LabModel.h"
#include "buildings/LabView.h"
#include "catalogue/MapBuildConfig.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "services/SoundMenuItem.h"
#include "ui/ConfirmationWindow.h"

namespace {

using buildings_testing::BuildingsTest;

// The shipped catalogue: the marine (1) improves to kind 11 from laboratory level 2 for 400 gold;
// the shop's reinforcements (1) improve to power 4 from laboratory level 3, with the shop at
// level 4, for 800 gold.
class LabTest : public BuildingsTest {
protected:
    // The base comes first because makeController() needs its layer. Laboratory level and gold are
    // left to each test, which sets them before the window or model reads them.
    void SetUp() override {
        BuildingsTest::SetUp();
        lab = makeController<LabController>();
    }

    // The controller is released before the base clears the scene under it.
    void TearDown() override {
        lab.reset();
        BuildingsTest::TearDown();
    }

    // Adds a held power with a count of 2, the number an improvement has to carry over.
    static void holdPower(int id, int type) {
        profile()->getPowers().push_back(
            std::make_unique<Profile::ProfilePower>(Profile::ProfilePower{id, 2, type}));
    }
    // Gives the first offer for the id held, or null. Kinds and powers number their ids
    // separately, so both can be 1; units are listed first, so the marine is the one found.
    static const LabItemModel* offerFor(const LabModel& model, int id) {
        for (const auto& item : model.getItems()) {
            if (item->getId() == id)
                return item.get();
        }
        return nullptr;
    }
    // Flattens the parameters into plain pairs of name and (current, improved), so that one
    // comparison checks names, order and values and a failure prints the whole list.
    static std::vector<std::pair<std::string, std::pair<float, float>>> params(
        const LabItemModel& item) {
        std::vector<std::pair<std::string, std::pair<float, float>>> list;
        for (const auto& param : item.getParams())
            list.push_back({param->name, {param->current, param->upped}});
        return list;
    }

    std::unique_ptr<LabController> lab;
};

// Raises one condition at a time and updates the model after each, since the offers are worked out
// in update(). Laboratory 1 offers nothing, laboratory 3 the marine (it needs 2), and shop 4 then
// adds the reinforcements, which need both buildings.
TEST_F(LabTest, OffersTheSuccessorOfEachKindAndPowerWhoseConditionHolds) {
    holdPower(1, 1);
    LabModel model;
    setBuildId(MapBuildConfig::LAB, 1);
    model.update();
    EXPECT_TRUE(model.getItems().empty());

    setBuildId(MapBuildConfig::LAB, 3);
    model.update();
    // Stops the test on a wrong size, because the items are indexed next.
    ASSERT_EQ(model.getItems().size(), 1u) << "the improved reinforcements wait for the shop";
    EXPECT_EQ(model.getItems()[0]->getId(), 1);

    setBuildId(MapBuildConfig::SHOP, 4);
    model.update();
    ASSERT_EQ(model.getItems().size(), 2u);
    const LabItemModel* marine = offerFor(model, 1);
    ASSERT_NE(marine, nullptr);
    EXPECT_EQ(marine->getType(), LabItemModel::UNIT);
    EXPECT_EQ(marine->getUpperId(), 11);
    EXPECT_EQ(marine->getName(), "marine");
    EXPECT_FLOAT_EQ(marine->getPrice(), 400);
    const std::vector<std::pair<std::string, std::pair<float, float>>> unitParams = {
        {"lab_health", {100, 135}},
        {"lab_damage", {12, 16}},
        {"lab_speed", {1.6f, 1.7f}},
        {"lab_range", {160, 180}}};
    EXPECT_EQ(params(*marine), unitParams);

    // Taken by position, as a search for id 1 would give the marine again.
    const LabItemModel* power = model.getItems()[1].get();
    EXPECT_EQ(power->getType(), LabItemModel::POWER);
    EXPECT_EQ(power->getId(), 1);
    EXPECT_EQ(power->getUpperId(), 4);
    EXPECT_FLOAT_EQ(power->getPrice(), 800);
    const std::vector<std::pair<std::string, std::pair<float, float>>> powerParams = {
        {"lab_health", {1100, 1200}}, {"lab_damage", {70, 75}}, {"lab_speed", {2, 2.2f}}};
    EXPECT_EQ(params(*power), powerParams);
}

// A player who holds the laboratory's reinforcements while the laboratory stands below their
// level (as the tour's veteran does) is not offered the shop's weaker ones as an improvement.
TEST_F(LabTest, TheShopsFormOfAPowerIsNeverOfferedForTheLaboratorysForm) {
    setBuildId(MapBuildConfig::LAB, 1);
    holdPower(4, 1);
    LabModel model;
    model.update();
    // An offer carries the id of what is held, not of what it becomes, so finding none under 4
    // means nothing is proposed for the held power.
    EXPECT_EQ(offerFor(model, 4), nullptr);
}

// The two unknown entries are left out one by one, and the marine's offer, whose level 2 is met,
// still comes through. The log has to name the id and whether it was a unit or a power.
TEST_F(LabTest, KindsAndPowersTheCatalogueLacksAreLoggedAndLeftOut) {
    setBuildId(MapBuildConfig::LAB, 3);
    profile()->pushUnit(99);
    holdPower(77, 1);
    LabModel model;
    model.update();
    ASSERT_EQ(model.getItems().size(), 1u);
    EXPECT_EQ(model.getItems()[0]->getId(), 1);
    EXPECT_TRUE(log->contains("Lab: unit kind 99 is not in the catalogue"));
    EXPECT_TRUE(log->contains("Lab: power 77 is not in the catalogue"));
}

// The whole purchase through the window: tap the tile, confirm the question, then check gold,
// trainable kind, soldiers and grid. Having exactly 400 gold shows that the price itself is
// enough.
TEST_F(LabTest, TappingATileBuysItWithExactlyThePrice) {
    setBuildId(MapBuildConfig::LAB, 2);
    setCoins(400);
    // A marine on the rally grid before the purchase, so that the change from kind 1 to 11 has a
    // place to keep.
    profile()->addGridItem(1, 0, 2, 3);
    lab->show();
    EXPECT_EQ(windows.open(), 1);
    EXPECT_TRUE(logged({"Lab", "", "Use"}));
    ASSERT_EQ(lab->getLabView()->getItemViews().size(), 1u);
    tapOn(lab->getLabView()->getItemViews()[0]);
    // The purchase is asked first, with its price and its numbers.
    ASSERT_TRUE(ConfirmationWindow::hasWindowOnScreen());
    // Opening the question must not charge yet; the gold goes with the "yes".
    EXPECT_EQ(profile()->getCoins(), 400);
    // Relies on create() handing back the question already on screen instead of opening a second
    // one.
    ConfirmationWindow* question = ConfirmationWindow::create(layer);
    const std::string asked = question->getQuestionLabel()->getString();
    // rfind(text, 0) == 0 is a "starts with" test, so the parameter lines after health are left
    // open here.
    EXPECT_EQ(asked.rfind("Improve Marine for 400 gold?\nHealth: 100 \u2192 135\n", 0), 0u)
        << asked;
    tapOn(question->getYesMenu()->getChildAt(0));

    EXPECT_EQ(toasts(), std::vector<std::string>{"Succesful"});
    // What it brought stays in the window.
    ASSERT_NE(lab->getLabView()->getResultNote(), nullptr);
    const std::string improved = lab->getLabView()->getResultNote()->getString();
    EXPECT_EQ(improved.rfind("Marine improved:\nHealth: 135\n", 0), 0u) << improved;
    EXPECT_EQ(profile()->getCoins(), 0);
    // Both sides change: the entry that says what can be trained, and the soldiers already owned.
    // Otherwise the barracks would go on training the old kind.
    EXPECT_EQ(profile()->getCanBuyUnits()[0]->unitId, 11);
    for (const auto& unit : profile()->getUnits())
        EXPECT_EQ(unit->id, 11);
    // The improved soldier keeps its place on the rally grid, also in the saved profile.
    ProfileManager::DeleteInstance();
    // profile() builds the manager again here, so these values come from the save and not from
    // memory.
    ASSERT_EQ(profile()->getGrid().size(), 1u);
    EXPECT_EQ(profile()->getGrid()[0]->unitId, 11);
    EXPECT_EQ(profile()->getGrid()[0]->x, 2);
    // Nothing is left to improve.
    EXPECT_TRUE(lab->getLabView()->getItemViews().empty());
    EXPECT_NE(lab->getLabView()->getEmptyNote(), nullptr);
}

// One gold short of 400. The refusal comes before the question, and the tile stays for a later
// try.
TEST_F(LabTest, ShortOfGoldNothingChanges) {
    setBuildId(MapBuildConfig::LAB, 2);
    setCoins(399);
    lab->show();
    tapOn(lab->getLabView()->getItemViews()[0]);
    EXPECT_FALSE(ConfirmationWindow::hasWindowOnScreen()) << "nothing to ask";
    EXPECT_EQ(toasts(), std::vector<std::string>{"Not enough coins"});
    EXPECT_EQ(profile()->getCoins(), 399);
    EXPECT_EQ(profile()->getCanBuyUnits()[0]->unitId, 1);
    EXPECT_EQ(lab->getLabView()->getItemViews().size(), 1u);
}

// Buys through the model, with no window or question. The entry is changed in place: id 1 becomes
// 4, the count of 2 stays, and 1000 - 800 leaves 200.
TEST_F(LabTest, APowerImprovementReplacesThePowerHeld) {
    setBuildId(MapBuildConfig::LAB, 3);
    setBuildId(MapBuildConfig::SHOP, 4);
    setCoins(1000);
    holdPower(1, 1);
    LabModel model;
    model.update();
    // Index 1 is the power, since the marine's offer comes before it.
    ASSERT_TRUE(model.buyItem(*model.getItems()[1]));
    EXPECT_EQ(profile()->getPowers()[0]->id, 4);
    EXPECT_EQ(profile()->getPowers()[0]->count, 2);
    EXPECT_EQ(profile()->getCoins(), 200);
}

TEST_F(LabTest, TileShowsNameParametersAndPrice) {
    setBuildId(MapBuildConfig::LAB, 2);
    lab->show();
    const LabItemView* tile = lab->getLabView()->getItemViews()[0];
    EXPECT_EQ(tile->getNameLabel()->getString(), "Marine");
    EXPECT_EQ(tile->getPriceLabel()->getString(), "400");
    ASSERT_EQ(tile->getParamLabels().size(), 4u);
    // Before and after, never a sum that reads as a subtraction.
    EXPECT_EQ(tile->getParamLabels()[0]->getString(), "Health: 100 \u2192 135");
    EXPECT_EQ(tile->getParamLabels()[2]->getString(), "Speed: 1.6 \u2192 1.7");
    // A whole number is written without decimals, and a falling value keeps the same order, before
    // and then after.
    EXPECT_EQ(LabItemView::paramText(2, 1.5f), "2 \u2192 1.5");
    // In the game's own font, the numbers at a size they read.
    for (const engine::Label* label : tile->getParamLabels())
        EXPECT_GE(label->getScale() * 43, 18) << label->getString();
}

TEST_F(LabTest, CloseRemovesTheWindowAndTellsTheMap) {
    lab->show();
    ASSERT_NE(lab->getLabView(), nullptr);
    // Closes through the handler itself. The controller must drop its view and call hide(), which
    // brings open() from 1 back to 0.
    lab->getLabView()->close(nullptr);
    EXPECT_EQ(lab->getLabView(), nullptr);
    EXPECT_EQ(windows.open(), 0);
}

// The fixed toast reads "Succesful" in English and in Russian in the Russian game.
TEST_F(LabTest, TheSuccessToastIsInThePlayersLanguage) {
    // Set before the window opens and the purchase is made, so that every text of this run is
    // looked up in Russian.
    ResourceManager::getInstance()->setLocal(ResourceManager::RUSSIAN);
    setBuildId(MapBuildConfig::LAB, 2);
    setCoins(400);
    lab->show();
    tapOn(lab->getLabView()->getItemViews()[0]);
    ConfirmationWindow* question = ConfirmationWindow::create(layer);
    // The same path as the English purchase, and the toast is the one thing compared.
    tapOn(question->getYesMenu()->getChildAt(0));
    EXPECT_EQ(toasts(), std::vector<std::string>{"\u0413\u043E\u0442\u043E\u0432\u043E"});
}

}  // namespace
