/*
 * Checks the furniture table, the pieces a new game starts with and the areas of the rooms. Each
 * part tests its rows one at a time while gathering sets of what it has seen, and reads those sets
 * after the pass to find what the table lacks as a whole. The starting pieces refer to furniture
 * rows by id, and the default floors and walls are taken from a freshly made
 * EnvironmentCustomisationInstance.
 */
#include <algorithm>
#include "foundation/data/all_tables.h"
#include "foundation/data/table_report.h"
#include "foundation/resources/resource_manager.h"
#include "layout/rooms/environment_customisation_instance.h"

namespace Purrlane {

namespace {

/// The pieces that the game names: floors, walls, toys with a rig of their own, and two examples.
constexpr std::array FixedFurniture{15, 18, 21, 23, 122, 123, 124, 161, 167, 173, 177, 185, 186, 198, 219, 220};

void CheckPictures(const FurnitureInfoData& piece, TableReport& report) {
    using enum FurnitureType;
    const FurnitureType type = piece.FurnitureType;
    // Floors and walls keep their main picture in another folder than the other pieces, yet their
    // previews and a wall's PackedResource1 are still looked up under Decos.
    report.NeedSprite((type == WorldFloor || type == WorldWall ? "Environment/" : "Decos/") + piece.ID);
    // A dash means that the piece has no separate preview picture.
    if (piece.PreviewResourcePath != "-") report.NeedSprite("Decos/" + piece.PreviewResourcePath);
    if (piece.UsesForegroundRenderer) report.NeedSprite("Decos/" + piece.ID + "_Foreground");
    if (type == WorldWall) report.NeedSprite("Decos/" + piece.PackedResource1);
    // The swatch that follows the finger is looked up by the id, whatever the card shows.
    if (type == WorldFloor || type == WorldWall) report.NeedSprite("Decos/Preview_" + piece.ID);
    if (type == WorldFloor) {
        report.NeedSprite("Environment/" + piece.PackedResource1);
        report.NeedSprite("Environment/" + piece.PackedResource2);
    }
}

void CheckPiece(const FurnitureInfoData& piece, TableReport& report) {
    using enum FurnitureType;
    const FurnitureType type = piece.FurnitureType;
    // FURN_015 passes: five characters of prefix and three that parse as a number. The prefix test
    // comes before substr, which would throw on an id shorter than five characters.
    report.Need(piece.ID.size() == 8 && piece.ID.starts_with("FURN_") && Strings::ParseInt(piece.ID.substr(5)),
                "the id must be FURN_ and three digits");
    // This compares the order of the enum's values, so moving a kind across WorldWall changes what
    // is accepted here.
    report.Need(type <= WorldWall || type == InteractiveFurniture, "the furniture panel never lists {0}", type);
    report.Need(type != InteractiveFurniture || piece.InteractionTag == FurnitureInteractionType::CatInteract,
                "a toy needs the tag CatInteract");
    report.Need(type != InteractiveFurniture || ResourceManager::GetInteractiveFurnitureSkeletonDataAsset(piece.ID),
                "a toy needs a rig of its own");
    // The corners must differ on both axes, so a top that is only a line or a point is refused.
    report.Need(!piece.IsTable || (piece.TopRightX > piece.BottomLeftX && piece.TopRightY > piece.BottomLeftY),
                "a table needs a top area");
    report.Need(type != WorldFloor || (!piece.PackedResource1.empty() && !piece.PackedResource2.empty()),
                "a floor needs an entrance and a divider");
    report.Need(type != WorldWall || !piece.PackedResource1.empty(), "a wall needs a window");
    report.NeedTexts(piece.Name, piece.Description);
    CheckPictures(piece, report);
}

/// A map whose saved floor or wall has left a downloaded table shows the new save's choice instead.
void CheckDefaultRooms(const DataManager& data, TableReport& report) {
    const EnvironmentCustomisationInstance defaults;
    using enum FurnitureType;
    for (const auto& [id, type] :
         {std::pair{defaults.FloorID, WorldFloor}, std::pair{defaults.WallID, WorldWall},
          std::pair{defaults.CatLoungeFloorID, WorldFloor}, std::pair{defaults.CatLoungeWallID, WorldWall}}) {
        const auto row = data.FurnitureDB.GetByID(id);
        // Only a row of the wrong kind is reported; an id that has no row passes, for the reason
        // given above.
        report.Need(!row || row->FurnitureType == type, "a new save's {0} is \"{1}\", which is no {0}", type, id);
    }
}

void CheckFurniture(const DataManager& data, TableReport& report) {
    std::set<int> orders;
    std::set<FurnitureInteractionType> tags;
    std::set<FurnitureType> types;
    std::set<FurnitureObtainMethod> methods;
    bool hasTable = false;
    // The sets filled here are read after the pass, when a kind, tag or way of obtaining that no
    // row has shows as a gap.
    report.Each(data.FurnitureDB, "FurnitureInfoData", [&](const FurnitureInfoData& piece) {
        CheckPiece(piece, report);
        tags.insert(piece.InteractionTag);
        types.insert(piece.FurnitureType);
        methods.insert(piece.ObtainMethod);
        hasTable = hasTable || piece.IsTable;
        // The range and the no-repeat rule together force a full numbering: with three rows 1, 3,
        // 2 passes, while 1, 1, 3 repeats a number and 1, 2, 4 leaves the range.
        report.Need(piece.DisplayOrder >= 1 && piece.DisplayOrder <= std::ssize(data.FurnitureDB.Items) &&
                        orders.insert(piece.DisplayOrder).second,
                    "DisplayOrder must use each number from 1 to the count of rows once");
    });
    // The D3 format pads the number to three digits, so 15 is looked up as FURN_015, the form that
    // CheckPiece demands.
    for (const int number : FixedFurniture) report.NeedRow(data.FurnitureDB, Format("FURN_{0:D3}", number));
    CheckDefaultRooms(data, report);
    // The loop covers the whole enum, so a new tag is reported until some piece offers it. The
    // kinds below are listed by hand, and a new kind must be added there.
    for (const auto tag : EnumValues<FurnitureInteractionType>())
        report.Need(tags.contains(tag), "no piece offers {0}", tag);
    using enum FurnitureType;
    for (const auto type : {Normal, Rug, Wall, FloorObject, WorldFloor, WorldWall, InteractiveFurniture})
        report.Need(types.contains(type), "no piece is of the kind {0}", type);
    for (const auto method : EnumValues<FurnitureObtainMethod>())
        report.Need(method == FurnitureObtainMethod::None || methods.contains(method), "no piece is had by {0}",
                    method);
    report.Need(hasTable, "no piece is a table");
}

void CheckNewGameFurniture(const DataManager& data, TableReport& report) {
    std::set<std::string> instances;
    std::set<MapID> maps;
    report.Each(data.NewGameFurnitureDB, "NewGameFurniture", [&](const NewGameFurnitureData& row) {
        report.NeedRow(data.FurnitureDB, row.ItemID);
        // A piece that is not placed needs only its furniture row; the rules on instance, position
        // and map are for placed ones.
        if (!row.IsPlaced) return;
        maps.insert(row.MapID);
        // One set serves all maps, so an InstanceID may not be used again even in another room.
        report.Need(!row.InstanceID.empty() && instances.insert(row.InstanceID).second,
                    "needs an InstanceID of its own");
        report.Need(row.PositionX != 0, "a placed piece cannot stand at x = 0");
    });
    for (const MapID map : EnumValues<MapID>()) report.Need(maps.contains(map), "nothing is placed in the {0}", map);
}

void CheckExpansions(const DataManager& data, TableReport& report) {
    std::set<int> cafeLevels;
    report.Each(data.ExpansionAreaDB, "ExpansionAreaData", [&](const ExpansionAreaData& area) {
        if (area.MapID != MapID::Cafe) return;
        cafeLevels.insert(area.ExpansionLevel);
        report.Need(area.MaxCustomers > 0, "MaxCustomers must be above 0");
    });
    // In a set of distinct levels that starts at 1, the highest equals the count only if none is
    // missing: 1, 2, 3 passes, but 1, 2, 4 has highest 4 and count 3. The test for an empty set
    // must come first, as begin and rbegin may not be read without an element.
    report.Need(!cafeLevels.empty() && *cafeLevels.begin() == 1 && *cafeLevels.rbegin() == std::ssize(cafeLevels),
                "the café's expansion levels must run from 1 without a gap");
    const auto lounge = data.ExpansionAreaDB.GetByID("10");
    report.Need(lounge && lounge->MapID == MapID::Lounge, "the lounge needs the area \"10\"");
}

}  // namespace

void CheckLayoutTables(const DataManager& data, TableReport& report) {
    CheckFurniture(data, report);
    CheckNewGameFurniture(data, report);
    CheckExpansions(data, report);
}

}  // namespace Purrlane
