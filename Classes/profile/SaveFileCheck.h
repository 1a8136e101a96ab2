// Whether a file is a save file this game can read, before it may replace the player's progress.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Value.h"
#include "profile/SaveFileRules.h"

// Reads a file that may come from anywhere and says whether the profile's loader can take it as
// it is: a property list no larger than kMaxFileSize that keeps every rule of SaveFileRules
// (every section and key the game writes present, of the type it writes, in range, every id one
// the data knows). Keys the game does not write are accepted and ignored, as the loader ignores
// them (an import writes the progress as the loader read it, so they go no further). Never uses
// a text from the file as a path. The first problem found is named with its key, its value and
// the reason.
class SaveFileCheck {
public:
    static constexpr std::uintmax_t kMaxFileSize = 1024 * 1024;
    // The most entries one section may hold.
    static constexpr std::size_t kMaxEntries = SaveFileRules::kMaxEntries;

    struct Result {
        engine::RefPtr<engine::Dictionary> root;  // null when the file is refused
        std::string problem;                      // why it is refused; empty when accepted
    };

    explicit SaveFileCheck(KnownIds known) : known_(std::move(known)) {}

    // Reads and checks the file at `path`.
    Result checkFile(const std::string& path) const;
    // Checks a save file's root dictionary; empty when it passes, else the problem.
    std::string check(const engine::Dictionary& root) const;

private:
    KnownIds known_;
};
