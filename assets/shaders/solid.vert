// One colour and no light: shadow casters, and outlines when OUTLINE widens the shape on the screen.
layout(location = 0) in vec3 a_Position;
uniform mat4 u_Model;
uniform mat4 u_ViewProjection;

#ifdef OUTLINE
layout(location = 1) in vec3 a_Normal;
uniform mat3 u_NormalMatrix;
uniform vec3 u_Eye;
uniform vec3 u_Outline; // the width in pixels, and half the screen's size
const float k_Lift = 0.15; // metres towards the eye, to clear the floor or wall that the shape touches
#endif

void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
#ifdef OUTLINE
    vec4 at = u_ViewProjection * vec4(world.xyz + normalize(u_Eye - world.xyz) * k_Lift, 1.0);
    vec4 along = u_ViewProjection * vec4(u_NormalMatrix * a_Normal, 0.0);
    vec2 outwards = (along.xy * at.w - at.xy * along.w) * u_Outline.yz;
    outwards *= inversesqrt(max(dot(outwards, outwards), 1e-30));
    gl_Position = vec4(at.xy + outwards * u_Outline.x / u_Outline.yz * at.w, at.zw);
#else
    gl_Position = u_ViewProjection * world;
#endif
}
