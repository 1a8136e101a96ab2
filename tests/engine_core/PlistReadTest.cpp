/*
 * Pins how property list XML becomes a tree of dictionaries, arrays and texts, and how it is
 * refused. Values are kept as text and turned into numbers or flags only when asked for. Input
 * that cannot be read must give a null root and exactly one log line, which the tests collect with
 * LogCapture, whether the fault is in the syntax, the structure, the characters, the depth of
 * nesting or a missing file.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Plist.h"
#include "engine_core/TestSupport.h"

using engine::Dictionary;
using engine::RefPtr;
namespace plist = engine::plist;

namespace {

// The body goes between the plist tags unchanged, so a faulty or empty body reaches the parser as
// it is.
std::string document(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">" +
           body + "</plist>\n";
}

// One entry for each kind of element, with blanks and line breaks in places where they must be
// ignored and in one, "blank", where they must be kept.
const std::string kEveryKind = document(R"(
<dict>
    <!-- a comment between entries -->
    <key>name</key><string>Tank &amp; crew &lt;3&gt;</string>
    <key>level</key><integer> 12 </integer>
    <key>speed</key><real>25.9</real>
    <key>armoured</key><true/>
    <key>flying</key><false/>
    <key>built</key><date>2013-05-01T10:00:00Z</date>
    <key>icon</key><data>
        AAEC
    </data>
    <key>blank</key><string> </string>
    <key>empty</key><string/>
    <key>cdata</key><string><![CDATA[a<b>]]> and more</string>
    <key>russian</key><string>Казарма</string>
    <key>units</key>
    <array>
        <dict><key>id</key><string>1</string></dict>
        <string>two</string>
        <array/>
        <array> </array>
    </array>
</dict>)");

// The start of a binary property list, NUL bytes included.
constexpr char kBinary[] = "bplist00\xd1\x01\x02QaQb\x08\x0b\x0d\0\0";

}  // namespace

TEST(PlistRead, EveryElementKindBecomesText) {
    RefPtr<Dictionary> root = plist::parse(kEveryKind);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->stringValue("name"), "Tank & crew <3>");
    // The blanks around the integer are dropped, as are the line breaks around the data below,
    // while a string keeps its single blank.
    EXPECT_EQ(root->stringValue("level"), "12");
    EXPECT_EQ(root->stringValue("speed"), "25.9");
    EXPECT_EQ(root->stringValue("armoured"), "true");
    EXPECT_EQ(root->stringValue("flying"), "false");
    EXPECT_EQ(root->stringValue("built"), "2013-05-01T10:00:00Z");
    EXPECT_EQ(root->stringValue("icon"), "AAEC");
    EXPECT_EQ(root->stringValue("blank"), " ");
    EXPECT_EQ(root->stringValue("empty"), "");
    // stringValue() gives an empty text for a missing key as well, so the kind is checked to show
    // that an empty element really is stored as text.
    EXPECT_TRUE(root->get("empty").isText());
    // The CDATA section and the plain text after it join into one value.
    EXPECT_EQ(root->stringValue("cdata"), "a<b> and more");
    EXPECT_EQ(root->stringValue("russian"), "Казарма");

    const engine::Array* units = root->arrayValue("units");
    ASSERT_NE(units, nullptr);
    ASSERT_EQ(units->size(), 4u);
    EXPECT_EQ(units->at(0).asDictionary()->stringValue("id"), "1");
    EXPECT_EQ(units->at(1).asString(), "two");
    EXPECT_TRUE(units->at(2).asArray()->empty());
    // An array holding only white space is as empty as a self-closed one.
    EXPECT_TRUE(units->at(3).asArray()->empty());
}

TEST(PlistRead, TextReadsAsNumbersAndFlags) {
    RefPtr<Dictionary> root = plist::parse(kEveryKind);
    ASSERT_TRUE(root);
    // The same text "25.9" gives 25 as an integer, cut and not rounded, and 25.9 as a float.
    EXPECT_EQ(root->intValue("speed"), 25);
    EXPECT_FLOAT_EQ(root->floatValue("speed"), 25.9f);
    EXPECT_EQ(root->intValue("level"), 12);
    EXPECT_TRUE(root->boolValue("armoured"));
    EXPECT_FALSE(root->boolValue("flying"));
    // A missing key reads as empty text, so as 0, 0.0 and false.
    EXPECT_FALSE(root->contains("missing"));
    EXPECT_EQ(root->stringValue("missing"), "");
    EXPECT_EQ(root->intValue("missing"), 0);
    EXPECT_EQ(root->floatValue("missing"), 0.0f);
    EXPECT_FALSE(root->boolValue("missing"));
    EXPECT_EQ(root->dictionaryValue("missing"), nullptr);
}

TEST(PlistRead, KeysKeepTheFileOrderAndALaterDuplicateWins) {
    RefPtr<Dictionary> root = plist::parse(
        document("<dict><key>zeta</key><string>1</string><key>alpha</key><string>2</string>"
                 "<key>mid</key><string>3</string><key>alpha</key><string>4</string></dict>"));
    ASSERT_TRUE(root);
    // The repeated key keeps the place of its first appearance, second in the list, but takes the
    // value of the last one, "4".
    EXPECT_EQ(root->keys(), (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(root->stringValue("alpha"), "4");
}

// Each value is twice its key's number, so k7 must give 14 and a lookup that lands on another key
// shows up.
TEST(PlistRead, ManyKeysAreAllFound) {
    std::string body = "<dict>";
    for (int i = 0; i < 100; ++i) {
        body +=
            "<key>k" + std::to_string(i) + "</key><string>" + std::to_string(i * 2) + "</string>";
    }
    RefPtr<Dictionary> root = plist::parse(document(body + "</dict>"));
    ASSERT_TRUE(root);
    ASSERT_EQ(root->size(), 100u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(root->intValue("k" + std::to_string(i)), i * 2);
}

struct BadInput {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits only,
    // as GoogleTest requires.
    const char* name;
    // A std::string and not a character pointer, because some inputs contain NUL bytes and must
    // reach the parser at full length.
    std::string text;
};

class PlistBadInput : public testing::TestWithParam<BadInput> {};

TEST_P(PlistBadInput, GivesNullAndOneLogLine) {
    testing_support::LogCapture log;
    EXPECT_FALSE(plist::parse(GetParam().text, "bad.plist"));
    // Has to stop the test on failure, since the next line reads the first log line.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("bad.plist"), std::string::npos) << log.lines[0];
}

// The binary case passes its length explicitly: sizeof minus 1 drops the literal's own terminator
// but keeps the NUL bytes inside, at which a string built from the bare pointer would end. The raw
// NUL is added as a one-character string for the same reason.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlistBadInput,
    testing::Values(
        BadInput{"Empty", ""}, BadInput{"Whitespace", "  \n\t "},
        BadInput{"Truncated", kEveryKind.substr(0, kEveryKind.size() / 2)},
        BadInput{"CutInsideATag", document("<dict><key>a</key><str")},
        BadInput{"Binary", std::string(kBinary, sizeof kBinary - 1)},
        BadInput{"NotXml", "level = 3"},
        BadInput{"MismatchedTags", document("<dict><key>a</key><string>b</integer></dict>")},
        BadInput{"RootIsAnArray", document("<array><string>a</string></array>")},
        BadInput{"RootIsAString", document("<string>a</string>")},
        BadInput{"EmptyPlist", document("")},
        BadInput{"KeyWithoutValue", document("<dict><key>a</key></dict>")},
        BadInput{"ValueWithoutKey", document("<dict><string>a</string></dict>")},
        BadInput{"UnknownElement", document("<dict><key>a</key><colour>red</colour></dict>")},
        BadInput{"TextBeforeAnElement", document("<dict><key>a</key><array>stray<string>b</string>"
                                                 "</array></dict>")},
        BadInput{"TextAfterAnElement",
                 document("<dict><key>a</key><string>b</string>stray</dict>")},
        BadInput{"CdataInADictionary", document("<dict><![CDATA[x]]></dict>")},
        BadInput{"NestedFault", document("<dict><key>a</key><array><dict><key>b</key></dict>"
                                         "</array></dict>")},
        // A text would be cut at the NUL: coins written 5&#0;0 would read as 5.
        BadInput{"EncodedNul", document("<dict><key>coins</key><string>5&#0;0</string></dict>")},
        BadInput{"EncodedNulInHex", document("<dict><key>a</key><string>&#x00;</string></dict>")},
        BadInput{"EncodedNulWithManyZeros",
                 document("<dict><key>a</key><string>&#0000000000000000000000;</string></dict>")},
        BadInput{"EncodedNulInAKey",
                 document("<dict><key>co&#0;ins</key><string>5</string></dict>")},
        BadInput{"EncodedControlCharacter",
                 document("<dict><key>a</key><string>&#1;</string></dict>")},
        BadInput{"ReferencePastTheLastCharacter",
                 document("<dict><key>a</key><string>&#99999999999999999999;</string></dict>")},
        BadInput{"RawNul", document("<dict><key>a</key><string>5" + std::string(1, '\0') +
                                    "0</string></dict>")}),
    [](const testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

// What XML can carry is read as written, and a reference in a comment or a CDATA section is
// no reference.
TEST(PlistRead, CharacterReferencesXmlAllowsAreDecoded) {
    // The references are written in decimal and in hexadecimal: 48 is "0", hexadecimal 41 is "A",
    // 9 is a tab, and 1F600 lies beyond the 16-bit range and takes four bytes in UTF-8.
    const auto root =
        plist::parse(document("<dict><key>a</key><string>&#48;&#x41;&#9;&#x1F600;</string>"
                              "<!-- &#0; --><key>b</key><string><![CDATA[&#0;]]></string></dict>"));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->stringValue("a"), "0A\t\xF0\x9F\x98\x80");
    EXPECT_EQ(root->stringValue("b"), "&#0;");
}

namespace {
// `depth` dictionaries one inside another under the key "a", the innermost holding "x".
std::string nestedDictionaries(int depth) {
    // The XML declaration and the document type are left out, and the parser has to accept that:
    // the moderate nesting test reads this very form.
    std::string text = "<plist>";
    for (int i = 0; i < depth; ++i)
        text += "<dict><key>a</key>";
    text += "<string>x</string>";
    for (int i = 0; i < depth; ++i)
        text += "</dict>";
    text += "</plist>";
    return text;
}
}  // namespace

TEST(PlistRead, DeepNestingIsRefusedWithoutOverflowingTheStack) {
    // Every element is closed properly, so the depth is the only reason to refuse this text. A
    // parser that recursed once per level without a limit could exhaust the stack here.
    const std::string text = nestedDictionaries(200000);
    testing_support::LogCapture log;
    EXPECT_FALSE(plist::parse(text));
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(PlistRead, ModerateNestingIsRead) {
    const int depth = 100;
    const std::string text = nestedDictionaries(depth);
    RefPtr<Dictionary> root = plist::parse(text);
    ASSERT_TRUE(root);
    const Dictionary* node = root.get();
    // Starting at 1 makes 99 steps for a depth of 100, which ends on the innermost dictionary,
    // since the root is already the first.
    for (int i = 1; i < depth; ++i)
        node = node->dictionaryValue("a");
    ASSERT_NE(node, nullptr);
    // The value under "a" is a text at this level, and asking for it as a dictionary gives null.
    EXPECT_EQ(node->dictionaryValue("a"), nullptr);
    EXPECT_EQ(node->stringValue("a"), "x");
}

// The folder is new and nothing is written to it, so the file cannot exist; the log line must name
// the file that was asked for.
TEST(PlistRead, MissingFileGivesNullAndOneLogLine) {
    testing_support::TempFolder folder;
    testing_support::LogCapture log;
    EXPECT_FALSE(plist::readFile(folder.file("absent.plist")));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("absent.plist"), std::string::npos);
}
