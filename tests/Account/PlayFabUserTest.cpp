#include <gmock/gmock.h>

#include "Account/PlayFab/PlayFabUser.h"
#include "Account/PlayFab/PlayFabUserAccount.h"
#include "Platform/Backend/BackendClient.h"
#include "Platform/Core/Settings.h"
#include "Platform/Net/HttpClient.h"
#include "Support/TaskRunner.h"
#include "Support/TestServer.h"

namespace olvex {
namespace {

using testing::ElementsAre;

class PlayFabUserTest : public testing::Test {
 protected:
  PlayFabUserTest() {
    loop.poll = [this] { http.Poll(); };
    id =
        loop.Run(PlayFabUser::RegisterPlayFabUserAsync("mio@example.org", "open sesame", "花", 1)).resultData.PlayFabId;
  }

  test::TaskRunner loop;
  Settings settings;
  HttpClient http;
  BackendClient backend;
  test::TestServer server;
  std::string id;
};

TEST_F(PlayFabUserTest, TheAccountChangesOnlyWithASuccessAndShortNamesArePadded) {
  PlayFabUserAccount account;
  EXPECT_FALSE(loop.Run(account.GetPlayerProfile(1)));
  ASSERT_TRUE(loop.Run(account.LoginEmail("mio@example.org", "open sesame", 1)));
  EXPECT_FALSE(loop.Run(account.LoginEmail("mio@example.org", "a guess", 1)));
  EXPECT_TRUE(account.isLogin);
  EXPECT_EQ(account.playfabId, id);

  ASSERT_TRUE(loop.Run(account.GetPlayerProfile(1)));
  EXPECT_EQ(account.displayName, "花  ");
  EXPECT_TRUE(loop.Run(account.UpdateDisplayName("ab", 1)));
  EXPECT_FALSE(loop.Run(account.UpdateDisplayName(std::string(26, 'x'), 1)));
  EXPECT_EQ(account.displayName, "ab ");
}

TEST_F(PlayFabUserTest, AWriteFinishesWithoutItsCallerAndReadsBackAsAList) {
  (void)PlayFabUser::UpdateUserDataAsync("list", std::vector{1, 2}, 0);
  (void)PlayFabUser::UpdateUserDataAsync("number", 7, 0);
  loop.RunUntil([] { return Scheduler::Instance().ProcessTasks().IsIdle(); });

  const auto lists = loop.Run(PlayFabUser::GetUserDataAsync<int>(id, std::vector<std::string>{"absent", "list"}, 1));
  EXPECT_THAT(lists.resultData, ElementsAre(testing::Pair("list", ElementsAre(1, 2))));
  const auto absent = loop.Run(PlayFabUser::GetUserDataAsync<int>(id, "absent", 1));
  EXPECT_TRUE(absent.bResponseResult && absent.resultData.empty() && !absent.cPlayFabError);
  EXPECT_ANY_THROW(loop.Run(PlayFabUser::GetUserDataAsync<int>(id, "number", 1)));
}

TEST_F(PlayFabUserTest, AFailureCarriesItsCause) {
  const auto taken = loop.Run(PlayFabUser::RegisterPlayFabUserAsync("mio@example.org", "open sesame", "other", 1));
  EXPECT_FALSE(taken.bResponseResult);
  EXPECT_EQ(taken.cPlayFabError.value().errorCode, PlayFabError::kEmailAddressNotAvailable);

  settings.backendUrl += "/elsewhere";
  EXPECT_EQ(loop.Run(PlayFabUser::GetUserDataAsync(id, 1)).cPlayFabError.value().errorCode,
            PlayFabError::kUnreadableAnswer);
  server.Kill();
  EXPECT_EQ(loop.Run(PlayFabUser::GetUserDataAsync(id, 0)).cPlayFabError.value().errorCode,
            PlayFabError::kConnectionError);
}

TEST_F(PlayFabUserTest, StatisticsAndNewsArriveTyped) {
  server.PutContent("news/hello.json", R"({"Title":"Hello","Timestamp":"2026-01-01T00:00:00Z","Body":{}})");
  EXPECT_EQ(loop.Run(BackendClient::GetTitleNews(20)).value.at(0).Title, "Hello");
  ASSERT_TRUE(loop.Run(BackendClient::UpdatePlayerStatistics("0007_3", 990000)));
  EXPECT_EQ(loop.Run(BackendClient::GetLeaderboard("0007_3", 0, 100)).value.at(0).StatValue, 990000);
  EXPECT_EQ(loop.Run(BackendClient::GetLeaderboardAroundPlayer("0007_3", 100)).value.at(0).PlayFabId, id);
}

}  // namespace
}  // namespace olvex
