#include "UnitPictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace assetgen {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kOutline = 1.2;
constexpr double kLimb = 11;  // thigh and shin length
constexpr Colour kSkin = Colour::hex(0xE2B287);
constexpr Colour kWood = Colour::hex(0x7A5230);
constexpr Colour kBoots = Colour::hex(0x2A2620);
constexpr Colour kMedicWhite = Colour::hex(0xF1EEE4);

struct Vec {
    double x;
    double y;
};

Vec along(Vec from, double angle, double length) {
    return {from.x + length * std::sin(angle), from.y + length * std::cos(angle)};
}

// The clothes and marks of a side.
struct Outfit {
    Colour uniform;
    Colour dark;
    Colour light;
    Colour helmet;
    Colour mark;  // armband, helmet band and gun star
};

Outfit outfitOf(Side side) {
    if (side == Side::player) {
        return {palette::olive, palette::forest, palette::oliveLight, Colour::hex(0x4C5A2C),
                palette::khaki};
    }
    return {Colour::hex(0x767D82), Colour::hex(0x4A5055), Colour::hex(0xA2A9AD),
            Colour::hex(0x5A6166), palette::red};
}

// Everything that changes between two frames of a figure.
struct Pose {
    double bob = 0;   // pixels the body rises
    double lean = 0;  // forward tilt of the body, radians
    double hipFront = 0.08;
    double hipBack = -0.08;  // leg angles from the vertical, forward positive
    double kneeFront = 0;
    double kneeBack = 0;  // how far each shin folds back
    double arm = 0.35;    // gun elevation, or the swing of a hand tool from hanging down
    double recoil = 0;    // pixels the gun kicks back
    double flash = 0;     // muzzle flash, 0 to 1
    double glow = 0;      // healing sparkle, 0 to 1
    double fall = 0;      // 0 standing to 1 lying on the back
};

// Strokes the current path twice: a dark rim and the colour inside it.
void strokeOutlined(cairo_t* context, double width, const Colour& colour) {
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    setColour(context, palette::ink);
    cairo_set_line_width(context, width + 2 * kOutline);
    cairo_stroke_preserve(context);
    setColour(context, colour);
    cairo_set_line_width(context, width);
    cairo_stroke(context);
}

void fillOutlined(cairo_t* context, const Colour& colour) {
    setColour(context, colour);
    cairo_fill_preserve(context);
    setColour(context, palette::ink);
    cairo_set_line_width(context, kOutline);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(context);
}

void limb(cairo_t* context, Vec a, Vec b, Vec c, double width, const Colour& colour) {
    cairo_new_path(context);
    cairo_move_to(context, a.x, a.y);
    cairo_line_to(context, b.x, b.y);
    cairo_line_to(context, c.x, c.y);
    strokeOutlined(context, width, colour);
}

void segment(cairo_t* context, Vec a, Vec b, double width, const Colour& colour) {
    cairo_new_path(context);
    cairo_move_to(context, a.x, a.y);
    cairo_line_to(context, b.x, b.y);
    strokeOutlined(context, width, colour);
}

void disc(cairo_t* context, Vec centre, double radius, const Colour& colour) {
    cairo_new_path(context);
    cairo_arc(context, centre.x, centre.y, radius, 0, 2 * kPi);
    fillOutlined(context, colour);
}

void redCross(cairo_t* context, Vec centre, double size) {
    setColour(context, palette::red);
    const double arm = size / 3;
    cairo_rectangle(context, centre.x - size / 2, centre.y - arm / 2, size, arm);
    cairo_rectangle(context, centre.x - arm / 2, centre.y - size / 2, arm, size);
    cairo_fill(context);
}

void muzzleFlash(cairo_t* context, Vec at, double strength) {
    if (strength <= 0) {
        return;
    }
    starPath(context, at.x + 2 * strength, at.y, 3 + 5 * strength, 1.5 + 2 * strength, 7);
    setColour(context, palette::orange);
    cairo_fill(context);
    starPath(context, at.x + 2 * strength, at.y, 1.8 + 3 * strength, 1 + strength, 7);
    setColour(context, palette::goldLight);
    cairo_fill(context);
}

