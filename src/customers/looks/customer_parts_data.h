#pragma once

#include <string>
#include <vector>

#include "customers/looks/part_color.h"
#include "engine/core/strings.h"
#include "foundation/data/base_data.h"

namespace Purrlane {

/// One part of the catalogue from which customers are put together.
struct CustomerPartsData : BaseData {
    std::string IdInType;
    std::string Type;
    std::string Alias;
    /// Separated by commas.
    std::string Tags;
    /// Sets of tags separated by commas, the tags of a set joined by underscores.
    std::string Clashes;
    std::string Path;
    /// A sprite for each slot of the type, empty for none.
    std::vector<std::string> Resources;
    Purrlane::PartColor PartColor{};
    bool RandomCustomerChoosable = false;

    std::string UniqueId() const { return Type + "_" + IdInType; }
    std::vector<std::string> TagList() const { return Strings::Split(Tags, ','); }
    std::vector<std::vector<std::string>> ClashArrays() const {
        std::vector<std::vector<std::string>> sets;
        for (const std::string& set : Strings::Split(Clashes, ',')) sets.push_back(Strings::Split(set, '_'));
        return sets;
    }

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("IdInType", IdInType);
        archive("Type", Type);
        archive("Alias", Alias);
        archive("Tags", Tags);
        archive("Clashes", Clashes);
        archive("Path", Path);
        archive("Resources", Resources);
        archive("PartColor", PartColor);
        archive("RandomCustomerChoosable", RandomCustomerChoosable);
    }
};

}  // namespace Purrlane
