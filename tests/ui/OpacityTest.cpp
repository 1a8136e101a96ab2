// Fading a whole view: the drawable nodes below it take the opacity, nested ones follow theirs.
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "ui/Opacity.h"

namespace {

TEST(Opacity, SetsTheTopmostDrawablesOfEveryBranchButNotTheViewItself) {
    auto view = engine::makeRef<engine::Node>();
    engine::Node* group = engine::Node::create();
    engine::Sprite* inGroup = engine::Sprite::create();
    engine::Sprite* background = engine::Sprite::create();
    engine::Sprite* onBackground = engine::Sprite::create();
    engine::Label* label = engine::Label::create("text", "fonts/none.fnt");
    group->addChild(inGroup);
    background->addChild(onBackground);
    view->addChild(group);
    view->addChild(background);
    view->addChild(label);

    Opacity::setOpacity(view.get(), 100);

    EXPECT_EQ(view->getOpacity(), 255);
    EXPECT_EQ(group->getOpacity(), 255);
    EXPECT_EQ(inGroup->getOpacity(), 100);
    EXPECT_EQ(background->getOpacity(), 100);
    EXPECT_EQ(label->getOpacity(), 100);
    // Opacity multiplies down the tree: setting it here too would fade it twice.
    EXPECT_EQ(onBackground->getOpacity(), 255);
    engine::ReleasePool::current().drain();
}

}  // namespace
