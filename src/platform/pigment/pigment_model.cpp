#include "platform/pigment/pigment_model.h"

#include "platform/math/math.h"

namespace Platform::PigmentModel {
namespace {

// `Table`, `TableSide` and `Terms`; see cmake/pigment_table/extract.js for their layout.
#include "pigment_table.inc"

/// The first three concentrations, interpolated between the eight grid points round the colour.
Vec3 LookUp(Vec3 rgb) {
    const Vec3 at = rgb * static_cast<float>(TableSide - 1);
    const glm::ivec3 low = glm::min(glm::ivec3(at), TableSide - 2);
    const Vec3 beyond = at - Vec3(low);

    Vec3 sum;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::ivec3 step{corner & 1, corner >> 1 & 1, corner >> 2};
        const glm::ivec3 point = low + step;
        const Vec3 weight = glm::mix(1.0f - beyond, beyond, Vec3(step));
        const unsigned char* entry = &Table[((point.z * TableSide + point.y) * TableSide + point.x) * 3];
        sum += Vec3(entry[0], entry[1], entry[2]) * (weight.x * weight.y * weight.z);
    }
    return sum / 255.0f;
}

/// The colour of the four primaries alone: a cubic in their concentrations.
Vec3 MixPrimaries(Vec4 c) {
    Vec3 rgb;
    const auto* term = Terms;
    for (int i = 0; i < 4; ++i) {
        for (int j = i; j < 4; ++j) {
            for (int k = j; k < 4; ++k, ++term) {
                rgb += Vec3((*term)[0], (*term)[1], (*term)[2]) * (c[i] * c[j] * c[k]);
            }
        }
    }
    return rgb;
}

/// Not-a-number counts as 0, so that it cannot become an index.
float Channel(float value) {
    return value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

}  // namespace

Latent& Latent::operator+=(const Latent& other) {
    for (std::size_t i = 0; i < values.size(); ++i) values[i] += other.values[i];
    return *this;
}

Latent Latent::operator*(float weight) const {
    Latent scaled = *this;
    for (float& value : scaled.values) value *= weight;
    return scaled;
}

Latent ToLatent(Color color) {
    const Vec3 rgb{Channel(color.r), Channel(color.g), Channel(color.b)};
    const Vec3 three = LookUp(rgb);
    const Vec4 c{three, 1.0f - (three.x + three.y + three.z)};
    const Vec3 rest = rgb - MixPrimaries(c);
    return {{c.x, c.y, c.z, c.w, rest.r, rest.g, rest.b}};
}

Color ToColor(const Latent& latent) {
    const auto& v = latent.values;
    const Vec3 rgb = MixPrimaries({v[0], v[1], v[2], v[3]}) + Vec3(v[4], v[5], v[6]);
    return {Channel(rgb.r), Channel(rgb.g), Channel(rgb.b), 1.0f};
}

}  // namespace Platform::PigmentModel
