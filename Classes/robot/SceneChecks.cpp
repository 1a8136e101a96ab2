/*
 * Holds one survey of the scene against the rules for reading and touching. Each rule goes through
 * the survey's texts or targets and returns the first breach it meets, with the rule's wording and
 * the measured boxes, or nothing; check runs the five rules in turn and passes each result to add.
 * The text rules judge the part of a text that clipping leaves visible and pass over a text with
 * none. No state is kept between rules, so each can also be called alone.
 */
#include "robot/SceneChecks.h"

#include <cstdio>

#include "engine/scene/Node.h"

namespace SceneChecks {

namespace {

using SceneSurvey::ShownPicture;
using SceneSurvey::ShownText;

// At most this many letters with the digits of a number ("1 min 30 s").
constexpr int kMostLettersOfANumber = 4;

// Gives two corners, not a corner and a size: a box at (10, 20) of 30 x 40 reads "(10, 20)-(40,
// 60)". snprintf cuts an overlong result to the buffer.
std::string describe(const engine::Rect& box) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)-(%.0f, %.0f)", box.minX(), box.minY(),
                  box.maxX(), box.maxY());
    return text;
}

// Line breaks become spaces so that a fault's detail stays on one line.
std::string quoted(const ShownText& text) {
    std::string shown = text.text;
    for (char& c : shown) {
        if (c == '\n')
            c = ' ';
    }
    return "\"" + shown + "\"";
}

// The part of a text that its clipping lists let show; empty when they hide it all.
engine::Rect shownPart(const ShownText& text) {
    return SceneSurvey::intersection(text.box, text.clip);
}

// The middle half of a box, each way: where the middle of a text on it lies.
engine::Rect middleHalf(const engine::Rect& box) {
    // A box from x 100 to 180 gives 120 to 160.
    return {box.minX() + box.size.width / 4, box.minY() + box.size.height / 4, box.size.width / 2,
            box.size.height / 2};
}

// The button or plate a text sits on, or null: the smallest picture drawn before it, itself its
// parent or beside it, with the text's middle in the picture's middle half (a number beside an
// icon does not sit on the icon).
const ShownPicture* plateOf(const ShownText& text, const SceneSurvey::Survey& survey) {
    const engine::Node* parent = text.node->getParent();
    const engine::Vec2 middle = SceneSurvey::centre(text.box);
    const ShownPicture* plate = nullptr;
    for (const ShownPicture& picture : survey.pictures) {
        // A picture drawn after the text lies over it and cannot be what it sits on.
        if (picture.drawIndex >= text.drawIndex || !middleHalf(picture.box).contains(middle))
            continue;
        const engine::Node* up = picture.node->getParent();
        // A button is a child of its menu, so beside a text it is one level deeper than a plain
        // picture: the menu is the text's sibling and the button the menu's child. The last case
        // reaches it.
        const bool near = picture.node == parent || up == parent ||
                          (picture.button && up && up->getParent() == parent);
        if (!near)
            continue;
        const float area = picture.box.size.width * picture.box.size.height;
        // The strict comparison keeps the earlier of two equal areas in the survey's list.
        if (!plate || area < plate->box.size.width * plate->box.size.height)
            plate = &picture;
    }
    return plate;
}

