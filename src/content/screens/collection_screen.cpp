/*
 * Builds the colour collection in two parts that share one `MyColorPanel`: the panel with its
 * opening button, and later the view with a grid of pigment cards. The panel must exist first,
 * since the view and its cards are stored there and the close button is tied to it.
 */
#include "content/screens/collection_screen.h"

#include <fmt/format.h>

#include "content/screens/kit/card_grid.h"
#include "content/screens/kit/hud_parts.h"
#include "ui/panels/pigment_card.h"

namespace Content {

using Game::Scripts::UI::MyColorPanel;
using Game::Scripts::UI::PigmentCard;

namespace {

PigmentCard& AddPigmentCard(SceneObject& cards, int index) {
    auto& root = AddWidget(cards, fmt::format("PigmentCard{}", index), GridCardFrame(index));
    auto& card = root.Add<PigmentCard>();

    auto& face = AddOpenFace(root);
    // Three pictures share one frame, with the paint between pail and rim; the card is given just
    // the paint.
    AddIcon(face, "pail", 0.0f, -12.0f, 82.0f);
    card.visibleImage = AddIcon(face, "pail_paint", 0.0f, -12.0f, 82.0f);
    AddIcon(face, "pail_rim", 0.0f, -12.0f, 82.0f);
    card.levelText = AddLabel(face, "Number", At(0, 37, 106, 22), fmt::format("No. {}", index + 1), 17.0f);

    card.lockedObject = AddLockedFace(root, face, IconSprite("pail_empty"));
    AddLabel(*card.lockedObject, "Unknown", At(-2, 12, 40, 36), "?", 30.0f, Color::White());
    return card;
}

}  // namespace

MyColorPanel& BuildCollectionPanel(SceneObject& canvas) {
    auto& panel = AddWidget(canvas, "MyColorPanel").Add<MyColorPanel>();
    Button& open = AddSideButton(panel.Owner(), "MyColoursButton", "palette", 52.0f, 200.0f);
    open.onClick.Add(panel, &MyColorPanel::OnClickMyColorsButton);
    panel.myColorButton = open.Owner();
    return panel;
}

void AddCollectionView(SceneObject& parent, MyColorPanel& panel) {
    const CardGrid grid = AddCardGrid(parent, "Collection", "MY COLOURS");
    panel.colorPanel = grid.view;
    grid.close->onClick.Add(panel, &MyColorPanel::OnClickCloseMyColorButton);
    // Cards go in by index, so the one at place 0 reads "No. 1".
    for (int index = 0; index < GridCardCount; ++index) {
        panel.pigmentCards.emplace_back(AddPigmentCard(*grid.cards, index));
    }
}

}  // namespace Content
