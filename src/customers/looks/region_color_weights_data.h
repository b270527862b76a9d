/*
 * Defines three kinds of table row, each giving one region's weights for the colours of eyes, hair
 * or skin. CustomerRegionToColorsManager scans a table for the region's row and asks GetValue for
 * the weight of a part's colour. Fields ties each column to its name in the data, so a new colour
 * needs a member, a case in GetValue and a line in Fields.
 */
#pragma once

#include "customers/looks/part_color.h"
#include "customers/looks/region.h"
#include "foundation/data/base_data.h"

namespace Purrlane {

/// How common each eye colour is in one region.
struct RegionToEyeColorWeightsData : BaseData {
    // The key of the row: the manager uses the first row whose region matches, so a second row for
    // the same region has no effect.
    Purrlane::Region Region{};
    int Blue = 0;
    int Brown = 0;
    int Green = 0;
    int Dark = 0;

    // A colour without a column gives 0, just like a column left at 0. With Blue at 30 and Green
    // at 0, Blue gives 30 while Green and Purple both give 0, which the manager then raises to 1.
    int GetValue(PartColor color) const {
        switch (color) {
            case PartColor::Blue: return Blue;
            case PartColor::Brown: return Brown;
            case PartColor::Green: return Green;
            case PartColor::Dark: return Dark;
            default: return 0;
        }
    }

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("Region", Region);
        archive("Blue", Blue);
        archive("Brown", Brown);
        archive("Green", Green);
        archive("Dark", Dark);
    }
};

/// How common each hair colour is in one region.
struct RegionToHairColorWeightsData : BaseData {
    Purrlane::Region Region{};
    int Black = 0;
    int Brown = 0;
    int Grey = 0;
    int Blond = 0;
    int Red = 0;
    int Pink = 0;
    int Blue = 0;

    // Hair has no column for Dark, Medium, Yellow, Fair, Green or Purple; these give 0.
    int GetValue(PartColor color) const {
        switch (color) {
            case PartColor::Black: return Black;
            case PartColor::Brown: return Brown;
            case PartColor::Grey: return Grey;
            case PartColor::Blond: return Blond;
            case PartColor::Red: return Red;
            case PartColor::Pink: return Pink;
            case PartColor::Blue: return Blue;
            default: return 0;
        }
    }

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("Region", Region);
        archive("Black", Black);
        archive("Brown", Brown);
        archive("Grey", Grey);
        archive("Blond", Blond);
        archive("Red", Red);
        archive("Pink", Pink);
        archive("Blue", Blue);
    }
};

/// How common each skin colour is in one region.
struct RegionToSkinColorWeightsData : BaseData {
    Purrlane::Region Region{};
    int Dark = 0;
    int Medium = 0;
    int Yellow = 0;
    int Fair = 0;

    // Only the four skin tones have columns, and Brown or Black is not taken as Dark: both give 0.
    int GetValue(PartColor color) const {
        switch (color) {
            case PartColor::Dark: return Dark;
            case PartColor::Medium: return Medium;
            case PartColor::Yellow: return Yellow;
            case PartColor::Fair: return Fair;
            default: return 0;
        }
    }

    // The base's fields come first, followed by this row's own columns.
    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("Region", Region);
        archive("Dark", Dark);
        archive("Medium", Medium);
        archive("Yellow", Yellow);
        archive("Fair", Fair);
    }
};

}  // namespace Purrlane
