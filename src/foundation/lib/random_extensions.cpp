/*
 * Turns raw random numbers into ranges, weighted picks and orders. Whole weights are drawn by
 * subtracting them from a roll, real ones by comparing a roll with running totals.
 * RandomWeightedRoutine takes its roll from the shared Random, so a seeded generator does not
 * govern it.
 */
#include "foundation/lib/random_extensions.h"

namespace Quillmoor::RandomExtensions {
namespace {

// From 0 up to but not including 1.
double NextFraction(RandomGenerator& generator) {
    // The scaled 53-bit number fits a double exactly, so it cannot round up to 1.
    return static_cast<double>(generator.Next() >> 11) * 0x1p-53;
}

// With weights 2, 0, 3, a roll of 2 goes to 0, stays 0, then falls to -3 and gives index 2. A zero
// weight leaves the roll as it was and so is not picked. An empty list gives no index.
std::optional<int> DrawIndex(RandomGenerator& generator, const std::vector<int>& weights) {
    int roll = generator.Range(0, std::reduce(weights.begin(), weights.end()));
    for (int i = 0; i < std::ssize(weights); ++i) {
        roll -= weights[i];
        if (roll < 0) return i;
    }
    return std::nullopt;
}

}  // namespace

int NextInRange(RandomGenerator& generator, int min, int max) {
    // Subtracting in double keeps a wide range from overflowing int.
    return static_cast<int>(NextFraction(generator) * (static_cast<double>(max) - min) + min);
}

float NextInRange(RandomGenerator& generator, float min, float max) {
    return static_cast<float>(NextFraction(generator) * (static_cast<double>(max) - min) + min);
}

int WeightedRandomIndex(RandomGenerator& generator, std::span<const float> weights) {
    if (weights.empty()) {
        Log::Warning("Tried to return result from empty list");
        return -1;
    }
    std::vector<float> totals(weights.size());
    std::partial_sum(weights.begin(), weights.end(), totals.begin());
    // Weights 1, 0, 3 have the totals 1, 1, 4. A fraction of 0.25 makes the roll 1, and the first
    // larger total is at index 2.
    const float roll = totals.back() * static_cast<float>(NextFraction(generator));
    // A roll that was rounded up to the total goes to the last index with any weight.
    const auto found =
        std::ranges::find_if(totals, [&](float total) { return total > roll || total == totals.back(); });
    // Nothing is found only when the last total is NaN, which fails both comparisons.
    return found != totals.end() ? static_cast<int>(found - totals.begin()) : 0;
}

std::vector<int> RandomOrder(RandomGenerator& generator, const std::vector<int>& weights) {
    std::vector<int> order(weights.size());
    std::ranges::generate(order, [&] { return DrawIndex(generator, weights).value_or(0); });
    return order;
}

std::vector<int> RandomUniqueOrder(RandomGenerator& generator, std::vector<int> weights) {
    std::vector<int> order(weights.size());
    for (int& place : order) {
        if (const auto index = DrawIndex(generator, weights)) {
            place = *index;
            // Takes the index out of later draws; the list is this function's own copy. Once no
            // weight is left, the remaining places keep their initial 0.
            weights[place] = 0;
        }
    }
    return order;
}

std::function<Routine(Ref<Component>)> RandomWeightedRoutine(std::vector<WeightedRoutine> options) {
    const int total = Detail::UpdateWeights(options);
    // Starting at 1 gives exact shares: with weights 2 and 3, rolls 1 and 2 take the first option
    // and 3 to 5 the second.
    const int roll = Random::Range(1, std::max(total, 0) + 1);
    // Returns a copy, because the pointer leads into options, which ends with this call.
    if (const auto* routine = Detail::TakeRoll(options, roll)) return *routine;
    Log::Error("RandomWeightedRoutine failed to find an action! Roll {0} of {1}", roll, total);
    return {};
}

}  // namespace Quillmoor::RandomExtensions
