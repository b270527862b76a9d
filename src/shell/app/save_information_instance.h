#pragma once

#include <cstdint>
#include <string>

#include "engine/core/archive.h"
#include "engine/core/host.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// The header of a saved game.
struct SaveInformationInstance {
    static constexpr std::int64_t SAVE_VERSION_SPEC = 34;

    /// A world that is loaded with this set is replaced by a new one.
    bool ShouldResetStateOnLoad = false;
    /// Nothing is saved once this has been cleared.
    bool DataValid = true;
    std::int64_t SaveVersion = SAVE_VERSION_SPEC;
    bool IsNewSave = true;
    /// These four are set by the migration of an older save.
    bool ShouldGiveWallCustomisations = false;
    bool ShouldGiveCatLoungeCustomisations = false;
    bool SaveExistedBeforeBasketsCounted = false;
    bool SaveExistedBeforeInterstitialsAdded = false;
    std::string SavedGameVersion = Host::ApplicationVersion();

    void Fields(Archive& archive) {
        archive("ShouldResetStateOnLoad", ShouldResetStateOnLoad);
        archive("DataValid", DataValid);
        archive("SaveVersion", SaveVersion);
        archive("IsNewSave", IsNewSave);
        archive("ShouldGiveWallCustomisations", ShouldGiveWallCustomisations);
        archive("ShouldGiveCatLoungeCustomisations", ShouldGiveCatLoungeCustomisations);
        archive("SaveExistedBeforeBasketsCounted", SaveExistedBeforeBasketsCounted);
        archive("SaveExistedBeforeInterstitialsAdded", SaveExistedBeforeInterstitialsAdded);
        archive("SavedGameVersion", SavedGameVersion);
    }
};

}  // namespace Purrlane
