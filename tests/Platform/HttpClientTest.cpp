/*
 * Runs requests against a test server in its own process and checks which addresses may be
 * requested at all. The fixture stores a blob on the server and makes the loop poll the client, so
 * a request handed to the loop advances as the loop steps.
 */
#include <csignal>

#include <gtest/gtest.h>

#include "Platform/Net/Address.h"
#include "Platform/Net/HttpClient.h"
#include "Support/TaskRunner.h"
#include "Support/TestServer.h"

namespace olvex {
namespace {

class HttpClientTest : public testing::Test {
 protected:
  HttpClientTest() {
    loop.poll = [this] { http.Poll(); };
    server.PutContent("blobs/data/song", song);
  }

  test::TaskRunner loop;
  HttpClient http;
  test::TestServer server;
  // 300,003 bytes, nearly all zero, so a body cut at the first zero byte would not compare equal.
  std::string song = std::string(300'000, '\0') + "end";
  std::string url = server.Url() + "/data/song";
};

TEST_F(HttpClientTest, FetchesBytesWithProgressUpToALimit) {
  std::pair<std::size_t, std::size_t> progress;
  EXPECT_EQ(loop.Run(HttpClient::Send({.url = url,
                                       .onProgress =
                                           [&](auto got, auto total) {
                                             progress = {got, total};
                                           }}))
                .body,
            song);
  EXPECT_EQ(progress, std::pair(song.size(), song.size()));
  // The limit is 300,002 here, so one byte too many fails the whole request.
  EXPECT_FALSE(loop.Run(HttpClient::Send({.url = url, .maxBytes = song.size() - 1})).Ok());
  EXPECT_FALSE(loop.Run(HttpClient::Get(url + "-missing")).Ok());
}

TEST_F(HttpClientTest, ARequestToAFrozenServerTimesOutOrIsAbandonedWithItsTask) {
  // A stopped process answers nothing, which leaves a timeout or a cancel as the ways out. SIGCONT
  // has to come before the last request, which expects an answer.
  kill(server.ProcessId(), SIGSTOP);
  EXPECT_EQ(loop.Run(HttpClient::Get(url, 0.05)).status, 0);

  TaskScope screen;
  screen.Start(HttpClient::Get(url));
  loop.Step();
  EXPECT_TRUE(OutsideWork::Any());
  screen.CancelAll();
  // No step runs after CancelAll, so the request must let go of its outside work at once.
  EXPECT_FALSE(OutsideWork::Any());

  kill(server.ProcessId(), SIGCONT);
  EXPECT_TRUE(loop.Run(HttpClient::Get(url)).Ok());
}

TEST(Address, PlainHttpIsForLoopbackOnly) {
  for (const char* url : {"https://example.org/a", "http://127.0.0.1:80/", "http://localhost/", "http://[::1]:8/"}) {
    EXPECT_TRUE(IsAllowedUrl(url)) << url;
  }
  for (const char* url : {"http://example.org", "http://127.0.0.1.example.org/", "http://127.0.0.1@example.org/",
                          "file:///etc/passwd", "localhost", ""}) {
    EXPECT_FALSE(IsAllowedUrl(url)) << url;
  }
}

}  // namespace
}  // namespace olvex
