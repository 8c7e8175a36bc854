/*
 * Runs the setter components and the health component inside a test game. The setter tests change
 * one shared variable, step the game and read what arrived at the mixer or image, so they cover
 * the whole path from value to output. The colour and health tests look at renderer overrides and
 * at the order of events from physical contacts.
 */
#include "framework/components/audio_parameter_setter.h"
#include "framework/components/audio_volume_setter.h"
#include "framework/components/image_fill_setter.h"
#include "framework/components/property_block_color_setter.h"
#include "framework/components/unit_health.h"
#include "platform/assets/resources.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "support/test_game.h"

// The generic variable is obsolete, and must still work for those who accept the warning.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include "framework/variables/base_variable.h"

namespace Testing {
namespace {

using namespace OvridGame::UIElements;
using namespace OvridGame::VariablesReferences;

// Supplies a float variable, a mixer and a reference that follows the variable. The members are
// initialised before the constructor body runs, so `variable` exists when `shared` takes it.
class ComponentsTest : public GameTest {
protected:
    ComponentsTest() {
        shared.useConstant = false;
        shared.variable = variable;
    }

    Ref<FloatVariable> variable = Resources::Add<FloatVariable>("Level");
    Ref<AudioMixer> mixer = Resources::Add<AudioMixer>("Mixer");
    FloatReference shared;
};

TEST_F(ComponentsTest, AReferenceReadsItsConstantOrFollowsItsVariable) {
    variable->SetValue(1.0f);
    // Adds the variable to itself: 1 + 1 = 2.
    variable->ApplyChange(*variable);
    EXPECT_EQ(shared.Value(), 2.0f);
    shared.variable = nullptr;
    // Following a variable that is not set is an error; it does not fall back to the constant.
    EXPECT_THROW(shared.Value(), MissingObjectError);
    // With the constant in use the missing variable no longer matters, and the constant was never
    // set, so it reads 0.
    shared.useConstant = true;
    EXPECT_EQ(shared.Value(), 0.0f);

    BaseReference<int, BaseVariable<int>> lives(3);
    lives.variable = Resources::Add<BaseVariable<int>>("Lives");
    lives.variable->SetValue(5);
    lives.useConstant = false;
    EXPECT_EQ(lives.Value(), 5);
}

TEST_F(ComponentsTest, VolumeFollowsTheVariableInDecibels) {
    Spawn<AudioVolumeSetter>([&](AudioVolumeSetter& setter) {
        setter.mixer = mixer;
        setter.parameterName = "Music";
        setter.variable = shared;
    });
    // Decibels are 20 * log10(volume): 0.5 gives -6.02 and 0.001 gives -60. Zero and negative
    // volumes have no logarithm and get the floor of -80.
    const Vec2 cases[] = {{1.0f, 0.0f}, {0.5f, -6.02f}, {0.001f, -60.0f}, {0.0f, -80.0f}, {-1.0f, -80.0f}};
    for (const Vec2& volumeAndDecibels : cases) {
        variable->SetValue(volumeAndDecibels.x);
        game.Step();
        EXPECT_NEAR(mixer->GetFloat("Music").value(), volumeAndDecibels.y, 0.01f);
    }
}

TEST_F(ComponentsTest, FillAndParameterFollowTheVariablesPlaceInItsRange) {
    const Ref<ImageFillSetter> fill = Spawn<ImageFillSetter>();
    fill->image = fill->Owner().Add<Image>();
    const Ref<AudioParameterSetter> parameter = Spawn<AudioParameterSetter>();
    parameter->mixer = mixer;
    parameter->parameterName = "Echo";
    // The slopes of 10 match the rise from 10 to 20 over one unit, so the curve is a straight line
    // and yields 10 + 10 * share.
    parameter->curve.keys = {{0.0f, 10.0f, 10.0f, 10.0f}, {1.0f, 20.0f, 10.0f, 10.0f}};
    fill->variable = parameter->variable = shared;

    // The share is (value - min) / (max - min), held within 0 and 1: (3 - 2) / (6 - 2) = 0.25. A
    // reversed range works too, (3 - 6) / (2 - 6) = 0.75, and a range of no width gives 0 instead
    // of dividing by zero.
    const std::array<float, 4> cases[] = {
        {2, 6, 3, 0.25f}, {2, 6, 1, 0}, {2, 6, 9, 1}, {6, 2, 3, 0.75f}, {2, 2, 3, 0}};
    for (const auto& [min, max, value, share] : cases) {
        fill->min = parameter->min = min;
        fill->max = parameter->max = max;
        variable->SetValue(value);
        game.Step();
        EXPECT_FLOAT_EQ(fill->image->FillAmount(), share);
        EXPECT_NEAR(mixer->GetFloat("Echo").value(), 10.0f + 10.0f * share, 0.001f);
    }
}

TEST_F(ComponentsTest, TheColourReplacesTheOverridesOfARendererThatMayComeLate) {
    const Ref<PropertyBlockColorSetter> setter = Spawn<PropertyBlockColorSetter>();
    // Steps once without a renderer, which the setter must tolerate.
    game.Step();
    EXPECT_EQ(setter->mainColor(), Color::White());

    auto& renderer = setter->Owner().Add<MeshRenderer>();
    PropertyBlock earlier;
    earlier.SetFloat("_Gloss", 1.0f);
    renderer.SetPropertyBlock(earlier);
    setter->SetMainColor(Color::Hex(0xF2384A));
    EXPECT_EQ(renderer.GetPropertyBlock().GetColor("_BaseColor"), Color::Hex(0xF2384A));
    // Setting the colour replaces the whole block, so the earlier gloss is gone and reads 0.
    EXPECT_EQ(renderer.GetPropertyBlock().GetFloat("_Gloss"), 0.0f);
}

TEST_F(ComponentsTest, EveryContactWithADealerHurtsEvenAfterDeath) {
    std::string events;
    const Ref<UnitHealth> health = Spawn<UnitHealth>([&](UnitHealth& unit) {
        unit.resetHP = true;
        unit.damageEvent.Add([&] { events += "hit "; });
        unit.deathEvent.Add([&] { events += "dead "; });
        unit.Owner().Add<BoxCollider>();
        unit.Owner().Add<Rigidbody>();
    });
    // It falls through a harmless trigger and two blades, on to spikes.
    SpawnObject("Mist", {0.0f, -2.0f, 0.0f}).Add<BoxCollider>().isTrigger = true;
    SceneObject& trap = SpawnObject("Trap");
    // The dealer sits on the parent while the colliders are on its children, so a contact with a
    // child must find the dealer above it.
    trap.Add<DamageDealer>().damageAmount = 50.0f;
    trap.AddChild("Blade", {.position = {0.0f, -3.0f, 0.0f}}).Add<BoxCollider>().isTrigger = true;
    trap.AddChild("Blade", {.position = {0.0f, -4.5f, 0.0f}}).Add<BoxCollider>().isTrigger = true;
    trap.AddChild("Spikes", {.position = {0.0f, -7.0f, 0.0f}}).Add<BoxCollider>();

    // Two seconds of free fall cover about 19.6 units, more than enough to reach the spikes at 7
    // below.
    game.Wait(2.0f);
    // Three contacts at 50 each take the health from 100 to 50, 0 and -50. Death is reported at 0
    // and again below it, and the mist, having no dealer, adds nothing.
    EXPECT_EQ(events, "hit hit dead hit dead ");
    EXPECT_EQ(health->HP, -50.0f);
}

}  // namespace
}  // namespace Testing
