#pragma once

#include "engine/platform/AudioSource.h"
#include "framework/Game.h"

namespace Engine {
class RigidBody;
} // namespace Engine

namespace Cellblock {

/// Swaps an intact model for its ready-made pieces, and blows those apart.
class ExplodingObjectBase : public Component {
public:
    Ref<SceneObject> Model;
    Ref<SceneObject> ExplodedModel; ///< its children are the pieces
    std::vector<Ref<RigidBody>> ExplodedModelPieces; ///< collected at creation, if empty
    std::vector<Vec3> ExplodedModelPiecesPos; ///< local

    // Each piece draws its own values.
    Vec2 ExplosionForceRange; ///< newton seconds
    Vec2 ExplosionUpModifierRange; ///< metres below the centre that the blast seems to come from
    float HorizontalForce = 0; ///< newton seconds, either way along x
    float Torque = 0; ///< newton metre seconds, either way about each axis
    float ExplosionRadius = 0; ///< metres
    std::shared_ptr<const AudioClip> ExplosionSound; ///< the base only holds it; `ExplodingObject` plays it

    /// For templates: finds "Model" and "Exploded Model" below the object, and collects the pieces.
    virtual void SetRefs();
    virtual void Explode(Vec3 i_ExplosionCenter);
    /// Shows the intact model again.
    virtual void ResetObject();
    virtual void OnCoreLoop_Reset() { ResetObject(); }

protected:
    void OnCreate() override;
    void OnDisable() override { ResetObject(); }

private:
    void collectPieces();
    void throwPiece(RigidBody& i_Piece, Vec3 i_ExplosionCenter) const;
};

/// The game's exploding object: it bursts with its sound, on the sound manager's effect source.
class ExplodingObject final : public ExplodingObjectBase {
public:
    void Explode(Vec3 i_ExplosionCenter) override;
};

} // namespace Cellblock
