#pragma once

#include "engine/core/Template.h"
#include "engine/render/SliceableObject.h"
#include "framework/Game.h"

namespace Engine {
class RigidBody;
} // namespace Engine

namespace Cellblock {

class CutTheFoodObjectSlicer;

/// A loose piece of a food, such as a carrot's leaves, that falls off once the food is cut past it.
class CutTheFoodTargetDecor final : public Component {
public:
    struct CutData {
        float UpForce = 0; ///< newton seconds
        float ForwardForce = 0; ///< newton seconds
        float TorqueForce = 2; ///< newton metre seconds
    };

    Ref<Engine::RigidBody> m_Body; ///< kinematic while it hangs on
    CutData m_CutData;
    bool m_IsFree = false;

    bool IsFree() const { return m_IsFree; }
    /// Lets it fall, pushed up and along the direction, spinning.
    void SetFree(Vec3 i_Direction);
};

/// One food on the conveyor. The blade cuts it between two marks along its z, and every cut moves the far mark back to
/// the blade, until too little is left to cut. Its mesh, when it has a slicer, is cut alike, and the slices fall off.
class CutTheFoodTarget final : public Component {
public:
    enum class eTargetType { Carrot, Tomato, Cucumber, Enemy, Lemon, Apple };

    struct CutSides {
        Ref<SceneObject> Start, Finish; ///< along its z, the length that can be cut
        float MinPiece = 0.05f; ///< metres: less than this left is used up
    };
    struct OffsetSides {
        Ref<SceneObject> Start, Finish; ///< along its z, where it meets the foods before and after it
    };
    struct CutData {
        float UpForce = 0; ///< newton seconds
        float ForwardForce = 0; ///< newton seconds
        float TorqueForce = 2; ///< newton metre seconds
        Ref<CutTheFoodObjectSlicer> Slicer; ///< none leaves the mesh whole
        float LastPiceForce = 0.15f; ///< share of the forces that throws the rest off when it is used up
    };

    CutSides m_CutSides;
    OffsetSides m_OffsetSides;
    Engine::Template<SceneObject> m_CutPrefab; ///< made at the blade at every cut
    eTargetType m_TargetType = eTargetType::Carrot;
    CutData m_CutData;
    std::vector<Ref<CutTheFoodTargetDecor>> m_Decors;
    bool m_IsCanCut = true; ///< no slice is under way

    eTargetType TargetType() const { return m_TargetType; }
    /// The cut marks along the conveyor: its container's position plus their own z.
    float CutStart() const;
    float CutFinish() const;
    /// Whether anything is left to cut.
    bool IsWork() const { return CutFinish() > CutStart(); }
    float OffsetStart() const;
    float OffsetFinish() const;

    /// Cuts it where the blade is, at a point of the world.
    void Cut(Vec3 i_WorldPosition, int i_CutId);

private:
    float containerPosition() const;
    void slicedCallback(const Engine::SliceResult& i_Result);
};

/// The food's mesh, which the slicer splits along the blade's plane; each cut id is sliced once at most.
class CutTheFoodObjectSlicer final : public Engine::SliceableObject {
public:
    int _sliceId = -99;
    float _lastSliceTime = -3.4028235e38f; ///< seconds

    /// Ignored while a slice is under way, or for the id of the last slice.
    void Slice(const Plane& i_Plane, int i_SliceId, Engine::SliceCallback i_Callback);

protected:
    Engine::SliceRequest prepareSliceData(const Plane& i_WorldPlane, Engine::SliceCallback i_Callback) override;
};

} // namespace Cellblock
