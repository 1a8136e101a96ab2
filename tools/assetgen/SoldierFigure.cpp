/*
 * Draws soldiers from a look, which gives kind and side, and a pose of joint angles and effects.
 * The pose functions turn a frame number into a Pose; drawSoldierFrame moves the context to the
 * feet, applies the fall and passes the pose to a short-lived Soldier, which paints from the far
 * parts to the near ones. Angles run from straight down towards +x, the way the figure faces, and
 * y points down. The outline helpers end by consuming the path, so shapes do not leak into one
 * another.
 */
#include "SoldierFigure.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace assetgen::figure {

namespace {

constexpr double kPi = std::numbers::pi;
// Width of the dark rim that strokeOutlined adds on each side. fillOutlined centres a pen of this
// width on the shape's edge, so there only half of it lies outside.
constexpr double kOutline = 1.2;
constexpr double kLimb = 11;  // thigh and shin length
constexpr Colour kSkin = Colour::hex(0xE2B287);
constexpr Colour kWood = Colour::hex(0x7A5230);
constexpr Colour kBoots = Colour::hex(0x2A2620);
constexpr Colour kMedicWhite = Colour::hex(0xF1EEE4);

// Strokes the current path twice: a dark rim and the colour inside it.
void strokeOutlined(cairo_t* context, double width, const Colour& colour) {
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    setColour(context, palette::ink);
    // For a limb 5.2 wide the ink is 7.6 wide, and the colour stroked over the same path leaves
    // 1.2 showing on each side.
    cairo_set_line_width(context, width + 2 * kOutline);
    cairo_stroke_preserve(context);
    setColour(context, colour);
    cairo_set_line_width(context, width);
    cairo_stroke(context);
}

void limb(cairo_t* context, Vec a, Vec b, Vec c, double width, const Colour& colour) {
    // Both bones form a single path, so the rim runs unbroken round the joint instead of crossing
    // it.
    cairo_new_path(context);
    cairo_move_to(context, a.x, a.y);
    cairo_line_to(context, b.x, b.y);
    cairo_line_to(context, c.x, c.y);
    strokeOutlined(context, width, colour);
}

void redCross(cairo_t* context, Vec centre, double size) {
    setColour(context, palette::red);
    // Two bars a third of the size thick, so a cross of 6 has arms of 2. They are filled as one
    // path, and anything left in the path beforehand would turn red with them.
    const double arm = size / 3;
    cairo_rectangle(context, centre.x - size / 2, centre.y - arm / 2, size, arm);
    cairo_rectangle(context, centre.x - arm / 2, centre.y - size / 2, arm, size);
    cairo_fill(context);
}

// A standing, running or kneeling soldier with the headgear and tool of its kind, drawn with
// the origin between its feet and y down.
class Soldier {
public:
    // The look is copied and the outfit worked out once; the context is only borrowed.
    Soldier(cairo_t* context, const UnitLook& look)
        : c_(context), look_(look), dress_(outfitOf(look.side)) {}

