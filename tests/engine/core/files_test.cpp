#include "engine/core/files.h"

#include "engine/core/lateness.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using FilesTest = EngineTest;
using testing::HasSubstr;

TEST_F(FilesTest, WritesInTheBackgroundLandInOrderAndAreReadBackAtOnce) {
    const TemporaryFolder folder;
    const auto path = folder.Path / "world.json";
    std::vector<Files::BackgroundWrite> writes;
    for (std::size_t version = 1; version <= 30; ++version) {
        writes.push_back(Files::WriteInBackground(path, std::string(version * 1000, 'a') + std::to_string(version)));
    }
    // Nothing waits here but the read, which sees the last of them.
    EXPECT_EQ(Files::Read(path), std::string(30'000, 'a') + "30");
    for (const auto& write : writes) EXPECT_EQ(write.Finish(), std::nullopt);

    // A plain write after them is not overtaken by one still under way.
    Files::WriteInBackground(path, "old");
    Files::Write(path, "new");
    Files::FinishBackgroundWrites();
    EXPECT_EQ(Files::Read(path), "new");
    EXPECT_FALSE(Files::Exists(path.string() + ".tmp"));
}

TEST_F(FilesTest, AWriteInTheBackgroundThatFailsSaysWhyAndLeavesTheOldFile) {
    const TemporaryFolder folder;
    const auto path = folder.Path / "world.json";
    Files::Write(path, "kept");
    std::filesystem::create_directory(path.string() + ".tmp");
    EXPECT_THAT(Files::WriteInBackground(path, "lost").Finish().value_or(""), HasSubstr("Could not write"));
    EXPECT_EQ(Files::Read(path), "kept");
}

// However slow the disk, on a virtual clock a write has finished by the time it is asked about, failure and all, so
// that what the game does on hearing of it never depends on how busy the machine is.
TEST_F(FilesTest, OnAVirtualClockAWriteHasFinishedWhenAskedHoweverLateTheDisk) {
    const TemporaryFolder folder;
    const auto path = folder.Path / "world.json";
    std::filesystem::create_directory(path.string() + ".tmp");
    Lateness::SwitchOn(100);
    const Files::BackgroundWrite write = Files::WriteInBackground(path, "lost");
    const bool isFinished = write.IsFinished();
    Lateness::SwitchOn(0);
    EXPECT_TRUE(isFinished);
    EXPECT_THAT(write.Finish().value_or(""), HasSubstr("Could not write"));
}

}  // namespace
}  // namespace Engine
