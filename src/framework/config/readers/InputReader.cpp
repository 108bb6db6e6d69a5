/*
 * Describes the input section's records, from gesture recognition and drawing to the two joystick
 * setups, and fills `InputVariablesEditor` from its configuration node.
 */
#include "framework/config/InputVariablesEditor.h"
#include "framework/config/RecordLoader.h"
#include "framework/config/SectionReaders.h"

namespace Cellblock {

// The nested records are described one by one, since describing an outer type says nothing of the
// types inside it. `DragSensitivity` belongs to `InputVariablesEditorBase` and reaches the section
// through its base list, so it must not be repeated among the section's own fields.
BOOST_DESCRIBE_STRUCT(GestureInputData, (), (Resolution, MinAngle, MinDistance))
BOOST_DESCRIBE_STRUCT(GestureRenderData::CorrectAnimationData, (),
                      (Color, TimeToColor, DelayToColor, EaseToColor, TimeToFade, DelayToFade, EaseToFade))
BOOST_DESCRIBE_STRUCT(GestureRenderData::WrongAnimationData, (), (Time, Delay, Ease))
BOOST_DESCRIBE_STRUCT(GestureRenderData, (), (CorrectAnimation, WrongAnimation))
BOOST_DESCRIBE_STRUCT(InputVariablesEditor::JoystickData::GraphicData, (),
                      (RaidusIndicator, TransparencyIndicator, TransparencyStroke, Color))
BOOST_DESCRIBE_STRUCT(InputVariablesEditor::JoystickData, (),
                      (Visiable, Sensitivity, PowerRadius, IsStatic, FixInRotation, Graphics))
BOOST_DESCRIBE_STRUCT(InputVariablesEditor::NewJoystickData, (),
                      (IsShowVisuals, IsStatic, IsResetDirection, Radius, Threshold, StandThreshold, WalkThreshold))
BOOST_DESCRIBE_STRUCT(InputVariablesEditorBase, (), (DragSensitivity))
BOOST_DESCRIBE_STRUCT(InputVariablesEditor, (InputVariablesEditorBase),
                      (JoystickType, Joystick, NewJoystick, GestureInput, GestureRender))

void ReadValue(const ConfigNode& i_Node, InputVariablesEditor& io_Section) {
    // Fills the caller's section in place, with nothing returned.
    ReadRecord(i_Node, io_Section);
}

} // namespace Cellblock
