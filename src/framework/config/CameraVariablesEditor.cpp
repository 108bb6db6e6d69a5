/*
 * Keeps a list of named camera poses and an index into it, and copies poses between that list and
 * the scene's rig. Saving and updating look the rig up at each call and do nothing without one,
 * while stepping only moves the index; updateCamera must follow for the rig to show the new pose.
 */
#include "framework/config/CameraVariablesEditor.h"

namespace Cellblock {
namespace {

/// The rig in the scene, if there is one; none is made for the asking.
CameraRoot* sceneRig() {
    return CameraRoot::IsInstanceNull() ? Scene::Find<CameraRoot>() : &CameraRoot::Instance();
}

} // namespace

CameraRoot::TransformData* CameraVariablesEditor::TransformArrayData::TransformData() {
    if (m_TransformDatas.empty()) return nullptr;
    // The clamped index is written back: 5 in a list of 3 becomes 2 and stays so. The returned
    // pointer lasts only until the list grows or shrinks.
    m_CameraIndex = std::clamp(m_CameraIndex, 0, static_cast<int>(m_TransformDatas.size()) - 1);
    return &m_TransformDatas[static_cast<std::size_t>(m_CameraIndex)];
}

std::string CameraVariablesEditor::TransformArrayData::Name() {
    const CameraRoot::TransformData* pose = TransformData();
    return pose ? pose->Name : "";
}

void CameraVariablesEditor::TransformArrayData::save() {
    const CameraRoot* rig = sceneRig();
    if (!rig) return;
    CameraRoot::TransformData* pose = TransformData();
    if (!pose) return saveAs();
    // Copied field by field, so the pose keeps its Name.
    pose->RotatorRotation = rig->GetCurrentTransformData().RotatorRotation;
    pose->HandPosition = rig->GetCurrentTransformData().HandPosition;
}

void CameraVariablesEditor::TransformArrayData::saveAs() {
    const CameraRoot* rig = sceneRig();
    if (!rig) return;
    CameraRoot::TransformData pose = rig->GetCurrentTransformData();
    // Numbered by the size before the append, so the first pose is "Pose 0".
    pose.Name = "Pose " + std::to_string(m_TransformDatas.size());
    m_TransformDatas.push_back(std::move(pose));
    m_CameraIndex = static_cast<int>(m_TransformDatas.size()) - 1;
}

void CameraVariablesEditor::TransformArrayData::prevTransform() {
    if (m_TransformDatas.empty()) return;
    const int count = static_cast<int>(m_TransformDatas.size());
    // Adding count - 1 steps back without going negative: of 3 poses, index 0 gives (0 + 2) % 3 =
    // 2.
    m_CameraIndex = (std::clamp(m_CameraIndex, 0, count - 1) + count - 1) % count;
}

void CameraVariablesEditor::TransformArrayData::nextTransform() {
    if (m_TransformDatas.empty()) return;
    const int count = static_cast<int>(m_TransformDatas.size());
    m_CameraIndex = (std::clamp(m_CameraIndex, 0, count - 1) + 1) % count;
}

void CameraVariablesEditor::TransformArrayData::updateCamera() {
    CameraRoot* rig = sceneRig();
    const CameraRoot::TransformData* pose = TransformData();
    if (rig && pose) rig->SetTransformData(*pose);
}

} // namespace Cellblock
