/*
 * Checks how a label turns text into glyph quads: line breaks, pen advance with kerning,
 * alignment, size and draw calls, and how font text is parsed. The label tests create a label from
 * the small test font, then read its size or draw it through the fixture and inspect the recorded
 * vertices. Expected positions are worked out by hand from the glyph metrics noted below, with y
 * growing upwards. The parser tests feed font text straight in with a page loader that returns
 * null, so no texture is needed.
 */
#include "SceneTestSupport.h"
#include "engine/scene/Label.h"

using namespace engine;
using scene_test::SceneTest;

namespace {

// The test font: line height 20; "A" advances 10, "B" 12, a space 5, "Д" 11, "я" 9; the pair
// "AB" kerns by -2. Its page, glyphs.png, is 64 x 32 pixels beside it.
constexpr const char* kFont = "fonts/test.fnt";

class LabelTest : public SceneTest {
protected:
    // Where each glyph's box starts (its lower-left corner) in the label's own points.
    std::vector<Vec2> glyphCorners(Label& label) {
        // With the anchor at the lower-left corner and the label drawn as the root, vertex
        // positions equal the label's own points. The label keeps this anchor afterwards.
        label.setAnchorPoint({0, 0});
        std::vector<Vec2> corners;
        for (const auto& call : drawTree(label).drawCalls()) {
            // Each glyph is a quad of two triangles, six vertices, and the first of the six is the
            // lower-left corner.
            for (std::size_t i = 0; i < call.vertices.size(); i += 6) {
                corners.push_back(call.vertices[i].position);
            }
        }
        return corners;
    }
};

TEST_F(LabelTest, OneLineAdvancesWithKerning) {
    RefPtr<Label> label = Label::create("AB", kFont);
    // 10 for "A", less 2 of kerning, plus 12 for "B" makes 20. The pen stands at 8 before "B", so
    // its picture starts at 9.
    EXPECT_EQ(label->getContentSize(), Size(20, 20));
    EXPECT_EQ(label->getLineCount(), 1);
    // "A" sits 1 right of the pen and its 12-pixel picture starts 4 below the line's top.
    EXPECT_EQ(glyphCorners(*label), (std::vector<Vec2>{{1, 4}, {9, 4}}));
    EXPECT_TRUE(logs.empty());
}

// A width of 0 means no limit, so lines break just at line feeds. With a limit, the expected size
// has that width even where the lines are shorter.
struct Wrapping {
    const char* text;
    float width;
    int lines;
    Size size;
};

void PrintTo(const Wrapping& w, std::ostream* out) {
    *out << '"' << w.text << "\" in " << w.width;
}

class LabelWrapping : public LabelTest, public ::testing::WithParamInterface<Wrapping> {};

TEST_P(LabelWrapping, BreaksAtSpacesAndLineFeeds) {
    const Wrapping w = GetParam();
    RefPtr<Label> label = Label::create(w.text, kFont, w.width);
    EXPECT_EQ(label->getLineCount(), w.lines) << w.text;
    EXPECT_EQ(label->getContentSize(), w.size) << w.text;
}

// "AB AB AB" is 20 + 5 + 20 + 5 + 20 = 70 wide on one line. At 44 no two words fit together, which
// gives three lines. "AAAAA" at 25 splits into 2, 2 and 1 letters. An empty line between two line
// feeds counts, and empty text still has one line's height.
INSTANTIATE_TEST_SUITE_P(
    Texts, LabelWrapping,
    ::testing::Values(Wrapping{"AB AB AB", 0, 1, {70, 20}},
                      // "AB AB" is exactly 45 wide and still fits.
                      Wrapping{"AB AB AB", 45, 2, {45, 40}}, Wrapping{"AB AB AB", 44, 3, {44, 60}},
                      Wrapping{"AB\nAB", 0, 2, {20, 40}}, Wrapping{"AB\n\nAB", 0, 3, {20, 60}},
                      // A word wider than the width is cut where it must be.
                      Wrapping{"AAAAA", 25, 3, {25, 60}}, Wrapping{"", 0, 1, {0, 20}}));

// The lines are 20 and 10 wide, so the second has 10 to spare: it moves by 0, 5 or 10, plus the 1
// by which "A" sits right of the pen. The first line is one line height up, at 20 + 4.
TEST_F(LabelTest, LinesAlignWithinTheWidestLine) {
    struct Case {
        TextAlign align;
        float secondLineX;
    };
    for (const Case c :
         {Case{TextAlign::Left, 1}, Case{TextAlign::Center, 6}, Case{TextAlign::Right, 11}}) {
        RefPtr<Label> label = Label::create("AB\nA", kFont, 0, c.align);
        const std::vector<Vec2> corners = glyphCorners(*label);
        ASSERT_EQ(corners.size(), 3u);
        EXPECT_EQ(corners[0], Vec2(1, 24));
        EXPECT_EQ(corners[2], Vec2(c.secondLineX, 4)) << static_cast<int>(c.align);
    }
}

TEST_F(LabelTest, AlignmentWithAWidthUsesTheWholeWidth) {
    RefPtr<Label> label = Label::create("A", kFont, 50, TextAlign::Right);
    // The spare width is 50 - 10 = 40, and the glyph's own offset of 1 makes 41.
    EXPECT_EQ(glyphCorners(*label), (std::vector<Vec2>{{41, 4}}));
}

TEST_F(LabelTest, CyrillicTextUsesItsCodePoints) {
    RefPtr<Label> label = Label::create("Дя", kFont);
    // 11 + 9 = 20 wide. Read byte by byte, the UTF-8 text would give four unknown glyphs instead
    // of two.
    EXPECT_EQ(label->getContentSize(), Size(20, 20));
    EXPECT_EQ(glyphCorners(*label), (std::vector<Vec2>{{1, 3}, {12, 4}}));
    // "Д" is cut from (24, 8) of the 64 x 32 page.
    const Vertex& topLeft = drawTree(*label).drawCalls().at(0).vertices[2];
    // Vertex 2 of a quad is its top-left corner, and v counts from the top of the page.
    EXPECT_FLOAT_EQ(topLeft.u, 24.0f / 64);
    EXPECT_FLOAT_EQ(topLeft.v, 8.0f / 32);
}

// "Z" is not in the font and the byte ff is not valid UTF-8. Neither draws or moves the pen, so
// the width is that of "A" alone.
TEST_F(LabelTest, GlyphsTheFontLacksAreLeftOut) {
    RefPtr<Label> label = Label::create("AZ\xff", kFont);
    EXPECT_EQ(label->getContentSize(), Size(10, 20));
    EXPECT_EQ(glyphCorners(*label).size(), 1u);
}

TEST_F(LabelTest, ChangesLayOutTheTextAgain) {
    RefPtr<Label> label = Label::create("A", kFont);
    label->setString("AB AB");
    EXPECT_EQ(label->getString(), "AB AB");
    EXPECT_EQ(label->getContentSize(), Size(45, 20));
    // At 30 the two words no longer fit on one line: two lines of 20 make 40, then two of 25 make
    // 50.
    label->setMaxLineWidth(30);
    EXPECT_EQ(label->getContentSize(), Size(30, 40));
    label->setLineHeight(25);
    EXPECT_EQ(label->getContentSize(), Size(30, 50));
    label->setColor({200, 100, 0});
    EXPECT_EQ(drawTree(*label).drawCalls().at(0).vertices[0].color, (Color4B{200, 100, 0, 255}));
}

TEST_F(LabelTest, LabelsShareTheFontAndItsPageBesideIt) {
    RefPtr<Label> first = Label::create("A", kFont), second = Label::create("B", kFont);
    EXPECT_NE(TextureCache::instance().getTexture("fonts/glyphs.png"), nullptr);
    RefPtr<Node> root = Node::create();
    root->addChild(first.get());
    root->addChild(second.get());
    // Quads with the same texture are joined into one draw call, so two calls here would mean each
    // label had loaded its own page.
    EXPECT_EQ(drawTree(*root).stats().drawCalls, 1);
}

TEST_F(LabelTest, AMissingFontLogsOnceKeepsTheTextAndDrawsNothing) {
    RefPtr<Label> label = Label::create("Пуск", "fonts/missing.fnt");
    EXPECT_FALSE(label->hasFont());
    EXPECT_EQ(label->getString(), "Пуск");
    // Setting new text on a label without a font must not report the missing file again; the log
    // count below covers both texts.
    label->setString("Start");
    EXPECT_EQ(label->getString(), "Start");
    EXPECT_EQ(label->getContentSize(), Size());
    EXPECT_EQ(drawTree(*label).stats().drawCalls, 0);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("fonts/missing.fnt"), std::string::npos);
}

