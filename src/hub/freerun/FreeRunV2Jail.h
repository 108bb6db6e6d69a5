#pragma once

#include "hub/freerun/FreeRunV2Base.h"
#include "minigame/core/ShadowStartData.h"

namespace Cellblock {

class CameraAnimation;

/// The jail of the free run, seen from above or from behind the player, as the configuration says.
class FreeRunV2Jail final : public FreeRunV2Base {
public:
    /// The view from behind the player, with its alternative: the pose that the toggle switches.
    struct Person3DViewData {
        Ref<Cellblock::CameraAnimation> CameraAnimation; ///< named "FreeRunV2_3rd"
        Ref<SceneObject> TempRotation;
        Ref<SceneObject> TempHand;
    };

    Ref<CameraAnimation> m_BirdView;
    ShadowStartData m_ShadowStartData;
    Person3DViewData m_Person3DViewData;

    static void ClearDatas() {}
    /// Applies the jail's shadows at once.
    void ReInitShadow() const { m_ShadowStartData.Init(-1, 0); }

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    void useBirdView() const;
    void faceFirstGreenMarker() const;
    void updatedViewCallback();
};

} // namespace Cellblock
