/*
 * Runs the serving as a chain of callbacks: the player's walk, two camera moves with a tutorial
 * after each, then the line. For each prisoner the loop is walk up, take an order, collect taps on
 * his tray, serve; a correct serve calls the next one, a wrong one ends the part through a timed
 * routine, and running out of prisoners starts the cut-scene. Two states guard the input:
 * m_StateProgression must be MiniGame and m_StateGiveFood must be Food, which holds from an order
 * being taken to its serve. The trays carry the answer, and orders are compared with them by icon.
 */
#include "minigames/chores/poisonfood/PoisonTheFood.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/util/Bound.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/characters/CharacterController.h"
#include "minigame/characters/CharacterMoveController.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/world/SimpleShowHIdeObject.h"
#include "minigames/chores/poisonfood/PoisonTheFoodCharacter.h"
#include "minigames/chores/poisonfood/PoisonTheFoodItems.h"
#include "minigames/chores/poisonfood/PoisonTheFoodTray.h"
#include "minigames/chores/poisonfood/Screen_PoisonTheFood.h"
#include "ui/input/ButtonJoystickBase.h"

namespace Cellblock {
namespace {

using enum PoisonTheFood::eStateProgression;

constexpr float k_TwoIconChance = 0.6f; ///< a later friend asks for a dish alone when a draw is above it

template <class Item>
Item* itemWith(const std::vector<Ref<Item>>& i_Items, const Collider& i_Collider) {
    for (const Ref<Item>& item : i_Items)
        if (item && item->HaveCollider(i_Collider)) return item.Get();
    return nullptr;
}

template <class Item>
Item* anyOf(const std::vector<Item*>& i_Items) {
    // An empty list gives null. The index relies on Range leaving out its upper bound: three items
    // give 0, 1 or 2.
    return i_Items.empty() ? nullptr : i_Items[size_t(Random::Range(0, int(i_Items.size())))];
}

} // namespace

// The line

void PoisonTheFood::CharactersData::Init() {
    // Empty places in the line are skipped but still counted, so EnemyIndex refers to the position
    // in the list as it was filled in.
    for (int index = 0; index < int(Characters.size()); ++index)
        if (const Ref<PoisonTheFoodCharacter>& character = Characters[size_t(index)])
            character->Init(index == EnemyIndex);
}

// The counter

PoisonTheFoodFood* PoisonTheFood::FoodData::GetFood(const Collider& i_Collider) const {
    return itemWith(Foods, i_Collider);
}

PoisonTheFoodSauce* PoisonTheFood::FoodData::GetSauce(const Collider& i_Collider) const {
    return itemWith(Sauces, i_Collider);
}

PoisonTheFoodFood* PoisonTheFood::FoodData::GetRandomFood() const {
    // Empty entries are filtered out before the draw, so null comes back only when no dish is
    // left.
    std::vector<PoisonTheFoodFood*> foods;
    for (const Ref<PoisonTheFoodFood>& food : Foods)
        if (food) foods.push_back(food.Get());
    return anyOf(foods);
}

PoisonTheFoodSauce* PoisonTheFood::FoodData::GetRandomSauce() const {
    std::vector<PoisonTheFoodSauce*> sauces;
    // The poison is left out of the draw, so no order can ask for it.
    for (const Ref<PoisonTheFoodSauce>& sauce : Sauces)
        if (sauce && !sauce->IsPoison) sauces.push_back(sauce.Get());
    return anyOf(sauces);
}

void PoisonTheFood::FoodData::RemoveFood(const PoisonTheFoodFood& i_Food) {
    std::erase_if(Foods, [&](const Ref<PoisonTheFoodFood>& i_Own) { return i_Own.Get() == &i_Food; });
}

void PoisonTheFood::NextButtonData::StartAnimationAttention() const {
    if (Animator) Animator->SetBool(k_Attention, true);
}

void PoisonTheFood::NextButtonData::StopAnimationAttention() const {
    if (Animator) Animator->SetBool(k_Attention, false);
}

// Attention is switched off before the press is triggered, so the button does not go on calling
// for a tap after the serve.
void PoisonTheFood::NextButtonData::StartAnimationPress() const {
    if (!Animator) return;
    Animator->SetBool(k_Attention, false);
    Animator->SetTrigger(k_Press);
}

// The part

void PoisonTheFood::OnCreate() {
    if (m_FoodData.PoisonArrow) m_FoodData.PoisonArrow->Hide(false);
    m_CharactersData.Init();
    if (m_PoisonCutSceneData.Root) m_PoisonCutSceneData.Root->SetActive(false);
}

void PoisonTheFood::OnEnable() {
    MiniGamePartBase::OnEnable();
    Listen(ButtonJoystickBase::TapDownListeners, &PoisonTheFood::tapDownCallback);
    Listen(Screen_PoisonTheFood::OnTutorialFoodClosed, &PoisonTheFood::tutorialFoodClosedCallback);
    Listen(Screen_PoisonTheFood::OnTutorialPoisonClosed, &PoisonTheFood::tutorialPoisonClosedCallback);
}

void PoisonTheFood::StartMiniGame(CharacterController& i_Player, PlayerMoveController& i_PlayerMoveController,
                                  CompletedEvent i_CompletedEvent) {
    m_PlayerData = {.PlayerMoveController = i_PlayerMoveController, .CharacterController = i_Player};
    // Input is taken away before the scripted walk begins, so the player cannot steer against it.
    i_PlayerMoveController.SetInputWorks(false);
    startMiniGame(std::move(i_CompletedEvent));
    setStateProgression(AnimationCamera);
    i_PlayerMoveController.StartMove(m_PlayerPosition, true, Bound(*this, &PoisonTheFood::arrivedCallback));
}

void PoisonTheFood::completed(eCompletedType i_CompletedType) {
    // Listeners hear of Completed before the base class is given the result.
    setStateProgression(Completed);
    MiniGamePartBase::completed(i_CompletedType);
}

void PoisonTheFood::setStateProgression(eStateProgression i_Progression) {
    m_StateProgression = i_Progression;
    OnStateProgressionUpdated.Raise(*this, i_Progression);
}

void PoisonTheFood::arrivedCallback() {
    m_ShadowStartData.Init(m_CamerasData.Food->TimeAnimation(), 0);
    activateCamera(m_CamerasData.Food, [this] { setStateProgression(TutorialFood); });
}

void PoisonTheFood::tutorialFoodClosedCallback() {
    // The closing event is shared by the whole class, so it counts only while this part is waiting
    // for it; a repeated one finds the state already changed.
    if (m_StateProgression != TutorialFood) return;
    setStateProgression(AnimationToTutorialPoison);
    activateCamera(m_CamerasData.Poison, [this] { setStateProgression(TutorialPoison); });
}

void PoisonTheFood::tutorialPoisonClosedCallback() {
    if (m_StateProgression != TutorialPoison) return;
    setStateProgression(AnimationToMiniGame);
    activateCamera(m_CamerasData.MiniGame, Bound(*this, &PoisonTheFood::startMiniGameCallback));
}

void PoisonTheFood::startMiniGameCallback() {
    setStateProgression(MiniGame);
    // The index starts one before the line because callNextCharacter increments it first: -1
    // becomes 0, the first prisoner.
    m_CharactersData.CurrentMoveIndex = -1;
    callNextCharacter();
}

void PoisonTheFood::callNextCharacter() {
    CharactersData& line = m_CharactersData;
    ++line.CurrentMoveIndex;
    // With three prisoners, the call after the third serve raises the index to 3 and goes to the
    // cut-scene. The state is still MiniGame then, but taps are ignored because serve has cleared
    // both the current prisoner and m_StateGiveFood.
    if (line.CurrentMoveIndex >= int(line.Characters.size())) {
        startCutScene();
        return;
    }
    const Ref<PoisonTheFoodCharacter> next = line.Characters[size_t(line.CurrentMoveIndex)];
    next->MoveController->StartMove(line.ToFoodPath, true, Bound(*this, [this, next] {
                                        if (next) takeOrder(*next);
                                    }));
}

// Runs when the prisoner reaches the counter. The icons are set before the bubble is shown, and
// taps are let in last, once the order is complete.
void PoisonTheFood::takeOrder(PoisonTheFoodCharacter& i_Character) {
    m_CharactersData.CurrentCharacter = i_Character;
    PoisonTheFoodCharacter::SpeechData& speech = i_Character.Speech;
    // Dishes already served have left the pool, so an order names one that is still on the
    // counter.
    if (const PoisonTheFoodFood* food = m_FoodData.GetRandomFood()) speech.SetFoodIcon(food->Icon);
    if (const PoisonTheFoodSauce* sauce = m_FoodData.GetRandomSauce()) speech.SetSauceIcon(sauce->Icon);
    // A friend at index 0 in FoodAndSauce mode always shows two icons. For later friends a draw of
    // 0.7 shows the dish alone and 0.5 shows both. The enemy always shows one, since his sauce has
    // to be the poison.
    const bool isOneIcon = m_GamePlayType == eGamePlayType::OneFood || i_Character.IsEnemy() ||
                           (m_CharactersData.CurrentMoveIndex > 0 && Random::Value() > k_TwoIconChance);
    speech.Root1Icon->SetActive(isOneIcon);
    speech.Root2Icons->SetActive(!isOneIcon);
    speech.Root->Show(true);
    m_StateGiveFood = eStateGiveFood::Food;
}

void PoisonTheFood::tapDownCallback(Vec2 i_Position) {
    const Ref<PoisonTheFoodCharacter> character = m_CharactersData.CurrentCharacter;
    // Drops taps made while a prisoner is walking up, during the tutorials and after a loss.
    if (m_StateGiveFood != eStateGiveFood::Food || m_StateProgression != MiniGame || !character) return;
    const std::optional<RayHit> hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(i_Position));
    if (!hit || !hit->Collider) return;
    PoisonTheFoodTray& tray = *character->PoisonTheFoodTray;
    if (PoisonTheFoodFood* food = m_FoodData.GetFood(*hit->Collider)) {
        m_HapticsData.Tap.Haptic();
        tapFood(tray, *food);
    } else if (PoisonTheFoodSauce* sauce = m_FoodData.GetSauce(*hit->Collider)) {
        m_HapticsData.Tap.Haptic();
        if (tray.Food) tray.Sauce = *sauce;
        sauce->StartAnimation(tray);
    } else {
        // An empty tray cannot be served. The return also skips updateHints, which needs a current
        // prisoner, while a correct serve has just cleared him.
        if (hit->Collider.Get() == m_NextButtonData.Collider.Get() && tray.Food) serve();
        return;
    }
    updateHints();
}

