// A save file as the game writes one, for the tests of the readers of save files.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace profile_test {

// A save file as the game writes one, with an entry in every section.
inline constexpr const char* kGoodSave = R"(
<key>user</key><dict>
  <key>name</key><string>user</string><key>level</key><string>3</string>
  <key>coins</key><string>1234</string><key>diamonds</key><string>7</string>
  <key>startTime</key><string>4000</string><key>level_notified</key><string>2</string>
  <key>battle_energy</key><string>0</string><key>battle_speed</key><string>2</string>
  <key>music</key><string>1</string><key>sound</key><string>0</string><key>lang</key><string>ru</string>
  <key>exp</key><string>50</string>
  <key>barrack_id</key><string>2</string><key>shop_id</key><string>1</string>
  <key>lab_id</key><string>1</string><key>mine_id</key><string>3</string>
  <key>rally_id</key><string>1</string>
</dict>
<key>units</key><array>
  <dict><key>id</key><string>1</string><key>count</key><string>0</string><key>post_id</key><string>0</string></dict>
  <dict><key>id</key><string>2</string><key>count</key><string>0</string><key>post_id</key><string>0</string></dict>
</array>
<key>trainings</key><array>
  <dict><key>build_id</key><string>3</string><key>type</key><string>1</string>
    <key>build_type</key><string>3</string><key>coins</key><string>100</string>
    <key>delay</key><string>60.5</string><key>start_time</key><string>4500</string>
    <key>unit_id</key><string>0</string><key>id</key><string>4</string></dict>
  <dict><key>build_id</key><string>0</string><key>type</key><string>0</string>
    <key>build_type</key><string>0</string><key>coins</key><string>20</string>
    <key>delay</key><string>30</string><key>start_time</key><string>4600</string>
    <key>unit_id</key><string>2</string><key>id</key><string>5</string></dict>
</array>
<key>grid</key><array>
  <dict><key>unit_id</key><string>1</string><key>x</key><string>2</string><key>y</key><string>1</string><key>post_unit_id</key><string>0</string></dict>
</array>
<key>powers</key><array>
  <dict><key>id</key><string>1</string><key>count</key><string>2</string><key>type</key><string>1</string></dict>
</array>
<key>opened_levels_group</key><array><dict><key>id</key><string>1</string></dict></array>
<key>levels</key><array><dict><key>id</key><string>2</string><key>stars</key><string>3</string></dict></array>
<key>units_can_by</key><array>
  <dict><key>unit_id</key><string>1</string><key>name_id</key><string>marine</string></dict>
</array>
<key>tutorials</key><array><dict><key>tutorial_id</key><string>1</string></dict></array>
)";

// The text with its first `what` replaced by `with`.
inline std::string replaced(std::string text, const std::string& what, const std::string& with) {
    // Finds the first match only, so the searched text should carry its key. In the good save a
    // bare "<string>1</string>" first occurs as the value of music, and changing shop_id that way
    // would silently change the music setting instead. The match is exact, spaces and line breaks
    // included. An empty search text is found at 0 and puts the new text in front.
    const auto at = text.find(what);
    // A search text that no longer occurs would leave the save good and let a test of bad input
    // pass for the wrong reason, so it is reported as a failure. ADD_FAILURE does not return,
    // which lets it stand in a function with a return value; the caller goes on with the unchanged
    // text.
    if (at == std::string::npos)
        ADD_FAILURE() << "the good save has no " << what;
    else
        text.replace(at, what.size(), with);
    // The text was taken by value, so the caller's string keeps its old content and one good save
    // can serve for many variants.
    return text;
}

}  // namespace profile_test
