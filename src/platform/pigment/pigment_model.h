#pragma once

#include <array>

#include "platform/math/color.h"

/// Mixes colours the way paints mix, so that blue and yellow give green: the Mixbox model of Sochorová
/// and Jamriška. Take each colour to its latent form, add those up with weights that sum to 1, and take
/// the sum back.
namespace Platform::PigmentModel {

/// The concentrations of four primary pigments, then the red, green and blue that they leave unexplained.
struct Latent {
    std::array<float, 7> values{};

    Latent& operator+=(const Latent& other);
    Latent operator*(float weight) const;
};

/// Channels are clamped to 0..1 first; alpha is ignored.
Latent ToLatent(Color color);

/// Clamped to 0..1, with alpha 1.
Color ToColor(const Latent& latent);

}  // namespace Platform::PigmentModel
