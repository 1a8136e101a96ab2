/*
 * Builds three rows of settings on top of WindowView and keeps their pictures in step with
 * GameSettings. The constructor makes the controls with provisional pictures, and showSettings()
 * then puts in the right ones. A press stores the changed setting first and calls showSettings()
 * again, so the window keeps no copy of its own that could differ. A new language also calls the
 * reload callback. remove() does its work once, drops the child pointers and reports the closing
 * last.
 */
#include "ui/SettingsWindow.h"

#include "catalogue/GameManager.h"
#include "catalogue/Resources.h"
#include "engine/cache/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "services/GameSettings.h"
#include "services/SoundMenuItem.h"
#include "ui/LabelFit.h"

namespace {

constexpr int kContentZ = 3;
// The rows' middles, from the window's lower edge up: music, sound, language.
constexpr float kMusicRow = 270;
constexpr float kSoundRow = 188;
constexpr float kLanguageRow = 106;
constexpr float kIconX = 66;
constexpr float kNameX = 100;
constexpr float kSwitchX = 504;
// The language buttons.
constexpr float kEnglishX = 356;
constexpr float kRussianX = 500;
// Where a row's name must end: short of the switch, or of the first language button.
constexpr float kNameEnd = 438;
constexpr float kLanguageNameEnd = 280;
// The two buttons' centres lie 500 - 356 = 144 apart, so names held to 116 leave at least 28
// between them.
constexpr float kButtonTextRoom = 116;
constexpr float kButtonTextScale = 0.7f;

// Read while the window is being built, so labels already made keep the old language; that is why
// a change of language needs the screen built again.
std::string text(const char* key) {
    return ResourceManager::getInstance()->getString(key);
}

// Both the normal and the pressed state get the picture, each in its own sprite; with one left
// out, a press would show the state from before.
void showPicture(SoundMenuItem* button, const char* picture) {
    button->setNormalImage(engine::Sprite::create(picture));
    button->setSelectedImage(engine::Sprite::create(picture));
}

}  // namespace

SettingsWindow::SettingsWindow(engine::Layer* layer, std::function<void()> reload)
    : WindowView(layer), reload_(std::move(reload)) {
    setTitleBackgroundImageAbsolutePath(Resources::WINDOW_TITLE_PLATE);
    setCloseImageAbsolutePath(Resources::WINDOW_CLOSE_BTN);
    setBackgroundImageAbsolutePath(Resources::SETTINGS_BACKGROUND);
    setTitle(text(Resources::STRING_SETTINGS));
    // The close button sits on the window's corner, as the confirmation window's does.
    if (engine::Menu* closeMenu = getCloseMenu()) {
        closeMenu->setPosition(closeMenu->getPosition() -
                               engine::Vec2(getCloseButton()->getContentSize().width / 2, 0));
    }

    musicIcon_ =
        addRow(kMusicRow, Resources::SETTINGS_MUSIC_ON, Resources::STRING_SETTINGS_MUSIC, kNameEnd);
    musicSwitch_ =
        addButton({kSwitchX, kMusicRow}, Resources::SETTINGS_SWITCH_ON, [this] { toggleMusic(); });
    soundIcon_ =
        addRow(kSoundRow, Resources::SETTINGS_SOUND_ON, Resources::STRING_SETTINGS_SOUND, kNameEnd);
    soundSwitch_ =
        addButton({kSwitchX, kSoundRow}, Resources::SETTINGS_SWITCH_ON, [this] { toggleSound(); });
    // The returned icon is not kept, because the language row's icon is the same for both
    // languages.
    addRow(kLanguageRow, Resources::SETTINGS_LANGUAGE, Resources::STRING_SETTINGS_LANGUAGE,
           kLanguageNameEnd);
    addLanguage(kEnglishX, kLanguageRow, ResourceManager::ENGLISH, Resources::STRING_LANGUAGE_EN);
    addLanguage(kRussianX, kLanguageRow, ResourceManager::RUSSIAN, Resources::STRING_LANGUAGE_RU);
    // Has to come last: it writes through all six child pointers, which the calls above fill in.
    showSettings();
}

// Band, icon and name share one z-order, so the band is added first to lie beneath the other two.
engine::Sprite* SettingsWindow::addRow(float y, const char* icon, const char* name, float nameEnd) {
    engine::Sprite* band = engine::Sprite::create(Resources::SETTINGS_ROW);
    band->setPosition(getContentSize().width / 2, y);
    addChild(band, kContentZ);
    engine::Sprite* picture = engine::Sprite::create(icon);
    picture->setPosition(kIconX, y);
    addChild(picture, kContentZ);
    engine::Label* label =
        engine::Label::create(text(name), GameManager::getInstance()->getCurrentFont());
    // Anchored at the left middle, so that names start at the same x whatever their length and
    // scale.
    label->setAnchorPoint({0, 0.5f});
    // The room counts from the name's left edge: 438 - 100 = 338 beside a switch, 280 - 100 = 180
    // beside the language buttons.
    fitLabelScale(*label, GameManager::FONT_SCALE_MIDDLE, nameEnd - kNameX);
    label->setPosition(kNameX, y);
    addChild(label, kContentZ);
    return picture;
}

