#pragma once

#include "foundation/data/base_data.h"

namespace Purrlane {

/// One file that the data server offers.
struct ManifestItemData : BaseData {
    /// The name of the table or language that it replaces.
    std::string file;
    std::string type;
    /// Of the deciphered text, in lower case.
    std::string md5;

    std::string FullPath() const { return file + "." + type; }

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("file", file);
        archive("type", type);
        archive("md5", md5);
    }
};

}  // namespace Purrlane
