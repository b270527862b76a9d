#pragma once

#include <optional>

#include "engine/core/container.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "foundation/data/manifest_item_data.h"

namespace Lumaro {
class PlatformServer;
}

namespace Purrlane {

class DLCFileStore;
class PlatformSettingsManager;
class RoutineHost;

struct DLCRetrievalErrorEventArgs {
    /// None for the manifest.
    std::optional<ManifestItemData> Item;
    Callback<> InterruptedAction;
};

/// Brings the stored data files up to date with the data server, one at a time. A download only replaces the stored
/// copy once it has been checked. On a failure it raises an event and stops.
class DLCManager : public Object {
public:
    static constexpr const char* MANIFEST_ASSET_NAME = "_manifest.json";

    /// Offline, or when the settings name no data server, this goes on with the files that it has.
    void RetrieveManifestAndRequiredDLC(bool forceAll, Callback<> onDLCAllDownloaded);
    /// Goes on with the queue, building it if there is none.
    void RetrieveRequiredDLC(bool forceAll, Callback<> onDLCAllDownloaded);
    void AddFileToRetrievalStack(const ManifestItemData& item);

    bool RequiresDownload(const std::string& file, std::string_view md5) const;
    static std::string CalculateMD5(std::string_view text);
    std::string CalculateLocalFileMD5(const std::string& file) const;
    bool DoesFileMD5Match(const std::string& file, std::string_view md5) const;
    std::vector<ManifestItemData> GetTotalAssetListFromManifest() const;
    std::vector<ManifestItemData> GetRequiredAssetListFromManifest() const;

    std::optional<std::string> DLCEndPoint() const;
    int TotalFilesToDownload() const { return _totalFilesToDownload; }
    int Remaining() const { return _requiredDLC ? static_cast<int>(_requiredDLC->size()) : 0; }
    int CurrentDLCIndex() const { return _totalFilesToDownload - Remaining(); }
    /// Of the file being fetched, which reports none.
    float GetDLCProgress() const { return 0; }
    /// Stops the fetch routine that the manager runs, if there is one. The fetches are HTTP transfers rather than
    /// routines and are never recorded, so a fetch in flight still lands and the download goes on from it.
    void StopDLCDownload() { _fetchRoutine.Stop(); }

    /// The remote-error handler tries again.
    Event<const DLCRetrievalErrorEventArgs&> OnRetrieveManifestError;
    Event<const DLCRetrievalErrorEventArgs&> OnRetrieveFileError;

private:
    using Check = std::function<bool(std::string_view body)>;

    void RetrieveFile(const ManifestItemData& item, Callback<> onDLCAllDownloaded);
    void DoRetrieveFileSSL(const std::string& assetName, Check isSound, std::function<void(bool isStored)> onDone);

    Inject<DLCFileStore> _fileStore;
    Inject<PlatformSettingsManager> _platformSettingsManager;
    Inject<Lumaro::PlatformServer> _platformServer;
    /// Where a fetch could run beyond the scene that asked for it; the fetches of today are the HTTP client's own.
    Inject<RoutineHost> _routineHost{IfBound};
    /// A stack: the last row is fetched first.
    std::optional<std::vector<ManifestItemData>> _requiredDLC;
    int _totalFilesToDownload = 0;
    RoutineHandle _fetchRoutine;
};

}  // namespace Purrlane
