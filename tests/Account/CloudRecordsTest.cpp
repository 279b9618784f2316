#include <gmock/gmock.h>

#include "Account/PlayFab/PlayFabUser.h"
#include "Account/PlayFab/tTotalHighScoreManager.h"
#include "Account/ScoreTool/ScoreToolUpload.h"
#include "Account/User/MyUserData.h"
#include "Common/InfoData/DanEmblemManager.h"
#include "Common/InfoData/MedleyInfoManager.h"
#include "Common/InfoData/SongPackInfoManager.h"
#include "Support/FaultProxy.h"
#include "Support/TestDevice.h"
#include "Support/TestNetwork.h"

namespace olvex {

namespace {

using enum Difficulty;
using nlohmann::json;

constexpr const char* kEmail = "mio@example.org";
constexpr const char* kPassword = "open sesame";
constexpr const char* kPlayerKey = "0000_PlayerData";
constexpr const char* kMasterKey = "0202_SongScore_Regular_Master";

SongsInfo Song(int id, int level, std::string name = "") {
  return {.songName = std::move(name),
          .diffLevel = {level, level, level, 9999},
          .songId = id,
          .existsChart = {true, true, true, false},
          .isRelease = true};
}

class CloudRecordsTest : public testing::Test {
 protected:
  CloudRecordsTest() {
    Run(MyUserData::DropUser());
    id = Run(PlayFabUser::RegisterPlayFabUserAsync(kEmail, kPassword, "Mio", 1)).resultData.PlayFabId;
    catalogue.SetSongs({Song(1, 150, "One"), Song(2, 145), Song(3, 150)});
  }

  template <class T>
  T Run(Task<T> task) {
    return net.loop.Run(std::move(task));
  }
  bool LogIn() { return Run(MyUserData::Login(kEmail, kPassword, 1)) && Run(user.GetUserData(1)); }
  bool OutLogIn() {
    const auto remembered = Run(MyUserData::LoadCredentialAsync());
    return remembered && Run(MyUserData::OutLogin(*remembered, 1));
  }
  Task<bool> Save(int songId, int score, Medal medal = Medal::Clear, Difficulty eDiff = Master) {
    return user.SaveScore(songId, score, eDiff, SongPlayMode::Regular, medal, false, 1);
  }
  void Store(const char* key, const char* text) {
    ASSERT_TRUE(Run(PlayFabUser::UpdateUserDataText(key, text, 1)).bResponseResult);
  }
  std::string StoredText(const char* key) { return Run(PlayFabUser::GetUserDataAsync(id, 1)).resultData[key].Value; }
  json Stored(const char* key) { return json::parse(StoredText(key)); }

  /// Puts the songs of the first shipped pack, all locked, into the catalogue and gives the pack's id.
  std::string StockPack() {
    SongPackInfoManager packs;
    packs.ReadSongPackInfo();
    std::vector<SongsInfo> songs;
    for (const std::string& name : packs.cSongPackInfoList.at(0).songNames)
      songs.push_back(Song(static_cast<int>(songs.size()) + 1, 100, name));
    catalogue.SetSongs(songs);
    return packs.cSongPackInfoList[0].packId;
  }

