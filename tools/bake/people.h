#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace People {

/// What to draw of the customers, and how.
struct Sheet {
    std::string Out;
    /// Customer animations; a name may say which cat animation goes with it: "Chair_Hold=Chair_Hold_Sleep".
    std::vector<std::string> Animations;
    /// "random", a VIP's or an outfit's id, or part ids separated by commas.
    std::string Look = "random";
    /// The skin of the cat who takes part in the pairs.
    std::string Cat = "003";
    int Count = 40;
    int Frames = 8;
    std::uint64_t Seed = 1;
};

/// A contact sheet of customers put together by the catalogue's rules, every region and both genders, or of the VIPs
/// and their outfits when the look is "vips".
void DrawCustomers(const Sheet& sheet);
/// A strip of frames for each animation, with the cat on the lap, in the arms or at the feet where a pair has one,
/// and the seat under a sitting customer.
void DrawAnimations(const Sheet& sheet);

}  // namespace People
