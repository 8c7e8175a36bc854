#pragma once

#include <string_view>

// The sources of the programs that draw meshes. Colours leave them premultiplied by their alpha.
namespace Host::SurfaceShaders {

/// Attributes 0 to 3 are the mesh's; 4 to 8 are one `SurfaceInstance`.
inline constexpr std::string_view Vertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 meshNormal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 meshColor;
layout(location = 4) in mat3x4 placement;
layout(location = 7) in vec4 mainColor;
layout(location = 8) in float panner;
uniform mat4 viewProjection;
uniform vec3 eye;
uniform float stripes;
out vec4 color;
out vec3 normal;
out float facing;
out float stripePhase;

void main() {
    vec3 world = vec4(position, 1.0) * placement;
    // The cofactors keep normals upright under an uneven scale.
    vec3 x = placement[0].xyz, y = placement[1].xyz, z = placement[2].xyz;
    normal = normalize(meshNormal * mat3(cross(y, z), cross(z, x), cross(x, y)));
    facing = dot(normal, normalize(eye - world));
    color = meshColor * mainColor;
    stripePhase = (uv.y + panner) * stripes;
    gl_Position = viewProjection * vec4(world, 1.0);
})";

/// Goes before each fragment shader below.
inline constexpr std::string_view FragmentHead = R"(
in vec4 color;
in vec3 normal;
in float facing;
in float stripePhase;
uniform vec4 stripeColor;
uniform vec3 halfway;
out vec4 pixel;

vec3 Striped() {
    float wave = abs(fract(stripePhase) - 0.5) - 0.25;
    float cover = clamp(0.5 - wave / (fwidth(stripePhase) + 1e-5), 0.0, 1.0);
    return mix(color.rgb, stripeColor.rgb, cover * stripeColor.a);
}

// A crisp catch light inside a broad sheen.
float Highlight(vec3 unitNormal) {
    float h = max(dot(unitNormal, halfway), 0.0);
    float h2 = h * h, h4 = h2 * h2;
    return 0.85 * smoothstep(0.9784, 0.9894, h) + 0.12 * h4 * h4 * h2;
}
)";

inline constexpr std::string_view Unlit = R"(
void main() {
    pixel = vec4(color.rgb * color.a, color.a);
})";

inline constexpr std::string_view StripedUnlit = R"(
void main() {
    pixel = vec4(Striped() * color.a, color.a);
})";

inline constexpr std::string_view Lit = R"(
uniform vec4 sky, ground, sun;
uniform vec3 towardsSun;
uniform float gloss;

void main() {
    vec3 n = normalize(normal);
    vec3 own = Striped();
    float lit = max(dot(n, towardsSun) + 0.35, 0.0) * (1.0 / 1.35);
    // Shade leans towards the colour's square, so that it stays saturated and never turns grey.
    vec3 shade = mix(own, own * own, 0.3 - 0.3 * lit);
    shade *= mix(ground.rgb, sky.rgb, n.y * 0.5 + 0.5) + sun.rgb * lit;
    float edge = clamp(1.0 - facing, 0.0, 1.0);
    shade = mix(shade, own * 0.4 + 0.6, edge * edge * edge * 0.55);
    shade = mix(shade, vec3(1.0), Highlight(n) * gloss);
    pixel = vec4(shade * color.a, color.a);
})";

inline constexpr std::string_view Glass = R"(
uniform float opacity;

void main() {
    float edge = clamp(1.0 - abs(facing), 0.0, 1.0);
    if (gl_FrontFacing) {
        float body = mix(0.01, opacity, smoothstep(0.2, 0.8, edge));
        pixel = mix(vec4(color.rgb * body, body), vec4(1.0), Highlight(normalize(normal)) * 0.8);
    } else {
        pixel = vec4(mix(vec3(1.0), color.rgb, edge * edge), 1.0) * opacity * (0.85 + 0.4 * edge);
    }
    pixel = min(pixel, 1.0) * color.a;
})";

}  // namespace Host::SurfaceShaders
