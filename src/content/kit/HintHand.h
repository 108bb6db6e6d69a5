#pragma once

#include "content/kit/Placement.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
class Polyline;
} // namespace Engine

namespace Cellblock {

enum class eHandGesture {
    Tap,
    TapFast,
    Hold,
    Drag, ///< presses at one end of the travel, carries to the other and lets go
    Rub, ///< to and fro along the travel without lifting
    Swipe, ///< a flick along the travel
    Circle, ///< round a circle as wide as the travel
    Joystick, ///< steers a stick in a figure of eight
    Trace, ///< draws its path with the fingertip, lifts and starts again
};

/// A cartoon hand that shows a gesture over and over, in real time, centred on its object.
class HintHand final : public Component {
public:
    eHandGesture m_Gesture = eHandGesture::Tap;
    Vec2 m_Travel{0}; ///< canvas units, from the gesture's start to its end
    std::vector<Vec2> m_Path; ///< canvas units about its centre, for `Trace`

    Ref<CanvasGroup> m_Fingertip; ///< carries the glove and the ripple
    Ref<Image> m_Glove;
    Ref<Image> m_Ripple;
    Ref<Polyline> m_Track; ///< the path that `Trace` draws; optional

    /// A new path for `Trace`, given as points of a unit square (y up) and drawn that many units wide.
    void SetShape(std::span<const Vec2> i_Shape, float i_Side);

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void pose();

    float m_Time = 0; ///< seconds since it was shown
};

/// The hand, over a track that shows its path. Its place is where the fingertip works; the glove hangs 230 below.
HintHand& AddHand(WidgetParent i_Parent, eHandGesture i_Gesture, const Placement& i_Place = At::Bottom(480),
                  Vec2 i_Travel = {400, 0});

/// A hand that draws a shape over and over, on a faint track of it: points of a unit square (y up), that many units
/// wide.
HintHand& AddTraceHand(WidgetParent i_Parent, std::span<const Vec2> i_Shape, const Placement& i_Place, float i_Side);

/// One short line on a dark pill that fits itself to the text. The pill is the label's parent object.
Label& AddHintLine(WidgetParent i_Parent, std::string i_Text, const Placement& i_Place = At::Bottom(720));

/// What a level's screen puts on a hint line to answer the player: a new text on a pill of that colour, with a little
/// jump when it is news. Derive from it to say what the level's events mean.
class HintCall : public Component {
public:
    Ref<Label> m_Text;
    Ref<Image> m_Pill;

    void Say(const std::string& i_Text, Color i_Color, bool i_IsJump = true);
};

/// The object of a hint line's label, and what gives a call its line.
SceneObject& HintLineObject(Label& i_Line);
void AttachHintCall(HintCall& io_Call, Label& i_Line);

/// Puts a call on a hint line of AddHintLine, and returns it.
template <class TCall>
TCall& AddHintCall(Label& io_Line) {
    auto& call = HintLineObject(io_Line).Add<TCall>();
    AttachHintCall(call, io_Line);
    return call;
}

/// A group that holds a hint line with a hand working below it, or above it where the line must keep low on the
/// screen; its place is the fingertip's.
RectTransform& AddGestureHint(WidgetParent i_Parent, std::string i_Name, std::string i_Text, eHandGesture i_Gesture,
                              const Placement& i_Place = At::Bottom(480), Vec2 i_Travel = {400, 0},
                              bool i_IsLineBelow = false);

} // namespace Cellblock
