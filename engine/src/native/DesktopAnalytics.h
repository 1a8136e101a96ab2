// The desktop's analytics: sessions and events appended as JSON lines to a file in the writable
// folder, so that what the game reports can be read back. The key is checked, never stored.
#pragma once

#include <string>
#include <vector>

#include "engine/native/NativeBridge.h"

namespace engine {

class DesktopAnalytics : public NativeService {
public:
    struct Settings {
        // The key a session starts with when the game gives none.
        std::string key;
        // A plain file name in the writable folder.
        std::string eventsFile = "analytics.jsonl";
    };

    explicit DesktopAnalytics(Settings settings);

    std::optional<std::string> call(std::string_view method,
                                    const std::vector<std::string>& arguments) override;

    // Twenty upper-case ASCII letters and digits.
    static bool isValidKey(std::string_view key);

private:
    void startSession(const std::vector<std::string>& arguments);
    void endSession();
    void logEvent(const std::vector<std::string>& arguments);
    // Appends one line to the events file; false (and one log line) when it cannot.
    bool append(const std::string& line) const;

    const Settings settings_;
    bool inSession_ = false;
};

// The text as a JSON string literal, quotes included; invalid UTF-8 becomes U+FFFD.
std::string jsonQuoted(std::string_view text);

}  // namespace engine
