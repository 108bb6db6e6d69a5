// Colours are sRGB and light is linear. Textures and the result are premultiplied by their alpha.
in vec4 v_Tint;
uniform vec3 u_Emission;
uniform float u_Coverage; // 0 adds to what is behind, 1 covers it
out vec4 o_Color;

#ifdef CLIP
in vec4 v_Clip;
#endif

#ifdef TEXTURE
in vec2 v_UV;
uniform sampler2D u_MainTex;
uniform vec4 u_MainPlacement; // scale, offset
#endif

#ifdef EFFECTS
uniform sampler2D u_SecondTex;
uniform sampler2D u_NoiseTex;
uniform sampler2D u_MaskTex;
uniform vec4 u_NoisePlacement;
uniform vec3 u_Effects; // texture progression, progress, desaturation
#endif

#ifdef LIT
in vec3 v_Ambient;
in vec2 v_Sun;
uniform vec3 u_Sun;

#ifdef SHADOWED
in vec4 v_Shadow;
uniform highp sampler2DShadow u_ShadowMap;
uniform float u_ShadowTexel;

// Four filtered taps, in two opposite pairs. Away from a shadow's edge the first pair agrees and the second is spared.
// The loop has no plain bound, because a software rasteriser runs both sides of a branch but does leave a loop.
float sunlight() {
    vec3 offset = vec3(0.8, 0.3, 0.0) * u_ShadowTexel;
    float sum = 0.0, taps = 0.0;
    do {
        sum += textureLod(u_ShadowMap, v_Shadow.xyz + offset, 0.0) + textureLod(u_ShadowMap, v_Shadow.xyz - offset, 0.0);
        taps += 2.0;
        offset.xy = vec2(-offset.y, offset.x);
    } while (taps * step(0.001, sum) * step(sum, 1.999) == 2.0);
    return smoothstep(-0.05, 0.75, v_Sun.x) * mix(1.0, sum / taps, clamp(v_Shadow.w, 0.0, 1.0));
}
#else
// Where no shadow reaches, the taps would all be spent on a fade of zero.
float sunlight() {
    return smoothstep(-0.05, 0.75, v_Sun.x);
}
#endif
#endif

#ifdef LAMPS
in vec3 v_Position;
in vec3 v_Normal;
uniform vec4 u_LampPlaces[LAMPS]; // position, 1 / range squared
uniform vec3 u_LampColors[LAMPS];

vec3 lamplight() {
    vec3 light = vec3(0.0);
    for (int i = 0; i < LAMPS; ++i) {
        vec3 way = u_LampPlaces[i].xyz - v_Position;
        float squared = dot(way, way) + 1e-4, reach = max(1.0 - squared * u_LampPlaces[i].w, 0.0);
        light += u_LampColors[i] * (reach * reach * max(dot(v_Normal, way) * inversesqrt(squared) * 0.7 + 0.3, 0.0));
    }
    return light;
}
#endif

void main() {
#ifdef CLIP
    if (min(min(v_Clip.x, v_Clip.y), min(v_Clip.z, v_Clip.w)) < 0.0) discard;
#endif
    vec4 color = vec4(v_Tint.rgb, 1.0);
    float alpha = clamp(v_Tint.a, 0.0, 1.0);
#ifdef TEXTURE
    vec2 uv = v_UV * u_MainPlacement.xy + u_MainPlacement.zw;
    vec4 texel = texture(u_MainTex, uv);
#ifdef EFFECTS
    texel = mix(texel, texture(u_SecondTex, uv), u_Effects.x);
    texel.rgb *= texture(u_NoiseTex, v_UV * u_NoisePlacement.xy + u_NoisePlacement.zw).rgb;
    alpha *= texture(u_MaskTex, v_UV).r * step(u_Effects.y, v_UV.x);
#endif
    color *= texel;
#endif
#ifdef EFFECTS
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), u_Effects.z);
#endif
#ifdef LIT
    vec3 direct = u_Sun * sunlight();
#ifdef LAMPS
    direct += lamplight();
#endif
    vec3 root = sqrt(v_Ambient + direct * v_Sun.y);
    color.rgb *= root * (1.12 - 0.12 * root); // close to the power of 1 / 2.2, for far less work
#endif
    o_Color = vec4(color.rgb + u_Emission * color.a, color.a * u_Coverage) * alpha;
}
