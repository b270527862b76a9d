#pragma once

#include <memory>
#include <string>
#include <vector>

#include "customers/looks/customer_randomizer_helper.h"
#include "customers/looks/mix_and_match.h"
#include "customers/looks/random_customer_instance.h"
#include "customers/looks/region.h"
#include "engine/core/task_runner.h"
#include "foundation/data/data_provider.h"

namespace Purrlane {

class AnimatorBase;
class CustomerNameManager;
class DataManager;
class PartLookupManager;
class ResourceManager;
class WorldManager;

/// Rolls an ordinary customer: region, gender, one part of each type under the region's colours and the parts' clash
/// rules, a first name, an age, a job, a personality and a star sign; and dresses the customer's skeleton in them.
/// Parts that nobody has worn since the game started are preferred, so that a crowd looks varied.
class CustomerRandomizer {
public:
    static constexpr int _customerAgeRangeMin = 21;
    static constexpr int _customerAgeRangeMax = 40;

    CustomerRandomizer(const DataManager* dataManager, const PartLookupManager* partLookupManager,
                       WorldManager* worldManager, Ref<AnimatorBase> customerAnimator,
                       const CustomerNameManager* customerNameManager, ResourceManager* resourceManager);
    CustomerRandomizer(const CustomerRandomizer&) = delete;
    CustomerRandomizer& operator=(const CustomerRandomizer&) = delete;
    /// Stops an assembly still under way, which belongs to this generator.
    ~CustomerRandomizer() { _assembly.Stop(); }

    std::shared_ptr<RandomCustomerInstance> RandomizeCustomer(bool instant);
    /// For looks rolled before: a loaded save, or a guest whose parts are written down.
    void ApplyCustomerParts(const std::vector<std::shared_ptr<CustomerComponentInstance>>& components, bool instant);
    void Cleanup();
    /// The parts of a customer of that region and gender: the shared ones, then one of each type by its chance.
    std::vector<std::shared_ptr<CustomerComponentInstance>> RollParts(Region region, bool isMale);
    std::shared_ptr<CustomerPartsData> PickOne(const Rows<CustomerPartsData>& candidates, float chance,
                                               CustomerRandomizerHelper::TagSets& clashList);

    /// Every part handed out since start-up, shared by all customers.
    static std::vector<std::string>& OtherPartsThisSession();
    MixAndMatch& Assembler() { return _mixAndMatch; }

private:
    void StartAssembly(bool instant);

    MixAndMatch _mixAndMatch;
    const DataManager* _dataManager;
    const PartLookupManager* _partLookupManager;
    WorldManager* _worldManager;
    const CustomerNameManager* _customerNameManager;
    Ref<AnimatorBase> _customerAnimator;
    Region _customerRegion = Region::AmericaEurope;
    TaskRunner _assembly;
};

}  // namespace Purrlane
