// A stage and its enemy army of any bytes, fought for a few battle seconds against the same
// army. The input is the stage's text, the line kArmySeparator, then the army's text.
#include <string>

#include "FuzzSupport.h"
#include "battle/BattleSimulator.h"
#include "catalogue/GameManager.h"
#include "engine/core/Plist.h"
#include "engine/core/Ref.h"

namespace {

constexpr std::string_view kArmySeparator = "\n--- army ---\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::setUp();
    const std::string_view input = fuzz::bytes(data, size);
    const std::size_t split = input.find(kArmySeparator);
    if (split == std::string_view::npos)
        return 0;
    const std::string_view armyText = input.substr(split + kArmySeparator.size());
    const engine::RefPtr<engine::Dictionary> stage =
        engine::plist::parse(input.substr(0, split), "stage");
    const engine::RefPtr<engine::Dictionary> army = engine::plist::parse(armyText, "army");
    if (!stage || !army)
        return 0;
    // The stage names its army in the scratch folder, whatever the input said.
    fuzz::writeScratch("army.plist", armyText);
    stage->set("npc_army", fuzz::scratch() + "army.plist");
    fuzz::writeScratch("stage.plist", engine::plist::write(*stage));

    BattleSimulator::Options options;
    options.seed = 1;
    options.timeLimit = 3;
    BattleSimulator::run(fuzz::scratch() + "stage.plist", army.get(), options);
    engine::ReleasePool::current().drain();
    return 0;
}
