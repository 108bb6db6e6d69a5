uniform vec4 u_Color;
out vec4 o_Color;

void main() {
    o_Color = vec4(u_Color.rgb, 1.0) * u_Color.a;
}