// Whether something drawn between two texts keeps their common part from being read.
bool coveredBetween(const engine::Rect& common, int below, int above,
                    const SceneSurvey::Survey& survey) {
    // One picture has to hide the whole common part by itself; two that hide half each do not
    // count. It must lie strictly between the texts, over the lower and under the upper, so that
    // only the upper one is read there.
    for (const ShownPicture& picture : survey.pictures) {
        if (picture.covers && picture.drawIndex > below && picture.drawIndex < above &&
            SceneSurvey::inside(common, picture.box, 0)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool isNumber(const std::string& text) {
    int digits = 0;
    int letters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Plain char may be signed, and then no byte would ever reach 0xC0 below. In UTF-8 the
        // bytes that continue a letter are 0x80 to 0xBF; they match no branch, so a Cyrillic
        // letter counts once.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            ++letters;
        } else if (c >= 0xC0) {
            // The lead byte of a letter outside ASCII (Cyrillic): one letter.
            ++letters;
        } else if (c == ':' && letters > 0) {
            // A caption before its value ("Боёв: 35"), however short the word.
            return false;
        }
    }
    // "1:30" passes, as its colon follows no letter; "12 coins" has five letters and counts as
    // text.
    return digits > 0 && letters <= kMostLettersOfANumber;
}

std::optional<Fault> textsOnScreen(const SceneSurvey::Survey& survey) {
    for (const ShownText& text : survey.texts) {
        const engine::Rect shown = shownPart(text);
        // Only this rule excuses texts on a scrolling world; the other rules still judge them.
        if (text.onScrollingWorld || SceneSurvey::isEmpty(shown))
            continue;
        if (!SceneSurvey::inside(shown, SceneSurvey::kScreen, kSlack)) {
            return Fault{"no text runs outside the screen",
                         quoted(text) + " covers " + describe(shown)};
        }
    }
    return std::nullopt;
}

std::optional<Fault> textsOnPlates(const SceneSurvey::Survey& survey) {
    for (const ShownText& text : survey.texts) {
        const engine::Rect shown = shownPart(text);
        if (SceneSurvey::isEmpty(shown))
            continue;
        // The plate is chosen by the middle of the text's full box, while the edges compared are
        // those of its visible part. A text with no plate passes.
        const ShownPicture* plate = plateOf(text, survey);
        if (plate && !SceneSurvey::inside(shown, plate->box, kSlack)) {
            return Fault{"no text runs past the button or plate it sits on",
                         quoted(text) + " covers " + describe(shown) + ", its " +
                             (plate->button ? "button " : "plate ") + describe(plate->box)};
        }
    }
    return std::nullopt;
}

std::optional<Fault> textSizes(const SceneSurvey::Survey& survey) {
    for (const ShownText& text : survey.texts) {
        if (SceneSurvey::isEmpty(shownPart(text)))
            continue;
        const bool number = isNumber(text.text);
        const float smallest = number ? kSmallestNumberLineHeight : kSmallestLineHeight;
        // The allowance is half of the last digit printed: 13.96 passes for 14, and a height that
        // fails prints as 13.9 or less, so the message does not show the required size as the one
        // found.
        if (text.lineHeight + 0.05f < smallest) {
            char height[32];
            std::snprintf(height, sizeof height, "%.1f", text.lineHeight);
            return Fault{"no text smaller than the house's sizes",
                         quoted(text) + " has a line height of " + height + " points; " +
                             (number ? "a number" : "text") + " needs " +
                             std::to_string(static_cast<int>(smallest))};
        }
    }
    return std::nullopt;
}

std::optional<Fault> targetSizes(const SceneSurvey::Survey& survey) {
    for (const SceneSurvey::TouchTarget& target : survey.targets) {
        // A field covers at least nine tenths of the screen, so it cannot be too narrow.
        if (target.kind == SceneSurvey::TargetKind::Field)
            continue;
        const engine::Size size = target.area.size;
        // One short side is enough to fail: 47 x 60 passes with the slack, 46 x 60 does not. The
        // full area is measured, not the visible part, so a button half scrolled out of a list is
        // not reported for that.
        if (size.width + kSlack < kSmallestTarget || size.height + kSlack < kSmallestTarget) {
            char measures[64];
            std::snprintf(measures, sizeof measures, "%.0f x %.0f", size.width, size.height);
            return Fault{"no touch target narrower than the house's size",
                         "a target " + describe(target.area) + " takes touches over " + measures +
                             " points; it needs 48 x 48"};
        }
    }
    return std::nullopt;
}

std::optional<Fault> overlaps(const SceneSurvey::Survey& survey) {
    const auto& texts = survey.texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const engine::Rect first = shownPart(texts[i]);
        if (SceneSurvey::isEmpty(first))
            continue;
        // Starting after i compares each pair once and no text with itself.
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const engine::Rect common = SceneSurvey::intersection(first, shownPart(texts[j]));
            // The common part must exceed the slack both ways, so lines that touch by a point
            // pass. A fully clipped second text gives a zero size and is skipped here too.
            if (common.size.width <= kSlack || common.size.height <= kSlack)
                continue;
            const int below = std::min(texts[i].drawIndex, texts[j].drawIndex);
            const int above = std::max(texts[i].drawIndex, texts[j].drawIndex);
            if (coveredBetween(common, below, above, survey))
                continue;
            return Fault{"two texts never overlap", quoted(texts[i]) + " and " + quoted(texts[j]) +
                                                        " share " + describe(common)};
        }
    }
    return std::nullopt;
}

Faults check(const SceneSurvey::Survey& survey) {
    Faults faults;
    add(faults, textsOnScreen(survey));
    add(faults, textsOnPlates(survey));
    add(faults, textSizes(survey));
    add(faults, targetSizes(survey));
    add(faults, overlaps(survey));
    return faults;
}

}  // namespace SceneChecks
