/*
 * Lights a scene by adding children to a given object: a sky whose sun direction and colours are
 * chosen by the time of day, and lamps with a range and a colour.
 */
#include "content/kit/Lighting.h"

#include "engine/render/Light.h"

namespace Cellblock {
namespace {

Daylight lightAt(eTimeOfDay i_Time) {
    switch (i_Time) {
    case eTimeOfDay::Dusk:
        return {{-0.7f, -0.5f, 0.5f}, {0.72f, 0.40f, 0.18f}, {0.30f, 0.24f, 0.32f}, {0.40f, 0.38f, 0.58f}};
    case eTimeOfDay::Night:
        return {
            .Sun = {0.05f, 0.09f, 0.20f}, .AmbientBelow = {0.06f, 0.08f, 0.24f}, .AmbientAbove = {0.08f, 0.15f, 0.44f}};
    default: return {};
    }
}

} // namespace

SceneObject& AddSky(SceneObject& i_Parent, eTimeOfDay i_Time, float i_CameraYaw) {
    SceneObject& sky = i_Parent.AddChild("Sky");
    Daylight& light = sky.Add<SunLight>().m_Daylight = lightAt(i_Time);
    // The directions in lightAt are for a camera of yaw 0, so the sun is turned about y with the
    // camera. `light` refers to the component's own field, so the change reaches it.
    light.SunDirection = Euler(0, i_CameraYaw, 0) * light.SunDirection;
    return sky;
}

Light& AddLamp(SceneObject& i_Parent, Vec3 i_Position, float i_Range, Color i_Color) {
    auto& lamp = i_Parent.AddChild("Lamp", i_Position).Add<Light>();
    lamp.SetRange(i_Range);
    lamp.m_Color = i_Color;
    return lamp;
}

} // namespace Cellblock
