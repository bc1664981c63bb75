#include "platform/http_page_fetcher.h"
#include "test_http_server.h"

#include <gtest/gtest.h>

#include <optional>

namespace linkvale {
namespace {

using testing::TestHttpServer;
using testing::waitUntil;

// Fetches an address and waits for the answer.
std::optional<PageFetchReply> fetchAndWait(PageFetcher& fetcher, const QString& address) {
    std::optional<PageFetchReply> reply;
    if (!fetcher.fetch(address, [&reply](const PageFetchReply& answer) { reply = answer; }))
        return std::nullopt;
    waitUntil([&reply] { return reply.has_value(); });
    return reply;
}

TEST(HttpPageFetcher, BringsBackThePageAndRefusesASecondRequestWhileBusy) {
    TestHttpServer server;
    server.page("/index.html", "<html><title>Home</title></html>");
    HttpPageFetcher fetcher;
    std::optional<PageFetchReply> reply;
    ASSERT_TRUE(fetcher.fetch(server.url("/index.html"),
                              [&reply](const PageFetchReply& answer) { reply = answer; }));
    EXPECT_TRUE(fetcher.busy());
    EXPECT_FALSE(fetcher.fetch(server.url("/index.html"), [](const PageFetchReply&) {
        ADD_FAILURE() << "a second request ran";
    }));
    ASSERT_TRUE(waitUntil([&reply] { return reply.has_value(); }));
    EXPECT_TRUE(reply->ok);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->text, QStringLiteral("<html><title>Home</title></html>"));
    EXPECT_FALSE(fetcher.busy());
}

TEST(HttpPageFetcher, KeepsAnErrorPageAsAPage) {
    TestHttpServer server;
    HttpPageFetcher fetcher;
    const std::optional<PageFetchReply> reply = fetchAndWait(fetcher, server.url("/missing"));
    ASSERT_TRUE(reply.has_value());
    EXPECT_TRUE(reply->ok);
    EXPECT_EQ(reply->status, 404);
    EXPECT_TRUE(reply->text.contains(QStringLiteral("Not Found")));
}

} // namespace
} // namespace linkvale
