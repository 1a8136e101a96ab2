// Reading and writing a property list of about 1 MB, against a bare pugixml parse and save of the
// same text in the same run. Each benchmark's own time is the plist side; the counters give both
// rates in MB/s and their ratio (plist time / pugixml time).
#include <benchmark/benchmark.h>

#include <chrono>
#include <pugixml.hpp>
#include <string>

#include "engine/core/Plist.h"

namespace {

using engine::Array;
using engine::Dictionary;
using engine::RefPtr;
using engine::Value;

// A game-data-like document: a list of records, each with a few texts, numbers kept as text and a
// nested list and dictionary.
RefPtr<Dictionary> makeDocument(std::size_t targetBytes) {
    // Returns a root dictionary whose "records" array grows until the estimated size reaches
    // `targetBytes`. For 1 << 20 (1,048,576) at 900 bytes a record, the sum is still short after
    // 1,165 records (1,048,500), so the loop stops at 1,166. A target of 0 gives an empty list.
    auto root = engine::makeRef<Dictionary>();
    auto records = engine::makeRef<Array>();
    root->set("version", Value(3));
    root->set("records", records);
    std::size_t approximate = 0;
    for (int i = 0; approximate < targetBytes; ++i) {
        auto record = engine::makeRef<Dictionary>();
        record->set("id", Value(i));
        record->set("name", Value("unit_" + std::to_string(i)));
        // The ampersand, the angle brackets and the Cyrillic word make both sides deal with XML
        // escapes and multi-byte UTF-8, not just plain ASCII.
        record->set("description", Value("A soldier of the line & his <rifle>, number " +
                                         std::to_string(i) + ". Казарма."));
        // Quarter steps give fractions as well as whole numbers: record 1 has 100.25, record 4 has
        // 101.
        record->set("health", Value(100.0 + i * 0.25));
        record->set("speed", Value(1.5f));
        record->set("cost", Value(250 + i));
        record->set("upgrade_time", Value(3600));
        record->set("locked", Value(i % 2 == 0));
        auto frames = engine::makeRef<Array>();
        for (int f = 0; f < 6; ++f) {
            frames->add(
                Value("unit_" + std::to_string(i) + "_frame_" + std::to_string(f) + ".png"));
        }
        record->set("frames", frames);
        auto bullet = engine::makeRef<Dictionary>();
        bullet->set("damage", Value(12.5));
        bullet->set("radius", Value(4));
        bullet->set("sprite", Value("bullet_" + std::to_string(i % 7)));
        record->set("bullet", bullet);
        records->add(record);
        // An estimate that only steers the loop; the rates are worked out from the real length of
        // the text.
        approximate += 900;
    }
    return root;
}

const std::string& documentText() {
    // Built on the first call and kept for the whole run, so both benchmarks work on identical
    // text. They fetch it before their loops, which keeps the building out of the measured time.
    static const std::string text = engine::plist::write(*makeDocument(1 << 20));
    return text;
}

double seconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

void report(benchmark::State& state, double plistSeconds, double pugixmlSeconds,
            std::size_t bytes) {
    // The seconds passed in are sums over all iterations, so the bytes are multiplied by the
    // iteration count to match. With 1,048,576 bytes, 10 iterations and 0.5 s in total, that is 10
    // MB and 20 MB/s.
    const double megabytes =
        static_cast<double>(bytes) * static_cast<double>(state.iterations()) / (1024.0 * 1024.0);
    state.counters["plist_MBps"] = megabytes / plistSeconds;
    state.counters["pugixml_MBps"] = megabytes / pugixmlSeconds;
    // Above 1 means the plist side is slower: 0.5 s against 0.25 s gives 2.
    state.counters["ratio"] = plistSeconds / pugixmlSeconds;
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
}

struct StringWriter : pugi::xml_writer {
    std::string out;
    // pugixml hands its output over in chunks, so each call must append and not replace.
    void write(const void* data, std::size_t size) override {
        out.append(static_cast<const char*>(data), size);
    }
};

void parse(benchmark::State& state) {
    const std::string& text = documentText();
    double plistSeconds = 0, pugixmlSeconds = 0;
    // Each side parses with the other's memory already freed, so neither pays for the other.
    for (auto _ : state) {
        // Declared outside the inner block because the document has to be destroyed at the block's
        // end, while its time is still needed further down.
        double bare = 0;
        {
            const auto start = std::chrono::steady_clock::now();
            pugi::xml_document document;
            // load_buffer works on a copy of its own, so the shared text stays intact for the next
            // iteration.
            const bool parsed = document.load_buffer(text.data(), text.size());
            // The clock is read before the document goes out of scope, so freeing its tree is not
            // counted. The same holds for `read` below.
            bare = seconds(std::chrono::steady_clock::now() - start);
            benchmark::DoNotOptimize(document);
            if (!parsed)
                state.SkipWithError("pugixml did not parse the document");
        }
        const auto start = std::chrono::steady_clock::now();
        RefPtr<Dictionary> read = engine::plist::parse(text);
        const double ours = seconds(std::chrono::steady_clock::now() - start);
        if (!read)
            state.SkipWithError("the plist did not parse");
        benchmark::DoNotOptimize(read);
        plistSeconds += ours;
        pugixmlSeconds += bare;
        // Manual timing needs this once per iteration. Only the plist time is passed, so pugixml's
        // share shows up in the counters alone.
        state.SetIterationTime(ours);
    }
    report(state, plistSeconds, pugixmlSeconds, text.size());
}
// Without UseManualTime the reported time would span the whole loop body, pugixml's parse
// included.
BENCHMARK(parse)->Name("PlistParse_vs_pugixml")->UseManualTime()->Unit(benchmark::kMillisecond);

void write(benchmark::State& state) {
    const std::string& text = documentText();
    // Both trees come from the same text and are built before the loop, so only the writing is
    // measured.
    RefPtr<Dictionary> dictionary = engine::plist::parse(text);
    pugi::xml_document document;
    document.load_buffer(text.data(), text.size());
    double plistSeconds = 0, pugixmlSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::string written = engine::plist::write(*dictionary);
        const auto middle = std::chrono::steady_clock::now();
        StringWriter writer;
        // This falls between `middle` and `end`, so the allocation counts towards pugixml's time;
        // in return the string need not grow while the output stays within the length of the
        // source text.
        writer.out.reserve(text.size());
        document.save(writer, "\t");
        // Read before either string is destroyed, so freeing them counts for neither side.
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(written);
        benchmark::DoNotOptimize(writer.out);
        plistSeconds += seconds(middle - start);
        pugixmlSeconds += seconds(end - middle);
        state.SetIterationTime(seconds(middle - start));
    }
    report(state, plistSeconds, pugixmlSeconds, text.size());
}
BENCHMARK(write)->Name("PlistWrite_vs_pugixml")->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
