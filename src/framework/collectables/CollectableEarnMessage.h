#pragma once

#include "engine/tween/Tween.h"
#include "framework/collectables/EarnMessageAnimData.h"
#include "framework/collectables/eCollectableType.h"

#include <string>

namespace Engine {
class CanvasGroup;
class Image;
class Label;
class ParticleSystem;
} // namespace Engine

namespace Cellblock {

class Scaler;

/// A pooled "+25" that floats up from a place in the world, then returns to its pool.
class CollectableEarnMessage final : public Component {
public:
    Ref<CanvasGroup> m_CanvasGroup;
    Ref<Label> m_Text;
    Ref<Image> m_Icon;
    Ref<ParticleSystem> m_EarnParticles;
    Ref<Scaler> m_TextScaler; ///< on the label; the message scales as a whole

    eCollectableType CollectableType() const { return m_CollectableType; }
    void ShowMessage(eCollectableType i_Type, int i_Amount, const std::string& i_SenderType, Vec3 i_Position);

private:
    void animate(const EarnMessageAnimData::SimpleTextAnimData& i_Data);
    void spawnParticles(const EarnMessageAnimData::ParticlesData& i_Data);
    void onShowMessageComplete();

    eCollectableType m_CollectableType = eCollectableType::Coin;
    int m_EarnAmount = 0;
    Vec3 m_SpawnPosition{0}; ///< world
    Tween m_AnimSequence;
};

} // namespace Cellblock
