/*
 * Runs the keypad as a state machine held in two fields. m_State says what the keypad is doing
 * now, while m_StateTemp says whether taps are taken at all and where an error blink returns.
 * Reset draws the PIN; once typing has started, a tap goes from tapDownCallback to type, and a
 * full entry goes on to judge, which starts one of three routines. Each routine blinks a message,
 * and only the two final ones raise an event.
 */
#include "minigames/stealth/storage/StoragePinCode.h"

#include "engine/core/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "framework/screens/MenuManager.h"
#include "minigames/stealth/storage/StoragePinCodeButton.h"
#include "ui/input/ButtonJoystickBase.h"
#include "ui/screens/FormattedText.h"

namespace Cellblock {

namespace {

constexpr std::string_view k_TapScreen = "Screen_SimpleTap";

} // namespace

std::string StoragePinCode::Entry() const {
    return m_PinCodeText ? m_PinCodeText->Text() : std::string();
}

void StoragePinCode::Reset(int i_PinCount, int i_AttempAmmount) {
    setEntry({});
    m_AttempAmountNow = i_AttempAmmount;
    m_RealPinCode.clear();
    setShown(m_PinCodeText, true);
    if (SceneObject* attemp = attempMessage()) attemp->SetActive(false);
    setShown(m_PinCodeWrong, false);
    setShown(m_PinCodeCompleted, false);
    // Without number keys the loop never runs, so nothing is indexed and the PIN stays empty.
    for (int index = 0; index < i_PinCount && !m_Numbers.empty(); ++index) {
        const StoragePinCodeButton& key = *m_Numbers[size_t(Random::Range(0, int(m_Numbers.size())))];
        m_RealPinCode += key.Text();
    }
    m_State = eState::Idle;
}

void StoragePinCode::StartEnterPinCode() {
    m_StateTemp = eState::EnterPin;
    // If an error blink is still running, m_State is left alone here; attempError picks up
    // EnterPin from m_StateTemp when it ends.
    if (m_State == eState::Idle) m_State = eState::EnterPin;
    MenuManager::Instance().OpenMenuScreen(k_TapScreen);
}

void StoragePinCode::OnEnable() {
    Component::OnEnable();
    Listen(ButtonJoystickBase::TapDownListeners, &StoragePinCode::tapDownCallback);
}

void StoragePinCode::tapDownCallback(Vec2) {
    if (m_StateTemp != eState::EnterPin) return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const std::optional<RayHit> hit = Physics::Raycast(camera->ScreenPointToRay(Input::PointerPosition()));
    if (!hit || !hit->Object) return;
    StoragePinCodeButton* key = hit->Object->Get<StoragePinCodeButton>();
    if (!key) return;
    key->StartClickAnimation();
    m_TapHaptic.Haptic();
    if (key == m_CancelButton.Get()) {
        // Cancelling works during an error blink too: m_State then stays AttempError until the
        // blink ends and takes Idle from here. What was typed is not cleared by this branch.
        m_StateTemp = eState::Idle;
        if (m_State == eState::EnterPin) m_State = eState::Idle;
        MenuManager::Instance().CloseMenuScreen(k_TapScreen);
        OnExit.Raise();
        return;
    }
    // During an error blink a key still animates and gives its haptic, but types nothing.
    if (m_State == eState::EnterPin) type(*key);
}

void StoragePinCode::type(const StoragePinCodeButton& i_Key) {
    std::string entry = Entry();
    if (&i_Key == m_RemoveButton.Get()) {
        if (!entry.empty()) entry.pop_back();
        setEntry(std::move(entry));
        return;
    }
    setEntry(entry + i_Key.Text());
    // The PIN is built from the same labels, so equal length means a full entry, and it is judged
    // without a confirm key.
    if (Entry().size() == m_RealPinCode.size()) judge();
}

void StoragePinCode::judge() {
    if (Entry() == m_RealPinCode) {
        StartRoutine(success());
        return;
    }
    // With 3 attempts, the first two wrong entries leave 2 and 1 and blink the error; the third
    // leaves 0 and ends the typing.
    --m_AttempAmountNow;
    StartRoutine(m_AttempAmountNow <= 0 ? attemptsOver() : attempError());
}

Routine StoragePinCode::blink(PinCodeAnimationData i_Animation, Ref<SceneObject> i_Message) {
    co_await Seconds(i_Animation.DelayToShowMessage);
    setShown(m_PinCodeText, false);
    if (m_PinCodeAttemp) m_PinCodeAttemp->SetFormatText(m_AttempAmountNow);
    for (int blink = 0; blink < i_Animation.BlinkAmount; ++blink) {
        if (i_Message) i_Message->SetActive(true);
        co_await Seconds(i_Animation.TimeBinkShow);
        if (i_Message) i_Message->SetActive(false);
        co_await Seconds(i_Animation.TimeBinkHide);
    }
}

Routine StoragePinCode::attempError() {
    m_State = eState::AttempError;
    co_await blink(m_ErrorPinCodeAnimation, attempMessage());
    setEntry({});
    setShown(m_PinCodeText, true);
    m_State = m_StateTemp;
}

Routine StoragePinCode::attemptsOver() {
    // Moving m_StateTemp off EnterPin as well makes tapDownCallback drop every tap, the cancel key
    // included.
    m_State = m_StateTemp = eState::Wrong;
    co_await blink(m_WrongPinCodeAnimation, m_PinCodeWrong ? &m_PinCodeWrong->Object() : nullptr);
    if (SceneObject* attemp = attempMessage()) attemp->SetActive(true);
    OnAttemptsOver.Raise();
}

Routine StoragePinCode::success() {
    m_State = m_StateTemp = eState::Completed;
    co_await blink(m_CompletedPinCodeAnimation, m_PinCodeCompleted ? &m_PinCodeCompleted->Object() : nullptr);
    setShown(m_PinCodeCompleted, true);
    OnCorrectEntered.Raise();
}

void StoragePinCode::setEntry(std::string i_Text) {
    if (m_PinCodeText) m_PinCodeText->SetText(std::move(i_Text));
}

void StoragePinCode::setShown(const Ref<Label>& i_Label, bool i_IsShown) const {
    if (i_Label) i_Label->Object().SetActive(i_IsShown);
}

SceneObject* StoragePinCode::attempMessage() const {
    return m_PinCodeAttemp ? &m_PinCodeAttemp->Object() : nullptr;
}

} // namespace Cellblock
