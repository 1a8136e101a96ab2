// Names of the game's files, texture keys and localised-string keys.
#pragma once

namespace Resources {

// Files read directly.
inline constexpr const char* CONFIG_EXPERIANCE_PATH = "experiance.plist";
inline constexpr const char* PATH_UNIT_SOUNDS = "sounds/unit_sounds.plist";

// Folders to which a unit name and ".png" are added.
inline constexpr const char* UNIT_IMAGE_FOLDER = "unit_image/";
inline constexpr const char* UNIT_ANIMATION_FOLDER = "unit_animation/";

// Localised-string keys.
inline constexpr const char* STRING_CONDITION_BARRACK_ERROR = "condition_barracks_error";
inline constexpr const char* STRING_CONDITION_LEVEL_ERROR = "condition_level_error";
inline constexpr const char* STRING_UPGRADE_COMPLITED = "upgrade_completed";

}  // namespace Resources