void smokePuff(cairo_t* context, Vec at, double radius, double opacity) {
    if (opacity <= 0) {
        return;
    }
    const Colour smoke = Colour::hex(0xD8D4C8, opacity);
    setColour(context, smoke);
    for (const auto& [dx, dy, r] : {std::tuple{0.0, 0.0, 1.0}, std::tuple{-0.7, 0.3, 0.7},
                                    std::tuple{0.6, 0.4, 0.75}, std::tuple{0.1, -0.6, 0.7}}) {
        cairo_new_path(context);
        cairo_arc(context, at.x + dx * radius, at.y + dy * radius, r * radius, 0, 2 * kPi);
        cairo_fill(context);
    }
}

// A standing, running or kneeling soldier with the headgear and tool of its kind, drawn with
// the origin between its feet and y down.
class Soldier {
public:
    Soldier(cairo_t* context, const UnitLook& look)
        : c_(context), look_(look), dress_(outfitOf(look.side)) {}

    void draw(const Pose& pose, bool kneeling) {
        pose_ = pose;
        if (kneeling) {
            pose_.hipFront = 1.45;
            pose_.kneeFront = 1.45;
            pose_.hipBack = 0.1;
            pose_.kneeBack = 1.67;
        }
        const double drop = std::max(footDrop(pose_.hipFront, pose_.kneeFront),
                                     footDrop(pose_.hipBack, pose_.kneeBack));
        const Vec hip{0, -(drop + pose_.bob)};
        leg(hip, pose_.hipBack, pose_.kneeBack, dress_.dark);
        leg(hip, pose_.hipFront, pose_.kneeFront, dress_.uniform);
        cairo_save(c_);
        cairo_translate(c_, hip.x, hip.y);
        cairo_rotate(c_, pose_.lean);
        upperBody();
        cairo_restore(c_);
    }

private:
    // The shoulder both arms hang from, in the body's frame.
    static constexpr Vec kShoulder{0.5, -13};

    static double footDrop(double hip, double knee) {
        return kLimb * std::cos(hip) + kLimb * std::cos(hip - knee);
    }

    void leg(Vec hip, double angle, double knee, const Colour& colour) {
        const Vec kneePoint = along(hip, angle, kLimb);
        const Vec foot = along(kneePoint, angle - knee, kLimb - 1.5);
        limb(c_, hip, kneePoint, foot, 5.2, colour);
        const Vec toe = {foot.x + 3.2 * std::cos(angle - knee),
                         foot.y - 3.2 * std::sin(angle - knee)};
        segment(c_, foot, toe, 3.6, kBoots);
    }

    bool isMedic() const {
        return look_.kind == UnitKind::medic || look_.kind == UnitKind::surgeon;
    }

    void upperBody() {
        // Pack on the back.
        if (look_.kind != UnitKind::surgeon) {
            roundedRectPath(c_, {-10.5, -15, 6, 10}, 2);
            fillOutlined(c_, look_.kind == UnitKind::sapper ? palette::khaki : dress_.dark);
        }
        farArm();
        torso();
        head();
        tool();
    }

    void torso() {
        const Colour coat = look_.kind == UnitKind::surgeon ? kMedicWhite : dress_.uniform;
        const double hem = look_.kind == UnitKind::surgeon ? 5 : 1;
        roundedRectPath(c_, {-6, -17, 12, 17 + hem}, 3.5);
        fillOutlined(c_, coat);
        // Belt.
        setColour(c_,
                  look_.kind == UnitKind::surgeon ? palette::steel : palette::ink.withAlpha(0.8));
        cairo_rectangle(c_, -5.4, -4, 10.8, 1.8);
        cairo_fill(c_);
        if (look_.kind == UnitKind::commando) {
            // Bandolier across the chest.
            cairo_new_path(c_);
            cairo_move_to(c_, -5, -15);
            cairo_line_to(c_, 5, -4);
            setColour(c_, palette::khaki.darker(0.3));
            cairo_set_line_width(c_, 2.2);
            cairo_stroke(c_);
        }
        if (look_.kind == UnitKind::sniper) {
            // Leafy camouflage on the suit.
            setColour(c_, dress_.dark);
            for (const Vec& leaf : {Vec{-3, -13}, Vec{2.5, -9}, Vec{-2, -6}, Vec{3, -15}}) {
                cairo_new_path(c_);
                cairo_arc(c_, leaf.x, leaf.y, 1.8, 0, 2 * kPi);
                cairo_fill(c_);
            }
        }
        if (isMedic()) {
            redCross(c_, {0.5, -10}, 6);
        }
    }

