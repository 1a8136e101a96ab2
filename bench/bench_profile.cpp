// Load and save of a large profile, against parsing and writing the same file with bare pugixml.
// The save's ratio compares it with pugixml's text put through the same durable replace; the
// bare pugixml write (no flush to disk) is shown beside it.
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

#include "catalogue/GameManager.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Plist.h"
#include "profile/Profile.h"
#include "profile/ProfileStorage.h"
#include "profile/Training.h"

namespace {

// A profile of 500 soldiers, 300 of them on the grid, 100 stages, 50 jobs and 30 powers, saved
// in a temporary writable folder.
class LargeProfile {
public:
    // The folders are set before the profile is made and saved, so the save lands in the temporary
    // folder. Each benchmark relies on this first save, since it opens the file at
    // ProfileStorage::savePath() before or during its loop.
    LargeProfile() {
        // A writable array, because mkdtemp replaces the X characters in place; `folder_` then
        // copies the resulting name.
        char pattern[] = "/tmp/bench_profile_XXXXXX";
        folder_ = mkdtemp(pattern);
        engine::Files::instance().setWritableFolder(folder_);
        engine::Files::instance().setResourceFolders({SV_RESOURCE_DIR});
        engine::setLogSink([](const std::string&) {});
        profile_ = std::make_unique<Profile>();
        fill(*profile_);
        profile_->saveToSd();
    }
    ~LargeProfile() {
        // The profile is destroyed before GameManager's instance is deleted and the folder
        // removed. The log sink comes last, so messages logged during the teardown are still
        // swallowed.
        profile_.reset();
        GameManager::DeleteInstance();
        std::filesystem::remove_all(folder_);
        engine::setLogSink({});
    }

