layout(location = 0) in vec3 a_Position;
layout(location = 2) in vec2 a_UV;
layout(location = 3) in vec4 a_Tint;

uniform mat4 u_ViewProjection;
uniform float u_Coverage; // 0 adds to what is behind, 1 covers it
out vec2 v_UV;
out vec4 v_Tint;

#ifdef CLIP
uniform mat4 u_ClipPlanes; // a row a side of the rectangle that cuts the drawing
out vec4 v_Clip;
#endif

void main() {
    gl_Position = u_ViewProjection * vec4(a_Position, 1.0);
    v_UV = a_UV;
#ifdef CLIP
    v_Clip = u_ClipPlanes * vec4(a_Position, 1.0);
#endif
    v_Tint = vec4(a_Tint.rgb, u_Coverage) * a_Tint.a;
}
