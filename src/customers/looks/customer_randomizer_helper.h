#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "customers/looks/customer_parts_data.h"
#include "customers/looks/personality_type.h"
#include "customers/looks/region.h"
#include "customers/looks/star_sign.h"

namespace Purrlane {

/// The fixed rules by which ordinary customers are put together from the part catalogue.
struct CustomerRandomizerHelper {
    using TagSets = std::vector<std::vector<std::string>>;

    /// The chance that a customer wears a part of each type, in the order in which the types are rolled.
    static inline const std::vector<std::pair<std::string, float>> PartTypesToProbability = {
        {"Skins", 1},        {"Hairstyles", 1}, {"Eyes", 1},     {"Mouths", 1},   {"Noses", 1}, {"Brows", 1},
        {"Shirts", 1},       {"Skirts", 0.3f},  {"Pants", 1},    {"Shoes", 1},    {"Socks", 1}, {"Hats", 0.05f},
        {"Bracelets", 0.2f}, {"Glasses", 0.1f}, {"Belts", 0.7f}, {"Beards", 0.5f}};
    /// Never held back for being worn already.
    static inline const std::set<std::string> IndependentPartTypes = {"Skins"};
    /// Drawn with the colour weights of the customer's region.
    static inline const std::set<std::string> RegionBasedPartTypes = {"Skins", "Eyes", "Hairstyles"};

    static const std::vector<PersonalityType>& PersonalityTypes() {
        static const auto values = EnumValues<PersonalityType>();
        return values;
    }
    static const std::vector<StarSign>& StarSigns() {
        static const auto values = EnumValues<StarSign>();
        return values;
    }

    /// What a region keeps out of its customers' looks, besides the other gender's parts.
    static TagSets RegionClashes(Region region) {
        switch (region) {
            case Region::AmericaEurope: return {{"ASIAN"}, {"AFRICAN"}, {"SKIN", "YELLOW"}, {"SKIN", "DARK"}};
            case Region::Africa:
                return {{"ASIAN"},         {"SKIN", "MEDIUM"},  {"SKIN", "FAIR"}, {"SKIN", "YELLOW"},
                        {"EYES", "GREEN"}, {"HAIR", "BROWN"},   {"HAIR", "DARK"}, {"HAIR", "BLACK"},
                        {"HAIR", "LIGHT"}, {"HAIR", "CHESTNUT"}};
            case Region::SouthAmericaPolynesia:
                return {{"ASIAN"},        {"SKIN", "FAIR"},  {"SKIN", "DARK"},    {"SKIN", "YELLOW"},
                        {"EYES", "BLUE"}, {"HAIR", "LIGHT"}, {"HAIR", "CHESTNUT"}};
            case Region::SouthAsia:
                return {{"ASIAN"},        {"AFRICAN"},       {"SKIN", "YELLOW"},
                        {"SKIN", "FAIR"}, {"HAIR", "LIGHT"}, {"HAIR", "CHESTNUT"}};
            case Region::EastAsia:
                return {{"AFRICAN"},       {"SKIN", "MEDIUM"}, {"SKIN", "DARK"},  {"EYES", "GREEN"},   {"EYES", "BLUE"},
                        {"EYES", "BROWN"}, {"HAIR", "BROWN"},  {"HAIR", "LIGHT"}, {"HAIR", "CHESTNUT"}};
        }
        return {};
    }

    /// True when all the tags of some set are among the part's.
    static bool Clashes(const CustomerPartsData& part, const TagSets& sets) {
        const auto tags = part.TagList();
        return std::ranges::any_of(sets, [&](const std::vector<std::string>& set) {
            return std::ranges::all_of(set, [&](const std::string& tag) { return std::ranges::count(tags, tag) > 0; });
        });
    }

    /// VIPs' own parts, and those kept out of the roll, are never given to an ordinary customer.
    static bool CanBeRolled(const CustomerPartsData& part) {
        return part.RandomCustomerChoosable && !Strings::Contains(part.Path, "VIPParts");
    }
};

}  // namespace Purrlane
