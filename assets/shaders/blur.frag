in vec2 v_UV;
uniform sampler2D u_MainTex;
uniform vec2 u_Reach; // to the furthest tap
out vec4 o_Color;

const int k_Taps = 6; // to each side

void main() {
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int i = -k_Taps; i <= k_Taps; ++i) {
        float along = float(i) / float(k_Taps), weight = exp(-2.5 * along * along);
        sum += texture(u_MainTex, v_UV + u_Reach * along) * weight;
        total += weight;
    }
    o_Color = sum / total;
}
