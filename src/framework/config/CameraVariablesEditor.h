#pragma once

#include "framework/config/GameConstants.h"
#include "framework/config/ShakeData.h"
#include "minigame/cameras/CameraRoot.h"

namespace Cellblock {

struct CameraVariablesEditorBase {};

/// The Camera section.
struct CameraVariablesEditor : CameraVariablesEditorBase {
    /// Camera poses that a developer records from the rig in the scene and steps through.
    struct TransformArrayData {
        std::vector<CameraRoot::TransformData> m_TransformDatas;
        int m_CameraIndex = 0;

        /// The current pose, the index first clamped into the list; null for an empty list.
        CameraRoot::TransformData* TransformData();
        /// The current pose's name; empty for an empty list.
        std::string Name();
        /// Stores the rig's pose into the current one; with none, as a new one.
        void save();
        /// Appends the rig's pose and makes it the current one.
        void saveAs();
        /// Steps to the previous or next pose, round at either end.
        void prevTransform();
        void nextTransform();
        /// Puts the rig in the current pose.
        void updateCamera();
    };

    /// A camera move, authored beside the section; the running game does not use it.
    struct CameraAnimationData {
        GameConstants::eCameraType CameraType{};
        Cellblock::CameraVariablesEditor::TransformArrayData TransformArray;
        float Time = 0; ///< seconds
        float Delay = 0; ///< seconds
        eEase Ease = eEase::Linear;
    };

    ShakeArrayData ShakeData;
};

} // namespace Cellblock
