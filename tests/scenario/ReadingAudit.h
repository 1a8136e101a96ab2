// What a player cannot read or hit on the screen shown: text drawn below a 14-point line (18 for
// a number a player compares) and buttons that take touches over less than 48 x 48 points.
#pragma once

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/SystemLabel.h"
#include "engine/ui/Menu.h"

namespace scenario {

inline constexpr float kLeastLine = 14;
inline constexpr float kLeastNumberLine = 18;
inline constexpr float kLeastTouch = 48;

// How tall a point of the node is on the screen.
inline float worldScaleY(const engine::Node& node) {
    const engine::Transform t = node.nodeToWorldTransform();
    return std::sqrt(t.c * t.c + t.d * t.d);
}

inline float worldScaleX(const engine::Node& node) {
    const engine::Transform t = node.nodeToWorldTransform();
    return std::sqrt(t.a * t.a + t.b * t.b);
}

// A text made of a number and its marks only ("250", "-60", "+1.5K", "$0.99", "3/10").
inline bool isNumber(const std::string& text) {
    bool digit = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (std::string("+-.,$K/ ").find(c) == std::string::npos)
            return false;
    }
    return digit;
}

// One line per fault of the shown nodes below `node`, naming the text or button and its size.
inline void auditReading(const engine::Node& node, std::vector<std::string>& faults) {
    for (const auto& child : node.getChildren()) {
        if (!child->isVisible() || child->getOpacity() == 0)
            continue;
        std::ostringstream fault;
        if (const auto* label = dynamic_cast<const engine::Label*>(child.get())) {
            const float line = label->getLineHeight() * worldScaleY(*label);
            const float least = isNumber(label->getString()) ? kLeastNumberLine : kLeastLine;
            if (!label->getString().empty() && label->hasFont() && line < least)
                fault << "text \"" << label->getString() << "\" on a " << line << "-point line";
        } else if (const auto* system = dynamic_cast<const engine::SystemLabel*>(child.get())) {
            fault << "text \"" << system->getString() << "\" in a system font";
        } else if (const auto* menu = dynamic_cast<const engine::Menu*>(child.get())) {
            for (const auto& entry : menu->getChildren()) {
                const auto* item = dynamic_cast<const engine::MenuItem*>(entry.get());
                if (item == nullptr || !item->isVisible() || !item->isEnabled() ||
                    !menu->isEnabled())
                    continue;
                const engine::Rect box = item->getTouchBox();
                const float width = box.size.width * worldScaleX(*menu);
                const float height = box.size.height * worldScaleY(*menu);
                if (width < kLeastTouch - 0.5f || height < kLeastTouch - 0.5f) {
                    const engine::Vec2 at = menu->convertToWorldSpace(item->getPosition());
                    faults.push_back("button at (" + std::to_string(int(at.x)) + ", " +
                                     std::to_string(int(at.y)) + ") takes touches over " +
                                     std::to_string(int(width)) + " x " +
                                     std::to_string(int(height)));
                }
            }
        }
        if (!fault.str().empty())
            faults.push_back(fault.str());
        auditReading(*child, faults);
    }
}

}  // namespace scenario
