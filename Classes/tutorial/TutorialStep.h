// One step of a tutorial as the tutorial file gives it.
#pragma once

#include <string>

#include "engine/core/Geometry.h"

// A plain record, copied by value. The tap-through rectangle is all zero when the step has none.
class TutorialStep {
public:
    engine::Vec2 getArrowStartPoint() const { return arrowStart_; }
    void setArrowStartPoint(engine::Vec2 point) { arrowStart_ = point; }
    engine::Vec2 getArrowEndPoint() const { return arrowEnd_; }
    void setArrowEndPoint(engine::Vec2 point) { arrowEnd_ = point; }
    // Screen points: the lower-left corner and the size.
    const engine::Rect& getErease() const { return erease_; }
    void setErease(const engine::Rect& rect) { erease_ = rect; }
    // Empty: no dialog.
    const std::string& getDialog() const { return dialog_; }
    void setDialog(std::string dialog) { dialog_ = std::move(dialog); }
    // "point", another text for a moving arrow, or empty for none.
    const std::string& getArrowType() const { return arrowType_; }
    void setArrowType(std::string type) { arrowType_ = std::move(type); }
    // "right" tilts the arrow one way, anything else the other.
    const std::string& getArrowAligment() const { return arrowAligment_; }
    void setArrowAligment(std::string aligment) { arrowAligment_ = std::move(aligment); }
    bool isBuildMenu() const { return buildMenu_; }
    void setBuildMenu(bool buildMenu) { buildMenu_ = buildMenu; }
    bool isTutorMan() const { return tutorMan_; }
    void setTutorMan(bool tutorMan) { tutorMan_ = tutorMan; }
    // The building-menu button the step is about ("content", "upgrade", "info", "instant", "end").
    const std::string& getBuildMenuBtn() const { return buildMenuBtn_; }
    void setBuildMenuBtn(std::string button) { buildMenuBtn_ = std::move(button); }

private:
    engine::Vec2 arrowStart_;
    engine::Vec2 arrowEnd_;
    engine::Rect erease_;
    std::string dialog_;
    std::string arrowType_;
    std::string arrowAligment_;
    bool buildMenu_ = false;
    bool tutorMan_ = false;
    std::string buildMenuBtn_;
};