    void draw(const Pose& pose, bool kneeling) {
        pose_ = pose;
        if (kneeling) {
            // Kneeling replaces the pose's leg angles. The front shin points at 1.45 - 1.45 = 0,
            // straight down under a nearly level thigh; the back shin points at 0.1 - 1.67 =
            // -1.57, flat behind the knee.
            pose_.hipFront = 1.45;
            pose_.kneeFront = 1.45;
            pose_.hipBack = 0.1;
            pose_.kneeBack = 1.67;
        }
        // The leg that reaches lower decides the hip's height, so that foot meets the ground at y
        // = 0 and neither goes through it. Two straight legs give 22; kneeling gives about 12.3
        // from the front leg.
        const double drop = std::max(footDrop(pose_.hipFront, pose_.kneeFront),
                                     footDrop(pose_.hipBack, pose_.kneeBack));
        const Vec hip{0, -(drop + pose_.bob)};
        // The back leg is painted first, in the darker cloth, so the front one passes before it.
        // The legs stay outside the rotated frame below: leaning tips the body about the hip and
        // leaves the feet in place.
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

    // The vertical reach of a leg, for the same angles that leg() draws with. If one changes, the
    // other must follow, or the feet leave the ground.
    static double footDrop(double hip, double knee) {
        return kLimb * std::cos(hip) + kLimb * std::cos(hip - knee);
    }

    void leg(Vec hip, double angle, double knee, const Colour& colour) {
        const Vec kneePoint = along(hip, angle, kLimb);
        // Bending the knee turns the shin backwards, hence the subtraction. The shin is drawn 1.5
        // shorter than footDrop counts, which leaves room for some of the boot's thickness.
        const Vec foot = along(kneePoint, angle - knee, kLimb - 1.5);
        limb(c_, hip, kneePoint, foot, 5.2, colour);
        // The toe is set at a right angle to the shin: a vertical shin has its toe 3.2 straight
        // ahead, and a shin lying flat behind has it pointing down.
        const Vec toe = {foot.x + 3.2 * std::cos(angle - knee),
                         foot.y - 3.2 * std::sin(angle - knee)};
        segment(c_, foot, toe, 3.6, kBoots);
    }

    bool isMedic() const {
        return look_.kind == UnitKind::medic || look_.kind == UnitKind::surgeon;
    }

    // Painted from back to front: the torso hides the far shoulder, and the near arm with its tool
    // ends up over everything. The coordinates start at the hip.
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
        // The surgeon's coat hangs 5 below the hip and covers the top of the legs; other uniforms
        // stop 1 below it.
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
        // Kinds without headgear of their own fall through to the helmet, so a new kind gets one
        // unless a case is added.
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
        // The cross takes the place of the side band, so an enemy medic shows no band on the
        // helmet.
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
        // Restored before the fill so that the flattened scale does not distort the outline's
        // width.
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
            // The hand follows the gun's own line, so it stays on the fore-end through tilt and
            // recoil: 11.55 from the butt on the rifle, 14.85 on the sniper's gun.
            hand = gunPoint(gunLength() * 0.55, 1.2);
        } else if (look_.kind == UnitKind::sapper) {
            // 3.5 short of the near hand along the same line, so both hands hold the shovel's
            // handle.
            hand = toolPoint(-3.5);
        } else {
            hand = along(kShoulder, 0.5 * pose_.arm - 0.35, 10);
        }
        // atan2 with x first is the inverse of along(): it gives the direction from shoulder to
        // hand. Turning it by 0.35 bends the elbow to one side; the near arm turns the other way.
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
        // The same arm angle means different things here and in toolPoint. An arm of 0 holds the
        // gun level towards +x but lets a tool hang straight down; a larger angle raises the
        // muzzle.
        const double angle = -pose_.arm;
        // Recoil pushes the butt backwards, and the whole gun with both hands moves along, as
        // their positions come from this function.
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
            // The gun and the hand tools are drawn before the arm, so that sleeve and hand close
            // over the grip.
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
        // `top` and `bottom` are distances above and below the gun's line, and a negative one
        // crosses it: the magazine's top of -1.6 starts it 1.6 below the line, and the scope's
        // bottom of -1.8 ends it 1.8 above.
        const auto quad = [&](double from, double to, double top, double bottom,
                              const Colour& colour) {
            const Vec a = gunPoint(from, -top);
            const Vec b = gunPoint(to, -top);
            const Vec d = gunPoint(from, bottom);
            const Vec e = gunPoint(to, bottom);
            cairo_new_path(c_);
            cairo_move_to(c_, a.x, a.y);
            // The corners go round the shape; taking d before e would cross the sides over.
            cairo_line_to(c_, b.x, b.y);
            cairo_line_to(c_, e.x, e.y);
            cairo_line_to(c_, d.x, d.y);
            cairo_close_path(c_);
            fillOutlined(c_, colour);
        };
        quad(0, 7, 1.6, 2.2, kWood);                       // stock
        // Neighbouring parts overlap a little so that no gap opens between them. On a rifle of 21
        // the body ends at 13.02 and the barrel starts at 12.6.
        quad(6, length * 0.62, 2, 2, palette::steelDark);  // body
        quad(length * 0.6, length, 1, 1, palette::ink);    // barrel
        quad(8.5, 10.5, -1.6, 5, palette::steelDark);      // magazine
        if (look_.kind == UnitKind::sniper) {
            quad(8, 15, 4, -1.8, palette::ink);  // scope
        }
        // Called for every frame, since muzzleFlash returns at once when the strength is zero.
        muzzleFlash(c_, gunPoint(length + 1, 0), pose_.flash);
    }

