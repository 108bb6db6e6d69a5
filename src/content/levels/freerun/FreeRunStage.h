#pragma once

#include "hub/freerun/FreeRunV2Base.h"

#include <span>

namespace Cellblock {

class CharacterPlayerRun;
class ShadowInitController;

/// What the jail or the yard of the free run hands to the places of its missions as it is built. A place builds its
/// marker and what is played there, and says with `AddMission` which missions show them: its objects stay inactive
/// otherwise, so that they start or end no other mission.
///
/// A new place is a function `void AddMyPlace(const FreeRunStage& i_Stage)` and one row in the list of its
/// environment (FreeRunJailStage.cpp or FreeRunYardStage.cpp); a mission about it is then one row in the day table:
/// `{"GameType": "FreeRunV2", "FreeRunGameType": "Shell"}`. See FreeRunBossCall.cpp for a whole one.
struct FreeRunStage {
    using eKind = GameConstants::eMiniGameType;
    using eEntry = FreeRunV2::ePlayerEnterPosition;

    SceneObject& Root;
    FreeRunV2Base& Environment;
    CharacterPlayerRun& Player;
    PlayerMoveController& Mover;
    ShadowInitController& Shadows; ///< for a marker or a green game to give back once its part has ended

    /// Shows the objects, and hides the others, for missions about these kinds only.
    void AddMission(std::vector<eKind> i_Kinds, std::vector<Ref<SceneObject>> i_Shown,
                    std::vector<Ref<SceneObject>> i_Hidden = {}) const;
    /// Where the player stands when he comes back for that entry, with the set's usual camera.
    void AddEntry(eEntry i_Entry, Vec3 i_Position, float i_Yaw) const;
    /// Something for a yellow or green guide arrow to point at, usually beside a marker: markers hide their own
    /// objects. It is active; a mission's objects may hold it.
    SceneObject& AddYellowTarget(std::string i_Name, Vec3 i_Position) const;
    SceneObject& AddGreenTarget(std::string i_Name, Vec3 i_Position) const;
};

using FreeRunPlace = void (*)(const FreeRunStage& i_Stage);

/// A line over a marker that says what is done there, bobbing and turned to the camera, drawn over any wall before it
/// and kept whole on screen and clear of the screens' top row. It goes with the marker; what is added to the object
/// returned, an icon say, is kept in sight with it.
SceneObject& AddFreeRunHint(SceneObject& i_Marker, std::string i_Text);

/// Builds every place, makes every marker of the stage take the player as soon as he stands on its ring, and then the
/// arrows' lists.
void AddFreeRunPlaces(const FreeRunStage& i_Stage, std::span<const FreeRunPlace> i_Places, Ref<SceneObject> i_Exit);

} // namespace Cellblock
