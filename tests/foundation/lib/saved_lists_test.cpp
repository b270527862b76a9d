/*
 * Checks the lists and dictionaries that are saved as JSON and those that announce their changes.
 * The fixture's _heard collects what the subscribed callbacks report, so one comparison at the end
 * covers both the order of the announcements and the absence of others. The remaining tests look
 * at which pair a key finds, what copies share and how times survive a save.
 */
#include "foundation/lib/casted_list.h"
#include "foundation/lib/observable_keyed_lists.h"
#include "foundation/lib/serializable_dictionary.h"
#include "support/engine_test.h"

namespace Quillmoor {
namespace {

using testing::ElementsAre;

class SavedListsTest : public EngineTest {
protected:
    // Filled by the callbacks in the order in which they run.
    std::vector<std::string> _heard;
};

TEST_F(SavedListsTest, DictionaryUsesTheFirstPairOfAKey) {
    SerializableIntDictionary counts(OrderedMap<std::string, int>{{"b", 1}, {"a", 2}});
    // AddKeyValue appends a second pair for "b", whereas SetValue changes the first pair it finds
    // and appends one just when there is none.
    counts.AddKeyValue("b", 3);
    counts.SetValue("b", 4);
    counts.SetValue("c", 5);
    EXPECT_EQ(ToJsonText(counts), R"({"_dict":[{"K":"b","V":4},{"K":"a","V":2},{"K":"b","V":3},{"K":"c","V":5}]})");

    counts.RemoveKey("b");
    // Removing took away just the first "b", so the later pair with 3 now answers for the key.
    EXPECT_EQ(counts.GetValue("b"), 3);
    counts.LoadJson(R"({"_dict":[{"K":"z","V":9}]})");
    // Loading replaces the pairs instead of adding to them, and a key that is missing reads as 0.
    EXPECT_EQ(counts.GetValue("b"), 0);
    EXPECT_EQ((*counts.begin())->ToString(), "K:z,V:9");
}

TEST_F(SavedListsTest, ACopySharesItsPairsAndACloneDoesNot) {
    SerializableStringDictionary names;
    names.SetValue("cat", "Miso");
    // The temporary copy writes into the pairs that names holds too, so "Tofu" outlives it. The
    // clone has pairs of its own, and "Nori" is lost with it.
    SerializableStringDictionary(names).SetValue("cat", "Tofu");
    names.Clone().SetValue("cat", "Nori");
    EXPECT_EQ(names.GetValue("cat"), "Tofu");
}

TEST_F(SavedListsTest, ValuesAnnounceOnlyChanges) {
    ObservableInt number(3);
    number.OnValueUpdated.Subscribe(&_owner,
                                    [this](int old, int now) { _heard.push_back(Format("{0}>{1}", old, now)); });
    number.SetValue(3);
    number.SetValue(5);
    EXPECT_TRUE(number == 5);

    ObservableString text;
    text.OnValueUpdated.Subscribe(&_owner, [&] { _heard.push_back(text.ToString()); });
    // A fresh text is not yet nullopt, so this counts as a change; the second "a" does not.
    text.SetValue(std::nullopt);
    text.SetValue("a");
    text.SetValue("a");
    EXPECT_THAT(_heard, ElementsAre("3>5", "", "a"));
}

TEST_F(SavedListsTest, ClearAnnouncesItemsWhileTheyAreStillListed) {
    ObservableListString list;
    // Putting the count into the note shows that both items are still listed when Clear announces
    // them.
    list.OnItemRemoved.Subscribe(&_owner, [&](auto item) { _heard.push_back(Format("{0}{1}", item, list.Count())); });
    list.Add("b");
    list.Insert(0, "a");
    // Past the end of two items: nothing is removed or announced.
    list.RemoveAt(2);
    list.Clear();
    EXPECT_THAT(_heard, ElementsAre("a2", "b2"));
    EXPECT_FALSE(list.Any());
}

TEST_F(SavedListsTest, CountsNeverFallBelowZero) {
    ObservableListItemCount counts;
    counts.OnItemAdded.Subscribe(&_owner, [this](auto pair) { _heard.push_back("+" + pair->ToString()); });
    counts.OnItemRemoved.Subscribe(&_owner, [this](auto pair) { _heard.push_back("-" + pair->ToString()); });
    EXPECT_TRUE(counts.Increment("a", 2));
    // Taking 3 from 2 is refused as a whole: the count stays 2 and no callback runs.
    EXPECT_FALSE(counts.Increment("a", -3));
    EXPECT_TRUE(counts.Increment("a", -1));
    EXPECT_TRUE(counts.HasKey("a"));
    EXPECT_TRUE(counts.Increment("a", -1));
    // Setting a new key to 0 is not announced either.
    counts.SetValue("c", 0);
    EXPECT_EQ(counts.TotalItemCount(), 0);
    EXPECT_THAT(_heard, ElementsAre("+K:a,V:2", "-K:a,V:1", "-K:a,V:0"));
}

TEST_F(SavedListsTest, KeyTimesKeepTheFirstInstantAcrossASave) {
    const ScopedTimeZone zone("Europe/Berlin");
    ObservableListKeyTime times, loaded;
    // Noon in Berlin's summer time is 10:00 UTC, the form in which GetDateTime returns it below.
    times.Add("visit", SerializableDateTime(DateTime(2026, 7, 1, 12, 0, 0, DateTimeKind::Local)));
    // The key exists already, so this later time is ignored.
    times.Add("visit", SerializableDateTime());
    FromJsonText(ToJsonText(times), loaded);
    EXPECT_EQ(loaded.GetValue("visit").GetDateTime(), DateTime(2026, 7, 1, 10));
    EXPECT_EQ(loaded.GetValue("other").GetDateTime(), DateTime());

    SerializableDateTime time;
    // Both names for the field are read. The number is a Windows file time, in steps of 100
    // nanoseconds since 1601, so 0 is the first day of that year.
    FromJsonText(R"({"InternalDateTime":0})", time);
    EXPECT_EQ(time.GetDateTime(), DateTime(1601, 1, 1));
    // Far beyond the last date a DateTime can hold, so it is cut to the maximum.
    FromJsonText(R"({"_iDT":9000000000000000000})", time);
    EXPECT_EQ(time.GetDateTime(), DateTime::MaxValue());
}

TEST_F(SavedListsTest, CastedListRefusesToReadAnotherType) {
    struct Pet {
        // Makes Pet polymorphic, without which a Pet pointer could not be checked for being a Cat
        // at run time.
        virtual ~Pet() = default;
    };
    struct Cat : Pet {};
    const auto pets = std::make_shared<std::vector<std::shared_ptr<Pet>>>();
    CastedList<Cat, Pet> cats(pets);
    cats.Add(std::make_shared<Cat>());
    std::array<std::shared_ptr<Cat>, 2> copy;
    // Copying starts at index 1 of the target, and the copy points to the same Cat.
    cats.CopyTo(copy, 1);
    EXPECT_EQ(copy[1], pets->front());

    // Added behind the wrapper's back: cats shares this vector, so the plain Pet appears at index
    // 1 and fails the cast when it is read.
    pets->push_back(std::make_shared<Pet>());
    EXPECT_THROW(cats[1], std::bad_cast);
}

}  // namespace
}  // namespace Quillmoor
