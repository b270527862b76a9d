/*
 * Sends requests to a small server on this machine and checks when answers arrive and which
 * requests are refused. HttpTest runs on the fixture's clock, where Fetch expects the result
 * exactly one frame after sending. The test on a real clock instead leaves requests under way and
 * gathers them with FinishAll. Known answers for the hash, Base64 and AES functions stand at the
 * end.
 */
#include "engine/net/http.h"

#include <httplib.h>

#include "engine/core/crypto.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

struct EchoServer {
    EchoServer() {
        Server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.status = 201;
            response.body = request.get_header_value("device-id") + request.body;
        });
        Server.Get("/slow", [](const httplib::Request&, httplib::Response&) { std::this_thread::sleep_for(500ms); });
        // The system picks a free port, so it has to be bound before the address is known.
        // Listening then starts on the thread, and the constructor returns only once the server is
        // running.
        Url = Format("http://127.0.0.1:{0}", Server.bind_to_any_port("127.0.0.1"));
        Thread = std::jthread([this] { Server.listen_after_bind(); });
        while (!Server.is_running()) std::this_thread::yield();
    }
    ~EchoServer() { Server.stop(); }

    httplib::Server Server;
    std::string Url;
    // Declared last and so destroyed first: the thread is joined after stop() has been called and
    // while Server still exists.
    std::jthread Thread;
};

struct HttpTest : EngineTest {
    HttpResponse Fetch(const HttpRequest& request) {
        const HttpTransfer transfer = HttpTransfer::Send(request);
        EXPECT_FALSE(transfer.IsDone());
        Frames();
        EXPECT_TRUE(transfer.IsDone());
        return transfer.Response();
    }
    EchoServer _server;
};

TEST_F(HttpTest, AnswersAndFailuresComeInTheNextFrame) {
    // The length is given because the body holds a zero byte. With the header's 7 in front, four
    // bytes come back.
    const HttpRequest echo{_server.Url + "/echo", "POST", {{"device-id", "7"}}, std::string("a\0b", 3)};
    EXPECT_EQ(Fetch(echo).Body, std::string("7a\0b", 4));
    EXPECT_EQ(Fetch({_server.Url + "/nowhere"}).Status, 404);
    // On the virtual clock a slow answer takes no game time, so the real seconds of its time-out do not cut it off.
    EXPECT_EQ(Fetch({.Url = _server.Url + "/slow", .TimeoutSeconds = 0.05f}).Status, 200);
    // A line break in a header's value would begin another header, so the request ends as a
    // network error.
    EXPECT_TRUE(Fetch({.Url = _server.Url, .Headers = {{"a", "b\r\nc: d"}}}).IsNetworkError());
    for (const char* url : {"http://cafe.invalid/", "http://127.0.0.1@cafe.invalid/", "file:///etc/passwd"}) {
        EXPECT_EQ(Fetch({url}).Error, "Unsupported protocol") << url;
    }
    _host.IsNetworkReachable = false;
    EXPECT_TRUE(Fetch(echo).IsNetworkError());
}

TEST(HttpOnARealClock, QuittingLetsRequestsFinishAndOwnersMayGo) {
    EchoServer server;
    const Host host;
    const Runtime runtime;
    Object owner;
    auto gone = std::make_unique<Object>();
    std::vector<int> statuses;
    const auto note = [&](const HttpResponse& response) { statuses.push_back(response.Status); };
    HttpTransfer::Send({server.Url + "/slow"}, {&owner, note});
    HttpTransfer::Send({server.Url + "/slow"}, {gone.get(), note});
    HttpTransfer::Send({server.Url + "/slow"}, {&owner, note}).Abort();
    bool timedOut = false;
    HttpTransfer::Send({.Url = server.Url + "/slow", .TimeoutSeconds = 0.05f},
                       {&owner, [&](const HttpResponse& response) { timedOut = response.IsNetworkError(); }});
    // The request itself is not called off here, but its answer has nobody left to hear it.
    gone.reset();
    EXPECT_THAT(statuses, testing::IsEmpty());
    HttpTransfer::FinishAll(20);
    // The 200 is the first request's and the 0 the aborted one's. Neither came before FinishAll,
    // not even the abort's.
    EXPECT_THAT(statuses, testing::UnorderedElementsAre(0, 200));
    EXPECT_TRUE(timedOut);
}

TEST(Crypto, MatchesKnownAnswersAndRefusesDamage) {
    EXPECT_EQ(Crypto::ToHex(Crypto::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Crypto::ToBase64("purr"), "cHVycg==");
    // Line breaks within the text are skipped, while wrong padding or a foreign character gives no
    // value at all.
    EXPECT_EQ(Crypto::FromBase64("cHVy\ncg=="), "purr");
    for (const char* bad : {"cHVycg=", "cH=ycg==", "c!Vy", "===="}) EXPECT_FALSE(Crypto::FromBase64(bad)) << bad;

    const std::string zeros(16, '\0');
    const std::string cipher = Crypto::AesEncrypt(zeros, zeros, zeros).value();
    EXPECT_EQ(Crypto::ToHex(cipher.substr(0, 16)), "66e94bd4ef8a2c3b884cfa59ca342b2e");
    EXPECT_EQ(Crypto::AesDecrypt(cipher, zeros, zeros), zeros);
    // One byte short, the text no longer consists of whole 16-byte blocks.
    EXPECT_FALSE(Crypto::AesDecrypt(cipher.substr(0, 31), zeros, zeros));
    EXPECT_FALSE(Crypto::AesDecrypt(cipher, "short", zeros));
}

}  // namespace
}  // namespace Engine
