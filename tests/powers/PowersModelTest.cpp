// The powers a battle brings: one record per held power the catalogue knows, one command per
// kind, and the selection.
#include <gtest/gtest.h>

#include "PowersBattle.h"
#include "powers/PowerCommands.h"
#include "powers/PowersCommandFactory.h"
#include "powers/PowersModel.h"

namespace {

using namespace powerstest;

// Builds PowersModel objects from the stock a RecordingBattleHost holds and checks which records
// and commands come out. No battle is opened here: the fixture serves for its test catalogue, its
// power ids and its clean-up. The held stock must be set on the host before the model is built,
// because the model lists it on construction. Records and commands are checked apart, since a
// power can be listed without bringing a command of its own. The factory is also tested alone, by
// the number of the kind.
class PowersModelTest : public PowersBattle {};

TEST_F(PowersModelTest, ListsTheHeldPowersTheCatalogueKnowsInTheHostsOrder) {
    RecordingBattleHost host;
    // The unknown power is written out by hand because held() would give it type 0. With type 1, a
    // real kind, it can be left out only on account of its id.
    host.setPowers({held(AIR, 2), {NOT_IN_CATALOGUE, 1, 1}, held(SPAWN, 3), held(FLAG)});
    const PowersModel model(host);

    ASSERT_EQ(model.getPowers().size(), 3u);
    EXPECT_EQ(model.getPowers()[0]->getId(), AIR);
    EXPECT_EQ(model.getPowers()[0]->getCount(), 2);
    EXPECT_EQ(model.getPowers()[1]->getId(), SPAWN);
    EXPECT_EQ(model.getPowers()[1]->getCount(), 3);
    EXPECT_EQ(model.getPowers()[2]->getId(), FLAG);
    EXPECT_EQ(model.getCurrent(), Power::NONE);
}

// An improvement kept at 0 after its last use brings no button and no command.
TEST_F(PowersModelTest, AnEmptyStockIsNotListed) {
    RecordingBattleHost host;
    // The air strike is in the catalogue, so its count of 0 is the one reason for it to be missing
    // from the list.
    host.setPowers({held(AIR, 0), held(FLAG)});
    PowersModel model(host);

    ASSERT_EQ(model.getPowers().size(), 1u);
    EXPECT_EQ(model.getPowers()[0]->getId(), FLAG);
    EXPECT_EQ(model.getCommand(Power::AIR_STRIKE), nullptr);
}

TEST_F(PowersModelTest, KeepsTheFirstCommandOfAKindAndNoneForAnUnknownKind) {
    RecordingBattleHost host;
    // Two stocks of one kind and one of a kind without a command: three records are listed, but a
    // single command is made.
    host.setPowers({held(SPAWN), held(SPAWN_PRICE_40), held(UNKNOWN_KIND)});
    PowersModel model(host);

    const auto* spawn = dynamic_cast<SpawPowerCommand*>(model.getCommand(Power::REINFORCEMENTS));
    ASSERT_NE(spawn, nullptr);
    // The first stock of the kind sets the price.
    EXPECT_EQ(spawn->getController().getPriceEnergy(), 30);
    // The rival is a flag command filed under reinforcements, so a replacement would show both as
    // another pointer and as another type.
    model.addCommand(Power::REINFORCEMENTS, std::make_unique<FlagPowerCommand>(host));
    EXPECT_EQ(model.getCommand(Power::REINFORCEMENTS), spawn);
    EXPECT_EQ(model.getCommand(7), nullptr);
    EXPECT_EQ(model.getPowers().size(), 3u);
}

// One row of the factory test: the type number passed in and the command class expected back.
struct FactoryCase {
    const char* name;
    int type;
    int kind;  // 0 none, 1 reinforcements, 2 flag, 3 air strike
};

class PowersCommandFactoryTest : public PowersBattle,
                                 public ::testing::WithParamInterface<FactoryCase> {};

TEST_P(PowersCommandFactoryTest, MakesTheCommandOfTheKind) {
    RecordingBattleHost host;
    const std::unique_ptr<PowerCommand> command =
        PowersCommandFactory::createCommand(GetParam().type, host);
    // A dynamic_cast of a null pointer gives null, so a missing command falls through to 0 just as
    // a command of some other class would. The null check further down tells these two apart.
    const int kind = dynamic_cast<SpawPowerCommand*>(command.get())   ? 1
                     : dynamic_cast<FlagPowerCommand*>(command.get()) ? 2
                     : dynamic_cast<AirPowerCommand*>(command.get())  ? 3
                                                                      : 0;
    EXPECT_EQ(kind, GetParam().kind);
    EXPECT_EQ(command == nullptr, GetParam().kind == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PowersCommandFactoryTest,
    ::testing::Values(FactoryCase{"none", 0, 0}, FactoryCase{"reinforcements", 1, 1},
                      FactoryCase{"flag", 2, 2}, FactoryCase{"air_strike", 3, 3},
                      FactoryCase{"four", 4, 0}, FactoryCase{"negative", -1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PowersModelTest, ControllersReadTheirKindsDescription) {
    RecordingBattleHost host;
    host.setPowers({held(FLAG), held(AIR)});
    const PowersModel model(host);

    // The command is fetched by kind and cast to its own class to reach its controller. The
    // assertion on null must stop the test here, as the next lines use the pointer.
    const auto* flag = dynamic_cast<FlagPowerCommand*>(model.getCommand(Power::FLAG));
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->getController().getName(), "flag");
    // "2.5" seconds are read as a whole number.
    EXPECT_FLOAT_EQ(flag->getController().getDuration(), 2.0f);
    const auto* air = dynamic_cast<AirPowerCommand*>(model.getCommand(Power::AIR_STRIKE));
    ASSERT_NE(air, nullptr);
    EXPECT_EQ(air->getController().getConfig().getName(), "plane");
    EXPECT_EQ(air->getController().getConfig().getBulletCount(), 3);
    EXPECT_NE(air->getController().getConfig().getBulletDict(), nullptr);
    EXPECT_EQ(air->getController().getPriceEnergy(), 50);
}

}  // namespace