    Profile& profile() { return *profile_; }
    const std::string& folder() const { return folder_; }

private:
    static void fill(Profile& profile) {
        // Makes the total exactly 500 whatever a new Profile starts with. The other lists are only
        // appended to.
        profile.getUnits().clear();
        for (int i = 0; i < 500; ++i) {
            // Ids cycle through 1 to 8, so many units share one.
            auto unit = std::make_unique<Profile::ProfileUnit>(Profile::ProfileUnit{1 + i % 8});
            // Done before the unit joins the list; the grid loop below copies `postId` from the
            // stored units, so it has to run after this one.
            profile.checkUnitPostId(unit.get());
            profile.getUnits().push_back(std::move(unit));
        }
        for (int i = 0; i < 300; ++i) {
            const auto& unit = profile.getUnits()[i];
            // Places the first 300 units, each in a cell of its own: i = 0 gives (0, 0), i = 20
            // gives (0, 1) and i = 299 gives (19, 14).
            profile.getGrid().push_back(std::make_unique<Profile::ProfileUnitGrid>(
                Profile::ProfileUnitGrid{unit->postId, unit->id, i % 20, i / 20}));
        }
        for (int i = 0; i < 100; ++i) {
            profile.getLevels().push_back(
                std::make_unique<Profile::ProfileLevel>(Profile::ProfileLevel{i + 1, i % 4}));
        }
        for (int i = 0; i < 50; ++i) {
            auto job = std::make_unique<Training>();
            // Neighbouring jobs share an id but go to different lists: 0 and 1 get id 1, 48 and 49
            // get id 25. Each list thus receives ids 1 to 25 once.
            job->setId(i / 2 + 1);
            job->setUnitId(1 + i % 8);
            job->setDelay(59.5f + static_cast<float>(i));
            job->setStart(1'700'000'000 + i);
            job->setCoins(15 * i);
            job->setBuildType(i % 2 == 0 ? 1 : 3);
            job->setTrainingType(i % 2 == 0 ? Training::UNIT : Training::BUILD);
            (i % 2 == 0 ? profile.getUnitTrainings() : profile.getBuildTrainings())
                .push_back(std::move(job));
        }
        for (int i = 0; i < 30; ++i) {
            // The last two values cycle through 1 to 5 and 1 to 3, so the last entry (i = 29) is
            // {30, 5, 3}.
            profile.getPowers().push_back(std::make_unique<Profile::ProfilePower>(
                Profile::ProfilePower{i + 1, 1 + i % 5, 1 + i % 3}));
        }
    }

    std::string folder_;
    std::unique_ptr<Profile> profile_;
};

// Times one call of `work`. Whatever the callable creates locally is also destroyed within the
// measured span, so freeing a document or a stream made inside it counts.
double millisecondsOf(auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void BM_ProfileSave(benchmark::State& state) {
    LargeProfile large;
    const std::string path = ProfileStorage::savePath();
    const std::string barePath = large.folder() + "/bare.plist";
    pugi::xml_document document;
    // Reads the file the LargeProfile constructor has just saved, so pugixml writes the same
    // content.
    document.load_file(path.c_str());
    std::ostringstream bareText;
    // The text is formatted once, ahead of the loop. The durable timing therefore covers copying
    // it out of the stream and replacing the file, but no formatting.
    document.save(bareText);
    // Both comparison files have names of their own inside the temporary folder and disappear with
    // it.
    const std::string durablePath = large.folder() + "/durable.plist";
    double ours = 0, bare = 0, durable = 0;
    for (auto _ : state) {
        ours += millisecondsOf([&] { benchmark::DoNotOptimize(large.profile().saveToSd()); });
        // pugixml's text put through the same durable replace (flush to disk, then rename).
        durable += millisecondsOf([&] {
            benchmark::DoNotOptimize(engine::Files::writeAtomically(durablePath, bareText.str()));
        });
        bare +=
            millisecondsOf([&] { benchmark::DoNotOptimize(document.save_file(barePath.c_str())); });
    }
    const double runs = static_cast<double>(state.iterations());
    // The sums become averages per iteration. The library's own time spans all three pieces of
    // work, so the separate costs can only be read from these counters.
    state.counters["save_ms"] = ours / runs;
    state.counters["pugixml_write_ms"] = bare / runs;
    state.counters["durable_replace_ms"] = durable / runs;
    // Like with like: both texts reach the disk through the same durable replace.
    state.counters["ratio"] = ours / durable;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(BM_ProfileSave)->Unit(benchmark::kMillisecond);

// The same without the disk: the profile turned into plist text, against pugixml's text of the
// same document.
void BM_ProfileFormat(benchmark::State& state) {
    LargeProfile large;
    pugi::xml_document document;
    document.load_file(ProfileStorage::savePath().c_str());
    double ours = 0, bare = 0;
    for (auto _ : state) {
        // Covers both steps of our side, building the dictionary from the profile and turning it
        // into text. The dictionary is a temporary, so releasing it is timed too.
        ours += millisecondsOf([&] {
            benchmark::DoNotOptimize(engine::plist::write(*large.profile().toDictionary()));
        });
        bare += millisecondsOf([&] {
            // A new stream each time, so no iteration gains from a buffer that has already grown.
            std::ostringstream text;
            document.save(text);
            benchmark::DoNotOptimize(text.str());
        });
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["format_ms"] = ours / runs;
    state.counters["pugixml_format_ms"] = bare / runs;
    state.counters["ratio"] = ours / bare;
}
BENCHMARK(BM_ProfileFormat)->Unit(benchmark::kMillisecond);

void BM_ProfileLoad(benchmark::State& state) {
    LargeProfile large;
    const std::string path = ProfileStorage::savePath();
    double ours = 0, bare = 0;
    for (auto _ : state) {
        // Loads into the same Profile object each time, so from the second iteration on it
        // replaces or merges with data that an earlier load left there.
        ours += millisecondsOf([&] { large.profile().loadFromSd(); });
        bare += millisecondsOf([&] {
            pugi::xml_document document;
            benchmark::DoNotOptimize(document.load_file(path.c_str()));
        });
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["load_ms"] = ours / runs;
    state.counters["pugixml_parse_ms"] = bare / runs;
    state.counters["ratio"] = ours / bare;
    // Counted after the last load: a load that lost units or piled them up would show as something
    // other than 500.
    state.counters["units"] = static_cast<double>(large.profile().getUnits().size());
}
BENCHMARK(BM_ProfileLoad)->Unit(benchmark::kMillisecond);

}  // namespace
