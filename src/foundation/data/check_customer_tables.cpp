/*
 * Checks that customers can be drawn, dressed and animated together with a cat.
 * CheckCustomerTables first looks at the customer and cat rigs, then at the slots that each part
 * type fills, at the parts themselves, at the choice left to a random customer, and at the parts
 * worn by VIPs and unique customers. The randomizer's own rules, Rules::CanBeRolled and
 * Rules::Clashes, decide what counts as choice, so the checks follow the generator when it
 * changes. Where a pass skips something for lack of a rig or row, an earlier or later pass tells
 * the lack itself.
 */
#include <algorithm>
#include "customers/looks/customer_randomizer_helper.h"
#include "engine/rig/rig_data.h"
#include "foundation/data/all_tables.h"
#include "foundation/data/table_report.h"
#include "foundation/resources/resource_manager.h"

namespace Purrlane {

namespace {

/// Each customer animation that the game plays with a cat, and the cat's half of it.
const std::vector<std::pair<std::string, std::string>> SessionPairs = {
    {"Chair_Sit_Look_Down", "Sit_Idle"},
    {"Chair_Hold_Pick_Up", "Chair_Hold_Pick_Up"},
    {"Stand_Pat", "Stand_Pat"},
    {"Stand_Pat_2", "Stand_Pat_2"},
    {"Stand_Pat_Pre", "Stand_Pat_Pre"},
    {"Stand_Pat_Post", "Stand_Pat_Post"},
    {"Stand_Pick_Up", "Stand_Hold_Pick_Up"},
    {"Stand_Hold_Set_Down", "Stand_Hold_Set_Down"},
    {"Stand_Hold_Hug", "Stand_Hold_Hug"},
    {"Stand_Hold", "Stand_Hold"},
    {"Stand_Hold_Sleep", "Stand_Hold_Sleep"},
    {"Floor_Hold_Pick_Up", "Floor_Hold_Pick_Up"},
    {"Floor_Hold", "Floor_Hold"},
    {"Floor_Hold_Hug", "Floor_Hold_Hug"},
    {"Floor_Hold_Set_Down", "Floor_Hold_Set_Down"},
    {"Floor_Hold_Sleep", "Floor_Hold_Sleep"},
    {"Chair_Hold", "Chair_Hold"},
    {"Chair_Hold", "Chair_Hold_Sleep"},
    {"Chair_Hold_Hug", "Chair_Hold_Hug"},
    {"Chair_Hold_Set_Down", "Chair_Hold_Set_Down"},
    {"Pair_Success", "Pair_Succes"},
    {"Pair_Success2", "Pair_Succes"},
    {"Pair_Success_10", "Pair_Succes"},
    {"Pair_Success3", "Pair_Succes"},
    {"Pair_Success_3", "Pair_Succes"},
    {"Stand_Hold_Hug_Snobby", "Stand_Hold_Hug_Snobby"},
};

/// What the customer's animator, AI and viewer play by name besides the session halves.
const std::vector<std::string> CustomerAnimations = Strings::Split(
    "Enter Walk Walk_Tick Idle Floor_Sit Sofa_Sit Sofa_Sit2 Talk Stand_Pat Tap_Wait2 Talk_Listen "
    "Pair_Success Tap_Wait Tap_Wait3 Stand_Hold_Kitten_1 Stand_Hold_Kitten_2 Stand_Hold_Kitten_3 "
    "Stand_Hold_Walk Idle_Look_Down Floor_Sit_Look_Down Chair_Sit_Look_Down Tap_Wait_Pre Walk_Exit "
    "Walk_Exit_2 Floor_Sit_Tick Idle_Tick Idle_Tick_2 Sofa_Sit_Tick Blink_Normal Walk_Enter Level_Up "
    "Pair_Succes Stand_Pick_Up",
    ' ');

/// How many parts of a kind a random customer can wear, at the least, for thousands of different people.
const std::vector<std::pair<std::vector<std::string>, int>> LeastChoice = {
    {{"Hairstyles"}, 12}, {{"Shirts"}, 12}, {{"Pants", "Skirts"}, 6}, {{"Skins"}, 6}};

using Rules = CustomerRandomizerHelper;

/// The rigs have no rows: their problems are told by the rig's name.
void CheckCustomerRig(TableReport& report) {
    const auto rig = RigData::Load("customer");
    const auto cat = RigData::Load("cat");
    // A template lambda, so that messages can take arguments of any printable type. It adds a
    // problem when the condition is false, with a fixed prefix because there is no table row to
    // name.
    const auto need = [&]<class... Args>(bool holds, std::string_view problem, const Args&... args) {
        if (!holds) report.Problems.push_back("rigs/customer: " + Format(problem, args...));
    };
    need(rig && cat, "the customer and cat rigs must both exist");
    // Everything below reads one rig or the other, so it stops here after the single problem just
    // told.
    if (!rig || !cat) return;
    for (const char* bone : {"root", "Head", "Cat_Bone"})
        need(rig->BoneIndex(bone) != RigPose::None, "the customer rig has no bone \"{0}\"", bone);
    for (const char* slot : {"Neck_A", "Neck_B"})
        need(rig->SlotIndex(slot) != RigPose::None, "the customer rig has no slot \"{0}\"", slot);
    // Vectors compare element by element, so the order counts as well as the names: Base, L_Arm,
    // R_Arm, Back would fail although all four are there.
    need(rig->Groups == std::vector<std::string>{"Base", "L_Arm", "Back", "R_Arm"},
         "the customer rig's groups must be Base, L_Arm, Back and R_Arm");
    // CheckSlotsOfTypes uses this skin as its pattern and quietly skips the slots without it, so
    // its absence must be told here.
    need(rig->FindSkin("1") != nullptr, "the customer rig has no skin \"1\"");
    for (const std::string& animation : CustomerAnimations)
        need(rig->FindAnimation(animation) != nullptr, "the customer rig has no animation \"{0}\"", animation);
    // Halves that share a partner are tied to each other as well. Chair_Hold is paired with both
    // Chair_Hold and Chair_Hold_Sleep of the cat, and five customer animations share Pair_Succes,
    // so changing the length of one means changing all of its group.
    for (const auto& [customerHalf, catHalf] : SessionPairs) {
        const auto customer = rig->FindAnimation(customerHalf);
        const auto held = cat->FindAnimation(catHalf);
        need(customer && held, "the pair {0} and {1} needs both halves", customerHalf, catHalf);
        // Tested again, since the check above only reports a missing half and does not leave the
        // loop. The lengths may differ by less than 0.01 s: 2.000 and 2.005 pass, 2.00 and 2.02 do
        // not.
        if (customer && held)
            need(std::abs(customer->Duration() - held->Duration()) < 0.01f,
                 "the customer's {0} and the cat's {1} must last as long as each other", customerHalf, catHalf);
    }
}

void CheckSlotsOfTypes(const DataManager& data, TableReport& report) {
    const auto rig = RigData::Load("customer");
    // Null when the rig or its skin "1" is missing. The slot loop then does not run, but the tests
    // on the lists' lengths and on the rows still do.
    const auto pattern = rig ? rig->FindSkin("1") : nullptr;
    report.Each(data.PartTypeToMixesDB, "PartTypesToMixes", [&](const PartTypeToMixesData& row) {
        report.Need(row.SlotValues.size() == row.AttachmentValues.size(),
                    "SlotValues and AttachmentValues must be as long as each other");
        // The two lists are read in step, slot i with attachment i. Stopping at the shorter one
        // keeps the index in range after uneven lengths have been told: with 3 slots and 2
        // attachments, only the first two are checked.
        for (std::size_t i = 0; pattern && i < std::min(row.SlotValues.size(), row.AttachmentValues.size()); ++i) {
            // A skin keys its attachments by slot index and attachment index together, so an
            // attachment that exists only in another slot does not count.
            const std::pair place{rig->SlotIndex(row.SlotValues[i]), rig->AttachmentIndex(row.AttachmentValues[i])};
            report.Need(pattern->Attachments.contains(place), "the customer rig's skin \"1\" has no {0} in slot {1}",
                        row.AttachmentValues[i], row.SlotValues[i]);
        }
    });
    // The walk above cannot notice a type with no row. Exactly one is asked for because CheckParts
    // takes the first match, and a second row would never be looked at there.
    for (const auto& [type, chance] : Rules::PartTypesToProbability) {
        report.Need(
            std::ranges::count(data.PartTypeToMixesDB.Items, type, [](const auto& row) { return row->PartType; }) == 1,
            "needs exactly one row for the part type {0}", type);
    }
}

void CheckParts(const DataManager& data, TableReport& report) {
    report.Each(data.CustomerPartsDB, "CustomerPartsData", [&](const CustomerPartsData& part) {
        // An iterator to the row telling which slots this part's type fills. It may be the end, so
        // it must be compared before it is read.
        const auto mixes =
            std::ranges::find(data.PartTypeToMixesDB.Items, part.Type, [](const auto& row) { return row->PartType; });
        // "Shared" is allowed although it has no probability of its own; every other type must be
        // in the randomizer's list.
        report.Need(part.Type == "Shared" || std::ranges::count(Rules::PartTypesToProbability, part.Type,
                                                                &std::pair<std::string, float>::first) == 1,
                    "\"{0}\" is not a part type", part.Type);
        report.Need(!part.Tags.empty() && std::ranges::count(part.TagList(), "") == 0,
                    "Tags must name at least one tag, and none empty");
        // Without a row of slots there is no length to compare with, so the part's resources are
        // not looked at.
        if (mixes == data.PartTypeToMixesDB.Items.end()) return;
        // Spare entries are allowed: a type with 2 slots accepts 2 or more resources, but not 1.
        report.Need(part.Resources.size() >= (*mixes)->SlotValues.size(),
                    "needs a Resources entry for each of the {0} slots", (*mixes)->SlotValues.size());
        for (const std::string& resource : part.Resources) {
            // An empty entry counts towards the length and keeps later resources in line with
            // their slots, but asks for no sprite.
            if (!resource.empty())
                report.NeedSprite("CustomerParts/" + ResourceManager::GetCustomerPartBundleID(part.Path, resource));
        }
    });
    for (const char* id : {"196", "197"}) report.NeedRow(data.CustomerPartsDB, id);
    // The dress shirt must pass CanBeRolled too, so one that random customers cannot get does not
    // satisfy this.
    report.Need(std::ranges::any_of(data.CustomerPartsDB.Items,
                                    [](const auto& part) {
                                        return part->Type == "Shirts" && Strings::Contains(part->Tags, "DRESSSHIRT") &&
                                               Rules::CanBeRolled(*part);
                                    }),
                "needs a dress shirt (\"DRESSSHIRT\") that customers can be given");
}

/// Every region and both genders find something of each type, whatever else they wear.
void CheckChoice(const DataManager& data, TableReport& report) {
    // These tests loop over regions and types, not rows, so the report is told which table they
    // belong to.
    report.At("CustomerPartsData");
    for (const Region region : EnumValues<Region>()) {
        for (const char* gender : {"MALE", "FEMALE"}) {
            Rules::TagSets barred = Rules::RegionClashes(region);
            // Adds the other gender's tag to the region's clashes: for a MALE customer, "FEMALE"
            // is barred. The string view makes the comparison one of text, as gender itself is
            // only a pointer.
            barred.push_back({std::string_view(gender) == "MALE" ? "FEMALE" : "MALE"});
            for (const auto& [type, chance] : Rules::PartTypesToProbability) {
                // One part that can be rolled and clashes with none of the barred sets is enough.
                // A failure names the type, region and gender, so it shows where a part is wanted.
                const bool isFound = std::ranges::any_of(data.CustomerPartsDB.Items, [&](const auto& part) {
                    return part->Type == type && Rules::CanBeRolled(*part) && !Rules::Clashes(*part, barred);
                });
                report.Need(isFound, "no {0} suits a customer of {1} who is {2}", type, region, gender);
            }
        }
    }
    for (const auto& [types, least] : LeastChoice) {
        // Kinds listed together are counted together: 4 pants and 2 skirts reach the 6 asked for.
        // The message names only the first kind, so a shortage there speaks of Pants but can be
        // mended with Skirts.
        const auto count = std::ranges::count_if(data.CustomerPartsDB.Items, [&](const auto& part) {
            return std::ranges::count(types, part->Type) > 0 && Rules::CanBeRolled(*part);
        });
        report.Need(count >= least, "customers can be given only {0} {1}, and need {2}", count, types.front(), least);
    }
}

void CheckWornParts(const DataManager& data, TableReport& report) {
    // Shared by the three tables below, so that each part id worn by a named customer or an outfit
    // must have a row in CustomerPartsDB.
    const auto needParts = [&](const std::vector<std::shared_ptr<CustomerComponentInstance>>& parts) {
        for (const auto& part : parts) report.NeedRow(data.CustomerPartsDB, part->PartID);
    };
    report.Each(data.VIPCustomerDB, "VIPCustomerData", [&](const VIPCustomerData& vip) {
        needParts(vip.Parts);
        report.NeedSprite("VIPPortraits/" + vip.ID);
    });
    report.Each(data.VIPOutfitDB, "VIPOutfitData", [&](const VIPOutfitData& outfit) { needParts(outfit.Costume); });
    report.Each(data.UniqueCustomerDB, "UniqueCustomerData",
                [&](const UniqueCustomerData& customer) { needParts(customer.Parts); });
    // The walk before this one was over UniqueCustomerDB, so the report is turned back to the VIP
    // table before the last portrait is asked for. That portrait is needed by name, whether or not
    // a row has the id VIP_000.
    report.At("VIPCustomerData");
    report.NeedSprite("VIPPortraits/VIP_000");
}

}  // namespace

// Each pass can run without the others, but leaves some gaps for them to tell. CheckSlotsOfTypes,
// for one, says nothing about a missing rig, which CheckCustomerRig reports.
void CheckCustomerTables(const DataManager& data, TableReport& report) {
    CheckCustomerRig(report);
    CheckSlotsOfTypes(data, report);
    CheckParts(data, report);
    CheckChoice(data, report);
    CheckWornParts(data, report);
}

}  // namespace Purrlane
