/*
 * Builds what the computer's screen shows in the HackPC game, out of flat plates, labels and icons
 * in the world. Small helpers turn one layer number into both a depth and a drawing order, and add
 * touch boxes and little animators. Each puzzle has a build function that makes one child of the
 * screen, fills in the fields of its component and returns it. BuildHackPCDesktop hands them over
 * as a list, the log-in first, and then lays the countdown clock over everything.
 */
#include "content/levels/hackpc/HackPCDesktop.h"

#include "content/kit/Palette.h"
#include "content/kit/WidgetSprites.h"
#include "content/kit/WorldWidgets.h"
#include "content/sets/Office.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/physics/Collider.h"
#include "engine/render/ClipRect.h"
#include "minigames/stealth/hackpc/DragGameArea.h"
#include "minigames/stealth/hackpc/GameHorizontalScrollView.h"
#include "minigames/stealth/hackpc/HackPC.h"
#include "minigames/stealth/hackpc/HackPCButton.h"
#include "minigames/stealth/hackpc/HackPCDeleteFiles.h"
#include "minigames/stealth/hackpc/HackPCDeleteFilesParts.h"
#include "minigames/stealth/hackpc/HackPCEnablePCField.h"
#include "minigames/stealth/hackpc/HackPCFindFolder.h"
#include "minigames/stealth/hackpc/HackPCMiniGameEnablePC.h"
#include "minigames/stealth/hackpc/HackPCMiniGameSquareAmount.h"
#include "minigames/stealth/hackpc/HackPCTapMatch.h"
#include "minigames/stealth/hackpc/HackPCTapMatchParts.h"
#include "minigames/stealth/hackpc/HackPCTapToRed.h"
#include "minigames/stealth/hackpc/HackPCTapToRedParts.h"
#include "minigames/stealth/hackpc/HackPCTimer.h"
#include "ui/screens/FormattedText.h"
#include "ui/screens/HoursMinutesTime.h"
#include "ui/screens/TextTypeAnimation.h"