    void head() {
        const Vec centre{1.5, -22.5};
        disc(c_, centre, 5.3, kSkin);
        setColour(c_, palette::ink);
        cairo_new_path(c_);
        cairo_arc(c_, centre.x + 3, centre.y - 0.5, 0.8, 0, 2 * kPi);
        cairo_fill(c_);
        switch (look_.kind) {
            case UnitKind::commando:
                beret(centre);
                break;
            case UnitKind::sniper:
                boonieHat(centre);
                break;
            case UnitKind::surgeon:
                surgeonCap(centre);
                break;
            case UnitKind::cannon:
                sideCap(centre);
                break;
            default:
                helmet(centre, look_.kind == UnitKind::medic ? kMedicWhite : dress_.helmet);
                break;
        }
    }

    void helmet(Vec centre, const Colour& colour) {
        cairo_new_path(c_);
        cairo_arc(c_, centre.x - 0.3, centre.y - 0.8, 6.3, kPi, 2 * kPi);
        cairo_line_to(c_, centre.x + 7.6, centre.y - 0.2);
        cairo_line_to(c_, centre.x - 7.4, centre.y - 0.2);
        cairo_close_path(c_);
        fillOutlined(c_, colour);
        if (look_.kind == UnitKind::medic) {
            redCross(c_, {centre.x, centre.y - 3.6}, 4.4);
        } else if (look_.side == Side::enemy) {
            setColour(c_, dress_.mark);
            cairo_rectangle(c_, centre.x - 6, centre.y - 2.8, 11.4, 1.6);
            cairo_fill(c_);
        }
        if (look_.kind == UnitKind::sapper) {
            // Goggles on the helmet's brow.
            disc(c_, {centre.x + 3.5, centre.y - 3}, 1.6, palette::steelLight);
        }
    }