  test::TestDevice device;
  test::TestNetwork net;
  std::string id;
  SongsInfoManager& catalogue = Grobal::Instance().cSongsInfoMgr;
  UserController& user = MyUserData::cUser();
  PlayerDataManager& wallet = user.cPlayerDataMgr;
  const PlayerDataSetting& player = wallet.cPlayerData;
};

TEST_F(CloudRecordsTest, ADroppedPlayersSessionIsNotUsedAgain) {
  ASSERT_TRUE(LogIn());
  Run(MyUserData::DropUser());
  EXPECT_FALSE(Run(PlayFabUser::GetUserDataAsync(id, 1)).bResponseResult);
}

TEST_F(CloudRecordsTest, OnlyAWorkingLoginIsRememberedAndAGuestSavesNothing) {
  EXPECT_FALSE(OutLogIn());
  EXPECT_FALSE(Run(MyUserData::Login(kEmail, "a guess", 1)));
  EXPECT_FALSE(MyUserData::IsAutoLoginMode());
  EXPECT_TRUE(Run(Save(1, 900'000)));
  EXPECT_FALSE(Run(wallet.UpdateBlueBoxFreeAsync(3, 1)));
  EXPECT_EQ(StoredText(kMasterKey), "");

  ASSERT_TRUE(LogIn());
  ASSERT_TRUE(OutLogIn());
  EXPECT_TRUE(user.isLogin());
  MyUserData::ChangedOutLoginMode(kEmail, "outdated");
  EXPECT_FALSE(OutLogIn());
  EXPECT_FALSE(user.isLogin());
}

TEST_F(CloudRecordsTest, RecordsKeepTheirStoredForm) {
  Store(kPlayerKey, R"({"BlueBoxFree":2,"YellowBoxFree":9,"IconID":null,"Retired":1})");
  ASSERT_TRUE(LogIn());
  ASSERT_TRUE(Run(wallet.ChangeAchieveIdAsync("t", 1)));
  EXPECT_EQ(Stored(kPlayerKey), R"({"BlueBoxFree":2,"BlueBoxPurchased":0,"YellowBoxFree":9,"YellowBoxPurchased":0,
    "ExCount":0,"AchievementID":"t","IconID":null,"DanIconID":null,"IsDebugMode":false})"_json);

  ASSERT_TRUE(Run(Save(1, 900'000, Medal::Clear)));
  ASSERT_TRUE(Run(user.SaveScore(1, 850'000, Master, SongPlayMode::Regular, Medal::FullCombo, true, 1)));
  EXPECT_EQ(Stored(kMasterKey), R"([{"SongID":1,"Score":900000,"Medal":4,"PlayCount":1,"EventPlayCount":1}])"_json);

  ASSERT_TRUE(Run(user.cSongUnlockMgr.SaveUnlockSong(1, {Normal, Master}, 1)));
  ASSERT_TRUE(Run(user.cSongUnlockMgr.SaveUnlockSong(1, {Hard}, 1)));
  EXPECT_FALSE(Run(user.cSongUnlockMgr.SaveUnlockSong(99, {Hard}, 1)));
  EXPECT_EQ(Stored("0400_SongUnlockData"), R"([{"SongID":1,"SongFileName":"One","IsNormalUnlock":true,
    "IsHardUnlock":true,"IsMasterUnlock":true,"IsInsanityUnlock":false}])"_json);
}

TEST_F(CloudRecordsTest, OverlappingChangesAllCountEvenWhenTheirCallersHaveGone) {
  ASSERT_TRUE(LogIn());
  (void)Save(1, 900'000);
  (void)Save(2, 950'000);
  (void)user.cBossDataMgr.SaveTotalDamageAsync("Ferrox", 300, 1);
  (void)user.GetUserData(1);
  (void)user.cBossDataMgr.SaveTotalDamageAsync("Ferrox", 450, 1);
  (void)user.cMissionDataMgr.SaveMissionData("m", 3, 1);
  (void)user.cMissionDataMgr.SaveMissionData("m", 1, 1);
  (void)user.cEightSaveDataMgr.SaveEightIhenData(5, 1);
  (void)user.cEightSaveDataMgr.SaveEightIhenData(5, 1);
  ASSERT_TRUE(LogIn());

  EXPECT_EQ(Stored(kMasterKey).size(), 2);
  EXPECT_EQ(Stored("0100_BossData"), R"([{"BossID":"Ferrox","TotalDamage":750}])"_json);
  EXPECT_EQ(Stored("0300_MissionData"), R"([{"MissionID":"m","Progress":1}])"_json);
  EXPECT_EQ(Stored("8000_IhenData"), R"([{"IhenID":5}])"_json);
  EXPECT_EQ(user.cBossDataMgr.GetBossTotalDamage("Ferrox"), 750);
}

TEST_F(CloudRecordsTest, RecordsThatHaveNotLoadedAreNeverOverwritten) {
  for (const char* stored : {"[{\"SongID\":1,\"Sco", "{}", "[1]", R"([{"Score":1e30}])", R"([{"Medal":6}])"}) {
    Store(kMasterKey, stored);
    ASSERT_TRUE(Run(MyUserData::Login(kEmail, kPassword, 1)));
    EXPECT_FALSE(Run(Save(2, 1)));
    EXPECT_ANY_THROW(Run(user.GetUserData(1))) << stored;
    EXPECT_FALSE(Run(Save(2, 1)));
    EXPECT_EQ(StoredText(kMasterKey), stored);
  }
}

TEST_F(CloudRecordsTest, AFailedWriteChangesNothingInMemory) {
  ASSERT_TRUE(LogIn());
  ASSERT_TRUE(Run(Save(1, 900'000)));
  net.server.Kill();
  EXPECT_FALSE(Run(Save(1, 990'000)));
  EXPECT_FALSE(Run(wallet.UpdateExCountAsync(1, 1)));
  EXPECT_EQ(user.cSongPlayDataMgr.GetSongPlayData(SongPlayMode::Regular, Master, 1).Score, 900'000);
  EXPECT_EQ(player.ExCount, 0);
}

TEST_F(CloudRecordsTest, BoxesAreSpentFreeFirstAndStayWithinBounds) {
  Store(kPlayerKey, R"({"BlueBoxFree":2,"BlueBoxPurchased":10,"YellowBoxPurchased":1,"ExCount":9})");
  ASSERT_TRUE(LogIn());
  EXPECT_TRUE(Run(wallet.DecrementBlueBoxAsync(-5, 1)));
  EXPECT_FALSE(Run(wallet.BoostMaxExCount(8, 1)));
  EXPECT_EQ((std::array{player.BlueBoxFree, player.BlueBoxPurchased, player.ExCount}), (std::array{0, 7, 9}));

  EXPECT_TRUE(Run(wallet.UpdateBlueBoxPurchasedAsync(15, 1, 1)));
  EXPECT_FALSE(Run(wallet.UpdateBlueBoxPurchasedAsync(15, 1, 1)));
  EXPECT_TRUE(Run(wallet.UpdateExCountAsync(3, 1)));
  EXPECT_EQ((std::array{player.BlueBoxPurchased, player.ExCount}), (std::array{22, 10}));

  for (int i = 0; i < 2; ++i) EXPECT_TRUE(Run(wallet.UpdateBlueBoxFreeAsync(2'000'000'000, 1)));
  EXPECT_EQ(player.BlueBoxFree, PlayerDataManager::MAX_BOX_COUNT);
  EXPECT_EQ(player.GetBlueBox(), PlayerDataManager::MAX_BOX_COUNT);
}

TEST_F(CloudRecordsTest, APurchaseIsPaidOnceAndDelivered) {
  const std::string pack = StockPack();
  Store(kPlayerKey, R"({"YellowBoxPurchased":10})");
  ASSERT_TRUE(LogIn());
  const UserController before = user;
  EXPECT_TRUE(Run(user.PurchasedSongPack(pack, -4, 1)));
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(Run(user.cIconDataMgr.PurchasedIconIdAsync("a2_01", -1, 1)));

  EXPECT_EQ(player.YellowBoxPurchased, 5);
  EXPECT_TRUE(user.cSongPackDataMgr.ExistsSongPack(pack));
  EXPECT_TRUE(user.cIconDataMgr.IsUnlockIcon("a2_01"));
  EXPECT_TRUE(user.cSongPlayCheck.IsSongPlay(1, Master));
  EXPECT_FALSE(user.cSongPlayCheck.IsSongPlay(1, Insanity));
  EXPECT_FALSE(before.cSongPlayCheck.IsSongPlay(1, Master)) << "a snapshot must answer from its own records";
}

TEST_F(CloudRecordsTest, APurchaseThatCannotBeDeliveredGivesBackWhatWasPaid) {
  const std::string pack = StockPack();
  Store(kPlayerKey, R"({"YellowBoxPurchased":3})");
  // The player record loads before this one stops the load, so paying works and delivering does not.
  Store("0400_SongUnlockData", "garbage");
  EXPECT_ANY_THROW(LogIn());
  user.cSongPackDataMgr.SetPlayFabUserData({});

  EXPECT_FALSE(Run(user.PurchasedSongPack(pack, -5, 1)));
  EXPECT_FALSE(Run(user.cIconDataMgr.PurchasedIconIdAsync("a2_01", -1, 1)));
  EXPECT_FALSE(user.cSongPackDataMgr.ExistsSongPack(pack));
  EXPECT_EQ(Stored(kPlayerKey)["YellowBoxPurchased"], 3);
  EXPECT_TRUE(Stored(kPlayerKey).contains("ExCount")) << "the payment was never written";
}

TEST_F(CloudRecordsTest, OnlyAnOperatorCanListUnreleasedSongs) {
  catalogue.SetSongs({{.songId = 1}});
  Store(kPlayerKey, R"({"IsDebugMode":true})");
  Store("9900_DebugMode", R"({"IsDisplaySongInfo":true})");
  ASSERT_TRUE(LogIn());
  EXPECT_EQ(catalogue.GetSongsInfoList().size(), 0);

  ASSERT_TRUE(net.server.Grant(kEmail, 0, true));
  ASSERT_TRUE(LogIn());
  EXPECT_EQ(catalogue.GetSongsInfoList().size(), 1);
}

TEST_F(CloudRecordsTest, ScoresEarnIconsAndEmblems) {
  ASSERT_TRUE(LogIn());
  for (const Difficulty eDiff : {Normal, Hard, Master}) {
    EXPECT_FALSE(user.cIconDataMgr.IsUnlockIcon("ja_One"));
    Run(Save(1, 1, Medal::None, eDiff));
  }
  EXPECT_TRUE(user.cIconDataMgr.IsUnlockIcon("ja_One"));

  const auto clear = [&](int courseId, Medal medal) {
    Run(user.SaveScore(courseId, 1, Master, SongPlayMode::Medley, medal, false, 1));
  };
  EXPECT_FALSE(user.cIconDataMgr.IsUnlockIcon("d1_01"));
  clear(MedleyInfoManager::GetDanMedleyInfo(1).at(0).medleyId, Medal::Clear);
  EXPECT_TRUE(user.cIconDataMgr.IsUnlockIcon("d1_01"));

  const auto emblem = [] {
    const DanEmblemStatus status = DanEmblemManager::GetDanStatus(2);
    return fmt::format("{:d}{:d}{:d}{:d}", status.IsClear, status.IsGoldClear, status.IsFrame, status.IsGoldFrame);
  };
  EXPECT_EQ(emblem(), "0000");
  for (const DanInfo& course : MedleyInfoManager::GetDanCourses(2)) clear(course.medleyId, Medal::Clear);
  EXPECT_EQ(emblem(), "1010");
  for (const DanInfo& course : MedleyInfoManager::GetDanCourses(2)) clear(course.medleyId, Medal::Hard);
  EXPECT_EQ(emblem(), "1111");
}

TEST(Rating, AChartRateRisesWithTheScore) {
  struct Case {
    int level;
    int score;
    float value;
  };
  for (const Case& it : std::vector<Case>{{135, 1'000'000, 15.6f},
                                          {120, 997'000, 13.75f},
                                          {120, 992'500, 13.25f},
                                          {120, 980'000, 12.5f},
                                          {100, 885'000, 5},
                                          {100, 700'000, 0},
                                          {8888, 1'000'000, 0},
                                          {9999, 1'000'000, 0}}) {
    EXPECT_NEAR(RateManager::ChartRate(it.level, it.score), it.value / 34, 1e-6) << it.level << " " << it.score;
  }
}

TEST_F(CloudRecordsTest, TheRatingSumsTheFortyBestChartsAndFollowsEachSave) {
  std::vector<SongsInfo> songs;
  json scores;
  for (int songId = 1; songId <= 45; ++songId) {
    songs.push_back(Song(songId, songId <= 5 ? 100 : 150));
    if (songId < 45) scores.push_back({{"SongID", songId}, {"Score", 1'000'000}});
  }
  catalogue.SetSongs(songs);
  Store(kMasterKey, scores.dump().c_str());
  ASSERT_TRUE(LogIn());
  EXPECT_NEAR(user.cRateMgr.rate, (39 * 17.1 + 12.1) / 34, 1e-4);
  ASSERT_TRUE(Run(Save(45, 1'000'000)));
  EXPECT_NEAR(user.cRateMgr.rate, 40 * 17.1 / 34, 1e-4);
}

TEST_F(CloudRecordsTest, LeaderboardsGetTotalsAndHighLevelsButNotTheLastSong) {
  ASSERT_TRUE(LogIn());
  for (const int songId : {1, 2, 3}) Run(Save(songId, 900'000 + songId));
  Run(Save(2, 50, Medal::None, Hard));
  Run(tTotalHighScoreManager::TotalHighScoreRegistration());
  Run(tTotalHighScoreManager::HighScoreRegistration());

  for (const auto& [name, value] : {std::pair("9999_0_TotalScoreNormal", 0),
                                    {"9999_2_TotalScoreMaster", 1'800'003},
                                    {"9999_15_TotalScore", 1'800'053},
                                    {"0001_2", 900'001},
                                    {"0001_1", -1},
                                    {"0002_2", -1},
                                    {"0003_2", -1}}) {
    const auto board = Run(BackendClient::GetLeaderboard(name, 0, 1)).value;
    EXPECT_EQ(board.empty() ? -1 : board[0].StatValue, value) << name;
  }
  net.server.Kill();
  EXPECT_ANY_THROW(Run(tTotalHighScoreManager::TotalHighScoreRegistration()));
}

TEST_F(CloudRecordsTest, TheScoreToolGetsEverySongButTheLast) {
  ASSERT_TRUE(LogIn());
  Run(Save(1, 990'000, Medal::FullCombo));
  const test::FaultProxy proxy(net.server.Url());
  net.settings.scoreToolUrl = proxy.Url();
  EXPECT_TRUE(Run(tScoreToolUserUpload::UploadUserData("A1", "0042", false)));
  EXPECT_TRUE(Run(tScoreToolScoreUpload::UploadScoresDifficulty("A1", Master)));

  EXPECT_EQ(proxy.Count(R"({"user_id":"A1","pin":"0042","membership_status":false})"), 1);
  EXPECT_EQ(proxy.Count(R"({"user_id":"A1","scores":[{"music_id":1,"difficulty_id":2,"score":990000,"clear_status":4},)"
                        R"({"music_id":2,"difficulty_id":2,"score":0,"clear_status":0}]})"),
            1);
}

TEST_F(CloudRecordsTest, TheScoreToolGetsTheScoresOfThePlayerWhoWasInWhenTheCopyWasAskedFor) {
  ASSERT_TRUE(LogIn());
  Run(Save(1, 990'000, Medal::FullCombo));
  Run(Save(1, 800'000, Medal::Clear, Insanity));
  const test::FaultProxy proxy(net.server.Url());
  net.settings.scoreToolUrl = proxy.Url();
  Task<bool> copy = UploadScoreToolCopy(id, "0042");
  // Someone else logs in before the copy's turn comes.
  Run(PlayFabUser::RegisterPlayFabUserAsync("ren@example.org", kPassword, "Ren", 1));
  ASSERT_TRUE(Run(MyUserData::Login("ren@example.org", kPassword, 1)) && Run(user.GetUserData(1)));
  Run(Save(1, 500'000));

  EXPECT_TRUE(Run(std::move(copy)));
  EXPECT_EQ(proxy.Count(fmt::format(R"({{"user_id":"{}","pin":"0042")", id)), 1);
  for (const auto& [difficulty, best] : {std::pair{2, 990'000}, {3, 800'000}}) {
    EXPECT_EQ(proxy.Count(fmt::format(R"({{"user_id":"{}","scores":[{{"music_id":1,"difficulty_id":{},"score":{},)", id,
                                      difficulty, best)),
              1)
        << difficulty;
  }
}

}  // namespace

}  // namespace olvex
