/*
 * Types text with a routine that empties the label and puts the characters back one at a time, a
 * pause after each.
 */
#include "ui/screens/TextTypeAnimation.h"

#include "engine/ui/Label.h"
#include "engine/ui/Utf8.h"

namespace Cellblock {

Label& TextTypeAnimation::label() const {
    return m_Text ? *m_Text : Object().Require<Label>();
}

const std::string& TextTypeAnimation::Text() const {
    return label().Text();
}

void TextTypeAnimation::SetText(std::string i_Text) {
    label().SetText(std::move(i_Text));
}

void TextTypeAnimation::StartAnimation(float i_Delay, Action i_OnComplete, float i_DelayToNewLetter) {
    // An inactive object returns here, so `i_OnComplete` is not called either.
    if (!Object().IsActiveInHierarchy()) return;
    m_Typing.Stop();
    const float step = i_DelayToNewLetter > 0 ? i_DelayToNewLetter : m_DelayToNewLetter;
    m_Typing = StartRoutine(type(i_Delay, std::move(i_OnComplete), step));
}

Routine TextTypeAnimation::type(float i_Delay, Action i_OnComplete, float i_Step) {
    // A copy, because `Text()` returns a reference to the label's own string, which the next line
    // empties.
    const std::string full = Text();
    SetText("");
    if (i_Delay > 0) co_await Seconds{i_Delay};
    for (std::size_t next = 0; next < full.size();) {
        const std::size_t start = next;
        // Moves `next` past a whole character, so that a two-byte "é" is added in one piece and
        // never as half a sequence.
        Utf8::Next(full, next);
        SetText(Text() + full.substr(start, next - start));
        co_await Seconds{i_Step};
    }
    // Comes one step after the last character: three letters at 0.1 with a delay of 0.5 complete
    // after about 0.8 seconds.
    if (i_OnComplete) i_OnComplete();
}

} // namespace Cellblock
