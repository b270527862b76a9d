#include <benchmark/benchmark.h>

#include "bench_cafe.h"

#include "engine/core/files.h"
#include "engine/core/host.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/ui/scroll_rect.h"
#include "shell/app/world_instance.h"
#include "shell/economy/inventory_instance.h"
#include "shop/album/cat_inventory_ui.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"

namespace {

using namespace Engine;
using namespace Purrlane;

/// A player who owns every cat of the table, at every level from the silhouette to the top.
std::string EveryCatSave() {
    // Records are dated by the host's clock, so a host of the café's date stands by while they are made.
    const TemporaryFolder folder;
    const Host host({.DataFolder = folder.Path, .Seed = 1, .VirtualNow = DateTime(2027, 1, 1)});
    WorldInstance world;
    world.IsNewSave() = false;
    world.InventoryInstance->firstTimePlaying = false;
    world.InventoryInstance->Level = 30;
    constexpr int CatCount = 32;
    for (int number = 1; number <= CatCount; ++number) {
        auto cat = std::make_shared<CatInstance>();
        cat->ItemID = Format("CAT_{0:D3}", number);
        cat->Level = number % (CatManager::MaxCatLevel + 1);
        world.CatInstanceDB->AddInstance(cat);
    }
    return world.ToJson();
}

/// One frame of the café with the album open and sliding up and down through all its cards, update and draw list.
/// `with_album` 0 is the same café with the album closed, for the album's own share.
void AlbumScroll(benchmark::State& state) {
    const bool withAlbum = state.range(0) != 0;
    const BenchCafe cafe(EveryCatSave());
    if (!cafe.IsOpen()) {
        state.SkipWithError("the caf\u00e9 never opened");
        return;
    }
    auto& album = BenchCafe::Get<CatInventoryUIController>();
    if (withAlbum) {
        album.ShowUI();
        BenchCafe::RunUntil([&] { return album.IsShowing && !album.IsAnimating(); });
    }
    const auto viewport = withAlbum ? album.UIBehaviour->GetNode().FindInDepth("Viewport") : Ref<Node>();
    const auto scroll = viewport ? viewport->GetComponent<ScrollRect>() : Ref<ScrollRect>();
    int shown = 0;
    if (withAlbum) {
        for (const auto& card : album.UIBehaviour.As<CatInventoryUIBehaviour>()->CardInventory) {
            shown += card->GetNode().IsActive();
        }
    }
    int frame = 0;
    constexpr int FramesEachWay = 90;
    while (state.KeepRunning()) {
        if (scroll) {
            const int phase = frame++ % (2 * FramesEachWay);
            const float along = static_cast<float>(phase < FramesEachWay ? phase : 2 * FramesEachWay - phase);
            scroll->SetVerticalPosition(1 - along / FramesEachWay);
        }
        Runtime::Current().Frame();
        benchmark::DoNotOptimize(&Screen::BuildDrawList());
    }
    state.counters["cards"] = shown;
    state.counters["draw_calls"] = Screen::BuildDrawList().DrawCalls();
}
BENCHMARK(AlbumScroll)->ArgName("with_album")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
