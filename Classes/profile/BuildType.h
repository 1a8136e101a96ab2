// The building kinds of the base, by the number the save file and the catalogue give them.
#pragma once

namespace BuildType {

inline constexpr int BARRACKS = 1;
inline constexpr int RALLY = 2;
inline constexpr int MINE = 3;
inline constexpr int SHOP = 5;
inline constexpr int LAB = 6;

}  // namespace BuildType
