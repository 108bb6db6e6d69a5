#pragma once

#include "framework/Game.h"
#include "framework/config/GestureInputData.h"
#include "framework/util/EnumName.h"

namespace Cellblock {

struct InputVariablesEditorBase {
    Vec2 DragSensitivity{1, 1};
};

/// The Input section: the two joysticks and gesture drawing.
struct InputVariablesEditor final : InputVariablesEditorBase {
    CELLBLOCK_NESTED_ENUM(eJoystickType, Old, New)

    /// The joystick that its widget works out by itself.
    struct JoystickData {
        struct GraphicData {
            float RaidusIndicator = 0; ///< UI units
            float TransparencyIndicator = 0; ///< opacity while shown
            float TransparencyStroke = 0; ///< opacity while shown
            Engine::Color Color;
        };

        bool Visiable = true;
        float Sensitivity = 0.001f; ///< pointer movement that must be exceeded
        float PowerRadius = 120; ///< drag distance of full power
        bool IsStatic = true; ///< false lets the origin follow the finger
        bool FixInRotation = true; ///< the direction turns with the camera
        GraphicData Graphics;
    };

    /// The joystick of the `InputManager`.
    struct NewJoystickData {
        bool IsShowVisuals = false;
        bool IsStatic = false; ///< false lets the origin follow the finger
        bool IsResetDirection = false; ///< a new touch starts from almost no deflection
        float Radius = 150; ///< pixels of full deflection
        float Threshold = 0; ///< radii under which the direction is kept
        float StandThreshold = 0; ///< radii under which the player stands
        float WalkThreshold = 0; ///< radii
    };

    eJoystickType JoystickType = eJoystickType::Old;
    JoystickData Joystick;
    NewJoystickData NewJoystick;
    GestureInputData GestureInput;
    GestureRenderData GestureRender;

    bool IsNewJoystick() const { return JoystickType == eJoystickType::New; }
    bool IsOldJoystick() const { return JoystickType == eJoystickType::Old; }
};

} // namespace Cellblock
