#pragma once

#include <functional>
#include <numeric>
#include <span>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "foundation/lib/prelude.h"

namespace Engine {
class Component;
}

/// Random decisions, from the generator that is passed in or else from the shared one.
namespace Quillmoor::RandomExtensions {

/// The chance is a fraction: 0.25 is one in four.
inline bool RandomChance(float percentChance) {
    return Random::Value() <= percentChance;
}
inline bool FlipCoin() {
    return RandomChance(0.5f);
}

/// Truncates towards zero, so a negative range can give `max`.
int NextInRange(RandomGenerator& generator, int min, int max);
float NextInRange(RandomGenerator& generator, float min, float max);

template <class T>
T NextItem(RandomGenerator& generator, const std::vector<T>& list) {
    return list.empty() ? T{} : list[NextInRange(generator, 0, static_cast<int>(list.size()))];
}

/// -1 for an empty list, and 0 when nothing has any weight.
int WeightedRandomIndex(RandomGenerator& generator, std::span<const float> weights);

template <class T, class Accessor>
int WeightedRandomIndex(RandomGenerator& generator, const std::vector<T>& list, Accessor accessor) {
    std::vector<float> weights;
    for (const T& item : list) weights.push_back(std::invoke(accessor, item));
    return WeightedRandomIndex(generator, weights);
}

template <class T, class Accessor>
T WeightedRandom(RandomGenerator& generator, const std::vector<T>& list, Accessor accessor) {
    const int index = WeightedRandomIndex(generator, list, accessor);
    return index < 0 ? T{} : list[index];
}

/// As many indices as there are weights. They may repeat.
std::vector<int> RandomOrder(RandomGenerator& generator, const std::vector<int>& weights);
/// Every index once, the heavy ones tending to come first. Those without weight come out as 0.
std::vector<int> RandomUniqueOrder(RandomGenerator& generator, std::vector<int> weights);

/// Something to do, with a weight that may depend on the moment.
template <class Weight, class Signature>
struct WeightedOption {
    Weight UpdateWeight() { return WeightFunc ? ActionWeight = WeightFunc() : ActionWeight; }

    Weight ActionWeight{};
    std::function<Signature> ActionFunc;
    std::function<Weight()> WeightFunc{};
};

template <class T>
using WeightedAction = WeightedOption<int, T()>;
template <class T>
using PercentWeightedAction = WeightedOption<float, T()>;
using WeightedRoutine = WeightedOption<int, Routine(Ref<Component>)>;

namespace Detail {

template <class Weight, class Signature>
Weight UpdateWeights(std::vector<WeightedOption<Weight, Signature>>& options) {
    Weight total{};
    for (auto& option : options) total += option.UpdateWeight();
    return total;
}

template <class Weight, class Signature>
const std::function<Signature>* TakeRoll(const std::vector<WeightedOption<Weight, Signature>>& options, Weight roll) {
    for (const auto& option : options) {
        if (option.ActionWeight >= roll) return &option.ActionFunc;
        roll -= option.ActionWeight;
    }
    return nullptr;
}

}  // namespace Detail

/// The first option has one chance more than its weight.
template <class T>
std::function<T()> RandomWeightedAction(std::vector<WeightedAction<T>> options) {
    const int total = Detail::UpdateWeights(options);
    if (const auto* action = Detail::TakeRoll(options, Random::Range(0, total + 1))) return *action;
    Log::Error("RandomWeightedAction failed to find an action!");
    return {};
}

/// The weights are fractions of 1, and what they leave goes to the default.
template <class T>
std::function<T()> RandomPercentWeightedAction(T defaultValue, std::vector<PercentWeightedAction<T>> options) {
    const float total = Detail::UpdateWeights(options);
    if (const auto* action = Detail::TakeRoll(options, Random::Range(0.0f, std::max(total, 1.0f)))) return *action;
    return [defaultValue] { return defaultValue; };
}

std::function<Routine(Ref<Component>)> RandomWeightedRoutine(std::vector<WeightedRoutine> options);

/// Draws a key from a map of keys to whole or real weights; the default when no key takes the roll.
template <class T>
struct WeightedDictionary {
    template <class Map>
    static T GetWeightedValue(const Map& weights) {
        using Weight = decltype(weights.begin()->second);
        Weight total{};
        for (const auto& entry : weights) total += entry.second;
        Weight roll = Random::Range(Weight{}, total);
        for (const auto& [key, weight] : weights) {
            if (weight > roll) return key;
            roll -= weight;
        }
        return T{};
    }
};

}  // namespace Quillmoor::RandomExtensions
