// Whatever light changes slowly over a surface is worked out here, to keep the fragment shader short.
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_UV;
layout(location = 3) in vec4 a_Tint;
layout(location = 4) in float a_Glow;

uniform mat4 u_Model;
uniform mat4 u_ViewProjection;
uniform vec4 u_Color;
out vec4 v_Tint;

#ifdef CLIP
uniform mat4 u_ClipPlanes; // a row a side of the rectangle that cuts the drawing
out vec4 v_Clip;
#endif

#ifdef TEXTURE
out vec2 v_UV;
#endif

#ifdef LIT
uniform mat3 u_NormalMatrix;
uniform vec3 u_ToSun;
uniform vec3 u_Sun;
uniform vec3 u_AmbientBelow;
uniform vec3 u_AmbientAbove;
uniform vec3 u_Eye;
out vec3 v_Ambient;
out vec2 v_Sun; // how squarely the surface faces the sun, and the share of it that is lit rather than glowing
#endif

#if defined(LIT) && defined(SHADOWED)
uniform mat4 u_ShadowMatrix;
uniform vec4 u_ShadowFade; // a plane: shadows show where its value is above 0, and fully above 1
uniform float u_ShadowOffset; // metres along the normal
out vec4 v_Shadow;
#endif

#ifdef LAMPS
out vec3 v_Position;
out vec3 v_Normal;
#endif

void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    gl_Position = u_ViewProjection * world;
    v_Tint = a_Tint * u_Color;
#ifdef CLIP
    v_Clip = u_ClipPlanes * world;
#endif
#ifdef TEXTURE
    v_UV = a_UV;
#endif
#ifdef LIT
    vec3 normal = u_NormalMatrix * a_Normal;
    normal *= inversesqrt(max(dot(normal, normal), 1e-30));
    float rim = 1.0 - abs(dot(normal, normalize(u_Eye - world.xyz)));
    vec3 ambient = mix(u_AmbientBelow, u_AmbientAbove, normal.y * 0.5 + 0.5) + u_AmbientAbove * (0.2 * rim * rim * rim);
    // A faint glow tends only to the full light of the hour, so that it does not shine at night.
    v_Ambient = mix(ambient, clamp(u_Sun + u_AmbientAbove, a_Glow, 1.0), a_Glow);
    v_Sun = vec2(dot(normal, u_ToSun), 1.0 - a_Glow);
#ifdef SHADOWED
    v_Shadow = vec4((u_ShadowMatrix * vec4(world.xyz + normal * u_ShadowOffset, 1.0)).xyz, dot(u_ShadowFade, world));
#endif
#endif
#ifdef LAMPS
    v_Position = world.xyz;
    v_Normal = normal;
#endif
}
