/*
 * Turns the container list into catalogue entries and registers the assets that each entry needs.
 * Drawing and building are stored as callbacks that look the shape up by its file when they run,
 * so no outline is worked out here. Only the presence of each drawing is checked at once.
 */
#include "content/containers/container_assets.h"

#include "content/containers/container_model.h"
#include "content/containers/container_picture.h"
#include "content/tuning/json_asset.h"
#include "platform/assets/resources.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/template.h"

namespace Content {
namespace {

using namespace Game::Scripts::Mixora::LiquidArea;

LiquidObjectItem& AddItem(const JsonField& entry) {
    const std::string name = entry["name"].String();
    const std::string file = entry["outline"].String();
    const Color paint = entry["pictureColor"].HexColor();
    const std::string path = "Containers/" + name;
    AssetText(file);  // A missing drawing stops the start, rather than the shop.

    // The callbacks outlive this call, so they hold copies of the file name and colour rather than
    // references.
    Resources::Add<Sprite>(path + "/Silhouette").texture.draw = [file](Vec2i size,
                                                                       std::span<Color32> pixels) {
        DrawContainerSilhouette(ContainerShape::Of(file), size, pixels);
    };
    auto& picture = Resources::Add<Sprite>(path);
    picture.texture.draw = [file, paint](Vec2i size, std::span<Color32> pixels) {
        DrawContainerPicture(ContainerShape::Of(file), paint, size, pixels);
    };

    auto& item = Resources::Add<LiquidObjectItem>(path);
    item.liquidName = name;
    item.liquidSprite = picture;
    item.containerProto =
        AddTemplate(path, [file](SceneObject& root) { BuildContainer(root, ContainerShape::Of(file)); });
    return item;
}

}  // namespace

void AddContainerAssets() {
    auto& entries = Resources::Add<ContainerCatalogue>(std::string(ContainerCatalogue::DefaultName)).entries;
    ReadJsonAsset("Containers.json", [&](const JsonField& root) {
        for (const JsonField& entry : root["containers"].Items(1)) {
            const int price = entry["price"].Int();
            // A price of 0 or less gives `Rw`. The index is the size before this entry is added,
            // so the first gets 0 and it matches the position in the list.
            entries.push_back({.liquidObjectItem = AddItem(entry),
                               .typeOfSale = price > 0 ? TypeOfSale::Currency : TypeOfSale::Rw,
                               .price = price,
                               .index = static_cast<int>(entries.size())});
        }
    });
}

}  // namespace Content
