/*
 * Plays havoc with the game for a span of real time. TouchAtRandom lifts the harness's own finger
 * and then has one Mischief do deed after deed until the clock runs out. A deed feeds raw pointer,
 * text, focus or window events and steps the game between them, with its choices drawn from the
 * caller's generator. A finger put down by a deed is lifted before the deed ends, except where a
 * loss of focus takes the place of the lift. The number of deeds depends on the real clock, not on
 * the generator.
 */
#include "play/RandomTouches.h"

#include "engine/core/Display.h"
#include "engine/ui/Button.h"
#include "framework/Game.h"

namespace Cellblock {
namespace {

/// One thing after another that a careless hand might do.
class Mischief final {
public:
    Mischief(Harness& io_Game, RandomGenerator& io_Random) : m_Game(io_Game), m_Random(io_Random) {}

    void DoSomething() {
        // Repeats are weights: of twelve entries, drag has three and tap two, so a drag comes up a
        // quarter of the time. Range leaves out its upper bound, so size() is the right limit.
        static constexpr std::array k_Deeds{&Mischief::tap,    &Mischief::tap,        &Mischief::doubleTap,
                                            &Mischief::hold,   &Mischief::drag,       &Mischief::drag,
                                            &Mischief::drag,   &Mischief::twoFingers, &Mischief::loseFocus,
                                            &Mischief::resize, &Mischief::lag,        &Mischief::type};
        (this->*k_Deeds[size_t(m_Random.Range(0, int(k_Deeds.size())))])();
        wait(0, 12);
    }

private:
    static constexpr int k_First = 1, k_Second = 2;

    void wait(int i_FewestFrames, int i_MostFrames) { m_Game.Step(m_Random.Range(i_FewestFrames, i_MostFrames + 1)); }

    /// Anywhere, and a little beyond the screen.
    Vec2 anywhere() {
        // Drawn in a statement of its own, because the order in which arguments are evaluated is
        // unspecified, and a seed must give the same point everywhere.
        const float x = m_Random.Range(-0.05f, 1.05f);
        return ScreenAt(x, m_Random.Range(-0.05f, 1.05f));
    }

    /// Buttons are small, and would hardly ever be hit by chance.
    Vec2 somewhereTempting() {
        const std::vector<Button*> buttons = Scene::FindAll<Button>();
        if (buttons.empty() || m_Random.Value() < 0.5f) return anywhere();
        // The fallback is worked out even when the button has a tap point, so this line draws from
        // the generator either way.
        return TapPointOf(&buttons[size_t(m_Random.Range(0, int(buttons.size())))]->Object()).value_or(anywhere());
    }

    void press(Vec2 i_Point, int i_MostFrames) {
        Input::FeedPointer(k_First, ePointerPhase::Down, i_Point);
        // May be no frames at all, and then Down and Up reach the game together.
        wait(0, i_MostFrames);
        Input::FeedPointer(k_First, ePointerPhase::Up, i_Point);
    }

    /// Leaves the finger down.
    Vec2 beginDrag() {
        Vec2 at = anywhere();
        Input::FeedPointer(k_First, ePointerPhase::Down, at);
        for (int legs = m_Random.Range(1, 4); legs > 0; --legs) {
            const Vec2 to = anywhere();
            for (int frames = m_Random.Range(1, 30); frames > 0; --frames) {
                // Dividing by the frames left gives even steps that end on the target: from 0 to 9
                // in three frames, a third, a half and then all of the rest give 3, 6 and 9.
                at = Lerp(at, to, 1.f / float(frames));
                Input::FeedPointer(k_First, ePointerPhase::Move, at);
                m_Game.Step();
            }
            wait(0, 40);
        }
        return at;
    }

    void tap() { press(somewhereTempting(), 5); }
    void hold() { press(somewhereTempting(), 120); }
    void drag() { Input::FeedPointer(k_First, ePointerPhase::Up, beginDrag()); }
    void lag() { m_Game.StepBy(m_Random.Range(0.05f, 2.f)); }

    void doubleTap() {
        const Vec2 point = somewhereTempting();
        press(point, 2);
        wait(0, 4);
        press(point, 2);
    }

    void twoFingers() {
        const Vec2 first = beginDrag(), second = somewhereTempting();
        Input::FeedPointer(k_Second, ePointerPhase::Down, second);
        wait(0, 10);
        Input::FeedPointer(k_First, ePointerPhase::Up, first);
        wait(0, 10);
        Input::FeedPointer(k_Second, ePointerPhase::Up, second);
    }

    void loseFocus() {
        beginDrag();
        Input::FeedFocusLost();
        m_Game.App().SetPaused(true);
        m_Game.App().SetPaused(false);
    }

    void resize() {
        static constexpr std::array<IVec2, 6> k_Sizes{
            {{540, 960}, {405, 945}, {720, 960}, {1920, 1080}, {1080, 1920}, {1, 1}}};
        // The finger is held while the window changes, and it is lifted at a point worked out for
        // the old size.
        const Vec2 at = beginDrag();
        Display::SetWindowSize(k_Sizes[size_t(m_Random.Range(0, int(k_Sizes.size())))]);
        wait(1, 20);
        Input::FeedPointer(k_First, ePointerPhase::Up, at);
        // The window of one pixel is undone at once, while other sizes stay for the deeds that
        // follow.
        if (Display::Width() == 1) Display::SetWindowSize(m_Game.Options().WindowSize);
    }

    void type() { Input::FeedText({TextEvent::eKind(m_Random.Range(0, 3)), "<b>{0}\xff名"}); }

    Harness& m_Game;
    RandomGenerator& m_Random;
};

} // namespace

void TouchAtRandom(Harness& io_Game, RandomGenerator& io_Random, float i_Seconds) {
    static_cast<void>(io_Game.Play(io_Game.Touch().Release()));
    Mischief mischief(io_Game, io_Random);
    // The clock is read between deeds, so the last one may run past the end.
    for (const float end = Time::RealNow() + i_Seconds; Time::RealNow() < end;) mischief.DoSomething();
    Display::SetWindowSize(io_Game.Options().WindowSize);
    io_Game.Step();
}

} // namespace Cellblock