    void handTool() {
        const Vec grip = toolPoint(-3);
        if (look_.kind == UnitKind::commando) {
            segment(c_, toolPoint(0), toolPoint(2), 2.4, palette::ink);
            cairo_new_path(c_);
            const Vec base = toolPoint(2);
            const Vec tip = toolPoint(13);
            // (nx, ny) is the blade's direction turned by a right angle, then scaled to 1.4, so
            // the base is 2.8 wide. Base and tip are always 11 apart, which keeps the division
            // away from zero.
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
        // Turning by -arm lines the blade's long side up with the arm, because angles here grow
        // the opposite way to cairo's.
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
        // Size and opacity both grow with the glow. At 1 the halo has a radius of 7 and the cross
        // reaches 5 each way; at 0 nothing is drawn.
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
    // Frame `count` would give the same value as frame 0, so the loop closes without repeating a
    // picture. Over 8 frames, frame 2 gives 0.5 and frame 4 gives 1. The count must not be zero.
    return (1 - std::cos(2 * kPi * frame / count)) / 2;
}

}  // namespace

Vec along(Vec from, double angle, double length) {
    // Sine goes to x and cosine to y because angle 0 points down: pi / 2 points to +x and pi
    // straight up.
    return {from.x + length * std::sin(angle), from.y + length * std::cos(angle)};
}

Outfit outfitOf(Side side) {
    if (side == Side::player) {
        // The colours are matched to Outfit's fields by position, so their order here must follow
        // its declaration.
        return {palette::olive, palette::forest, palette::oliveLight, Colour::hex(0x4C5A2C),
                palette::khaki};
    }
    return {Colour::hex(0x767D82), Colour::hex(0x4A5055), Colour::hex(0xA2A9AD),
            Colour::hex(0x5A6166), palette::red};
}

void fillOutlined(cairo_t* context, const Colour& colour) {
    setColour(context, colour);
    // The path is kept for the outline and consumed by the stroke, so callers start their next
    // shape with an empty path.
    cairo_fill_preserve(context);
    setColour(context, palette::ink);
    cairo_set_line_width(context, kOutline);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(context);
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

void muzzleFlash(cairo_t* context, Vec at, double strength) {
    if (strength <= 0) {
        return;
    }
    // Two stars share one centre, a gold core over a larger orange one. At full strength their
    // outer radii are 4.8 and 8; at 0.45 they shrink to 3.15 and 5.25.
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
    // Offsets and radii are fractions of `radius`. The discs are filled one by one, so where they
    // overlap a translucent puff looks denser.
    for (const auto& [dx, dy, r] : {std::tuple{0.0, 0.0, 1.0}, std::tuple{-0.7, 0.3, 0.7},
                                    std::tuple{0.6, 0.4, 0.75}, std::tuple{0.1, -0.6, 0.7}}) {
        cairo_new_path(context);
        cairo_arc(context, at.x + dx * radius, at.y + dy * radius, r * radius, 0, 2 * kPi);
        cairo_fill(context);
    }
}

void drawSoldier(cairo_t* context, const UnitLook& look, const Pose& pose, bool kneeling) {
    // A new Soldier for each call, so nothing carries over between frames. The feet land on the
    // context's current origin, and `fall` is not applied here.
    Soldier(context, look).draw(pose, kneeling);
}

double fallProgress(int frame, int count) {
    // The fall is complete three frames before the count, so the body lies still at the end: of 8
    // frames, frame 5 reaches 1 and 6 and 7 repeat it. The lower limit of 1 avoids dividing by
    // zero or less in short animations.
    const double t = std::min(1.0, frame / std::max(1.0, count - 3.0));
    // Starts fast and settles gently: with 8 frames, frame 2 is already at 0.59.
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
    // The hips swing in opposition, and each knee bends from 0.25 up to 0.95 in its own half of
    // the cycle.
    pose.hipFront = 0.6 * std::sin(phase);
    pose.hipBack = -0.6 * std::sin(phase);
    pose.kneeFront = 0.25 + 0.7 * std::max(0.0, -std::cos(phase));
    pose.kneeBack = 0.25 + 0.7 * std::max(0.0, std::cos(phase));
    // Two bounces per cycle, highest as the legs pass each other. Over 8 frames, frame 0 has level
    // hips and a lift of 1.4; at frame 2 the legs are furthest apart and the lift is 0.
    pose.bob = 1.4 * std::abs(std::cos(phase));
    pose.lean = 0.15;
    pose.arm = 0.25;
    return pose;
}

Pose attackPose(UnitKind kind, int frame, int count) {
    Pose pose;
    // The cast keeps the fraction, which integer division would drop.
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
            // Flash and recoil are tied to fixed frames, whatever the count, so an attack needs at
            // least four frames to show the gun coming back. Soldier uses both values only for
            // kinds that carry a gun.
            pose.flash = frame == 1 ? 1.0 : frame == 2 ? 0.45 : 0.0;
            pose.recoil = frame == 1 || frame == 2 ? 1.6 : frame == 3 ? 0.8 : 0.0;
            break;
    }
    return pose;
}

void fallTransform(cairo_t* context, double fall) {
    // The shift comes before the turn, so it runs along the upright axes. At a fall of 1 the
    // figure lies on its back with its head towards -x; moving the feet 27 forwards keeps the body
    // near where it stood. A fall of 0 changes nothing.
    cairo_translate(context, 27 * fall, -7 * fall);
    cairo_rotate(context, -fall * kPi / 2);
}

Pose diePose(UnitKind kind, int frame, int count) {
    Pose pose;
    // Stored for fallTransform, which tips the whole figure; the angles below only loosen the
    // limbs while it goes down.
    pose.fall = fallProgress(frame, count);
    const bool gun = kind == UnitKind::rifleman || kind == UnitKind::sniper;
    // A gun ends along the body; an empty or tool hand is flung back over the head.
    pose.arm = 0.35 + (gun ? 1.2 : 2.3) * pose.fall;
    pose.hipFront = 0.08 + 0.3 * pose.fall;
    pose.kneeFront = 0.4 * pose.fall;
    return pose;
}

void drawSoldierFrame(cairo_t* context, const UnitLook& look, const Pose& pose, bool kneeling) {
    // The save keeps the feet offset and the fall from building up over frames drawn on the same
    // context.
    cairo_save(context);
    cairo_translate(context, kFeet.x, kFeet.y);
    fallTransform(context, pose.fall);
    drawSoldier(context, look, pose, kneeling);
    cairo_restore(context);
}

SheetAnimation soldierAnimation(const UnitLook& look, const std::string& state, int count,
                                std::function<Pose(int frame, int count)> pose) {
    // The look and the pose function are captured by value because the sheet calls this later. The
    // rectangle is ignored, since kFeet fixes the figure's place, and `pose` must hold a function
    // by the time a frame is drawn.
    return {state, count, [look, pose](cairo_t* context, const Rect&, int frame, int frames) {
                drawSoldierFrame(context, look, pose(frame, frames), false);
            }};
}

}  // namespace assetgen::figure