void PoisonTheFood::tapFood(PoisonTheFoodTray& io_Tray, PoisonTheFoodFood& i_Food) {
    // A tray holds one dish. With A on it, tapping B sends A back and brings B; tapping A again
    // sends it back and leaves the tray empty.
    if (const Ref<PoisonTheFoodFood> onTray = io_Tray.Food) {
        onTray->MoveToDefaultPosition();
        if (onTray.Get() == &i_Food) {
            io_Tray.Food = nullptr;
            return;
        }
    }
    io_Tray.Food = i_Food;
    i_Food.MoveToTray(*io_Tray.FoodPosition);
}

void PoisonTheFood::updateHints() {
    // Judged by the same test as the serve, so the button calls for attention exactly when
    // pressing it would be accepted.
    isCorrectCharacterFood() ? m_NextButtonData.StartAnimationAttention() : m_NextButtonData.StopAnimationAttention();
    const PoisonTheFoodCharacter& character = *m_CharactersData.CurrentCharacter;
    if (!character.IsEnemy() || !m_FoodData.PoisonArrow) return;
    const PoisonTheFoodTray& tray = *character.PoisonTheFoodTray;
    // The arrow waits for the enemy's right dish and goes away once the tray is poisoned or the
    // dish is changed.
    const bool isAsked = tray.Food && tray.Food->Icon == character.Speech.GetFoodIcon();
    isAsked && !tray.IsHavePoison ? m_FoodData.PoisonArrow->Show(true) : m_FoodData.PoisonArrow->Hide(true);
}