namespace Cellblock {
namespace {

using namespace Palette;

constexpr Color k_Desktop = Color::Hex(0x2f6fd0), k_Alarm = Color::Hex(0xb0282c);
constexpr Color k_Glass = Color::Hex(0x173a73); ///< the panels on the desktop
constexpr Color k_Screen = Color::Hex(0x10131c); ///< a black screen
const Vec2 k_Size = Office::k_ScreenSize;

// Drawing orders on the screen, and metres off it towards the viewer, so that each layer covers the one before.
enum eLayer { k_Back = 10, k_Bars = 20, k_Panel = 30, k_Content = 40, k_Over = 50, k_Top = 60, k_Clock = 70 };

float depthOf(int i_Layer) {
    // Negative z is towards the viewer. Each order adds 0.4 mm to a base of 2 mm: k_Panel gives
    // -0.014 and k_Clock -0.03.
    return -0.002f - 0.0004f * float(i_Layer);
}

SpriteRenderer& plate(SceneObject& i_Parent, Vec2 i_At, Vec2 i_Size, Color i_Color, int i_Layer,
                      float i_Radius = 0.02f) {
    SpriteRenderer& plate = AddWorldPlate(i_Parent, {i_At, depthOf(i_Layer)}, i_Size, i_Color, i_Radius);
    // Depth and drawing order come from the same number, so the two agree on what covers what.
    plate.SetSortingOrder(i_Layer);
    return plate;
}

WorldLabel& text(SceneObject& i_Parent, std::string i_Text, Vec2 i_At, float i_Size, Color i_Color, int i_Layer) {
    // Two orders above the layer it is given: a text on k_Content is drawn at 42, over a plate at
    // 40 or 41 and an icon at 41.
    WorldLabel& label = AddWorldText(i_Parent, std::move(i_Text), {i_At, depthOf(i_Layer + 2)}, i_Size, i_Color);
    label.m_Style.Font = eFont::Black;
    label.SetSortingOrder(i_Layer + 2);
    return label;
}

SpriteRenderer& icon(SceneObject& i_Parent, std::string_view i_Icon, Vec2 i_At, float i_Side, int i_Layer) {
    SpriteRenderer& icon = AddWorldIcon(i_Parent, i_Icon, {i_At, depthOf(i_Layer + 1)}, i_Side);
    icon.SetSortingOrder(i_Layer + 1);
    return icon;
}

SceneObject& group(SceneObject& i_Parent, std::string i_Name, Vec2 i_At = {}) {
    // Groups stay at z 0, so that depths don't add up however deeply they are nested; the parts
    // bring their own depth.
    return i_Parent.AddChild(std::move(i_Name), {i_At, 0});
}

/// A box collider over a flat thing on the screen, for the rays of the puzzles.
BoxCollider& touchBox(SceneObject& i_Object, Vec2 i_Size) {
    // Centred at the depth of the content, -0.018, because the object itself lies in the plane of
    // the screen.
    return i_Object.Add<BoxCollider>(Vec3(i_Size, 0.01f), Vec3(0, 0, depthOf(k_Content)));
}

/// A pop that a trigger plays on an animator of the object's own.
Animator& addPop(SceneObject& i_Object, const std::vector<std::string>& i_Triggers, float i_Scale = 1.25f) {
    // The keys are absolute scales, so this is for objects of scale 1; the rest state would
    // overwrite any other. With i_Scale below 1 the pop becomes a dip. An empty list of triggers
    // leaves just the rest state, to which a caller can add its own.
    auto& animator = i_Object.Add<Animator>();
    AnimatorLayer& base = animator.Graph().Base();
    base.State("Rest", AnimationClip(1).Scale("", {{0, Vec3(1)}}));
    const ClipPtr pop = AnimationClip(0.3f).Scale(
        "", {{0, Vec3(1)}, {0.1f, Vec3(i_Scale), eEase::OutQuad}, {0.3f, Vec3(1), eEase::InOutSine}});
    for (const std::string& trigger : i_Triggers) base.OneShot(trigger, pop);
    return animator;
}

/// A shake from side to side on a trigger, for a wrong answer.
void addShake(AnimatorLayer& io_Layer, const std::string& i_Trigger) {
    // The keys are local positions around 0 and not offsets from where the object stands. An
    // object placed anywhere else would jump to its parent's origin, so the callers shake a child
    // of something that does the placing.
    io_Layer.OneShot(i_Trigger, AnimationClip(0.36f).Position("", {{0, Vec3(0)},
                                                                   {0.06f, {-0.02f, 0, 0}},
                                                                   {0.15f, {0.02f, 0, 0}},
                                                                   {0.24f, {-0.015f, 0, 0}},
                                                                   {0.36f, Vec3(0)}}));
}

HackPCButton& button(SceneObject& i_Parent, std::string i_Name, std::string i_Text, Vec2 i_At, Vec2 i_Size,
                     Color i_Color, float i_FontSize) {
    SceneObject& object = group(i_Parent, std::move(i_Name), i_At);
    auto& button = object.Add<HackPCButton>();
    button.m_BoxCollider = touchBox(object, i_Size);
    // The animated look is a child, while the touch box stays on the object above it: a press
    // shrinks the face to 0.9 but not the area that takes the touch.
    SceneObject& face = object.AddChild("Face");
    button.m_Animator = addPop(face, {std::string(HackPCButton::k_Click)}, 0.9f);
    // The corner radius is 30 % of the shorter side, 0.039 for a button of 0.4 by 0.13.
    SpriteRenderer& back = plate(face, {}, i_Size, k_White, k_Content, std::min(i_Size.x, i_Size.y) * 0.3f);
    // The colour is in the sprite and the plate stays white, so another sprite can replace it as
    // it is, like the two that the squares puzzle is given for a right and a wrong answer.
    back.SetSprite(PillSprite(i_Color));
    button.m_BG = back;
    button.m_Text = text(face, std::move(i_Text), {0, 0.004f}, i_FontSize, k_White, k_Content + 2);
    button.m_Text->m_OutlineWidth = 0.08f;
    button.m_Text->SetOutlineColor(k_Ink);
    return button;
}

// The clock

void buildClock(SceneObject& i_Screen, HackPC& io_HackPC) {
    SceneObject& root = group(i_Screen, "Clock");
    auto& timer = root.Add<HackPCTimer>();
    io_HackPC.m_TimerData.HackPCTimer = timer;
    const auto face = [&](std::string i_Name, Vec2 i_At, float i_Scale, Color i_Color) -> SceneObject& {
        SceneObject& object = group(root, std::move(i_Name), i_At);
        // Only x and y grow. Scaling z too would multiply the depths of the plates inside.
        object.SetLocalScale(Vec3(i_Scale, i_Scale, 1));
        plate(object, {}, {0.42f, 0.16f}, k_Ink, k_Clock, 0.05f);
        plate(object, {}, {0.39f, 0.13f}, i_Color, k_Clock + 1, 0.04f);
        icon(object, "⏱", {-0.14f, 0}, 0.1f, k_Clock + 2);
        return object;
    };
    const auto time = [&](SceneObject& i_Face) {
        WorldLabel& label = text(i_Face, "1:15", {0.04f, 0.004f}, 0.11f, k_White, k_Clock + 3);
        label.m_OutlineWidth = 0.08f;
        label.SetOutlineColor(k_Ink);
        auto& clock = label.Object().Add<HoursMinutesTime>();
        clock.m_UseText = false;
        // Both faces put their clock in this one list, so a single timer drives them.
        timer.m_HoursMinutesTimes.push_back(clock);
    };
    // In the middle as the countdown starts, up in the title bar's corner while the puzzles run.
    SceneObject& centre = face("Centre", {0, 0.05f}, 2.1f, k_Danger);
    time(centre);
    timer.m_Centre = centre;
    // The face is 0.42 wide, so with its middle 0.24 from the screen's edge a margin of 0.03 is
    // left beside it.
    SceneObject& top = face("Top", {k_Size.x / 2 - 0.24f, k_Size.y / 2 - 0.065f}, 1, k_Danger);
    time(top);
    timer.m_Top = top;
    SceneObject& activated = group(root, "Activated", {0, 0.05f});
    plate(activated, {}, {0.9f, 0.3f}, k_Ink, k_Clock, 0.06f);
    plate(activated, {}, {0.86f, 0.26f}, k_Danger, k_Clock + 1, 0.05f);
    text(activated, "🚨 ALARM! 🚨", {0, 0.005f}, 0.12f, k_White, k_Clock + 1);
    timer.m_Activated = activated;

    // Both faces throb while time runs low, and jump at a penalty.
    for (SceneObject* object : {&centre, &top}) {
        SceneObject& pulse = *object;
        auto& animator = pulse.Add<Animator>();
        AnimatorLayer& base = animator.Graph().Base();
        // Scale keys are absolute, so the face's own scale is read first and built into them.
        // Keyed from 1, the centre face would drop from 2.1 to 1; like this it throbs between 2.1
        // and 2.352.
        const Vec3 scale = pulse.LocalScale();
        base.State("Calm", AnimationClip(1).Scale("", {{0, scale}}));
        // Loops for as long as the parameter is set and then goes back to "Calm".
        base.Hold(EnumName(HackPCTimer::eAnimatorParameters::Danger),
                  AnimationClip(0.5f, eClipWrap::Loop)
                      .Scale("", {{0, scale}, {0.25f, scale * Vec3(1.12f, 1.12f, 1)}, {0.5f, scale}}),
                  "Calm");
        // The list ends up with four animators, two for each face: this one, which knows Danger,
        // and the flash below, which knows Attention.
        timer.m_TimerAnimators.push_back(animator);
        // A child of the face, so it is scaled along with it: the penalty in the centre is 2.1
        // times as large as the one in the corner.
        SceneObject& penalty = group(pulse, "Penalty", {0, -0.13f});
        text(penalty, "-3s", {}, 0.09f, k_Danger, k_Clock + 4).m_OutlineWidth = 0.1f;
        auto& flash = penalty.Add<Animator>();
        AnimatorLayer& layer = flash.Graph().Base();
        // Hidden by a scale of 0 and not by switching the object off, so that its animator is
        // there to take the next trigger.
        layer.State("Hidden", AnimationClip(1).Scale("", {{0, Vec3(0)}}));
        // Pops up, slides 0.07 down and shrinks to 0. That is the scale of "Hidden", so nothing
        // blinks as the state goes back.
        layer.OneShot(
            EnumName(HackPCTimer::eAnimatorParameters::Attention),
            AnimationClip(0.7f)
                .Scale("", {{0, Vec3(0.4f)}, {0.12f, Vec3(1.3f), eEase::OutBack}, {0.6f, Vec3(1)}, {0.7f, Vec3(0)}})
                .Position("", {{0, {0, -0.13f, 0}}, {0.7f, {0, -0.2f, 0}}}));
        timer.m_TimerAnimators.push_back(flash);
    }
}

// The log-in, whose look stays as the desktop

HackPCMiniGameEnablePC::AttentionScreenBaseData attentionPair(SceneObject& i_Parent, std::string i_Name, Vec2 i_At,
                                                              Vec2 i_Size, int i_Layer, std::string i_Calm,
                                                              std::string i_Alarm) {
    // Two looks of the same size lie on the same spot, one for the calm screen and one for the
    // alarm. All three objects are returned, so that the log-in can swap them.
    SceneObject& root = group(i_Parent, std::move(i_Name), i_At);
    SceneObject& simple = root.AddChild("Simple");
    SceneObject& attention = root.AddChild("Attention");
    // The layer picks the colours as well: k_Back is the desktop itself, anything else counts as a
    // bar.
    plate(simple, {}, i_Size, i_Layer == k_Back ? k_Desktop : k_Ink, i_Layer, 0.005f);
    plate(attention, {}, i_Size, i_Layer == k_Back ? k_Alarm : Color::Hex(0x6e0f14), i_Layer, 0.005f);
    // The text takes 60 % of the height, up to 0.055: 0.054 in the title bar, which is 0.09 high,
    // and 0.036 in the bottom bar, which is 0.06 high.
    const float size = std::min(0.055f, i_Size.y * 0.6f);
    if (!i_Calm.empty()) text(simple, std::move(i_Calm), {}, size, k_White, i_Layer);
    if (!i_Alarm.empty()) text(attention, std::move(i_Alarm), {}, size, Color::Hex(0xffe066), i_Layer);
    return {root, simple, attention};
}

HackPCEnablePCField& field(SceneObject& i_Parent, std::string i_Name, std::string i_Caption, float i_Y) {
    SceneObject& row = group(i_Parent, std::move(i_Name), {0, i_Y});
    text(row, std::move(i_Caption), {-0.24f, 0.005f}, 0.045f, k_Ink, k_Content);
    plate(row, {0.1f, 0}, {0.4f, 0.075f}, k_White, k_Content, 0.015f);
    WorldLabel& typed = text(row, "", {0.1f, 0.004f}, 0.05f, k_Ink, k_Content + 2);
    auto& typing = typed.Object().Add<TextTypeAnimation>();
    // Six letters take about 0.42 s to type.
    typing.m_DelayToNewLetter = 0.07f;
    auto& field = row.Add<HackPCEnablePCField>();
    field.m_TextTypeAnimation = typing;
    // Only the typed text is switched off; the caption and the empty box are there from the start.
    typed.Object().SetActive(false);
    return field;
}

/// The screen lights up: a logo grows over a filling bar, and the clip's end starts the log-in form.
void addBoot(SceneObject& i_Root, HackPCMiniGameEnablePC& io_Login) {
    SceneObject& boot = group(i_Root, "Boot");
    // The animator sits on the parent and switches this child, so it keeps running when the look
    // is hidden.
    SceneObject& look = boot.AddChild("Look");
    // From k_Over up, the boot screen covers the whole log-in form, which lies on k_Panel and
    // k_Content.
    plate(look, {}, k_Size, k_Screen, k_Over, 0.005f);
    SceneObject& logo = group(look, "Logo", {0, 0.06f});
    icon(logo, "🔒", {}, 0.22f, k_Over + 1);
    text(look, "PRISON NET", {0, -0.12f}, 0.06f, k_White, k_Over);
    plate(look, {0, -0.22f}, {0.5f, 0.04f}, k_SteelDark, k_Over + 1, 0.02f);
    // The group stands at the bar's left end and its plate is moved right by half its width, so
    // scaling x fills the bar from the left and not from the middle.
    SceneObject& fill = group(look, "Fill", {-0.25f, -0.22f});
    plate(fill, {0.25f, 0}, {0.5f, 0.04f}, k_Go, k_Over + 2, 0.02f);
    auto& animator = boot.Add<Animator>();
    // The bar is full at 2 s and stays so for a moment. At 2.2 s the look goes off and the event
    // fires, both at the very end of the clip.
    const ClipPtr clip = AnimationClip(2.2f)
                             .Active("Look", {{0, true}, {2.2f, false}})
                             .Scale("Look/Logo", {{0, Vec3(0.2f)}, {0.6f, Vec3(1), eEase::OutBack}})
                             .Scale("Look/Fill", {{0, {0, 1, 1}}, {0.5f, {0.05f, 1, 1}}, {2, Vec3(1)}})
                             .Event(2.2f, "ScreenAnimationCompleted");
    animator.Graph().Base().State("Boot", clip);
    // Keys the look off as well, so that it stays hidden after "Boot", which begins by switching
    // it on.
    animator.Graph().Base().State("Done", AnimationClip(1).Active("Look", {{0, false}}));
    animator.Graph().Base().Transition("Boot", "Done").AtEnd();
    // The handler runs long after this function has returned, so it keeps a Ref and tests it
    // before the call.
    animator.BindEvent("ScreenAnimationCompleted", [login = Ref(io_Login)] {
        if (login) login->ScreenAnimationCompleted();
    });
}

HackPCMiniGameEnablePC& buildLogin(SceneObject& i_Screen) {
    SceneObject& root = group(i_Screen, "LogIn");
    auto& login = root.Add<HackPCMiniGameEnablePC>();
    login.m_BGData = {attentionPair(root, "Background", {}, k_Size, k_Back, "", "")};
    // The screen's origin is its middle. A bar 0.09 high with its middle 0.045 below the top edge
    // lies flush with it, and the bottom bar does the same with 0.06 and 0.03.
    login.m_TitleScreenData = {attentionPair(root, "Title", {0, k_Size.y / 2 - 0.045f}, {k_Size.x, 0.09f}, k_Bars,
                                             "PRISON NET - WARDEN'S PC", "⚠ HACK DETECTED ⚠")};
    login.m_BottomInfoScreenData = {attentionPair(root, "Bottom", {0, -k_Size.y / 2 + 0.03f}, {k_Size.x, 0.06f}, k_Bars,
                                                  "● online", "● TRACING INTRUDER...")};
    // These hang on the calm background, so they vanish with it when the alarm look is shown.
    for (const float x : {-0.42f, 0.42f}) icon(*login.m_BGData.Simple, "🗂", {x, 0.22f}, 0.12f, k_Back);

    SceneObject& form = group(root, "Form", {0, 0.01f});
    // A slightly larger dark plate under a light one makes a border, here 0.015 wide all round.
    // The clock and the warning are framed in the same way.
    plate(form, {}, {0.86f, 0.56f}, k_Ink, k_Panel, 0.05f);
    plate(form, {}, {0.83f, 0.53f}, k_Paper, k_Panel + 1, 0.045f);
    text(form, "🔒 LOG IN", {0, 0.2f}, 0.06f, k_Ink, k_Content);
    login.m_LoginScreenData = {.Root = form,
                               .DelayToShowLoginPassword = 0.2f,
                               .DelayToShowLogin = 0.3f,
                               .Login = field(form, "User", "USER", 0.09f),
                               .DelayToShowPassword = 0.2f,
                               .Password = field(form, "Password", "PASS", -0.02f),
                               .DelayToShowButton = 0.2f,
                               .LoginEnter =
                                   button(form, "LogInButton", "ENTER", {0, -0.16f}, {0.4f, 0.13f}, k_Go, 0.07f)};

    SceneObject& logging = group(root, "LoggingIn");
    plate(logging, {}, {0.7f, 0.22f}, k_Glass, k_Panel, 0.05f);
    text(logging, "Logging in...", {0, 0.005f}, 0.07f, k_White, k_Content);
    login.m_LogginAnimationScreenData = {.Root = logging, .DelayToShow = 0.3f, .Time = 0.8f};

    SceneObject& welcome = group(root, "Welcome");
    plate(welcome, {}, {0.8f, 0.26f}, k_Go, k_Panel, 0.06f);
    WorldLabel& greeting = text(welcome, "", {0, 0.005f}, 0.075f, k_White, k_Content);
    greeting.m_OutlineWidth = 0.08f;
    greeting.SetOutlineColor(k_Ink);
    auto& pattern = greeting.Object().Add<FormattedText>();
    // The log-in fills {0} when it greets the user; the label shows nothing of this pattern until
    // then.
    pattern.m_Format = "Welcome, {0}!";
    login.m_WelcomeScreen = {.Root = welcome, .WelcomeText = pattern, .TimeShow = 1};

    SceneObject& detection = group(root, "HackDetected");
    // On k_Over, so that the warning covers whatever panel is open.
    plate(detection, {}, {1.04f, 0.36f}, Color::Hex(0xffe066), k_Over, 0.06f);
    plate(detection, {}, {0.98f, 0.3f}, k_Danger, k_Over + 1, 0.05f);
    text(detection, "⚠ HACK DETECTED ⚠", {0, 0.005f}, 0.085f, k_White, k_Over + 1).m_OutlineWidth = 0.08f;
    login.m_HackDetectionScreen = {
        .Root = detection, .DelayToShow = 0.2f, .TimeShow = 0.35f, .TimeHide = 0.2f, .TimeTimerShow = 1.4f, .Count = 3};
    // The event at the end of the boot clip is what starts the form, so without this call the
    // log-in would not get going by itself.
    addBoot(root, login);
    login.m_DelayToCompletedV1 = 0.2f;
    return login;
}

// Count the squares

HackPCMiniGameSquareAmount& buildSquares(SceneObject& i_Screen) {
    SceneObject& root = group(i_Screen, "Squares");
    auto& squares = root.Add<HackPCMiniGameSquareAmount>();
    plate(root, {0, 0.08f}, {1.1f, 0.52f}, k_Glass, k_Panel, 0.04f);
    text(root, "How many squares?", {0, 0.29f}, 0.055f, k_White, k_Content);
    // The shake keys the picture's own place, so it sits at the origin of a parent that places it.
    SceneObject& picture = group(group(root, "PictureSpot", {0, 0.05f}), "Picture");
    // Each entry is x, y and a tilt in degrees, not a depth: the first square is turned by 12. The
    // number of squares, five, is not passed on to the puzzle from here, so keep it in step with
    // the answer that the puzzle expects.
    const Vec3 squaresAt[] = {
        {-0.34f, 0.06f, 12}, {-0.14f, -0.08f, -20}, {0.05f, 0.08f, 30}, {0.22f, -0.06f, 5}, {0.38f, 0.07f, -35}};
    // One colour for each square, taken by a running index that does not wrap: a sixth square
    // needs a sixth colour.
    const Color colours[] = {k_Reward, k_Pink, k_Go, k_Sky, k_Prisoner};
    for (int i = 0; const Vec3& at : squaresAt) {
        SceneObject& square = group(picture, "Square", {at.x, at.y});
        square.SetLocalEuler({0, 0, at.z});
        plate(square, {}, Vec2(0.13f), colours[i++], k_Content, 0.015f);
    }
    // Circles to confuse the count.
    for (const Vec2& at : {Vec2(-0.42f, -0.1f), Vec2(0.12f, -0.12f), Vec2(0.46f, -0.1f)})
        plate(picture, at, Vec2(0.09f), k_Chrome, k_Content, 0.045f);
    auto& animator = picture.Add<Animator>();
    AnimatorLayer& base = animator.Graph().Base();
    base.State("Idle",
               AnimationClip(2, eClipWrap::Loop).Scale("", {{0, Vec3(1)}, {1, Vec3(1.04f, 1.04f, 1)}, {2, Vec3(1)}}));
    addShake(base, EnumName(HackPCMiniGameSquareAmount::eAnimatorParameters::Wrong));
    // Stays at 1.08 for as long as the answer counts as correct, while the shake for a wrong one
    // plays once and returns.
    base.Hold(
        EnumName(HackPCMiniGameSquareAmount::eAnimatorParameters::Correct),
        AnimationClip(0.4f).Scale("", {{0, Vec3(1)}, {0.2f, Vec3(1.15f, 1.15f, 1)}, {0.4f, Vec3(1.08f, 1.08f, 1)}}),
        "Idle");
    squares.m_Square = animator;
    constexpr int k_Buttons = 7;
    for (int i = 0; i < k_Buttons; ++i) {
        // Centres the row: the seven buttons run from -0.504 to 0.504 and, being 0.15 wide, leave
        // gaps of 0.018.
        const float x = (float(i) - (k_Buttons - 1) / 2.f) * 0.168f;
        squares.m_HackPCButtons.push_back(button(root, "Number", "", {x, -0.3f}, {0.15f, 0.15f}, k_Guard, 0.075f));
    }
    squares.m_WrongButtonBG = PillSprite(k_Danger);
    squares.m_CorrectButtonBG = PillSprite(k_Go);
    squares.m_DelayToCompletedV1 = 0.8f;
    return squares;
}

// Catch the numbers

HackPCTapMatch& buildTapMatch(SceneObject& i_Screen) {
    SceneObject& root = group(i_Screen, "TapMatch");
    auto& match = root.Add<HackPCTapMatch>();
    // Everything that belongs to the catching hangs on this group, so it can make way for the
    // result screen beside it in one go.
    SceneObject& play = group(root, "Play");
    match.m_Root = play;
    plate(play, {0, 0.27f}, {1.1f, 0.1f}, k_Glass, k_Panel, 0.03f);
    text(play, "CATCH THE CODE", {0, 0.27f}, 0.05f, k_White, k_Content);
    constexpr int k_Columns = 4, k_Slots = 9;
    // The window shows 3.8 rows, 0.266 high, of a strip of nine that is 0.63 high, so the place
    // where the strip wraps round stays out of sight.
    constexpr float k_Step = 0.07f, k_Window = 3.8f * k_Step, k_Spacing = 0.27f;
    for (int c = 0; c < k_Columns; ++c) {
        const float x = (float(c) - (k_Columns - 1) / 2.f) * k_Spacing;
        SceneObject& column = group(play, "Column", {x, -0.2f});
        // The bottom row is centred on y 0, so the window reaches from -0.035 to 0.231 and its
        // plate is centred on 0.098.
        plate(column, {0, k_Window / 2 - 0.5f * k_Step}, {0.17f, k_Window + 0.02f}, k_Ink, k_Panel, 0.03f);
        // A yellow frame with a dark middle marks the row at y 0, where a number is caught.
        plate(column, {}, {0.2f, k_Step * 1.05f}, Color::Hex(0xffe066), k_Panel + 2, 0.02f);
        plate(column, {}, {0.18f, k_Step * 0.9f}, k_Ink, k_Panel + 3, 0.015f);
        SceneObject& window = group(column, "Window");
        // The cut is on the window alone. The plates hang on the column beside it, and the yellow
        // frame, wider than the window, stays whole.
        auto& cut = window.Add<ClipRect>();
        cut.m_Min = {-0.1f, -0.5f * k_Step};
        cut.m_Max = {0.1f, k_Window - 0.5f * k_Step};
        SceneObject& strip = group(window, "Strip");
        auto& numbers = column.Add<HackPCTapMatchColumn>();
        numbers.m_Root = strip;
        numbers.m_Step = k_Step;
        // Negative is downwards, and each column is a little faster than the one before: a row
        // passes in 0.5 s in the first, at 0.14, and in 0.35 s in the last, at 0.2.
        numbers.m_Velocity = -0.14f - 0.02f * float(c);
        for (int k = 0; k < k_Slots; ++k) {
            // Each slot lies one row below the one before and wraps round at the bottom: slot 0 is
            // at row 1, slot 1 at row 0, slot 2 at row 8 and slot 8 at row 2. Counting down from
            // 100 keeps the remainder from going negative.
            const float y = k_Step * float((100 - k) % k_Slots);
            WorldLabel& first = text(strip, "", {0, y + 0.004f}, 0.058f, k_White, k_Content);
            // The same number again, one whole strip higher. As the strip moves down, these copies
            // follow into the window and leave no gap at its end.
            WorldLabel& second = text(strip, "", {0, y + 0.004f + k_Step * k_Slots}, 0.058f, k_White, k_Content);
            numbers.m_NumDatas.push_back({.Num = -1, .Text01 = first, .Text02 = second});
        }
        // The shake and its return to 0 act on "Wanted"; the spot above it holds its place over
        // the column.
        SceneObject& wanted = group(group(play, "WantedSpot", {x, 0.13f}), "Wanted");
        plate(wanted, {}, {0.17f, 0.12f}, k_Paper, k_Panel, 0.03f);
        auto& result = wanted.Add<HackPCTapMatchNumResult>();
        result.m_Text = text(wanted, "", {0, 0.004f}, 0.08f, k_Ink, k_Content);
        // No triggers, so only the rest state is made; the shake and the held tick are added to
        // the same layer next.
        result.m_Animator = addPop(wanted, {}, 1);
        addShake(result.m_Animator->Graph().Base(), EnumName(HackPCTapMatchNumResult::eAnimatorParameters::Wrong));
        result.m_Animator->Graph().Base().Hold(
            EnumName(HackPCTapMatchNumResult::eAnimatorParameters::Correct),
            AnimationClip(1).Active("Tick", {{0, true}}).Scale("", {{0, Vec3(1.1f, 1.1f, 1)}}), "Rest");
        // The Correct clip above finds this child by its name, so the two have to match.
        SceneObject& tick = group(wanted, "Tick", {0.075f, 0.05f});
        icon(tick, "tick", {}, 0.07f, k_Content + 2).SetColor(k_Go);
        tick.SetActive(false);
        // Ties the column to the wanted number above it, both made in the same turn of the loop.
        match.m_MatchPairDatas.push_back({numbers, result});
    }

    SceneObject& done = group(root, "Code");
    plate(done, {}, {0.9f, 0.36f}, k_Go, k_Panel, 0.05f);
    text(done, "CODE ACCEPTED", {0, 0.1f}, 0.06f, k_White, k_Content).m_OutlineWidth = 0.08f;
    for (int c = 0; c < k_Columns; ++c) {
        // The 1.5 is half of the four columns less one, which centres the digits from -0.24 to
        // 0.24. It has to change along with k_Columns.
        SceneObject& digit = group(done, "Digit", {(float(c) - 1.5f) * 0.16f, -0.05f});
        plate(digit, {}, {0.13f, 0.14f}, k_Paper, k_Content, 0.03f);
        auto& result = digit.Add<HackPCTapMatchNumResult>();
        result.m_Text = text(digit, "", {0, 0.004f}, 0.085f, k_Ink, k_Content + 1);
        result.m_Animator = addPop(digit, {});
        result.m_Animator->Graph().Base().Hold(
            EnumName(HackPCTapMatchNumResult::eAnimatorParameters::Correct),
            AnimationClip(0.3f).Scale("", {{0, Vec3(0.3f)}, {0.3f, Vec3(1), eEase::OutBack}}), "Rest");
        match.m_CompletedScreenData.Results.push_back(result);
    }
    match.m_CompletedScreenData.Root = done;
    match.m_DelayToCompletedV1 = 1.4f;
    return match;
}

// Tap on the red digits

HackPCTapToRed& buildTapToRed(SceneObject& i_Screen) {
    SceneObject& root = group(i_Screen, "TapToRed");
    auto& red = root.Add<HackPCTapToRed>();
    constexpr float k_X = 0.17f, k_Y = 0.1f;
    text(root, "FIND THE RED DIGITS", {0, 0.3f}, 0.05f, k_White, k_Content);
    // Sized for four cells by four, with a little margin: 0.76 by 0.46. The grid and the rows
    // below share its centre.
    plate(root, {0, 0.05f}, {4 * k_X + 0.08f, 4 * k_Y + 0.06f}, k_Ink, k_Panel, 0.03f);
    SceneObject& grid = group(root, "Grid", {0, 0.05f});
    red.m_SpawnData = {.Parent = grid, .OffsetX = k_X, .OffsetY = k_Y};
    // A recipe only: the puzzle makes the cells itself, under the grid and spaced by the two
    // offsets.
    red.m_SpawnData.Cell = Template<HackPCTapToRedCell>("Cell", [](SceneObject& i_Cell) {
        auto& cell = i_Cell.Add<HackPCTapToRedCell>();
        // This puts the digits at order 44, over the half-clear bar at 40, so they stay readable
        // as it crosses them.
        cell.m_Text = text(i_Cell, "0", {0, 0.004f}, 0.075f, k_Go, k_Content + 2);
    });
    red.m_ColorsData = {.Red = k_Danger, .Green = k_Go};
    SceneObject& bar = group(group(root, "Rows", {0, 0.05f}), "Bar"); // beside the grid, whose cells are made afresh
    // A bit lower than a row, 0.095 against 0.1, so it covers one row at a time.
    plate(bar, {}, {4 * k_X + 0.05f, k_Y * 0.95f}, Color::Hex(0xfff6c8).WithAlpha(0.55f), k_Content, 0.02f);
    red.m_WhiteBox = bar.Add<HackPCTapToRedWhiteBox>();
    red.m_WhiteBox->m_TimeInRow = 0.55f;

    SceneObject& answers = group(root, "Answers", {0, -0.3f});
    red.m_Answers = answers.Add<HackPCTapToRedAnswers>();
    red.m_Answers->m_Answer = Template<HackPCTapToRedAnswer>("Answer", [](SceneObject& i_Slot) {
        auto& answer = i_Slot.Add<HackPCTapToRedAnswer>();
        plate(i_Slot, {}, {0.13f, 0.12f}, k_Paper, k_Panel, 0.03f);
        answer.m_Text = text(i_Slot, "", {0, 0.004f}, 0.08f, k_Ink, k_Content);
        // Showing an answer and winning play the same pop, each on a trigger of its own.
        answer.m_Animator = addPop(i_Slot, {EnumName(HackPCTapToRedAnswer::eAnimatorParameters::ShowAnswer),
                                            EnumName(HackPCTapToRedAnswer::eAnimatorParameters::Victory)});
    });
    red.m_DelayToCompletedV1 = 1;
    return red;
}

// Bin the marked files

HackPCDeleteFiles& buildDeleteFiles(SceneObject& i_Screen) {
    SceneObject& root = group(i_Screen, "DeleteFiles");
    auto& files = root.Add<HackPCDeleteFiles>();
    // All that is played with hangs here, so the puzzle can hide it as one and show "Deleted", its
    // sibling, instead.
    SceneObject& desktop = group(root, "Desktop");
    files.m_MiniGameRoot = desktop;
    text(desktop, "DELETE THE EVIDENCE", {0, 0.3f}, 0.05f, k_White, k_Content);
    auto& area = desktop.Add<DragGameArea>();
    // Wide enough to take in the bin, whose right edge is at 0.45 + 0.13 = 0.58 and whose lower
    // edge is at -0.34.
    area.m_DragAreaData = {.MinX = -0.58f, .MaxX = 0.58f, .MinY = -0.34f, .MaxY = 0.22f};
    files.m_DragGameArea = area;

    SceneObject& bin = group(desktop, "Bin", {0.45f, -0.18f});
    auto& trash = bin.Add<HackPCDeleteFilesTrash>();
    // The box reaches 0.1 in front of the screen, while the files float at 0.028, so a file
    // dragged over the bin overlaps it. As a trigger it reports this without pushing the file
    // away.
    bin.Add<BoxCollider>(Vec3(0.26f, 0.28f, 0.2f), Vec3(0)).SetTrigger();
    plate(bin, {0, -0.02f}, {0.26f, 0.28f}, k_Ink, k_Panel, 0.05f);
    icon(bin, "🗑", {0, -0.02f}, 0.2f, k_Panel + 1);
    SceneObject& lid = group(bin, "Lid", {0, 0.12f});
    plate(lid, {}, {0.24f, 0.04f}, k_Chrome, k_Panel + 3, 0.02f);
    trash.m_DeletePosition = group(bin, "Mouth", {0, 0.02f});
    auto& lidAnimator = bin.Add<Animator>();
    // The keys repeat the lid's own place, since they are absolute: move the lid and both clips
    // have to follow.
    lidAnimator.Graph().Base().State(
        "Shut", AnimationClip(1).Rotation("Lid", {{0, Vec3(0)}}).Position("Lid", {{0, {0, 0.12f, 0}}}));
    // Both states are still poses, so the lid's movement comes from the blend of 0.12 between
    // them.
    lidAnimator.Graph().Base().Hold(
        std::string(HackPCDeleteFilesTrash::k_Open),
        AnimationClip(1).Rotation("Lid", {{0, {0, 0, 35}}}).Position("Lid", {{0, {0.05f, 0.17f, 0}}}), "Shut", 0.12f);
    trash.m_Animator = lidAnimator;
    files.m_Trash = trash;

    const Vec2 spots[] = {{-0.48f, 0.12f},  {-0.26f, 0.12f},  {-0.04f, 0.12f},  {0.18f, 0.12f},
                          {-0.48f, -0.16f}, {-0.26f, -0.16f}, {-0.04f, -0.16f}, {0.18f, -0.16f}};
    // Picked by the same index as the spots, so there has to be a name for each of them.
    const char* names[] = {"plan.doc", "keys.txt", "cells.xls", "menu.pdf",
                           "rota.doc", "cams.log", "mail.txt",  "tv.jpg"};
    for (int i = 0; const Vec2& at : spots) {
        SceneObject& icons = group(desktop, "File", at);
        // The group has left z at 0. This lifts the file to -0.028, in front of the bin and its
        // lid, so it passes over them when dragged.
        icons.SetLocalPosition({at, depthOf(k_Content) - 0.01f});
        auto& file = icons.Add<DragGameObjectFile>();
        file.IsWork = true;
        file.TimeRemove = 0.45f;
        // Centred on the file, which has a depth of its own already; touchBox would add the
        // content's depth a second time.
        file.BoxCollider = icons.Add<BoxCollider>(Vec3(0.16f, 0.2f, 0.03f), Vec3(0));
        SceneObject& simple = icons.AddChild("Simple");
        SceneObject& marked = icons.AddChild("Marked");
        // Both looks lie on the same spot with the same name below, and the file shows one or the
        // other.
        for (SceneObject* look : {&simple, &marked}) {
            const bool isMarked = look == &marked;
            // Made directly and not through plate(), so no drawing order is set here; the sprites
            // of both looks go to the file's own list instead.
            SpriteRenderer& page =
                AddWorldPlate(*look, {0, 0.02f, 0}, {0.12f, 0.15f}, isMarked ? k_Danger : k_Paper, 0.015f);
            SpriteRenderer& corner = AddWorldIcon(*look, isMarked ? "cross" : "📄", {0, 0.025f, -0.001f}, 0.08f);
            WorldLabel& name = AddWorldText(*look, names[i], {0, -0.08f, -0.001f}, 0.032f, k_White);
            name.m_OutlineWidth = 0.1f;
            name.SetOutlineColor(k_Ink);
            name.SetSortingOrder(1000); // under every file's icons, which start at 1011
            file.m_Sprites.push_back(page);
            file.m_Sprites.push_back(corner);
        }
        file.m_Simple = simple;
        file.m_NeedToRemove = marked;
        ++i;
    }
    files.m_ColorsData.RemoveCount = {3, 4};

    SceneObject& done = group(root, "Deleted");
    plate(done, {}, {0.8f, 0.26f}, k_Go, k_Panel, 0.06f);
    text(done, "🗑 Files deleted!", {0, 0.005f}, 0.07f, k_White, k_Content).m_OutlineWidth = 0.08f;
    files.m_CompletedRoot = done;
    files.m_DelayToCompletedV1 = 1.6f;
    return files;
}

// Find the folder

HackPCFindFolder& buildFindFolder(SceneObject& i_Screen) {
    SceneObject& root = group(i_Screen, "FindFolder");
    auto& find = root.Add<HackPCFindFolder>();
    constexpr Color k_Wanted = Color::Hex(0x3ed158);
    text(root, "OPEN THE GREEN FOLDER", {0, 0.3f}, 0.05f, k_White, k_Content);
    plate(root, {0, -0.02f}, {1.16f, 0.52f}, k_Ink, k_Panel, 0.04f);
    constexpr float k_Width = 1.1f, k_Height = 0.46f;
    // Stands at the left edge of the view, so that the cut, the strip and the folders count their
    // x from 0 there.
    SceneObject& window = group(root, "Window", {-k_Width / 2, -0.02f});
    auto& cut = window.Add<ClipRect>();
    cut.m_Min = {0, -k_Height / 2};
    cut.m_Max = {k_Width, k_Height / 2};
    auto& view = window.Add<GameHorizontalScrollView>();
    SceneObject& area = group(window, "Area", {k_Width / 2, 0});
    // Puts the scroll area at -0.014, behind the folders' boxes at -0.018, so that a ray from the
    // viewer meets a folder first and the area only between them.
    area.SetLocalPosition({k_Width / 2, 0, depthOf(k_Panel)});
    view.m_ScrollData.ScrollArea = area.Add<BoxCollider>(Vec3(k_Width, k_Height, 0.01f), Vec3(0));
    view.m_ScrollData.Root = group(window, "Strip");
    view.m_ScrollData.Side = 0.05f;
    view.m_ScrollData.Sensitivity = 1.2f;
    SceneObject& track = group(root, "Track", {0, -0.32f});
    plate(track, {}, {0.9f, 0.03f}, k_SteelDark, k_Panel, 0.015f);
    SceneObject& thumb = group(track, "Thumb");
    plate(thumb, {}, {0.2f, 0.045f}, k_Chrome, k_Panel + 2, 0.02f);
    // A track of 0.9 and a thumb of 0.2 leave (0.9 - 0.2) / 2 = 0.35 to either side.
    view.m_BarData = {.Bar = thumb, .MaxPosition = 0.35f};
    find.m_GameHorizontalScrollView = view;
    // Twenty folders in two rows make ten columns. The last is at 0.13 + 9 * 0.24 = 2.29, far
    // beyond the window's width of 1.1, so the strip has to be scrolled.
    find.m_ScrollData = {.OffsetX = 0.13f, .DeltaX = 0.24f, .DeltaY = 0.21f, .RowCount = 2, .SpawnCount = 20};
    find.m_ScrollData.Folder = Template<ScrollObjectFolder>("Folder", [](SceneObject& i_Folder) {
        auto& folder = i_Folder.Add<ScrollObjectFolder>();
        i_Folder.Add<BoxCollider>(Vec3(0.2f, 0.17f, 0.01f), Vec3(0, 0, depthOf(k_Content)));
        // The animations move this child only, so a shaking folder keeps its touch box in place.
        // It also sits at the origin, as the shake needs.
        SceneObject& look = i_Folder.AddChild("Look");
        plate(look, {-0.04f, 0.065f}, {0.09f, 0.05f}, Color::Hex(0xdddddd), k_Content, 0.015f);
        plate(look, {0, 0.03f}, {0.16f, 0.04f}, k_Paper, k_Content + 1, 0.01f);
        // White, so that the colour the puzzle gives it shows unchanged.
        folder.m_SpriteRenderer = plate(look, {0, -0.005f}, {0.19f, 0.12f}, k_White, k_Content + 2, 0.02f);
        auto& animator = look.Add<Animator>();
        AnimatorLayer& base = animator.Graph().Base();
        base.State("Rest", AnimationClip(1).Scale("", {{0, Vec3(1)}}));
        addShake(base, EnumName(ScrollObjectFolder::eAnimatorParameters::Wrong));
        base.OneShot(EnumName(ScrollObjectFolder::eAnimatorParameters::Correct),
                     AnimationClip(0.5f).Scale("", {{0, Vec3(1)}, {0.2f, Vec3(1.3f)}, {0.5f, Vec3(1.15f)}}));
        folder.m_Animator = animator;
    });
    // Both indices must stay below the SpawnCount of 20, or there is no folder to find. k_Go is
    // not among the bad colours: it is a green too, and the title asks for the green one.
    find.m_ColorData = {.GoodColor = k_Wanted,
                        .GoodColorIndex = {8, 17},
                        .BadColor = {k_Danger, k_Guard, k_Reward, k_Purple, k_Prisoner, k_Pink, k_Chrome, k_Sky}};
    find.m_DelayToCompletedV1 = 0.8f;
    return find;
}

} // namespace

void BuildHackPCDesktop(SceneObject& i_Screen, HackPC& io_HackPC) {
    // The braces are evaluated from left to right, so the puzzles are also built in the order in
    // which they are listed.
    io_HackPC.m_MiniGames = {buildLogin(i_Screen),    buildSquares(i_Screen),     buildTapMatch(i_Screen),
                             buildTapToRed(i_Screen), buildDeleteFiles(i_Screen), buildFindFolder(i_Screen)};
    // Covers the puzzles through its layers, from k_Clock up, and not because it is built last.
    buildClock(i_Screen, io_HackPC);
}

} // namespace Cellblock
