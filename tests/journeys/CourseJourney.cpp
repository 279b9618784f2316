/*
 * Plays medley and dan courses from the course select to their results, and checks the scores,
 * life, emblems and titles they leave behind. OpenFolder reaches a folder, kBegin starts the
 * selected course, and PlaySongs clears its songs one after another and returns the total. Letting
 * a song run without play is how the tests lose life or fail a course.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "journeys/World.h"

namespace olvex::test {
namespace {

using testing::HasSubstr;

constexpr const char* kCourseScores = "0212_SongScore_Medley_Master";
constexpr const char* kBegin = "press Start\npress Play\nuntil scene Game";

/// Enters the course select by one of the menu's two buttons and turns the folder column on by `folder` entries.
void OpenFolder(Game& game, const char* family, int folder) {
  // The wheel turns at the left of the screen, over the folders; the tests turn the courses
  // themselves further right.
  game.Do(fmt::format(
      "press Course\npress {}\nuntil scene MedleySelect\nuntil tappable Ranking\nwheel {} 200 500\nwait 0.5", family,
      folder));
}

/// Plays the running course's songs and gives the total.
int PlaySongs(Game& game, int count) {
  // Checks the scene before each song, so a course that ends early is reported with the number of
  // the song it missed.
  for (int song = 1; song <= count; ++song) {
    EXPECT_EQ(game.Scene(), "Game") << song;
    game.Do("wait 0.1\nplay");
  }
  EXPECT_EQ(game.Scene(), "MedleyResult");
  return game.Do("result")["score"];
}

TEST(Course, AMedleyIsFailedAndThenClearedAndUnlocksItsSong) {
  World world;
  Player game(world);
  OpenFolder(game, "Medley", 0);
  game.Do(kBegin);
  // No play is sent, so the course fails. It must still record a score, with medal 0, but unlock
  // nothing.
  game.Do("until scene MedleyResult\nuntil object Next");
  EXPECT_FALSE(game.Sees("SongUnlock"));
  EXPECT_FALSE(game.Sees("Retry"));
  EXPECT_EQ(game.account.Read(kCourseScores)[0]["Medal"], 0);

  while (game.Sees("UpdateOk")) game.Do("press UpdateOk\nwait 0.5");
  game.Do("press Next\nuntil scene MedleySelect");
  game.Do(kBegin);
  // Each song played in full gives 1,000,000, so three give 3,000,000.
  EXPECT_EQ(PlaySongs(game, 3), 3'000'000);
  game.Do("until object SongUnlock");
  EXPECT_FALSE(game.account.Read("0400_SongUnlockData").empty());
  EXPECT_EQ(game.account.Read(kCourseScores)[0]["Score"], 3'000'000);
}

TEST(Course, AFourSongDanCarriesItsLifeOverAndItsEmblemCanBeWorn) {
  World world;
  Player game(world);
  OpenFolder(game, "Dan", 6);
  EXPECT_EQ(game.TextOf("Courses/Cell 0/Name"), "7DAN A");

  game.Do(kBegin);
  game.Do("playto 30");
  // Life is still full here. The three seconds without playing then cost some of it.
  EXPECT_EQ(game.TextOf("Life"), "400");
  game.Do("wait 3\nplay\nwait 1");
  // Read in the second song: a value below 400 shows that the loss was carried over rather than
  // refilled.
  EXPECT_THAT(std::stoi(game.TextOf("Life")), testing::AllOf(testing::Gt(300), testing::Lt(400)));
  game.Do("until scene MedleyResult\nuntil object Next");
  EXPECT_FALSE(game.Sees("EmblemWindow"));

  game.Do("load MedleySelect");
  game.Do(kBegin);
  // Four perfect songs, 4 x 1,000,000, clear the course this time and bring up the emblem window.
  EXPECT_EQ(PlaySongs(game, 4), 4'000'000);
  game.Do("press EmblemSet\nuntil gone EmblemWindow");
  EXPECT_EQ(game.Find("UserTab/Emblem/Number")["sprite"], "Emblem/Number7");

  game.Do("load MedleySelect\npress Cell 0/Emblem\npress EmblemRemove\nuntil gone EmblemWindow");
  EXPECT_EQ(game.account.Read("0000_PlayerData")["DanIconID"], "0");
  game.Do("press Ranking\nuntil scene Ranking\nuntil text Mirei\nuntil text 7DAN A");
}

TEST(Course, ARandomMedleyEarnsTheTitleOfItsLifeAndALockedOneLeavesTheScreenUsable) {
  World world;
  Player game(world);
  OpenFolder(game, "Dan", 12);
  // The course 11 entries on is locked, so tapping Start must open no settings. Turning back by 11
  // must find a course that starts.
  game.Do("wheel 11 900 500\nwait 0.5\ntap Start\nwait 0.5");
  EXPECT_FALSE(game.Sees("Setting"));

  game.Do("wheel -11 900 500\npress Start");
  // Lowers the starting life step by step; the fifth press reaches the title checked next.
  for (int step = 0; step < 5; ++step) game.Do("press Life/Down");
  EXPECT_EQ(game.TextOf("RandomAchieve/Mask"), "Random Flawless Lv1-3");
  game.Do("press Play\nuntil scene Game");
  PlaySongs(game, 3);
  game.Do("until text Random Flawless Lv1-3\nuntil object Next");
  const std::string titles = game.account.Read("0500_AchievementData").dump();
  // The closing underscore matters: without it the search would also accept 101-10, the title that
  // must not be earned.
  EXPECT_THAT(titles, HasSubstr("mr_RandomMedley101-1_"));
  EXPECT_THAT(titles, testing::Not(HasSubstr("mr_RandomMedley101-10")));
}

TEST(Course, AFailedDownloadUncoversTheScreenAndAnotherStartWorks) {
  World world;
  Guest game(world);
  OpenFolder(game, "Dan", 0);
  world.proxy.Fail("/NT", FaultProxy::Fault::Refused, 1);
  game.Do("press Start\npress Play\nuntil object MessageBox/Error\npress Button1");
  world.proxy.Heal();
  // Pressed with no new Start, so the settings window must have stayed open and usable behind the
  // error.
  game.Do("press Play\nuntil scene Game");
}

}  // namespace
}  // namespace olvex::test