bool PoisonTheFood::isCorrectCharacterFood() const {
    const Ref<PoisonTheFoodCharacter>& character = m_CharactersData.CurrentCharacter;
    if (!character) return false;
    const PoisonTheFoodTray& tray = *character->PoisonTheFoodTray;
    if (!tray.Food) return false;
    const Sprite asked = character->Speech.GetFoodIcon();
    // Dishes match by icon, not by object, so two dishes with the same icon would both do. An
    // order without an icon is never met.
    if (!asked || tray.Food->Icon != asked) return false;
    // For the enemy the poison decides, and his sauce icon is not looked at.
    if (character->IsEnemy()) return tray.IsHavePoison;
    if (m_GamePlayType == eGamePlayType::OneFood) return true;
    const Sprite sauce = character->Speech.GetSauceIcon();
    return !sauce || (tray.Sauce && tray.Sauce->m_Icon == sauce);
}

void PoisonTheFood::serve() {
    if (m_FoodData.PoisonArrow) m_FoodData.PoisonArrow->Hide(true);
    m_HapticsData.Tap.Haptic();
    // Closed before anything else is decided, so a second tap on the button cannot serve the same
    // tray twice.
    m_StateGiveFood = eStateGiveFood::None;
    const Ref<PoisonTheFoodCharacter> character = m_CharactersData.CurrentCharacter;
    const PoisonTheFoodTray& tray = *character->PoisonTheFoodTray;
    // The dish leaves the pool whatever the outcome. The tray keeps its own reference, which the
    // check below still reads.
    m_FoodData.RemoveFood(*tray.Food);
    m_NextButtonData.StartAnimationPress();

    const bool isCorrect = isCorrectCharacterFood();
    // Poison mistakes are told apart from order mistakes. The enemy without poison loses here even
    // with the right dish; a friend loses here if his order is right but poisoned. The enemy with
    // poison on the wrong dish, or a friend with a wrong order, goes to wrongFood.
    if (character->IsEnemy() ? !tray.IsHavePoison : tray.IsHavePoison && isCorrect) {
        setStateProgression(GameOver);
        StartRoutine(wrongPoison());
    } else if (isCorrect) {
        character->MoveController->StartMove(m_CharactersData.ExitPath, true);
        character->Speech.Root->Hide(true);
        m_CharactersData.CurrentCharacter = nullptr;
        callNextCharacter();
    } else {
        setStateProgression(GameOver);
        StartRoutine(wrongFood(character));
    }
}

