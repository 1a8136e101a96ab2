#include "engine/app/SampleScene.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/actions/Actions.h"
#include "engine/cache/TextureCache.h"
#include "engine/core/Files.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SystemLabel.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

namespace engine {

namespace {

constexpr const char* kEmblemKey = "sample/emblem";
constexpr const char* kButtonKey = "sample/button";

// The texture cached under `key`, or a new one of `width` x `height` pixels, each the colour
// `shade(x, y)` gives (rows from the top).
template <class Shade>
Texture* drawnTexture(const char* key, int width, int height, Shade shade) {
    if (Texture* cached = TextureCache::instance().getTexture(key))
        return cached;
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color4B colour = shade(x, y);
            uint8_t* p = &image.rgba[(static_cast<size_t>(y) * width + x) * 4];
            p[0] = colour.r;
            p[1] = colour.g;
            p[2] = colour.b;
            p[3] = colour.a;
        }
    }
    return TextureCache::instance().addTexture(std::move(image), key);
}

// A round emblem drawn in code: a coloured disc in a light ring, smooth at the edges.
Texture* emblemTexture() {
    constexpr int kSize = 96;
    return drawnTexture(kEmblemKey, kSize, kSize, [](int x, int y) {
        const float centre = kSize / 2.0f, outer = kSize / 2.0f - 1, ring = outer - 8;
        const float d = std::hypot(x + 0.5f - centre, y + 0.5f - centre);
        const bool inRing = d > ring;
        const float shade = 1 - 0.35f * (y / static_cast<float>(kSize));
        return Color4B{static_cast<uint8_t>((inRing ? 235 : 200) * shade),
                       static_cast<uint8_t>((inRing ? 225 : 60) * shade),
                       static_cast<uint8_t>((inRing ? 190 : 45) * shade),
                       static_cast<uint8_t>(std::clamp(outer - d + 0.5f, 0.0f, 1.0f) * 255)};
    });
}

// A button face drawn in code: a rounded steel-blue plate with a light rim.
Texture* buttonTexture() {
    constexpr int kWidth = 220, kHeight = 64;
    return drawnTexture(kButtonKey, kWidth, kHeight, [](int x, int y) {
        constexpr float kRadius = 14, kRim = 3;
        // Distance inside the rounded rectangle's edge (negative outside).
        const float dx = std::max(kRadius - (x + 0.5f), (x + 0.5f) - (kWidth - kRadius));
        const float dy = std::max(kRadius - (y + 0.5f), (y + 0.5f) - (kHeight - kRadius));
        const float inside = kRadius - std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f)) -
                             std::max(std::min(std::max(dx, dy), 0.0f), -kRadius);
        const bool rim = inside < kRim;
        const float shade = 1 - 0.3f * (y / static_cast<float>(kHeight));
        return Color4B{static_cast<uint8_t>((rim ? 210 : 60) * shade),
                       static_cast<uint8_t>((rim ? 220 : 96) * shade),
                       static_cast<uint8_t>((rim ? 230 : 140) * shade),
                       static_cast<uint8_t>(std::clamp(inside + 0.5f, 0.0f, 1.0f) * 255)};
    });
}

Node* labelOf(const std::string& text, const std::string& bitmapFont, float systemSize) {
    if (!bitmapFont.empty() && !Files::instance().fullPath(bitmapFont).empty()) {
        Label* label = Label::create(text, bitmapFont);
        if (label->hasFont())
            return label;
    }
    return SystemLabel::create(text, "Helvetica", systemSize);
}

// Points of a five-pointed star around `centre`.
std::vector<Vec2> star(Vec2 centre, float outer, float inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float angle = static_cast<float>(M_PI / 2 + i * M_PI / 5);
        const float radius = i % 2 ? inner : outer;
        points.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    return points;
}

// A menu button: the plate, darker while pressed, with a caption.
MenuItem* buttonOf(Node* caption, MenuItem::Callback callback) {
    Sprite* normal = Sprite::fromTexture(buttonTexture());
    Sprite* pressed = Sprite::fromTexture(buttonTexture());
    pressed->setColor({170, 170, 170});
    MenuItem* item = MenuItemSprite::create(normal, pressed, nullptr, std::move(callback));
    caption->setAnchorPoint({0.5f, 0.5f});
    caption->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
    caption->setScale(0.8f);
    item->addChild(caption, 1);
    return item;
}

}  // namespace

Scene* createSampleScene(const std::string& bitmapFont) {
    auto* scene = Scene::create();
    scene->addChild(LayerColor::create({46, 84, 62, 255}));

    // A row of sprites of one texture (drawn in one call); the middle one marches to and fro
    // and the last one pulses.
    Texture* emblem = emblemTexture();
    Sprite* marcher = nullptr;
    for (int i = 0; i < 5; ++i) {
        Sprite* sprite = Sprite::fromTexture(emblem);
        sprite->setPosition(160 + i * 160.0f, 250);
        scene->addChild(sprite);
        if (i == 2) {
            marcher = sprite;
            sprite->runAction(RepeatForever::create(Sequence::create(
                MoveTo::create(1.5f, {400, 250}), MoveTo::create(1.5f, {560, 250}))));
        } else if (i == 4) {
            sprite->runAction(RepeatForever::create(
                Sequence::create(ScaleTo::create(0.6f, 1.25f), ScaleTo::create(0.6f, 1.0f))));
        }
    }

    // A dark cover over everything but a star around the marching sprite, as a tutorial would
    // point at something.
    auto* stencil = DrawNode::create();
    stencil->drawPolygon(star({480, 250}, 120, 55), {255, 255, 255, 255});
    auto* spotlight = ClippingNode::create(stencil);
    spotlight->setInverted(true);
    spotlight->addChild(LayerColor::create({0, 0, 0, 170}));
    scene->addChild(spotlight);

    // Labels in both alphabets above the cover.
    struct Line {
        const char* text;
        float y;
        float systemSize;
    };
    for (const Line& line :
         {Line{"Engine sample", 470, 40}, Line{"Образец движка: спрайты, надписи, маска", 420, 30},
          Line{"Sprites, labels, a menu, an inverted clip, actions", 45, 26}}) {
        Node* label = labelOf(line.text, bitmapFont, line.systemSize);
        label->setAnchorPoint({0.5f, 0.5f});
        label->setPosition(480, line.y);
        scene->addChild(label);
    }

    // A menu: one button stops and restarts the march, the other ends the application.
    auto paused = std::make_shared<bool>(false);
    MenuItem* halt = buttonOf(labelOf("Halt / Стой", bitmapFont, 26), [marcher, paused](MenuItem*) {
        *paused = !*paused;
        if (*paused) {
            marcher->pause();
        } else {
            marcher->resume();
        }
    });
    MenuItem* quit = buttonOf(labelOf("Quit / Выход", bitmapFont, 26),
                              [](MenuItem*) { Director::instance().end(); });
    Menu* menu = Menu::create(halt, quit);
    menu->alignItemsHorizontally(40);
    menu->setPosition(480, 115);
    scene->addChild(menu);
    return scene;
}

void SampleAppDelegate::applicationDidFinishLaunching() {
    Director& director = Director::instance();
    director.setAnimationInterval(1.0 / 60);
    director.runWithScene(createSampleScene(bitmapFont_));
}

}  // namespace engine
