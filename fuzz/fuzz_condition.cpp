// Unlock condition texts: parsed, then tested against a profile and asked for their message.
#include "FuzzSupport.h"
#include "catalogue/Condition.h"
#include "profile/Profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::setUp();
    static Profile* const profile = new Profile;  // the shipped starting profile
    const std::unique_ptr<Condition> condition =
        Condition::parse(std::string(fuzz::bytes(data, size)));
    if (condition) {
        condition->accept(profile);
        condition->accept(nullptr);
        condition->getErrorString();
    }
    return 0;
}
