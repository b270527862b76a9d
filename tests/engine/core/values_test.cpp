/*
 * Checks the value types that the rest of the engine writes, reads and prints: records as JSON,
 * format strings, dates, numbers, colours and files. Pet and Toy describe themselves through
 * Fields, which takes the same list of members for writing and for reading, and the hooks on Pet
 * show when a record is about to be written or has been read. Expected texts are spelled out in
 * full, so a change in the saved form shows up here.
 */
#include "engine/core/archive.h"
#include "engine/core/color.h"
#include "engine/core/format.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using ValuesTest = EngineTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Sleepy follows Playful and so is 6. Enums are written as numbers, but a name is accepted on
// reading.
NAMED_ENUM(Mood, Calm, Playful = 5, Sleepy, );

struct Toy {
    int Bounce = 3;
    void Fields(Archive& archive) { archive("Bounce", Bounce); }
};

struct Pet {
    std::int64_t Born = 0;
    float Weight = 0.1f;
    Mood Feeling = Mood::Sleepy;
    std::optional<std::string> Nickname;
    std::shared_ptr<Toy> Favourite;
    std::vector<std::shared_ptr<Toy>> Toys;
    Json::Raw Extra;
    int Loads = 0;

    void Fields(Archive& archive) {
        archive("Born", Born);
        archive("Weight", Weight);
        archive("Feeling", Feeling);
        archive("Nickname", Nickname);
        archive("Favourite", Favourite);
        archive("Toys", Toys);
        archive("Extra", Extra);
    }
    // Overwrites Born so that the written text proves the hook ran before the fields were visited.
    // The value also lies far beyond what a double holds exactly.
    void OnBeforeSerialize() { Born = INT64_MIN + 1; }
    void OnAfterDeserialize() { ++Loads; }
};

TEST_F(ValuesTest, RecordsAreWrittenInBothForms) {
    Pet pet;
    pet.Extra.Text = R"({"a":[1]})";
    const std::string head = R"({"Born":-9223372036854775807,"Weight":0.1,"Feeling":6,)";
    const std::string tail = R"("Toys":[],"Extra":{"a":[1]}})";
    // The default form has no nulls for these members: an absent string becomes an empty one and
    // an absent toy a default one. The wire form keeps both as null.
    EXPECT_EQ(ToJsonText(pet), head + R"("Nickname":"","Favourite":{"Bounce":3},)" + tail);
    EXPECT_EQ(ToJsonText(pet, JsonForm::Wire), head + R"("Nickname":null,"Favourite":null,)" + tail);
    // The two bytes of a valid UTF-8 character stay as they are, while the stray FF becomes the
    // replacement character.
    EXPECT_EQ(Json("a\"\n\xC3\xA9\xFF").ToString(), "\"a\\\"\\n\xC3\xA9\xEF\xBF\xBD\"");
}

TEST_F(ValuesTest, ReadingWorksInPlace) {
    Pet pet;
    const auto favourite = pet.Favourite = std::make_shared<Toy>();
    pet.Toys = {favourite, favourite, favourite};
    // Born is 2^53 + 1, which would lose its last digit on a way through a double. Weight is left
    // out and keeps its value, and the unknown X is passed over, as this is not the strict form.
    FromJsonText(R"({"Born":9007199254740993,"Feeling":"Playful","Favourite":{"Bounce":9},"Toys":[{},null],"X":1})",
                 pet);
    EXPECT_EQ(pet.Born, 9007199254740993);
    EXPECT_EQ(pet.Weight, 0.1f);
    EXPECT_EQ(pet.Feeling, Mood::Playful);
    EXPECT_FALSE(pet.Nickname);
    // The toy that was there is filled in, so the pointer taken earlier sees the 9.
    EXPECT_EQ(favourite->Bounce, 9);
    ASSERT_EQ(pet.Toys.size(), 2u);
    // List items are made anew: neither the empty object nor the null takes over the old toy's 9,
    // and both give the default 3.
    EXPECT_EQ(pet.Toys[0]->Bounce + pet.Toys[1]->Bounce, 6);
    EXPECT_EQ(pet.Loads, 1);
}

TEST_F(ValuesTest, BadJsonIsAnErrorThatSaysWhere) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Toys":[{},{"Bounce":"high"}]})", "/Toys/1/Bounce: expected a whole number"},
        {R"({"Favourite":{"Bounce":3000000000}})", "out of range"},
        {R"({"Weight":1e300})", "out of range"},
        {R"({"Toys":{}})", "expected a list"},
        {R"({"Wieght":1})", "unknown member"},
        {"[]", "expected an object"},
        {"null", "expected a value"},
        {"{\n\"Born\":", "line 2"},
        {std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        Pet pet;
        EXPECT_THAT([&] { FromJsonText(text, pet, JsonForm::Strict); }, ThrowsMessage<JsonError>(HasSubstr(message)));
    }
}

