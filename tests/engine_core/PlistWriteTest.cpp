/*
 * Checks plist::write and writeFile by comparing exact text, by reading the output back with the
 * engine's own reader, and by letting two external programs read it where they are installed. The
 * round trips share one sample tree that includes a list of awkward texts. For the external
 * programs both sides are reduced to hex text in compact JSON, so values and key order compare as
 * one string. A tree that is too deep or has clashing keys must give empty text and no file.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Plist.h"
#include "engine_core/TestSupport.h"

using engine::Array;
using engine::Dictionary;
using engine::RefPtr;
using engine::Value;
namespace plist = engine::plist;

namespace {

// Texts that need care on the way out: markup, quotes, whitespace, line ends, other alphabets.
const std::vector<std::string> kTrickyTexts = {
    "",       " ",          "  padded  ", "a & b",      "<b>bold</b>",
    "x > y",  "\"q\" 'a'",  "tab\there",  "two\nlines", "crlf\r\nline",
    "Атака!", "🙂 emoji", "]]>",        "&amp; kept", "trailing\n",
};

// Builds a tree with numbers, a flag, awkward texts, empty containers and a key that needs
// escaping itself. The keys are not added in alphabetical order, so a writer that sorted them
// would fail the order checks.
RefPtr<Dictionary> sample() {
    auto root = engine::makeRef<Dictionary>();
    root->set("zeta", Value(3));
    root->set("alpha", Value(0.5f));
    root->set("flag", Value(true));
    auto texts = engine::makeRef<Array>();
    for (const std::string& text : kTrickyTexts)
        texts->add(Value(text));
    root->set("texts", texts);
    auto nested = engine::makeRef<Dictionary>();
    nested->set("Ключ & <key>", Value("value"));
    nested->set("empty_dict", engine::makeRef<Dictionary>());
    nested->set("empty_array", engine::makeRef<Array>());
    root->set("nested", nested);
    auto rows = engine::makeRef<Array>();
    for (int i = 0; i < 3; ++i) {
        auto row = engine::makeRef<Dictionary>();
        row->set("id", Value(i));
        row->set("when", Value(1700000000LL + i));
        rows->add(row);
    }
    root->set("rows", rows);
    return root;
}

// Runs a shell command; its exit status.
int run(const std::string& command) {
    // Callers compare the result with 0 alone, which means the command ran and succeeded. On POSIX
    // other values are an encoded wait status, not the plain exit code.
    return std::system(command.c_str());
}

// The shell's test -x succeeds when the path exists and may be executed, which lets a test skip
// itself where the program is absent.
bool haveProgram(const char* path) {
    return run(std::string("test -x ") + path) == 0;
}

}  // namespace

TEST(PlistWrite, RoundTripGivesTheSameValues) {
    RefPtr<Dictionary> original = sample();
    RefPtr<Dictionary> read = plist::parse(plist::write(*original));
    ASSERT_TRUE(read);
    // Dereferencing makes this a comparison of contents, not of pointers; key order has its own
    // check below.
    EXPECT_TRUE(*read == *original);
    EXPECT_EQ(read->keys(), original->keys());
    const Array* texts = read->arrayValue("texts");
    ASSERT_NE(texts, nullptr);
    ASSERT_EQ(texts->size(), kTrickyTexts.size());
    // Comparing the texts one by one names the index of the text that changed, which the
    // whole-tree comparison cannot do.
    for (std::size_t i = 0; i < kTrickyTexts.size(); ++i) {
        EXPECT_EQ(texts->at(i).asString(), kTrickyTexts[i]) << "text " << i;
    }
}

TEST(PlistWrite, IsAStandardDocumentWithKeysInOrder) {
    auto root = engine::makeRef<Dictionary>();
    root->set("zeta", Value("1"));
    root->set("alpha", Value("2"));
    root->set("zeta", Value("3"));  // an existing key keeps its place
    EXPECT_EQ(plist::write(*root),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
              "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
              "<plist version=\"1.0\">\n"
              "<dict>\n"
              "\t<key>zeta</key>\n"
              "\t<string>3</string>\n"
              "\t<key>alpha</key>\n"
              "\t<string>2</string>\n"
              "</dict>\n"
              "</plist>\n");
}

// Each case gives a text, its written form and what a re-read yields. Markup comes back unchanged,
// but control characters that XML forbids and bytes that are not valid UTF-8 become U+FFFD, the
// bytes EF BF BD, so those texts do not survive a round trip.
TEST(PlistWrite, EscapesMarkupAndReplacesWhatXmlCannotCarry) {
    struct Case {
        std::string text;
        std::string written;  // between <string> and </string>
        std::string readBack;
    };
    // A carriage return is written as a character reference because XML readers turn a raw one
    // into a line feed. The explicit length of 5 keeps the NUL inside its string. Replacement
    // works byte by byte for the encoded surrogate, so ED A0 80 gives three replacement
    // characters, while the lone lead byte D0 gives one.
    const std::vector<Case> cases = {
        {"a & b", "a &amp; b", "a & b"},
        {"<tag>", "&lt;tag&gt;", "<tag>"},
        {"cr\r", "cr&#13;", "cr\r"},
        {std::string("nul\0!", 5), "nul\xEF\xBF\xBD!", "nul\xEF\xBF\xBD!"},
        {"bell\a", "bell\xEF\xBF\xBD", "bell\xEF\xBF\xBD"},
        {"bad\xFFutf8", "bad\xEF\xBF\xBDutf8", "bad\xEF\xBF\xBDutf8"},
        {"cut\xD0", "cut\xEF\xBF\xBD", "cut\xEF\xBF\xBD"},
        {"surrogate\xED\xA0\x80", "surrogate\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD",
         "surrogate\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        auto root = engine::makeRef<Dictionary>();
        root->set("k", Value(c.text));
        const std::string text = plist::write(*root);
        // The search includes the tags, so the expected form must be the entire element and not
        // just part of it.
        EXPECT_NE(text.find("<string>" + c.written + "</string>"), std::string::npos) << text;
        RefPtr<Dictionary> read = plist::parse(text);
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(read->stringValue("k"), c.readBack);
    }
}

TEST(PlistWrite, TooDeepADictionaryIsNotWritten) {
    auto root = engine::makeRef<Dictionary>();
    Dictionary* node = root.get();
    for (int i = 0; i < 1000; ++i) {
        auto child = engine::makeRef<Dictionary>();
        node->set("a", child);
        // The parent now holds a reference to the child, so this raw pointer stays valid after the
        // local RefPtr goes out of scope. With the root, the chain ends up 1001 dictionaries deep.
        node = child.get();
    }
    testing_support::TempFolder folder;
    testing_support::LogCapture log;
    EXPECT_EQ(plist::write(*root), "");
    EXPECT_FALSE(plist::writeFile(*root, folder.file("deep.plist")));
    // A refusal must leave nothing on disk, not even an empty or partial file.
    EXPECT_FALSE(engine::Files::exists(folder.file("deep.plist")));
    EXPECT_FALSE(log.lines.empty());
}

// The bytes FF and FE make two different keys in memory, but both would be written as U+FFFD. In
// the file they would be one key twice, and a reader that lets the later duplicate win would lose
// "first". The clash sits in a nested dictionary, so the check has to look below the root.
TEST(PlistWrite, KeysThatWouldBeWrittenAlikeAreNotWritten) {
    auto inner = engine::makeRef<Dictionary>();
    inner->set("name\xFF", Value("first"));
    inner->set("name\xFE", Value("second"));
    auto root = engine::makeRef<Dictionary>();
    root->set("unit", inner);
    testing_support::TempFolder folder;
    testing_support::LogCapture log;
    EXPECT_EQ(plist::write(*root), "");
    EXPECT_FALSE(plist::writeFile(*root, folder.file("twice.plist")));
    EXPECT_FALSE(engine::Files::exists(folder.file("twice.plist")));
    EXPECT_TRUE(log.contains("two keys")) << (log.lines.empty() ? "" : log.lines.front());

    // One such key alone is written, replaced, as before.
    inner->remove("name\xFE");
    // The root refers to the same inner dictionary, so the removal above takes effect in what is
    // written here.
    const RefPtr<Dictionary> read = plist::parse(plist::write(*root));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->dictionaryValue("unit")->stringValue("name\xEF\xBF\xBD"), "first");
}

TEST(PlistWrite, WriteFileReplacesTheFileAndReadsBack) {
    testing_support::TempFolder folder;
    // The test does not create the "saves" folder, so the first write has to.
    const std::string path = folder.file("saves/profile.plist");
    auto first = engine::makeRef<Dictionary>();
    first->set("coins", Value(10));
    ASSERT_TRUE(plist::writeFile(*first, path));
    RefPtr<Dictionary> original = sample();
    // The sample has no "coins" key, so anything left over from the first write would break the
    // comparison below.
    ASSERT_TRUE(plist::writeFile(*original, path));
    RefPtr<Dictionary> read = plist::readFile(path);
    ASSERT_TRUE(read);
    EXPECT_TRUE(*read == *original);
}

// Every text as the hex of its UTF-8 bytes, in compact JSON: a form both sides can print exactly.
std::string hexJson(const Value& value);

// Turns each byte into two lowercase digits inside quotes, so "A", byte 0x41, becomes "41".
// Reading the bytes as unsigned char keeps those from 0x80 up positive, so the shift always gives
// an index from 0 to 15.
std::string hexText(const std::string& text) {
    static const char* digits = "0123456789abcdef";
    std::string hex = "\"";
    for (const unsigned char c : text) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex + "\"";
}

// Works recursively: a dictionary becomes an object in the order of its entries, an array becomes
// a list, and other values become the hex of their text. Keys are hexed as well, so a dictionary
// with id set to 1 gives {"6964":"31"}.
std::string hexJson(const Value& value) {
    std::string out;
    if (const Dictionary* dictionary = value.asDictionary()) {
        out = "{";
        for (const auto& [key, item] : dictionary->entries()) {
            // More than the opening brace in the output means that an entry came before, so a
            // comma is due.
            if (out.size() > 1)
                out += ',';
            out += hexText(key) + ":" + hexJson(item);
        }
        return out + "}";
    }
    if (const Array* array = value.asArray()) {
        out = "[";
        for (const Value& item : *array) {
            if (out.size() > 1)
                out += ',';
            out += hexJson(item);
        }
        return out + "]";
    }
    return hexText(value.asString());
}

TEST(PlistExternalReaders, PythonPlistlibReadsTheSameValuesInTheSameOrder) {
    if (!haveProgram("/usr/bin/python3"))
        GTEST_SKIP() << "/usr/bin/python3 is not installed";
    testing_support::TempFolder folder;
    RefPtr<Dictionary> original = sample();
    ASSERT_TRUE(plist::writeFile(*original, folder.file("in.plist")));
    // The shell receives the script in single quotes, so its own strings use double quotes, and
    // the two paths arrive as argv 1 and 2. The script mirrors hexJson, with separators that leave
    // out the spaces json.dumps would add. It calls encode on every scalar, which numbers and
    // flags lack in Python, so it also fails unless all scalars were written as strings.
    const std::string command =
        "/usr/bin/python3 -c '\n"
        "import json, plistlib, sys\n"
        "def hex(v):\n"
        "    if isinstance(v, dict): return {k.encode().hex(): hex(x) for k, x in v.items()}\n"
        "    if isinstance(v, list): return [hex(x) for x in v]\n"
        "    return v.encode().hex()\n"
        "data = plistlib.load(open(sys.argv[1], \"rb\"))\n"
        "open(sys.argv[2], \"w\").write(json.dumps(hex(data), separators=(\",\", \":\")))\n"
        "' '" +
        folder.file("in.plist") + "' '" + folder.file("out.json") + "'";
    ASSERT_EQ(run(command), 0);
    EXPECT_EQ(engine::Files::readText(folder.file("out.json")), hexJson(Value(original)));
}

TEST(PlistExternalReaders, PlistutilReadsTheSameValuesInTheSameOrder) {
    if (!haveProgram("/usr/bin/plistutil"))
        GTEST_SKIP() << "plistutil is not installed";
    testing_support::TempFolder folder;
    RefPtr<Dictionary> original = sample();
    ASSERT_TRUE(plist::writeFile(*original, folder.file("in.plist")));
    // plistutil re-emits what it read as XML, which we read again.
    const std::string command = "/usr/bin/plistutil -f xml -i '" + folder.file("in.plist") +
                                "' -o '" + folder.file("out.plist") + "'";
    ASSERT_EQ(run(command), 0);
    RefPtr<Dictionary> read = plist::readFile(folder.file("out.plist"));
    ASSERT_TRUE(read);
    // Comparing the hex form makes key order count along with the values.
    EXPECT_EQ(hexJson(Value(read)), hexJson(Value(original)));
}
