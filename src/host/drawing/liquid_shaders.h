/*
 * Turns the paint textures into pixels. `Vertex` hands on the uv, the normal and the distance from
 * the outline; `MarbleHere` in `Paint` shifts the uv by the drift and reads the four nearest
 * pattern cells unfiltered, since a paint's number cannot be averaged. It adds up the weighted
 * depths of each paint there, lets the deepest win, and shades it in bands by its tone. `Open` and
 * `Mould` each supply the `main` that lights the result, so just one may follow `Paint`. Uniform
 * names must match those `LiquidDrawer` sets.
 */
#pragma once

#include <string_view>

// The sources of the programs that draw paint. A fragment shader is `Paint`, then one of the two after it.
namespace Host::LiquidShaders {

// The normal is passed on unturned, because the light and eye directions arrive in the container's
// own space. `inset` starts from the mesh's red channel and is shifted by height: with a normal of
// (1, 0, 0), `outwards.x` is 1 / 1.2 = 0.83, so at z = 0.3 and an eye direction of -0.6 in x it
// drops by 0.15. The 0.2 keeps the division defined where the normal points straight along z.
// `Mould` ends its paint near an inset of 0.1 and fades its skin out by 0.3, so the mesh's red
// values must suit those limits.
inline constexpr std::string_view Vertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 meshNormal;
layout(location = 2) in vec2 meshUv;
layout(location = 3) in vec4 meshColor;
uniform mat4 placement, viewProjection;
uniform vec3 towardsEye;
out vec2 uv;
out vec3 normal;
out float inset;

void main() {
    uv = meshUv;
    normal = meshNormal;
    // As the eye sees it: a point high on the far side looks closer to the outline than it is.
    vec2 outwards = meshNormal.xy / (length(meshNormal.xy) + 0.2);
    inset = meshColor.r + dot(outwards, towardsEye.xy) * position.z;
    gl_Position = viewProjection * (placement * vec4(position, 1.0));
})";

/// All directions are in the container's own space, where z is up out of the paint.
inline constexpr std::string_view Paint = R"(
in vec2 uv;
in vec3 normal;
in float inset;
uniform sampler2D pattern;  // Marbling::Cell.
uniform sampler2D flow;     // Drift, then the slope of the ripples.
uniform sampler2D palette;  // A column for each paint: dark, own, light.
uniform float driftRange;
uniform vec3 towardsEye, towardsSun, halfway;
out vec4 pixel;

// How much of this pixel is where the value is above 0.
float Above(float value) {
    return clamp(0.5 + value / (fwidth(value) + 1e-5), 0.0, 1.0);
}

struct Marble {
    vec3 color;
    vec2 ripple;  // The slope of the waves on the surface.
    vec2 slope;   // The same with the relief of the bands. It jumps from cell to cell: for soft shading only.
    float crest;  // Rises to 1 along lines that run with the bands.
    float vein;   // 1 on the border between two paints.
};

Marble MarbleHere() {
    vec4 moving = (texture(flow, uv) - 128.0 / 255.0) * 2.0;
    ivec2 side = textureSize(pattern, 0);
    vec2 at = clamp((uv + moving.xy * driftRange) * vec2(side) - 0.5, vec2(0.0), vec2(side) - 1.001);
    ivec2 cell = ivec2(at);
    vec2 t = at - vec2(cell);
    mat4 cells = transpose(mat4(texelFetch(pattern, cell, 0), texelFetch(pattern, cell + ivec2(1, 0), 0),
                                texelFetch(pattern, cell + ivec2(0, 1), 0), texelFetch(pattern, cell + 1, 0)));
    vec4 weights = vec4(1.0 - t.x, t.x, 1.0 - t.x, t.x) * vec4(1.0 - t.y, 1.0 - t.y, t.y, t.y);
    vec4 alongX = vec4(t.y - 1.0, 1.0 - t.y, -t.y, t.y);
    vec4 alongY = vec4(t.x - 1.0, -t.x, 1.0 - t.x, t.x);
    float cellsPerPixel = length(fwidth(at)) * 0.7;

    // The paint with the most depth here wins; its lead says how far off the border is.
    vec4 paints = cells[0];
    vec4 held = cells[1] * weights;
    vec4 scores = vec4(dot(held, vec4(equal(paints, paints.xxxx))), dot(held, vec4(equal(paints, paints.yyyy))),
                       dot(held, vec4(equal(paints, paints.zzzz))), dot(held, vec4(equal(paints, paints.wwww))));
    vec2 pairs = mix(paints.xy, paints.zw, greaterThan(scores.zw, scores.xy));
    float winner = max(scores.x, scores.z) >= max(scores.y, scores.w) ? pairs.x : pairs.y;
    vec4 wins = vec4(equal(paints, vec4(winner)));
    vec4 others = paints - wins * 2.0;
    float rival = max(max(others.x, others.y), max(others.z, others.w));
    vec4 depths = cells[1] * (wins * 2.0 - 1.0);
    float lead = dot(depths, weights);
    float border = lead / (length(vec2(dot(depths, alongX), dot(depths, alongY))) + 0.01);

    // Three waves of the tone beat against each other, so that bands come broad and hair-thin.
    vec4 tones = cells[3] * (256.0 / 257.0) + cells[2] * (1.0 / 257.0);
    float tone = dot(tones, weights);
    vec2 grain = vec2(dot(tones, alongX), dot(tones, alongY));
    const vec3 Frequencies = vec3(2.9, 6.1, 14.3), Heights = vec3(0.42, 0.46, 0.32);
    vec3 phases = fract(tone * Frequencies) * 2.0 - 1.0;
    vec3 waves = 4.0 * phases * (1.0 - abs(phases));
    float band = dot(waves, Heights);
    float tonePerPixel = length(grain) * cellsPerPixel;
    float bandPerPixel = (abs(dot(8.0 - 16.0 * abs(phases), Frequencies * Heights)) + 6.0) * tonePerPixel;
    vec2 lightAndDark = clamp(0.5 + vec2(band - 0.36, -band - 0.54) / (bandPerPixel + 1e-4), 0.0, 1.0);
    float crowding = smoothstep(0.015, 0.05, tonePerPixel);
    float shade = (lightAndDark.x - lightAndDark.y + 0.07 * band) * (1.0 - crowding);

    float columns = float(textureSize(palette, 0).x);
    vec3 own = texture(palette, vec2((winner * 255.0 + 0.5) / columns, 0.5 + shade / 3.0)).rgb;
    vec3 other = texture(palette, vec2((rival * 255.0 + 0.5) / columns, 0.5)).rgb;
    float share = rival < 0.0 ? 1.0 : clamp(0.5 + border / cellsPerPixel, 0.0, 1.0);

    vec2 relief = grain / (length(grain) + 0.006) * waves.y * (1.0 - crowding);
    float veinWidth = abs(fract(dot(uv, vec2(1.9, 2.6))) - 0.5) * 2.3 - 0.4;
    float vein = clamp(0.5 + (veinWidth - border) / cellsPerPixel, 0.0, 1.0) * clamp(veinWidth * 4.0, 0.0, 1.0);
    return Marble(mix(other, own, share), moving.zw, moving.zw + relief * 0.095, waves.y - crowding, vein);
}
)";

