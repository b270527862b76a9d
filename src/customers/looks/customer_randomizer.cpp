/*
 * Rolls a customer's region, gender, parts and character, and has the chosen parts put on the
 * skeleton. Parts are drawn type by type, and each choice adds its clashes to a list that limits
 * the types after it. A list shared by all generators remembers the parts already worn, so that
 * new customers prefer others. Rolled and known looks end in the same assembly step, which
 * replaces one still running.
 */
#include "customers/looks/customer_randomizer.h"

#include <algorithm>
#include <ranges>

#include "customers/looks/customer_name_manager.h"
#include "customers/looks/customer_region_to_colors_manager.h"
#include "customers/looks/occupation_data.h"
#include "customers/looks/part_lookup_manager.h"
#include "customers/visits/customer_instance.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/task_runner.h"
#include "foundation/data/data_manager.h"
#include "shell/app/world_manager.h"
#include "simulation/animation/animator_base.h"

namespace Purrlane {

namespace {

using Helper = CustomerRandomizerHelper;

/// The regions in the order their weights are walked.
const std::vector<std::pair<Region, int>> RegionWeights = {{Region::AmericaEurope, 140},
                                                           {Region::EastAsia, 15},
                                                           {Region::Africa, 15},
                                                           {Region::SouthAsia, 15},
                                                           {Region::SouthAmericaPolynesia, 15}};

// Joins the IDs as "a, b" for the warnings in PickOne.
std::string IDs(const Rows<CustomerPartsData>& parts) {
    std::string text;
    for (const auto& part : parts) text += (text.empty() ? "" : ", ") + part->ID;
    return text;
}

}  // namespace

// One list for the whole run of the program, since generators are rebuilt for each applied
// customer and would otherwise forget what others wear.
std::vector<std::string>& CustomerRandomizer::OtherPartsThisSession() {
    static std::vector<std::string> parts;
    return parts;
}

CustomerRandomizer::CustomerRandomizer(const DataManager* dataManager, const PartLookupManager* partLookupManager,
                                       WorldManager* worldManager, Ref<AnimatorBase> customerAnimator,
                                       const CustomerNameManager* customerNameManager, ResourceManager* resourceManager)
    : _mixAndMatch(partLookupManager, customerAnimator, resourceManager),
      _dataManager(dataManager),
      _partLookupManager(partLookupManager),
      _worldManager(worldManager),
      _customerNameManager(customerNameManager),
      _customerAnimator(customerAnimator) {
    auto& worn = OtherPartsThisSession();
    // Only an empty list is filled from the world; once it holds parts, RollParts keeps it up to
    // date. Without a world there is nothing to read.
    if (!worn.empty() || !_worldManager || !_worldManager->WorldInstance) return;
    for (const auto& customer : _worldManager->GetAllNonVIPCustomersInWorld()) {
        if (!customer->RandomCustomerInstance) continue;
        for (const auto& component : customer->RandomCustomerInstance->Components) {
            worn.push_back(component->PartID);
        }
    }
}

std::shared_ptr<RandomCustomerInstance> CustomerRandomizer::RandomizeCustomer(bool instant) {
    _mixAndMatch.Reset();
    // The weights add up to 200, matching this range, whose upper end is left out. A roll of 160
    // is past 140 and leaves 20, is past 15 and leaves 5, and so lands on Africa. Changing a
    // weight means changing the 200 as well.
    int roll = Random::Range(0, 200);
    _customerRegion = RegionWeights.back().first;
    for (const auto& [region, weight] : RegionWeights) {
        if (roll < weight) {
            _customerRegion = region;
            break;
        }
        roll -= weight;
    }
    bool isMale = Random::Value() <= 0.3f;
    // A new café's first guests are women from the first region, whatever the draws said.
    if (_worldManager && _worldManager->GetTotalInteractionCount() == 0) {
        isMale = false;
        _customerRegion = Region::AmericaEurope;
    }
    auto components = RollParts(_customerRegion, isMale);

    std::string firstName = _customerNameManager->GetRandomFirstName(_customerRegion, isMale);
    const int age = Random::Range(_customerAgeRangeMin, _customerAgeRangeMax);
    std::string occupationID = _dataManager->CustomerOccupationDB.GetRandomItemID();
    const auto& personalities = Helper::PersonalityTypes();
    const auto personality =
        personalities[static_cast<std::size_t>(Random::Range(0, static_cast<int>(personalities.size())))];
    const auto& signs = Helper::StarSigns();
    const auto starSign = signs[static_cast<std::size_t>(Random::Range(0, static_cast<int>(signs.size())))];

    // Copied before the list is moved into the record below. Both lists point to the same
    // component objects.
    _mixAndMatch.Components = components;
    StartAssembly(instant);
    return std::make_shared<RandomCustomerInstance>(isMale, std::move(firstName), age, std::move(occupationID),
                                                    _customerRegion, personality, starSign, std::move(components),
                                                    false);
}

// Returns the parts without dressing anyone. The region is stored because PickOne reads it for the
// colour weights.
std::vector<std::shared_ptr<CustomerComponentInstance>> CustomerRandomizer::RollParts(Region region, bool isMale) {
    _customerRegion = region;
    // The list starts with the other gender's tag, so a woman's roll begins with MALE and rules
    // out parts that clash with it.
    Helper::TagSets clashList = {{isMale ? "FEMALE" : "MALE"}};
    std::ranges::move(Helper::RegionClashes(region), std::back_inserter(clashList));
    std::vector<std::shared_ptr<CustomerComponentInstance>> components;
    // Shared parts go to everyone: they take no chance roll, add no clashes and are not noted as
    // worn.
    for (const auto& shared : _partLookupManager->GetAllPartsOfType("Shared")) {
        components.push_back(std::make_shared<CustomerComponentInstance>(shared->ID));
    }
    auto& worn = OtherPartsThisSession();
    // The order of the types matters, as an earlier pick can rule out later parts but is never
    // looked at again itself.
    for (const auto& [type, chance] : Helper::PartTypesToProbability) {
        const auto part = PickOne(_partLookupManager->GetAllPartsOfType(type), chance, clashList);
        if (!part) continue;
        components.push_back(std::make_shared<CustomerComponentInstance>(part->ID));
        if (std::ranges::find(worn, part->ID) == worn.end()) worn.push_back(part->ID);
    }
    return components;
}

void CustomerRandomizer::ApplyCustomerParts(const std::vector<std::shared_ptr<CustomerComponentInstance>>& components,
                                            bool instant) {
    _mixAndMatch.Reset();
    _mixAndMatch.Components = components;
    StartAssembly(instant);
}

void CustomerRandomizer::StartAssembly(bool instant) {
    // The running assembly is stopped first, so that an older look cannot go on loading over the
    // new one. Without an animator the parts are still rolled but not put on.
    _assembly.Stop();
    if (_customerAnimator) _assembly = TaskRunner(_customerAnimator.Get(), _mixAndMatch.Apply(instant));
}

void CustomerRandomizer::Cleanup() {
    _mixAndMatch.CleanUp();
}

// Returns null when the chance fails, when no part fits, or when the weights leave nothing to
// choose; RollParts then goes without that type.
std::shared_ptr<CustomerPartsData> CustomerRandomizer::PickOne(const Rows<CustomerPartsData>& candidates, float chance,
                                                               Helper::TagSets& clashList) {
    if (Random::Value() > chance) return nullptr;
    const auto& worn = OtherPartsThisSession();
    Rows<CustomerPartsData> valid, fresh;
    for (const auto& part : candidates) {
        if (!Helper::CanBeRolled(*part) || Helper::Clashes(*part, clashList)) continue;
        valid.push_back(part);
        // If A, B and C fit and A is worn, only B and C are fresh and make up the pool. Once all
        // three are worn, the pool is all three again. Independent types are never fresh, so they
        // draw from every part that fits.
        if (std::ranges::find(worn, part->ID) == worn.end() && !Helper::IndependentPartTypes.contains(part->Type)) {
            fresh.push_back(part);
        }
    }
    if (valid.empty()) return nullptr;
    const Rows<CustomerPartsData>& pool = fresh.empty() ? valid : fresh;
    // The first part speaks for the whole pool, since the candidates come from a single type.
    const bool isRegionBased = Helper::RegionBasedPartTypes.contains(pool.front()->Type);

    std::shared_ptr<CustomerPartsData> chosen;
    std::vector<int> weights;
    if (isRegionBased) {
        const auto& colours = *_dataManager->RegionToColorsManager;
        int total = 0;
        for (const auto& part : pool)
            total += weights.emplace_back(colours.GetWeightForRegionAndPart(_customerRegion, *part));
        // With weights 5, 0 and 10 the total is 15; a roll of 7 passes the first and leaves 2,
        // passes the 0, and takes the third. A part of weight 0 cannot be taken, and a total of 0
        // leaves the choice empty.
        if (total > 0) {
            int roll = Random::Range(0, total);
            for (std::size_t i = 0; i < pool.size() && !chosen; ++i) {
                if (roll < weights[i]) chosen = pool[i];
                roll -= weights[i];
            }
        }
    } else {
        chosen = pool[static_cast<std::size_t>(Random::Range(0, static_cast<int>(pool.size())))];
    }
    if (!chosen) {
        Log::Warning("COULD NOT CHOOSE A PART");
        Log::Warning("{0}", IDs(valid));
        Log::Warning("{0}", IDs(fresh));
        Log::Warning("{0}", isRegionBased ? "true" : "false");
        std::string map;
        // The weights run parallel to the pool, and there are none when the type is not
        // region-based.
        for (std::size_t i = 0; i < weights.size(); ++i) map += Format("{0}: {1} ", pool[i]->ID, weights[i]);
        Log::Warning("{0}", map);
        return nullptr;
    }
    // Added to the caller's list, so the clashes of this part hold for the types still to be
    // rolled.
    std::ranges::move(chosen->ClashArrays(), std::back_inserter(clashList));
    return chosen;
}

}  // namespace Purrlane
