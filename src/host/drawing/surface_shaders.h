#pragma once

#include <string_view>

// The sources of the programs that draw meshes. Before each goes a definition of LIT or GLASS or neither,
// and of STRIPED. A software renderer pays for every instruction at every pixel, so whatever changes
// slowly across a triangle is worked out at its corners.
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
uniform vec3 eye, towardsSun;
uniform vec4 sky, ground, sun, stripeColor;
uniform float stripes;
out vec4 color;
out vec4 normal;  // In w, how far it is turned from the eye: 1 on the outline.
out vec4 stripe;  // In w, its phase.

vec3 Shade(vec3 own, vec4 n) {
#ifdef LIT
    float lit = max(dot(n.xyz, towardsSun) + 0.35, 0.0) / 1.35;
    // Shade leans towards the colour's square, so that it stays saturated and never turns grey.
    vec3 shade = mix(own, own * own, 0.3 - 0.3 * lit);
    shade *= mix(ground.rgb, sky.rgb, n.y * 0.5 + 0.5) + sun.rgb * lit;
    return mix(shade, own * 0.4 + 0.6, n.w * n.w * n.w * 0.55);
#else
    return own;
#endif
}

void main() {
    vec3 world = vec4(position, 1.0) * placement;
    // The cofactors keep normals upright under an uneven scale.
    vec3 x = placement[0].xyz, y = placement[1].xyz, z = placement[2].xyz;
    vec3 n = normalize(meshNormal * mat3(cross(y, z), cross(z, x), cross(x, y)));
    normal = vec4(n, 1.0 - abs(dot(n, normalize(eye - world))));

    vec4 own = meshColor * mainColor;
    color = vec4(Shade(own.rgb, normal), own.a);
    stripe = vec4(Shade(mix(own.rgb, stripeColor.rgb, stripeColor.a), normal), (uv.y + panner) * stripes);
    gl_Position = viewProjection * vec4(world, 1.0);
})";

/// The colour leaves it premultiplied by its alpha.
inline constexpr std::string_view Fragment = R"(
in vec4 color;
in vec4 normal;
in vec4 stripe;
uniform vec3 halfway;
uniform float gloss, opacity;
out vec4 pixel;

// A crisp catch light inside a broad sheen.
float Highlight() {
    float h = max(dot(normal.xyz, halfway), 0.0);
    float h2 = h * h / dot(normal.xyz, normal.xyz), h4 = h2 * h2;
    return 0.85 * clamp((h2 - 0.96) * 62.0, 0.0, 1.0) + 0.12 * h4 * h4 * h2;
}

void main() {
    pixel = vec4(color.rgb, 1.0);
#ifdef STRIPED
    float wave = abs(fract(stripe.w) - 0.5) - 0.25;
    pixel.rgb = mix(pixel.rgb, stripe.rgb, clamp(0.5 - wave / (fwidth(stripe.w) + 1e-5), 0.0, 1.0));
#endif
#ifdef LIT
    pixel.rgb = mix(pixel.rgb, vec3(1.0), Highlight() * gloss);
#endif
#ifdef GLASS
    float edge = clamp(normal.w, 0.0, 1.0);
    vec4 nearSide = mix(pixel * mix(0.01, opacity, smoothstep(0.2, 0.8, edge)), vec4(1.0), Highlight() * 0.8);
    vec4 farSide = mix(vec4(1.0), pixel, edge * edge) * min(opacity * (0.85 + 0.4 * edge), 1.0);
    pixel = gl_FrontFacing ? nearSide : farSide;
#endif
    pixel *= color.a;
})";

}  // namespace Host::SurfaceShaders
