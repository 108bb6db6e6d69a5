#include "content/screens/levels/StorageScreen.h"

#include "content/screens/LevelScreenKit.h"
#include "engine/ui/RectTransform.h"
#include "minigame/markers/Marker.h"
#include "minigames/stealth/storage/Screen_Storage.h"
#include "minigames/stealth/storage/StorageCopV2.h"
#include "minigames/stealth/storage/StorageMiniGameV2.h"
#include "minigames/stealth/storage/StoragePinCode.h"
#include "minigames/stealth/storage/StoragePinCodeButton.h"
#include "minigames/stealth/storage/StoragePlayerV2.h"
#include "ui/screens/FollowUIToTransform.h"

#include <array>

namespace Cellblock {
namespace {

enum class eHint { KnockOut, GotoKeypad, TypePin, None };

constexpr float k_NearRing = 2.2f; ///< metres from a ring within which its hand is not shown

/// Shows the line and the hand of what the player has to do next, over the thing to do it to.
class StorageHints final : public Component {
public:
    std::array<Ref<SceneObject>, 3> m_Hints;
    std::array<Ref<FollowUIToTransform>, 3> m_Hands;

protected:
    void OnUpdate() override {
        if (!m_Part) m_Part = Scene::Find<StoragePartBase>();
        if (m_Part && !m_KnockOut) m_KnockOut = Scene::Find<StoragePlayerV2>();
        const eHint hint = current();
        for (std::size_t i = 0; i < m_Hints.size(); ++i) m_Hints[i]->SetActive(std::size_t(hint) == i);
        if (hint == eHint::None) return;
        SceneObject* target = targetOf(hint);
        FollowUIToTransform& hand = *m_Hands[std::size_t(hint)];
        hand.Object().SetActive(isHandWanted(hint, *target));
        hand.SetTarget(target);
    }

private:
    bool isCopAwake() const {
        const auto* variant = dynamic_cast<const StorageMiniGameV2*>(m_Part.Get());
        return variant && variant->m_CopLookTrigger && variant->m_CopLookTrigger->Object().IsActiveSelf();
    }

    eHint current() const {
        const StoragePartBase* part = m_Part.Get();
        if (!part || part->IsFinished()) return eHint::None;
        if (part->State() == StoragePartBase::eState::PinCode)
            return part->m_StoragePinCode->State() == StoragePinCode::eState::EnterPin ? eHint::TypePin : eHint::None;
        if (part->State() != StoragePartBase::eState::MiniGame) return eHint::None;
        if (!isCopAwake()) return eHint::GotoKeypad;
        return m_KnockOut && !m_KnockOut->WasHit() ? eHint::KnockOut : eHint::None;
    }

    /// The hand shows the way to a ring until he is close to it, where it would hide him and the ring, and the first
    /// key to press until he has pressed one.
    bool isHandWanted(eHint i_Hint, const SceneObject& i_Target) const {
        if (i_Hint == eHint::TypePin) return m_Part->m_StoragePinCode->Entry().empty();
        if (!m_KnockOut) return true;
        const Vec3 away = i_Target.Position() - m_KnockOut->Object().Position();
        return Length(Vec2(away.x, away.z)) > k_NearRing;
    }

    SceneObject* targetOf(eHint i_Hint) const {
        switch (i_Hint) {
        case eHint::KnockOut: return &m_KnockOut->m_HitMarker->Object();
        case eHint::GotoKeypad: return &m_Part->m_TriggerPin->Object();
        // The lowest key, under which the glove hangs, below the keypad rather than over it.
        case eHint::TypePin: return &m_Part->m_StoragePinCode->m_Numbers.back()->Object();
        case eHint::None: break;
        }
        return nullptr;
    }

    /// Sought once a level, since the screen outlives it.
    Ref<StoragePartBase> m_Part;
    Ref<StoragePlayerV2> m_KnockOut;
};

} // namespace

void BuildStorageScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_Storage>(i_Object, {GameConstants::eMiniGameType::Storage});
    auto& hints = AddGroup(*screen.m_Root, "Hints").Object().Add<StorageHints>();
    struct Step {
        const char* Text;
        Placement Line;
        float HandDrop; ///< points of the fingertip below the target
    };
    const std::array<Step, 3> steps{{{"Sneak up behind the guard. Keep out of the red!", At::Top(330), 0},
                                     {"He is out! Walk to the keypad", At::Top(330), 0},
                                     {"Type the PIN from the computer", At::Top(330), 120}}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SceneObject& hint = AddGroup(hints.Object(), "Hint").Object();
        AddHintLine(hint, steps[i].Text, steps[i].Line);
        RectTransform& spot = AddGroup(hint, "Spot", At::Centre());
        AddHand(spot, eHandGesture::Tap, At::Centre(0, -steps[i].HandDrop), {});
        hints.m_Hands[i] = spot.Object().Add<FollowUIToTransform>();
        hint.SetActive(false);
        hints.m_Hints[i] = hint;
    }
}

} // namespace Cellblock
