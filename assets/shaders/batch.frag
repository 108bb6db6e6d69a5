in vec2 v_UV;
in vec4 v_Tint;
uniform sampler2D u_MainTex;
out vec4 o_Color;

#ifdef CLIP
in vec4 v_Clip;
#endif

void main() {
#ifdef CLIP
    if (min(min(v_Clip.x, v_Clip.y), min(v_Clip.z, v_Clip.w)) < 0.0) discard;
#endif
    o_Color = texture(u_MainTex, v_UV) * v_Tint;
}
