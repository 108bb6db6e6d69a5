/*
 * Keeps either the intact model or its pieces visible. The pieces and their rest positions are
 * gathered as kinematic bodies; `Explode` puts them back in place, frees them and throws each one.
 * `ResetObject` only switches the models, so scattered pieces stay where they are until the next
 * `Explode`.
 */
#include "minigame/world/ExplodingObjectBase.h"

#include "engine/physics/RigidBody.h"
#include "framework/services/SoundManager.h"
#include "framework/util/ExtensionMethods.h"

namespace Cellblock {

void ExplodingObjectBase::SetRefs() {
    Model = FindDeepChild(&Object(), "Model");
    ExplodedModel = FindDeepChild(&Object(), "Exploded Model");
    collectPieces();
}

void ExplodingObjectBase::Explode(Vec3 i_ExplosionCenter) {
    if (!ExplodedModel) return;
    if (Model) Model->SetActive(false);
    ExplodedModel->SetActive(true);
    for (size_t i = 0; i < ExplodedModelPieces.size(); ++i) {
        RigidBody& piece = *ExplodedModelPieces[i];
        // The two lists run in parallel: entry i of one belongs to entry i of the other, and `at`
        // throws if the positions run short.
        piece.Object().SetLocalPosition(ExplodedModelPiecesPos.at(i));
        piece.Object().SetLocalRotation({});
        // Clears what is left of an earlier burst, so that the new impulses act on a piece at
        // rest.
        piece.SetVelocity({});
        piece.SetAngularVelocity({});
        // Must come before the throw, since forces do not move a kinematic body.
        piece.SetKinematic(false);
        throwPiece(piece, i_ExplosionCenter);
    }
}

void ExplodingObject::Explode(Vec3 i_ExplosionCenter) {
    ExplodingObjectBase::Explode(i_ExplosionCenter);
    // Repeats the base's test, because the base returns silently without an exploded model and
    // there is then no burst to hear.
    if (ExplodedModel && ExplosionSound) SoundManager::Instance().PlaySFX(ExplosionSound);
}

void ExplodingObjectBase::ResetObject() {
    if (Model) Model->SetActive(true);
    if (ExplodedModel) ExplodedModel->SetActive(false);
}

void ExplodingObjectBase::OnCreate() {
    if (!Model || !ExplodedModel) return;
    Model->SetActive(true);
    ExplodedModel->SetActive(false);
    // Pieces already gathered by `SetRefs` are kept as they are.
    if (ExplodedModelPieces.empty()) collectPieces();
}

void ExplodingObjectBase::collectPieces() {
    ExplodedModelPieces.clear();
    ExplodedModelPiecesPos.clear();
    for (SceneObject* child : ExplodedModel->Children()) {
        RigidBody& piece = child->GetOrAdd<RigidBody>();
        piece.SetKinematic(true);
        ExplodedModelPieces.emplace_back(piece);
        ExplodedModelPiecesPos.push_back(child->LocalPosition());
    }
}

void ExplodingObjectBase::throwPiece(RigidBody& i_Piece, Vec3 i_ExplosionCenter) const {
    const float force = Random::Range(ExplosionForceRange.x, ExplosionForceRange.y);
    const float upwards = Random::Range(ExplosionUpModifierRange.x, ExplosionUpModifierRange.y);
    i_Piece.AddExplosionForce(force, i_ExplosionCenter, ExplosionRadius, upwards, eForceMode::Impulse);
    // A `HorizontalForce` of 3 adds a sideways push between -3 and 3.
    i_Piece.AddForce(k_Right * Random::Range(-HorizontalForce, HorizontalForce), eForceMode::Impulse);
    const Vec3 torque{Random::Range(-Torque, Torque), Random::Range(-Torque, Torque), Random::Range(-Torque, Torque)};
    i_Piece.AddTorque(torque, eForceMode::Impulse);
}

} // namespace Cellblock