class BitmapFontTest : public SceneTest {};

TEST_F(BitmapFontTest, TextWithoutACommonLineOrGlyphsIsNoFont) {
    const auto noPages = [](const std::string&) -> Texture* { return nullptr; };
    EXPECT_FALSE(BitmapFont::parse("char id=65 x=0 y=0 width=1 height=1", noPages, "a"));
    EXPECT_FALSE(BitmapFont::parse("common lineHeight=10\n", noPages, "b"));
    EXPECT_FALSE(BitmapFont::parse("\x89PNG\r\n\x1a\n\0\0", noPages, "c"));
    // A font is accepted without any page line; its page then reads as null. Windows line ends
    // must not spoil the last value on a line.
    RefPtr<BitmapFont> font = BitmapFont::parse(
        "common lineHeight=10 base=8\r\nchar id=65 xadvance=7 page=0\r\n", noPages, "d");
    EXPECT_EQ(logs.size(), 3u);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->lineHeight(), 10);
    ASSERT_NE(font->glyph(U'A'), nullptr);
    EXPECT_EQ(font->glyph(U'A')->advance, 7);
    EXPECT_EQ(font->page(0), nullptr);
}

TEST_F(BitmapFontTest, NumbersThatAreNotFiniteReadAsZeroWithALine) {
    const auto noPages = [](const std::string&) -> Texture* { return nullptr; };
    // Five values are not finite as floats: inf, nan, nan, -inf and 1e39, which overflows. 1e30
    // and 3e38 are finite but too large for an int, so they are clamped without a log line.
    RefPtr<BitmapFont> font = BitmapFont::parse(
        "common lineHeight=inf base=nan\n"
        "page id=1e30 file=\"x.png\"\n"
        "char id=nan xadvance=1\n"
        "char id=66 x=-inf xadvance=1e39 page=3e38\n"
        "kerning first=1e30 second=66 amount=2\n",
        noPages, "odd.fnt");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->lineHeight(), 0);
    EXPECT_EQ(font->base(), 0);
    ASSERT_NE(font->glyph(U'B'), nullptr);
    EXPECT_EQ(font->glyph(U'B')->rect.origin.x, 0);
    EXPECT_EQ(font->glyph(U'B')->advance, 0);
    // This is the largest float below 2 to the power 31, so converting it to int cannot overflow.
    EXPECT_EQ(font->glyph(U'B')->page, 2147483520);
    EXPECT_EQ(font->kerning(U'B', U'B'), 0);
    int named = 0;
    for (const std::string& line : logs)
        named += line.find("odd.fnt") != std::string::npos ? 1 : 0;
    EXPECT_EQ(named, 5) << logs.size();
}

}  // namespace
