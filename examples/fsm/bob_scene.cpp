/*
 * Builds one scene that puts Bob's state machine beside a sheet of key cards and a log.
 * `BobProject` only hands over the builder function. The builder adds the machine and its
 * `StateDisplay` first, then each card registers a mark there, and from then on the display
 * switches the marks by itself as the state changes.
 */
#include "examples/fsm/bob_scene.h"

#include <string>

#include "content/screens/kit/form_controls.h"
#include "examples/fsm/state_display.h"
#include "examples/prelude.h"
#include "fsm/bob_script.h"

namespace Examples {
namespace {

using OvridGame::FiniteStateMachineSystem::Example::BobScript;
using OvridGame::FiniteStateMachineSystem::Example::BobStates;

// Text for the player only: nothing here binds a key or enforces `when`, so a change to the
// script's keys or rules must be repeated in this table.
struct KeyCard {
    const char* key;
    BobStates state;
    const char* when;
};

constexpr KeyCard KeyCards[] = {
    {"W", BobStates::Walk, "press this first"}, {"R", BobStates::Run, "once walking"},
    {"A", BobStates::Attack, "for one second"}, {"P", BobStates::Pause, "until W, R or A"},
    {"D", BobStates::Die, "unless paused"},     {"S", BobStates::Start, "when dead"},
};

void AddKeyCard(SceneObject& sheet, int index, StateDisplay& display) {
    const auto& [key, state, when] = KeyCards[index];
    const std::string name = Enums::ToString(state);
    // Three cards to a row, centred on the sheet: index 4 is column 1 of row 1, at x 0 and y 134 -
    // 19 = 115.
    const int column = index % 3;
    const int row = index / 3;
    const Shape face = Shape::Flat(Theme::Well, 20.0f);
    auto& card =
        AddShape(sheet, name + "Card", At(156 * (column - 1), 134 * row - 19, 146, 124), face).Owner();

    const Shape lit = Theme::Bordered(Shape::Flat(Theme::SelectedCard.bottom, 20.0f), 4.0f, Theme::Highlight);
    // The mark is a bordered face over the whole card, listed with its state so that the display
    // can show it for that state alone.
    display.marks.push_back({state, AddShape(card, name + "Mark", Whole(), lit).Owner()});

    auto& cap = AddShape(card, "Key", At(0, -28, 48, 44), Theme::Low(Theme::Violet, 14.0f)).Owner();
    AddCaption(cap, "Letter", Whole(), key, 26.0f, Theme::Violet);
    AddLabel(card, "Name", At(0, 16, 130, 28), name, 23.0f);
    AddLabel(card, "When", At(0, 41, 130, 20), when, 15.0f, Theme::Track);
}

void BuildScene(Scene& scene) {
    auto& bob = scene.Add("Bob");
    auto& display = bob.Add<StateDisplay>();
    // The display reads the machine and the label on every late update, so both are set while the
    // scene is built.
    display.machine = bob.Add<BobScript>();

    AddEventSystem(scene);
    auto& canvas = AddCanvas(scene);
    AddShape(canvas, "Sky", Whole(), Theme::SkyShape);

    auto& sheet = AddSheet(canvas, "Sheet", OnScreen(Edge::Middle, 270, 258, 508, 404), "BOB'S STATE");
    display.label = AddLabel(sheet, "State", At(0, -126, 440, 64), "", 54.0f);
    for (int index = 0; index < std::ssize(KeyCards); ++index) AddKeyCard(sheet, index, display);

    AddLogConsole(canvas, "Log", OnScreen(Edge::Middle, 270, 714, 508, 456));
}

}  // namespace

Project BobProject() {
    return {.scenes = {{"Bob", BuildScene}}};
}

}  // namespace Examples
