/*
 * Mixes colours in the pigment model's latent space and compares the outcome with fixed colours.
 * Each part goes through ToLatent, and ToColor turns the weighted sum back.
 */
#include "platform/pigment/pigment_model.h"

#include "support/test_game.h"

namespace Testing {
namespace {

TEST(PigmentModelTest, MixesLikePaint) {
    struct Case {
        std::vector<std::uint32_t> parts;
        Color mix;
    };
    // The first pair, blue and yellow, gives green; a plain average would have a red of 0.49
    // instead of 0.16.
    const Case cases[] = {
        {{0x002185, 0xFCD300}, {0.1621f, 0.5100f, 0.2231f, 1.0f}},
        {{0xF2384A, 0xF2384A, 0xFF8A3D}, {0.9782f, 0.3044f, 0.2769f, 1.0f}},
        {{0x2E7CF6, 0x37D0F0, 0x37D0F0, 0x4B32C8, 0x4B32C8, 0x4B32C8}, {0.2512f, 0.4345f, 0.8674f, 1.0f}},
        {{0x0000FF, 0xFFFFFF}, {0.3732f, 0.4889f, 1.0f, 1.0f}},
    };
    for (const auto& [parts, mix] : cases) {
        PigmentModel::Latent sum;
        for (const std::uint32_t part : parts) {
            // Equal weights add up to 1, so a colour listed twice among three counts for two
            // thirds.
            sum += PigmentModel::ToLatent(Color::Hex(part)) * (1.0f / static_cast<float>(parts.size()));
        }
        EXPECT_THAT(PigmentModel::ToColor(sum), IsNear(mix));
    }
}

TEST(PigmentModelTest, ClampsAColourBeforeLookingItUp) {
    // The alpha differs as well, and must not affect the latent.
    EXPECT_EQ(PigmentModel::ToLatent({7.0f, -3.0f, 0.5f, 0.0f}).values,
              PigmentModel::ToLatent({1.0f, 0.0f, 0.5f, 1.0f}).values);
}

}  // namespace
}  // namespace Testing
