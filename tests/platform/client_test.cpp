/*
 * Checks parts of the platform client one at a time with literal input: the cache's files, the
 * counting of error codes, the reading of server answers and the key chain's self-test. No server
 * takes part.
 */
#include "platform/client/key_chain_manager.h"
#include "platform/client/platform_server.h"
#include "support/engine_test.h"

namespace Lumaro {
namespace {

using PlatformClientTest = EngineTest;

TEST_F(PlatformClientTest, CacheFilesKeepTheirFormat) {
    const PlatformCache cache("device", {"b5e80c2f71d4a396e0c7f2d8a1b4e963", "28f1d0a7c4e96b3058e2c7d1f0a9b4e6"});
    // The file's name and content are compared with fixed text, so a change to how either is
    // derived fails here even if Read still undoes what Write does.
    cache.Write(CacheKey::SETTINGS, "offline");
    // Both were worked out with the openssl command.
    EXPECT_EQ(Files::Read(_dataFolder.Path / "c92ced765b04d812964cbee0bc4874f4.save"),
              "180040098167121118163044099157038183058062094238");
    EXPECT_EQ(cache.Read(CacheKey::SETTINGS), "offline");
}

TEST_F(PlatformClientTest, EachOfflineCodeIsExcusedOnce) {
    using enum ErrorCode;
    // A code is forgiven once per answer: two different offline codes pass, a repeated OFFLINE_OK
    // leaves one over, and OFFLINE_ERROR is not forgiven even once.
    const auto fails = [](std::vector<ErrorCode> codes) { return ReturnedData{codes, 0, true}.HasErrors(true); };
    EXPECT_FALSE(fails({OFFLINE_OK, OFFLINE_NOPE}));
    EXPECT_TRUE(fails({OFFLINE_ERROR}));
    EXPECT_TRUE(fails({OFFLINE_OK, OFFLINE_OK}));
}

TEST_F(PlatformClientTest, ReadsWhatItCanOfMailAndNews) {
    // The first mail has a type but no body and is dropped; the second is still read.
    const auto mail = ProcessResponse<MailboxData>(
        {200, R"({"mailItems":[{"id":1,"data":{"mailType":3}},{"id":2,"data":{"mailType":6,"data":{"A":"HC:1"}}}]})"});
    ASSERT_EQ(mail.mailItems.size(), 1u);
    EXPECT_EQ(std::get<CouponMailBody>(mail.mailItems[0].data).Find("A")->giftId, "HC:1");
    EXPECT_TRUE(ProcessResponse<MailboxData>({200, "{"}).HasError(ErrorCode::ERROR_MAILITEM_NOT_FOUND));

    auto news = ProcessResponse<NewsData>({200, R"({"newsItems":[{"rewardData":{}},
        {"isInternational":true,"bodyText":"{\"fr\":1,\"en\":{\"Title\":\"Hi\",\"Body\":\"\",\"Button\":\"\"}}"}]})"});
    ASSERT_EQ(news.newsItems.size(), 1u);
    // The body text is itself JSON. Its French entry is a number and not a set of texts, so the
    // English one is used.
    news.newsItems[0].CacheLocalisedText("fr");
    EXPECT_EQ(news.newsItems[0].LocalisedTitle, "Hi");
}

// Holds one value whatever name is asked for, so the self-test writes over the real ID and has to
// put it back.
struct KeyChainInMemory : Object, INativeKeyChain {
    void SetService(const std::string&) override {}
    std::optional<std::string> Get(const std::string&, const std::string&) override { return Value; }
    void Set(const std::string&, const std::string& value, const std::string&) override { Value = value; }
    void Delete(const std::string&, const std::string&) override { Value.reset(); }

    std::optional<std::string> Value;
};

TEST_F(PlatformClientTest, TheKeyChainsSelfTestKeepsTheRealIdAndOnlyWarnsWhereThereIsNoKeyChain) {
    KeyChainInMemory native;
    native.Value = "guest";
    EXPECT_TRUE(KeyChainTests::RunKeyChainTests(KeyChain(&native)));
    EXPECT_EQ(native.Value, "guest");
    EXPECT_FALSE(KeyChainTests::RunKeyChainTests());
    EXPECT_THAT(Logged(LogType::Warning), testing::ElementsAre(testing::EndsWith("mismatch!")));
}

}  // namespace
}  // namespace Lumaro
