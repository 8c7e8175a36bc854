/*
 * Registers assets under paths and fetches them by type, then has the loader make copies of a
 * template over several frames. Assets last until the application ends, while a pending copy lasts
 * only as long as the object that asked for it.
 */
#include "platform/assets/asset_loader.h"
#include "platform/assets/resources.h"
#include "support/test_game.h"

namespace Testing {
namespace {

struct Price : Asset {
    int amount = 0;
    // Keeps the amount seen by OnLoad, which shows that the setup callback has run before it.
    int amountAtLoad = 0;
    void OnLoad() override { amountAtLoad = amount; }
};

using AssetsTest = GameTest;

TEST_F(AssetsTest, AreFoundByTypeAndPathUntilTheApplicationEnds) {
    AddTemplate("Shop/Star", [](SceneObject&) {});
    Resources::Add<Price>("Shop/Star", [](Price& price) { price.amount = 150; });
    Resources::Add<Price>("Shop/Apple");
    // Begins with the same letters but lies in another folder, so LoadAll must leave it out.
    Resources::Add<Price>("Shopping/List");

    EXPECT_EQ(Resources::Load<Price>("Shop/Star")->amountAtLoad, 150);
    EXPECT_FALSE(Resources::Load<Template>("Shop/Apple"));
    const auto shop = Resources::LoadAll<Price>("Shop");
    ASSERT_EQ(shop.size(), 2U);
    // Results keep the order of adding; sorted by name, Apple would come first.
    EXPECT_EQ(shop[1]->Name(), "Apple");

    game.Restart();
    EXPECT_FALSE(shop[0] || Resources::Load<Price>("Shop/Star"));
}

TEST_F(AssetsTest, TheLoaderSpreadsCopiesOverFramesAndDropsThoseNobodyWaitsFor) {
    const Template& drop = AddTemplate("Pools/Drop", [](SceneObject&) {});
    SceneObject& requester = SpawnObject("Pool");
    int arrived = 0;
    for (int i = 0; i < 3 * AssetLoader::RequestsPerFrame; ++i) {
        Services::Get<AssetLoader>().InstantiateAsync(
            requester, Resources::Load<Template>(drop.Path()),
            [&](SceneObject& copy) { arrived += copy.Name() == "Drop"; });
    }
    EXPECT_EQ(arrived, 0);
    game.Step();
    EXPECT_EQ(arrived, AssetLoader::RequestsPerFrame);
    // Two of the three batches are still waiting here and are dropped along with their requester.
    requester.DestroyNow();
    game.Step(5);
    EXPECT_EQ(Services::Get<World>().ObjectCount(), static_cast<std::size_t>(arrived));
    EXPECT_EQ(arrived, AssetLoader::RequestsPerFrame);
}

}  // namespace
}  // namespace Testing