/// An open surface, as in a bucket.
inline constexpr std::string_view Open = R"(
void main() {
    Marble paint = MarbleHere();
    vec2 fromCentre = (uv - 0.5) * 2.13;
    vec2 towardsLight = normalize(halfway.xy);
    float tilt = -dot(paint.slope, towardsLight);
    float rim = smoothstep(0.6, 1.05, dot(fromCentre, fromCentre));

    vec3 color = paint.color * (1.0 + tilt * 0.3);
    color = mix(color, color * color, rim * 0.35);
    // Crests glint in tapering streaks, widest where the light is mirrored and where a ripple faces it.
    vec2 fromSheen = fromCentre - vec2(-0.4, -0.35);
    float sheen = max(1.0 - dot(fromSheen, fromSheen) * 1.3, 0.0);
    float width = 0.2 * sheen * sheen - 0.08 - 0.8 * dot(paint.ripple, towardsLight);
    color = mix(color, vec3(1.0), 0.07 * sheen + 0.8 * Above(paint.crest - 1.0 + min(width, 0.09)));
    pixel = vec4(color, 1.0);
})";

/// Paint inside a clear skin. The colour leaves premultiplied by its alpha.
inline constexpr std::string_view Mould = R"(
uniform sampler2D cover;
uniform vec4 edgeColor;

void main() {
    Marble paint = MarbleHere();
    vec3 n = normalize(normal);
    float edge = 1.0 - clamp(dot(n, towardsEye), 0.0, 1.0);

    // The paint stops short of the outline, and rounds off towards its own edge.
    float amount = texture(cover, uv).r;
    float wet = min(Above(amount - 0.5), Above(min(inset - 0.1, n.z + 0.2)));
    float lip = 1.0 - smoothstep(0.5, 0.95, amount);
    float lit = clamp(dot(normalize(n - vec3(paint.slope, 0.0)), towardsSun) * 0.74 + 0.26, 0.0, 1.0);
    vec3 color = mix(paint.color, vec3(1.0), paint.vein * 0.85);
    color = mix(color, color * color, 0.45 - 0.45 * lit + 0.3 * lip) * (0.86 + 0.17 * lit);
    color = mix(color, vec3(1.0), 0.55 * Above(0.6 - amount));
    pixel = mix(vec4(0.56), vec4(color, 1.0), wet);

    float skin = smoothstep(0.3, 0.05, inset);
    pixel = mix(pixel, vec4(edgeColor.rgb, 1.0), skin * skin * mix(0.92, 0.45, wet));
    pixel = mix(pixel, vec4(1.0), smoothstep(0.62, 0.9, edge) * 0.75);

    // Streaks follow the outline where it faces the light, and more faintly opposite.
    float facing = dot(n.xy / max(length(n.xy), 0.28), vec2(-0.66, -0.75));
    float streak = max((facing - 0.84) * 0.4, (-facing - 0.93) * 0.35) - abs(inset - 0.27);
    float sheen = smoothstep(0.86, 1.0, dot(normalize(n - vec3(paint.slope * wet, 0.0)), halfway));
    pixel = mix(pixel, vec4(1.0), max(0.88 * Above(min(streak, n.z)), 0.13 * sheen * sheen));
})";

}  // namespace Host::LiquidShaders