    void beret(Vec centre) {
        cairo_new_path(c_);
        cairo_save(c_);
        cairo_translate(c_, centre.x - 0.8, centre.y - 4);
        cairo_rotate(c_, -0.25);
        cairo_scale(c_, 6.8, 2.6);
        cairo_arc(c_, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(c_);
        fillOutlined(c_,
                     look_.side == Side::player ? palette::darkGreen : palette::red.darker(0.15));
    }

    void boonieHat(Vec centre) {
        cairo_new_path(c_);
        cairo_arc(c_, centre.x, centre.y - 2, 5, kPi, 2 * kPi);
        cairo_close_path(c_);
        fillOutlined(c_, dress_.uniform);
        roundedRectPath(c_, {centre.x - 8.5, centre.y - 2.6, 17, 2.4}, 1.2);
        fillOutlined(c_, dress_.dark);
        if (look_.side == Side::enemy) {
            setColour(c_, dress_.mark);
            cairo_rectangle(c_, centre.x - 4.5, centre.y - 4, 9, 1.3);
            cairo_fill(c_);
        }
    }

    void surgeonCap(Vec centre) {
        cairo_new_path(c_);
        cairo_arc(c_, centre.x - 0.3, centre.y - 1.2, 5.6, kPi, 2 * kPi);
        cairo_close_path(c_);
        fillOutlined(c_, kMedicWhite);
        redCross(c_, {centre.x, centre.y - 3.6}, 3.6);
        // Face mask.
        roundedRectPath(c_, {centre.x + 0.5, centre.y + 0.6, 5.2, 3.6}, 1.5);
        fillOutlined(c_, Colour::hex(0xBFD9E0));
    }

    void sideCap(Vec centre) {
        cairo_new_path(c_);
        cairo_move_to(c_, centre.x - 6, centre.y - 2);
        cairo_line_to(c_, centre.x + 5.5, centre.y - 3);
        cairo_line_to(c_, centre.x + 4.5, centre.y - 6.2);
        cairo_line_to(c_, centre.x - 5, centre.y - 5.4);
        cairo_close_path(c_);
        fillOutlined(c_, look_.side == Side::player ? dress_.helmet : palette::red.darker(0.15));
    }

    // The arm behind the body reaches the gun's fore grip or hangs.
    void farArm() {
        const Colour sleeve =
            look_.kind == UnitKind::surgeon ? kMedicWhite.darker(0.12) : dress_.dark;
        Vec hand;
        if (hasGun()) {
            hand = gunPoint(gunLength() * 0.55, 1.2);
        } else if (look_.kind == UnitKind::sapper) {
            hand = toolPoint(-3.5);
        } else {
            hand = along(kShoulder, 0.5 * pose_.arm - 0.35, 10);
        }
        const Vec elbow =
            along(kShoulder, std::atan2(hand.x - kShoulder.x, hand.y - kShoulder.y) + 0.35, 5.5);
        limb(c_, kShoulder, elbow, hand, 3.8, sleeve);
        disc(c_, hand, 1.5, kSkin.darker(0.1));
    }

    bool hasGun() const {
        return look_.kind == UnitKind::rifleman || look_.kind == UnitKind::sniper;
    }
    double gunLength() const { return look_.kind == UnitKind::sniper ? 27 : 21; }

    // A point along the gun, `out` from its butt and `down` below its line, in the body's frame.
    Vec gunPoint(double out, double down) const {
        const double angle = -pose_.arm;
        const Vec pivot{-3 - pose_.recoil, -11};
        return {pivot.x + out * std::cos(angle) - down * std::sin(angle),
                pivot.y + out * std::sin(angle) + down * std::cos(angle)};
    }

    // A point along a swung hand tool, `out` beyond the hand.
    Vec toolPoint(double out) const { return along(kShoulder, pose_.arm, 10 + out); }

    void tool() {
        const Colour sleeve = look_.kind == UnitKind::surgeon ? kMedicWhite : dress_.uniform;
        Vec hand;
        if (hasGun()) {
            gun();
            hand = gunPoint(6, 1.4);
        } else if (look_.kind == UnitKind::commando || look_.kind == UnitKind::sapper) {
            hand = toolPoint(0);
            handTool();
        } else {
            hand = along(kShoulder, pose_.arm, 10);
        }
        const Vec elbow =
            along(kShoulder, std::atan2(hand.x - kShoulder.x, hand.y - kShoulder.y) - 0.4, 5.5);
        limb(c_, kShoulder, elbow, hand, 4.2, sleeve);
        if (look_.side == Side::enemy || look_.kind == UnitKind::medic) {
            // Armband on the upper arm.
            const Vec band =
                along(kShoulder, std::atan2(elbow.x - kShoulder.x, elbow.y - kShoulder.y), 2.5);
            disc(c_, band, 2.1, look_.kind == UnitKind::medic ? kMedicWhite : dress_.mark);
        }
        disc(c_, hand, 1.7, kSkin);
        if (isMedic()) {
            medicalKit(hand);
        }
    }

    void gun() {
        const double length = gunLength();
        const auto quad = [&](double from, double to, double top, double bottom,
                              const Colour& colour) {
            const Vec a = gunPoint(from, -top);
            const Vec b = gunPoint(to, -top);
            const Vec d = gunPoint(from, bottom);
            const Vec e = gunPoint(to, bottom);
            cairo_new_path(c_);
            cairo_move_to(c_, a.x, a.y);
            cairo_line_to(c_, b.x, b.y);
            cairo_line_to(c_, e.x, e.y);
            cairo_line_to(c_, d.x, d.y);
            cairo_close_path(c_);
            fillOutlined(c_, colour);
        };
        quad(0, 7, 1.6, 2.2, kWood);                       // stock
        quad(6, length * 0.62, 2, 2, palette::steelDark);  // body
        quad(length * 0.6, length, 1, 1, palette::ink);    // barrel
        quad(8.5, 10.5, -1.6, 5, palette::steelDark);      // magazine
        if (look_.kind == UnitKind::sniper) {
            quad(8, 15, 4, -1.8, palette::ink);  // scope
        }
        muzzleFlash(c_, gunPoint(length + 1, 0), pose_.flash);
    }

    void handTool() {
        const Vec grip = toolPoint(-3);
        if (look_.kind == UnitKind::commando) {
            segment(c_, toolPoint(0), toolPoint(2), 2.4, palette::ink);
            cairo_new_path(c_);
            const Vec base = toolPoint(2);
            const Vec tip = toolPoint(13);
            const double nx = tip.y - base.y;
            const double ny = -(tip.x - base.x);
            const double scale = 1.4 / std::hypot(nx, ny);
            cairo_move_to(c_, base.x + nx * scale, base.y + ny * scale);
            cairo_line_to(c_, tip.x, tip.y);
            cairo_line_to(c_, base.x - nx * scale, base.y - ny * scale);
            cairo_close_path(c_);
            fillOutlined(c_, palette::steelLight);
            return;
        }
        segment(c_, grip, toolPoint(11), 2.4, kWood);
        const Vec blade = toolPoint(14.5);
        cairo_save(c_);
        cairo_translate(c_, blade.x, blade.y);
        cairo_rotate(c_, -pose_.arm);
        roundedRectPath(c_, {-3.5, -4, 7, 8}, 1.8);
        cairo_restore(c_);
        fillOutlined(c_, palette::steel);
    }

    void medicalKit(Vec hand) {
        if (look_.kind == UnitKind::surgeon) {
            const Vec tip = along(hand, pose_.arm + 0.3, 6);
            segment(c_, hand, tip, 2.2, Colour::hex(0xCFE7EE));
            segment(c_, tip, along(tip, pose_.arm + 0.3, 2.5), 0.6, palette::steelDark);
        } else {
            roundedRectPath(c_, {hand.x - 3.5, hand.y + 0.5, 7, 5.5}, 1.2);
            fillOutlined(c_, kMedicWhite);
            redCross(c_, {hand.x, hand.y + 3.2}, 3.6);
        }
        if (pose_.glow > 0) {
            const Vec at = along(hand, pose_.arm, 7);
            setColour(c_, Colour::hex(0x9BEA7A, 0.35 * pose_.glow));
            cairo_new_path(c_);
            cairo_arc(c_, at.x, at.y, 3 + 4 * pose_.glow, 0, 2 * kPi);
            cairo_fill(c_);
            const double size = 2 + 3 * pose_.glow;
            setColour(c_, Colour::hex(0x5FD13F, pose_.glow));
            cairo_rectangle(c_, at.x - size, at.y - size / 3, 2 * size, 2 * size / 3);
            cairo_rectangle(c_, at.x - size / 3, at.y - size, 2 * size / 3, 2 * size);
            cairo_fill(c_);
        }
    }

    cairo_t* c_;
    UnitLook look_;
    Outfit dress_;
    Pose pose_;
};

// 0 to 1 to 0 over a loop of n frames.
double pulse(int frame, int count) {
    return (1 - std::cos(2 * kPi * frame / count)) / 2;
}

// Eased progress of a fall that ends two frames before the animation does.
double fallProgress(int frame, int count) {
    const double t = std::min(1.0, frame / std::max(1.0, count - 3.0));
    return std::sin(t * kPi / 2);
}

Pose stayPose(int frame, int count) {
    Pose pose;
    pose.bob = 0.9 * pulse(frame, count);
    return pose;
}

Pose runPose(int frame, int count) {
    const double phase = 2 * kPi * frame / count;
    Pose pose;
    pose.hipFront = 0.6 * std::sin(phase);
    pose.hipBack = -0.6 * std::sin(phase);
    pose.kneeFront = 0.25 + 0.7 * std::max(0.0, -std::cos(phase));
    pose.kneeBack = 0.25 + 0.7 * std::max(0.0, std::cos(phase));
    pose.bob = 1.4 * std::abs(std::cos(phase));
    pose.lean = 0.15;
    pose.arm = 0.25;
    return pose;
}

Pose attackPose(UnitKind kind, int frame, int count) {
    Pose pose;
    const double t = static_cast<double>(frame) / count;
    switch (kind) {
        case UnitKind::commando:
        case UnitKind::sapper: {
            // Raised behind the head, then a blow forward and down, then back up.
            const double swing = frame < count / 2 ? t * 2 : 2 - t * 2;
            pose.arm = 3.3 - 2.4 * swing;
            pose.lean = 0.25 * swing;
            pose.hipFront = 0.35;
            pose.hipBack = -0.3;
            break;
        }
        case UnitKind::medic:
        case UnitKind::surgeon:
            pose.arm = 1.35;
            pose.lean = 0.1;
            pose.glow = pulse(frame, count);
            break;
        default:
            pose.arm = 0.05;
            pose.hipFront = 0.3;
            pose.hipBack = -0.25;
            pose.flash = frame == 1 ? 1.0 : frame == 2 ? 0.45 : 0.0;
            pose.recoil = frame == 1 || frame == 2 ? 1.6 : frame == 3 ? 0.8 : 0.0;
            break;
    }
    return pose;
}

// Turns the figure about its feet as it falls on its back.
void fallTransform(cairo_t* context, double fall) {
    cairo_translate(context, 27 * fall, -7 * fall);
    cairo_rotate(context, -fall * kPi / 2);
}

Pose diePose(UnitKind kind, int frame, int count) {
    Pose pose;
    pose.fall = fallProgress(frame, count);
    const bool gun = kind == UnitKind::rifleman || kind == UnitKind::sniper;
    // A gun ends along the body; an empty or tool hand is flung back over the head.
    pose.arm = 0.35 + (gun ? 1.2 : 2.3) * pose.fall;
    pose.hipFront = 0.08 + 0.3 * pose.fall;
    pose.kneeFront = 0.4 * pose.fall;
    return pose;
}

// The figure's feet in a 64 x 64 cell.
constexpr Vec kFeet{28, 61};

void drawSoldierFrame(cairo_t* context, const UnitLook& look, const Pose& pose, bool kneeling) {
    cairo_save(context);
    cairo_translate(context, kFeet.x, kFeet.y);
    fallTransform(context, pose.fall);
    Soldier(context, look).draw(pose, kneeling);
    cairo_restore(context);
}

constexpr double kTube = 21;  // the mortar's length

// The mortar on its base plate, in front of the crewman; `kick` presses it down as it fires.
void mortarTube(cairo_t* context, Vec base, double kick) {
    const double angle = 0.62;  // from the vertical, leaning forward
    const Vec foot{base.x, base.y - 1 + kick};
    const Vec muzzle = {foot.x + kTube * std::sin(angle), foot.y - kTube * std::cos(angle)};
    segment(context, {foot.x + 7, foot.y + 0.5}, {foot.x + 9.5, foot.y - 10}, 1.8,
            palette::steelDark);
    roundedRectPath(context, {base.x - 6, base.y - 2, 12, 2.5}, 1);
    fillOutlined(context, palette::steelDark);
    segment(context, foot, muzzle, 5.4, palette::steelDark.lighter(0.1));
    segment(context, {muzzle.x - 0.6, muzzle.y + 0.9}, muzzle, 5.6, palette::ink);
}

Vec mortarMuzzle(Vec base) {
    return {base.x + kTube * std::sin(0.62), base.y - 1 - kTube * std::cos(0.62)};
}

// One animation of a standing figure whose pose follows the frame.
SheetAnimation soldierAnimation(const UnitLook& look, const std::string& state, int count,
                                std::function<Pose(int frame, int count)> pose) {
    return {state, count, [look, pose](cairo_t* context, const Rect&, int frame, int frames) {
                drawSoldierFrame(context, look, pose(frame, frames), false);
            }};
}

SpriteSheet soldierSheet(const std::string& name, const UnitLook& look) {
    SpriteSheet sheet{name, 64, 64, 0.5, 0.5, {}};
    sheet.animations.push_back(soldierAnimation(look, "stay", 4, stayPose));
    sheet.animations.push_back(soldierAnimation(look, "run", 8, runPose));
    sheet.animations.push_back(soldierAnimation(
        look, "attack", 6,
        [kind = look.kind](int frame, int count) { return attackPose(kind, frame, count); }));
    sheet.animations.push_back(soldierAnimation(
        look, "die", 8,
        [kind = look.kind](int frame, int count) { return diePose(kind, frame, count); }));
    return sheet;
}

// A crewman kneels behind the mortar; he runs with it on his shoulder and drops a shell down
// its mouth to fire.
SpriteSheet mortarSheet(const std::string& name, const UnitLook& look) {
    constexpr Vec kBase{44, 61};
    const auto crew = [look](cairo_t* context, const Pose& pose, bool kneeling, double kick) {
        drawSoldierFrame(context, look, pose, kneeling);
        mortarTube(context, kBase, kick);
    };
    SpriteSheet sheet{name, 64, 64, 0.5, 0.5, {}};
    sheet.animations.push_back(
        {"stay", 4, [crew](cairo_t* context, const Rect&, int frame, int frames) {
             Pose pose = stayPose(frame, frames);
             pose.arm = 1.2;
             crew(context, pose, true, 0);
         }});
    sheet.animations.push_back(
        {"run", 8, [look](cairo_t* context, const Rect&, int frame, int frames) {
             Pose pose = runPose(frame, frames);
             pose.arm = 2.4;
             drawSoldierFrame(context, look, pose, false);
             // The tube over the shoulder.
             const double bob = pose.bob;
             segment(context, {kFeet.x - 12, kFeet.y - 38 - bob}, {kFeet.x + 9, kFeet.y - 30 - bob},
                     4.4, palette::steelDark.lighter(0.1));
         }});
    sheet.animations.push_back(
        {"attack", 6, [crew](cairo_t* context, const Rect&, int frame, int frames) {
             Pose pose;
             pose.arm = frame == 0 ? 2.0 : 1.2;
             crew(context, pose, true, frame == 1 ? 1.2 : 0);
             const Vec muzzle = mortarMuzzle(kBase);
             if (frame == 0) {
                 disc(context, {muzzle.x, muzzle.y - 2.5}, 2, palette::ink);
             }
             const double smoke = frame >= 1 ? 1.0 - (frame - 1.0) / (frames - 1) : 0;
             smokePuff(context, {muzzle.x + 2 + frame, muzzle.y - 3 - 2.5 * frame},
                       2.5 + 1.2 * frame, smoke * 0.9);
             muzzleFlash(context, {muzzle.x, muzzle.y - 2},
                         frame == 1   ? 1.0
                         : frame == 2 ? 0.4
                                      : 0);
         }});
    sheet.animations.push_back(
        {"die", 8, [crew](cairo_t* context, const Rect&, int frame, int frames) {
             crew(context, diePose(UnitKind::mortar, frame, frames), false, 0);
         }});
    return sheet;
}

// The field gun: a two-wheeled carriage with a shield and a long barrel.
struct GunPose {
    double recoil = 0;
    double wheel = 0;  // wheel turn, radians
    double tilt = 0;   // the wrecked gun leans back on its trail
    double flash = 0;
    double smoke = 0;  // 0 none to 1 thick
    bool wrecked = false;
};

void fieldGun(cairo_t* context, const Outfit& dress, Side side, const GunPose& pose) {
    const Vec axle{54, 50};
    cairo_save(context);
    cairo_translate(context, axle.x, 61);
    cairo_rotate(context, -pose.tilt);
    cairo_translate(context, -axle.x, -61);
    // Trail down to the ground behind.
    segment(context, {axle.x, axle.y + 1}, {24, 59}, 4.2, dress.dark);
    // Barrel and its cradle.
    const double back = pose.recoil;
    segment(context, {40 - back, 45.5}, {88 - back, 41}, 4.4, palette::steelDark);
    segment(context, {86.5 - back, 41.1}, {89.5 - back, 40.9}, 6, palette::ink);
    roundedRectPath(context, {38 - back, 42, 16, 7.5}, 2);
    fillOutlined(context, palette::steelDark.darker(0.2));
    // Shield with the side's star.
    cairo_new_path(context);
    cairo_move_to(context, 56, 28);
    cairo_line_to(context, 63, 30);
    cairo_line_to(context, 63, 52);
    cairo_line_to(context, 56, 52);
    cairo_close_path(context);
    fillOutlined(context, dress.uniform);
    starPath(context, 59.5, 41, 3, 1.3, 5);
    setColour(context, side == Side::player ? palette::sandLight : palette::red);
    cairo_fill(context);
    // Wheel with turning spokes.
    disc(context, axle, 11, palette::ink);
    disc(context, axle, 8.5, dress.dark);
    setColour(context, dress.light);
    cairo_set_line_width(context, 1.4);
    for (int spoke = 0; spoke < 4; ++spoke) {
        const double angle = pose.wheel + spoke * kPi / 4;
        if (pose.wrecked && spoke == 1) {
            continue;
        }
        cairo_new_path(context);
        cairo_move_to(context, axle.x - 8 * std::cos(angle), axle.y - 8 * std::sin(angle));
        cairo_line_to(context, axle.x + 8 * std::cos(angle), axle.y + 8 * std::sin(angle));
        cairo_stroke(context);
    }
    disc(context, axle, 2.4, palette::steel);
    cairo_restore(context);
    muzzleFlash(context, {90 - back, 40.5}, pose.flash);
    if (pose.smoke > 0) {
        const Colour dark = Colour::hex(0x3A3A36, 0.8 * pose.smoke);
        setColour(context, dark);
        for (const auto& [x, y, r] : {std::tuple{50.0, 26.0, 7.0}, std::tuple{58.0, 18.0, 6.0},
                                      std::tuple{44.0, 16.0, 5.0}}) {
            cairo_new_path(context);
            cairo_arc(context, x, y + 8 * (1 - pose.smoke), r * pose.smoke, 0, 2 * kPi);
            cairo_fill(context);
        }
        starPath(context, 52, 40, 6 * pose.smoke, 2.5 * pose.smoke, 6);
        setColour(context, palette::orange.withAlpha(0.9));
        cairo_fill(context);
    }
}

// A gunner stands behind the gun: he pushes it forward and pulls the lanyard to fire.
SpriteSheet cannonSheet(const std::string& name, const UnitLook& look) {
    const Outfit dress = outfitOf(look.side);
    const auto gunner = [look](cairo_t* context, const Pose& pose) {
        cairo_save(context);
        cairo_translate(context, -12, 0);
        cairo_translate(context, kFeet.x, kFeet.y);
        cairo_scale(context, 0.9, 0.9);
        fallTransform(context, pose.fall);
        Soldier(context, look).draw(pose, false);
        cairo_restore(context);
    };
    SpriteSheet sheet{name, 104, 64, 0.5, 0.5, {}};
    sheet.animations.push_back(
        {"stay", 4, [=](cairo_t* context, const Rect&, int frame, int frames) {
             Pose pose = stayPose(frame, frames);
             pose.arm = 0.9;
             gunner(context, pose);
             fieldGun(context, dress, look.side, {});
         }});
    sheet.animations.push_back(
        {"run", 8, [=](cairo_t* context, const Rect&, int frame, int frames) {
             Pose pose = runPose(frame, frames);
             pose.arm = 1.5;
             pose.lean = 0.35;
             gunner(context, pose);
             GunPose gun;
             gun.wheel = 2 * kPi * frame / frames / 4;
             fieldGun(context, dress, look.side, gun);
         }});
    sheet.animations.push_back(
        {"attack", 6, [=](cairo_t* context, const Rect&, int frame, int) {
             Pose pose;
             pose.arm = frame <= 1 ? 0.3 : 0.9;
             pose.lean = frame == 1 ? -0.15 : 0;
             gunner(context, pose);
             GunPose gun;
             gun.recoil = frame == 1 ? 5 : frame == 2 ? 3 : frame == 3 ? 1 : 0;
             gun.flash = frame == 1 ? 1.6 : frame == 2 ? 0.7 : 0;
             fieldGun(context, dress, look.side, gun);
             smokePuff(context, {92.0 - frame, 36.0 - 2 * frame}, 2 + 1.3 * frame,
                       frame >= 1 ? 0.9 - 0.15 * frame : 0);
         }});
    sheet.animations.push_back(
        {"die", 8, [=](cairo_t* context, const Rect&, int frame, int frames) {
             gunner(context, diePose(UnitKind::cannon, frame, frames));
             GunPose gun;
             const double t = fallProgress(frame, frames);
             gun.tilt = 0.18 * t;
             gun.smoke = t;
             gun.wrecked = frame > 0;
             fieldGun(context, dress, look.side, gun);
         }});
    // Room on the left for the gunner to fall.
    for (SheetAnimation& animation : sheet.animations) {
        animation.draw = [draw = animation.draw](cairo_t* context, const Rect& cell, int frame,
                                                 int frames) {
            cairo_translate(context, 8, 0);
            draw(context, cell, frame, frames);
        };
    }
    return sheet;
}

}  // namespace

SpriteSheet unitSheet(const std::string& name, const UnitLook& look) {
    switch (look.kind) {
        case UnitKind::mortar:
            return mortarSheet(name, look);
        case UnitKind::cannon:
            return cannonSheet(name, look);
        default:
            return soldierSheet(name, look);
    }
}

void drawUnitPortrait(cairo_t* context, const Rect& bounds, const UnitLook& look) {
    const SpriteSheet sheet = unitSheet("portrait", look);
    // The part of the first frame the figure (or the gun and its gunner) stands in.
    const Rect figure = look.kind == UnitKind::cannon ? Rect{8, 12, 96, 52} : Rect{3, 6, 58, 58};
    const double scale = std::min(bounds.width / figure.width, bounds.height / figure.height);
    cairo_save(context);
    cairo_translate(context, bounds.centreX() - figure.centreX() * scale,
                    bounds.bottom() - figure.bottom() * scale);
    cairo_scale(context, scale, scale);
    const SheetAnimation& stay = sheet.animations.front();
    stay.draw(context,
              {0, 0, static_cast<double>(sheet.cellWidth), static_cast<double>(sheet.cellHeight)},
              0, stay.frameCount);
    cairo_restore(context);
}

}  // namespace assetgen