// Each button gets a menu of its own, and the menu carries the position. The same picture serves
// both states until showSettings() replaces it.
SoundMenuItem* SettingsWindow::addButton(engine::Vec2 at, const char* picture,
                                         std::function<void()> press) {
    auto* button =
        SoundMenuItem::create(engine::Sprite::create(picture), engine::Sprite::create(picture),
                              [press = std::move(press)](engine::MenuItem*) { press(); });
    engine::Menu* menu = engine::Menu::create(button);
    menu->setPosition(at);
    addChild(menu, kContentZ);
    return button;
}

// Any language other than RUSSIAN lands in english_, the same split getLanguageButton() makes. The
// name is a child of the window, one step above the button, so changing the button's picture
// leaves it alone.
void SettingsWindow::addLanguage(float x, float y, ResourceManager::LENGUAGE language,
                                 const char* name) {
    SoundMenuItem* button = addButton({x, y}, Resources::SETTINGS_LANGUAGE_OFF,
                                      [this, language] { chooseLanguage(language); });
    (language == ResourceManager::RUSSIAN ? russian_ : english_) = button;
    // Each language's name is written in that language, whichever is shown.
    engine::Label* label = engine::Label::create(
        text(name), language == ResourceManager::RUSSIAN ? Resources::FONT_RU : Resources::FONT_EN);
    fitLabelScale(*label, kButtonTextScale, kButtonTextRoom);
    label->setPosition(x, y + 2);
    addChild(label, kContentZ + 1);
}

void SettingsWindow::showSettings() {
    const bool music = GameSettings::isMusicOn();
    const bool sound = GameSettings::isSoundOn();
    engine::TextureCache& textures = engine::TextureCache::instance();
    musicIcon_->setTexture(
        textures.addImage(music ? Resources::SETTINGS_MUSIC_ON : Resources::SETTINGS_MUSIC_OFF));
    soundIcon_->setTexture(
        textures.addImage(sound ? Resources::SETTINGS_SOUND_ON : Resources::SETTINGS_SOUND_OFF));
    showPicture(musicSwitch_,
                music ? Resources::SETTINGS_SWITCH_ON : Resources::SETTINGS_SWITCH_OFF);
    showPicture(soundSwitch_,
                sound ? Resources::SETTINGS_SWITCH_ON : Resources::SETTINGS_SWITCH_OFF);
    // One test drives both buttons with opposite pictures, so exactly one of them is lit.
    const bool russian = GameSettings::getLanguage() == ResourceManager::RUSSIAN;
    showPicture(english_,
                russian ? Resources::SETTINGS_LANGUAGE_OFF : Resources::SETTINGS_LANGUAGE_ON);
    showPicture(russian_,
                russian ? Resources::SETTINGS_LANGUAGE_ON : Resources::SETTINGS_LANGUAGE_OFF);
}

// The new value is worked out from the stored setting, not from the picture shown, so a change
// made elsewhere is respected.
void SettingsWindow::toggleMusic() {
    GameSettings::setMusicOn(!GameSettings::isMusicOn());
    showSettings();
}

void SettingsWindow::toggleSound() {
    GameSettings::setSoundOn(!GameSettings::isSoundOn());
    showSettings();
}

void SettingsWindow::chooseLanguage(ResourceManager::LENGUAGE language) {
    // Pressing the lit button must not load the whole screen again.
    if (language == GameSettings::getLanguage())
        return;
    // Stored before reload_ runs, since the screen built next takes its language from the
    // settings.
    GameSettings::setLanguage(language);
    showSettings();
    if (reload_)
        reload_();
}

void SettingsWindow::remove() {
    if (removed_)
        return;
    // Set before anything else happens, so a second call, even one made from the closing callback,
    // returns at once.
    removed_ = true;
    // The one told may let go of the window: it stays alive, and the call intact, until done.
    engine::RefPtr<SettingsWindow> keep(this);
    // Taken out of the window first: the callback then runs from this local copy and is not left
    // behind in the closed window.
    std::function<void()> closed = std::move(onClosed_);
    // The children go with the window, so the getters give null from here on instead of stale
    // pointers.
    musicIcon_ = nullptr;
    soundIcon_ = nullptr;
    musicSwitch_ = nullptr;
    soundSwitch_ = nullptr;
    english_ = nullptr;
    russian_ = nullptr;
    WindowView::remove();
    if (closed)
        closed();
}