// By default the part ends 0.5 + 1.5 = 2 seconds after the serve, with listeners told of the
// mistake after the first 0.5.
Routine PoisonTheFood::wrongPoison() {
    co_await Seconds(m_WrongPoisonData.DelayToStart);
    OnWrongPoison.Raise();
    co_await Seconds(m_WrongPoisonData.Time);
    completed(eCompletedType::FailGameplay);
}

// The Ref is taken by value so that it lives in the routine across the waits, and it is tested
// afterwards; without the prisoner the loss is still reported, just without the scene.
Routine PoisonTheFood::wrongFood(Ref<PoisonTheFoodCharacter> i_Character) {
    co_await Seconds(m_WrongFoodData.DelayToStart);
    if (i_Character) {
        i_Character->Speech.Error->SetActive(true);
        i_Character->PoisonTheFoodTray->StartThrowAnimation(*m_CharactersData.TrayThrowPosition);
        i_Character->Controller->Animator().SetBool("Scream", true);
    }
    co_await Seconds(m_WrongFoodData.Time);
    completed(eCompletedType::FailGameplay);
}

// The cut-scene

void PoisonTheFood::startCutScene() {
    PoisonCutSceneData& scene = m_PoisonCutSceneData;
    scene.Root->SetActive(true);
    for (const Ref<PoisonTheFoodCharacter>& character : m_CharactersData.Characters) {
        // The dish actually served to the enemy is moved into the scene, and zeroing its local
        // placement sets it exactly on FoodRoot.
        if (!character || !character->IsEnemy()) continue;
        if (const Ref<PoisonTheFoodFood> food = character->PoisonTheFoodTray->Food) {
            food->Object().SetParent(scene.FoodRoot.Get());
            food->Object().SetLocalPosition({});
            food->Object().SetLocalRotation({});
        }
    }
    Tweens::After(*this, scene.DelayToStart,
                  [this] { activateCamera(m_PoisonCutSceneData.Camera, [this] { StartRoutine(playCutScene()); }); });
}

// Starts once the scene's camera has arrived. By default the headache comes at 0.5 seconds and the
// fall at 1.5.
Routine PoisonTheFood::playCutScene() {
    const PoisonCutSceneData& scene = m_PoisonCutSceneData;
    co_await Seconds(scene.DelayToActivatePoison);
    scene.Character->Animator().SetTrigger("HeadPain");
    co_await Seconds(scene.Fall.DelayToActivate);
    scene.Fall.Camera->Activate();
    scene.Character->Animator().SetTrigger("Fall");
    const float seconds = scene.Fall.CharacterMoveTime;
    Tweens::Move(scene.Character->Object(), scene.Fall.CharacterPosition->Position(), seconds)
        .Delay(scene.Fall.CharacterMoveDelay);
    // Victory is reported as the fall starts, not when it ends, so the move is still running while
    // the owner handles the result.
    completed(eCompletedType::Victory);
}

} // namespace Cellblock