TEST_F(ValuesTest, FormatStrings) {
    // A width pads but never cuts: -03 is three characters long and stays whole in a width of 2.
    EXPECT_EQ(Format("{0}:{1:00}:{2:D2}|{0,3}|{0,-3}|{2,2:D2}", 5, 7, -3), "5:07:-03|  5|5  |-03");
    EXPECT_EQ(Format("{0} {1} {2} {3}", 0.1f, 2.0, true, Mood::Sleepy), "0.1 2 True Sleepy");
    // The float nearest 2.675 lies just below it, yet the result is 2.68, as rounding goes by the
    // decimal digits. Halves go away from zero, and a negative number that rounds to zero loses
    // its sign.
    EXPECT_EQ(Format("{0:0.00} {1:0.#} {2:F0} {3:0.0}", 2.675f, 3.0f, 2.5f, -0.01), "2.68 3 3 0.0");
    EXPECT_EQ(Format("{0:n0} {1:C} {2:S2}", 1234567, 0.99f, "text"), "1,234,567 $0.99 text");
    // A placeholder without an argument, or one that is no number, stays in the text as it stands.
    EXPECT_EQ(Format("{{{0}}} {1} {x} {", "a"), "{a} {1} {x} {");
}

TEST_F(ValuesTest, DatesKeepTheirInstantThroughTheSavedFormAcrossClockChanges) {
    const DateTime utc(2024, 3, 10, 17, 45, 12, DateTimeKind::Utc);
    EXPECT_EQ(utc.ToUnixSeconds(), 1710092712);
    // The saved form is the count of ticks with bit 62 set to mark UTC.
    EXPECT_EQ(utc.ToBinary(), 638456895120000000 + (std::int64_t{1} << 62));
    EXPECT_EQ(DateTime::ParseIso("2024-03-10T17:45:12Z"), utc);
    EXPECT_FALSE(DateTime::ParseIso("2024-02-30") || DateTime::ParseIso("2024-03-10T17") || DateTime::ParseIso(""));
    EXPECT_EQ(utc.ToString(), "2024-03-10 17:45:12");
    EXPECT_EQ(utc.DayOfWeek(), 0);
    // Half a millisecond is rounded away from zero to a whole one, which is 10,000 ticks.
    EXPECT_EQ(TimeSpan::FromSeconds(-0.0005).Ticks, -10'000);

    const ScopedTimeZone berlin("Europe/Berlin");
    // Berlin changes its clocks at 01:00 UTC on both days. In October an hour of local time comes
    // twice, and the saved form must still tell the two apart.
    for (const DateTime change : {DateTime(2024, 3, 31, 1), DateTime(2024, 10, 27, 1)}) {
        for (int minutes = -120; minutes <= 120; minutes += 30) {
            const DateTime instant = change.AddMinutes(minutes);
            const DateTime local = DateTime::FromBinary(instant.ToLocalTime().ToBinary());
            EXPECT_EQ(local.Kind(), DateTimeKind::Local);
            EXPECT_EQ(local.ToUniversalTime(), instant) << instant.ToString();
        }
    }
    EXPECT_EQ(DateTime(2024, 7, 1, 12).ToLocalTime().Hour(), 14);
    // Taken to UTC, this local time would fall before tick zero, but it has to come back as zero.
    EXPECT_EQ(DateTime::FromBinary(DateTime(0, DateTimeKind::Local).ToBinary()).Ticks(), 0);
}

TEST_F(ValuesTest, NumbersFollowTheContract) {
    // Halves go to the even neighbour: 2 and 4, which make 24.
    EXPECT_EQ(Math::RoundToInt(2.5f) * 10 + Math::RoundToInt(3.5f), 24);
    // 1.1f is slightly more than 1.1, but the product rounds to exactly 11 as a float. Worked out
    // in double it would give 12.
    EXPECT_EQ(Math::CeilToInt(1.1f * 10), 11);
    EXPECT_EQ(Math::Clamp01(NAN), 0);
    std::set<int> seen;
    // The upper bound is left out, so -1 to 2 gives -1, 0 and 1; equal bounds give that number.
    for (int i = 0; i < 200; ++i) seen.insert(Random::Range(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_THAT(Random::Uuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));

    Color color;
    FromJson("cocoa 0.5", color);
    EXPECT_EQ(color, Color::ParseHex("#62392C")->WithAlpha(0.5f));
    EXPECT_THROW(FromJson("tartan", color), JsonError);
}

TEST_F(ValuesTest, AFailedWriteLeavesTheOldFile) {
    const auto path = _dataFolder.Path / "deep" / "save";
    Files::Write(path, "old", Files::Access::OwnerOnly);
    using enum std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(path).permissions(), owner_read | owner_write);
    // A folder at the draft's path makes the write fail before the old file is touched.
    std::filesystem::create_directory(path.string() + ".tmp");
    EXPECT_THROW(Files::Write(path, "new"), FileError);
    EXPECT_EQ(Files::Read(path), "old");
}

}  // namespace
}  // namespace Engine
