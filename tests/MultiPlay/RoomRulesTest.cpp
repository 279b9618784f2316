/*
 * Checks the decisions of multiplayer that need no connection: naming a room, permitting a start,
 * drawing a random song, ranking the scores and taking in values from other players. The rules get
 * hand-made room data, including wrong types and out-of-range numbers, and have to answer without
 * failing.
 */
#include <gtest/gtest.h>

#include "MultiPlay/Play/Standing.h"
#include "MultiPlay/Room/PeerValues.h"
#include "MultiPlay/Room/RoomRules.h"
#include "MultiPlay/WaitingRoom/RandomMatch.h"

namespace olvex {
namespace {

// Padding goes behind the sign, so -5 becomes -0005. Letters, an empty entry and 2147483648, one
// more than an int holds, give no name.
TEST(RoomRules, ARoomIsNamedByItsNumberInAtLeastFourDigits) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"7", "0007"}, {"12345", "12345"}, {"-5", "-0005"}, {"abc", {}}, {"", {}}, {"2147483648", {}}};
  for (const auto& [typed, name] : cases) EXPECT_EQ(RoomRules::RoomNameOf(typed), name) << typed;
}

TEST(RoomRules, TheOwnerMayStartOnlyWithCompanyThatIsAllReady) {
  const RoomProperties ready{{"WaitingRoomReady", true}};
  const auto mayStart = [](const std::vector<RoomProperties>& members) {
    RoomState room;
    for (const RoomProperties& member : members) room.players.push_back({.properties = member});
    return RoomRules::MayStart(&room);
  };
  EXPECT_TRUE(mayStart({ready, ready}));
  EXPECT_FALSE(mayStart({ready}));
  EXPECT_FALSE(mayStart({ready, ready, {}}));
  EXPECT_FALSE(mayStart({ready, {{"WaitingRoomReady", false}}}));
  // A value of another type does not count as ready, even if it is 1.
  EXPECT_FALSE(mayStart({ready, {{"WaitingRoomReady", 1}}}));
  EXPECT_FALSE(RoomRules::MayStart(nullptr));
}

TEST(RoomRules, OnlyARealBandMakesARandomMatch) {
  const char* const key = "RandomMatchRoomDifficulty";
  EXPECT_TRUE(RoomRules::IsRandomMatch({{key, 13}}));
  EXPECT_FALSE(RoomRules::IsRandomMatch({}));
  EXPECT_FALSE(RoomRules::IsRandomMatch({{key, 2147483647}}));
  // The band has to be stored as an int; the same number as a float is no match.
  EXPECT_FALSE(RoomRules::IsRandomMatch({{key, 13.0f}}));
}

// Master and Insanity each give a ticket when their level is in the band, but equal levels give
// one between them. The higher of those in the band decides the difficulty: 140 and 145 give
// Insanity, 145 and 140 give Master. Without a ticket it reads Master.
TEST(RandomMatch, ASongIsDrawnByItsChartsInTheBand) {
  struct Case {
    int band, hard, master, insanity;
    std::size_t tickets;
    Difficulty difficulty;
  };
  using enum Difficulty;
  const Case cases[] = {
      {13, 80, 130, 150, 0, Master},   {13, 80, 140, 145, 2, Insanity}, {13, 80, 145, 140, 2, Master},
      {13, 80, 140, 140, 1, Master},   {13, 80, 120, 149, 1, Insanity}, {13, 131, 150, 9999, 1, Master},
      {15, 80, 140, 161, 1, Insanity}, {15, 80, 149, 162, 0, Master},   {14, 80, 140, 145, 0, Master},
  };
  for (const Case& it : cases) {
    SCOPED_TRACE(testing::Message() << it.band << ": " << it.master << ", " << it.insanity);
    const std::vector<SongsInfo> songs{{.diffLevel = {10, it.hard, it.master, it.insanity}}};
    const std::vector<int> levels = RandomMatch::LevelsOf(it.band);
    EXPECT_EQ(RandomMatch::Candidates(songs, levels).size(), it.tickets);
    EXPECT_EQ(RandomMatch::DifficultyOf(songs[0], levels), it.difficulty);
  }
}

// Scores come highest first. The leader of 900, 700, 650 sees 900 - 700 = +200, and the third sees
// 650 - 700 = -50. In a tie the order stands, and the second sees 0 without a sign.
TEST(Standing, TheLeaderSeesTheLeadAndTheOthersTheGapToThePlayerAhead) {
  const auto shown = [](const std::vector<int>& scores) {
    std::string all;
    for (std::size_t i = 0; i < scores.size(); ++i) {
      const Standing standing = Standing::Of(scores, i);
      all += std::string(standing.rank) + " " + standing.distance + ";";
    }
    return all;
  };
  EXPECT_EQ(shown({900, 700, 650, 0}), "1st +200;2nd -200;3rd -50;4th -650;");
  EXPECT_EQ(shown({5, 5}), "1st +0;2nd 0;");
}

// A read uses up its value even when it refuses it; otherwise the later reads would meet the wrong
// values and the last could not get its 100. NaN needs its own care, since comparisons with it are
// false. The limit itself is accepted.
TEST(PeerValues, ABadValueIsIgnoredAndTheNextOnesStillCount) {
  const RoomValues sent{
      -1, 101, std::numeric_limits<float>::quiet_NaN(), std::string(201, 'x'), std::string("ja_../Ui"), "text", 100};
  RoomStream stream = RoomStream::Reading(sent);
  int below = 7, above = 7, mistyped = 7, good = 7;
  float rate = 7;
  std::string name = "kept", icon = "kept";
  PeerValues::SyncUpTo(stream, below, 100);
  PeerValues::SyncUpTo(stream, above, 100);
  PeerValues::SyncUpTo(stream, rate, 100.0f);
  PeerValues::SyncText(stream, name);
  PeerValues::SyncIconId(stream, icon);
  PeerValues::SyncUpTo(stream, mistyped, 100);
  PeerValues::SyncUpTo(stream, good, 100);
  EXPECT_EQ(std::tie(below, above, rate, name, icon, mistyped, good), std::tuple(7, 7, 7.0f, "kept", "kept", 7, 100));
}

}  // namespace
}  // namespace olvex
