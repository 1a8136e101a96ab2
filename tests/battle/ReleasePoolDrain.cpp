// The tests run no frame loop: the release pool is drained after every test instead, as the
// end of a frame would.
#include <gtest/gtest.h>

#include "engine/core/Ref.h"

namespace {

class DrainAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { engine::ReleasePool::current().drain(); }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new DrainAfterEachTest);
    return true;
}();

}  // namespace
