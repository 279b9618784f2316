/*
 * Checks how tables become game data: sheets fetched from a server, tables read from asset files,
 * and the song rules built on them. Fetched sheets tolerate single bad rows and report failure as
 * false, while faults in most built-in tables shown here throw an error with the file and line.
 * The song tests fill the shared catalogue through SetSongs first, because it outlives a single
 * test.
 */
#include <gmock/gmock.h>

#include "Common/InfoData/BossInfoManager.h"
#include "Common/InfoData/GoogleSpreadsheet.h"
#include "Common/InfoData/Grobal.h"
#include "Common/InfoData/MedleyInfoManager.h"
#include "Common/InfoData/ReadCSV.h"
#include "Support/TestDevice.h"
#include "Support/TestNetwork.h"

namespace olvex {

namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The levels argument holds four cells of its own, separated by commas, one per difficulty. The id
// is written twice, in the name and in its own cell, so Song1 has id 1.
std::string SongRow(int id, std::string_view levels, std::string_view tag = "NL", std::string_view released = "TRUE") {
  return fmt::format("Song{0},c,i,m,x,120,1,{1},-,0,0,-,{0},{2},Title,{3}\n", id, levels, tag, released);
}

// Replaces the catalogue of the global instance, so nothing remains of the songs an earlier test
// set.
void SetSongs(const std::string& rows) {
  std::vector<SongsInfo> songs;
  for (const CsvRow& row : SplitCsv(rows)) songs.push_back(SongsInfo::FromRow(row));
  Grobal::Instance().cSongsInfoMgr.SetSongs(songs);
}

TEST(Sheets, QuotedCellsHoldCommasLineBreaksAndQuotes) {
  // The header sets a width of two: the third cell of the next row is cut off, and the row with a
  // single empty cell is filled up to two. The blank line is skipped, but a row of empty quoted
  // cells counts.
  const auto sheet = GoogleSpreadsheet::ConvertCsvToArray(
      "\"a\",\"b\"\r\n\"1,2\",\"say \"\"hi\"\"\nagain\",\"extra\"\n\n\"\"\n\"\"\"\",\"\"");
  ASSERT_TRUE(sheet);
  ASSERT_EQ(sheet->size(), 4);
  EXPECT_THAT((*sheet)[1].cells, ElementsAre("1,2", "say \"hi\"\nagain"));
  EXPECT_THAT((*sheet)[2].cells, ElementsAre("", ""));
  EXPECT_THAT((*sheet)[3].cells, ElementsAre("\"", ""));
}

TEST(Sheets, ErrorPagesAndCutOffExportsAreNoSheets) {
  // The last three are exports cut inside a quote, after a comma and between two cells. A short
  // row is filled up in the middle of a sheet, but as the last row it means the rest is lost.
  for (const char* text :
       {"", "<html>Sign in</html>", "\"a\"x", "\"a\",\"b\"\n\"1\",\"2", "\"a\",\"b\"\n\"1\",", "\"a\",\"b\"\n\"1\""}) {
    EXPECT_FALSE(GoogleSpreadsheet::ConvertCsvToArray(text)) << text;
  }
}

TEST(Sheets, AReadDropsBadRowsAndAFailedOneChangesNothing) {
  test::TestNetwork net;
  AchieveInfoManager titles;
  SongProfileManager profiles;
  EXPECT_FALSE(net.loop.Run(titles.ReadAchieveInfoAsync()));

  // Row b has no rank and is dropped, as is profile 2 below with x for a number.
  net.server.PutContent("sheets/info/AchieveInfoAll.csv",
                        "id,name,rank,rule,shown\na,\"One, two\",1,r,0\nb,Bad,,r,0\nc,Three,2,r,1\n");
  net.server.PutContent("sheets/info/SongProfile.csv", "a,b,c,d,e,f,g\n1,One,n,c,120,0,0\n2,Two,n,c,120,x,0\n");
  // Reading twice shows the difference between the lists: the achievements are replaced, while the
  // profiles gain their one good row on each read.
  for (int read = 0; read < 2; ++read) {
    ASSERT_TRUE(net.loop.Run(titles.ReadAchieveInfoAsync()));
    ASSERT_TRUE(net.loop.Run(profiles.ReadSongProfileAsync()));
  }
  net.server.Kill();
  // With the server gone the read fails, and the lists checked below keep what they had.
  EXPECT_FALSE(net.loop.Run(titles.ReadAchieveInfoAsync()));

  EXPECT_THAT(titles.cAchieveInfoList,
              ElementsAre(Field(&AchieveInfo::achieveName, "One, two"), Field(&AchieveInfo::achieveName, "Three")));
  EXPECT_THAT(profiles.cSongProfileList, ElementsAre(Field(&SongProfile::songId, 1), Field(&SongProfile::songId, 1)));
}

TEST(Sheets, TheLimitBreakSheetNeedsItsSeason) {
  test::TestNetwork net;
  LimitBreakJudgeInfoManager challenge;
  // The fourth column is a list of its own running down the sheet: the title in the header, then
  // Lv with its value 4 in the next row. That value is used although row 2 itself is dropped for
  // difficulty 9, which leaves two charts.
  net.server.PutContent("sheets/info/LimitBreakChallange.csv",
                        "id,diff,notes,Spring\n1,2,500,Lv\n2,9,600,4\n3,3,700,Info\n");
  ASSERT_TRUE(net.loop.Run(challenge.ReadLimitBreakJudgeInfoAsync()));
  EXPECT_EQ(challenge.GetLimitBreakChallengeTitle(), "Spring");
  EXPECT_EQ(challenge.GetCosmaraGaugeLevel(), 4);
  EXPECT_EQ(challenge.GetAllLimitBreakChallengeInfo().size(), 2);

  // The sheet ends right after Lv, so the value that should follow is missing and the read fails.
  net.server.PutContent("sheets/info/LimitBreakChallange.csv", "id,diff,notes,Spring\n1,2,500,Lv\n");
  EXPECT_FALSE(net.loop.Run(challenge.ReadLimitBreakJudgeInfoAsync()));
}

TEST(BuiltInTables, FaultsNameTheirFileAndLine) {
  const test::TempFolder folder;
  const Assets assets(folder.Path());
  BossInfoManager bosses;
  EXPECT_THAT([&] { bosses.ReadBossInfo(); }, ThrowsMessage<TableError>(HasSubstr("InfoDatas/BossInfo.csv")));

  Files::Write(folder / "InfoDatas/BossInfo.csv",
               "header\r\n\r\nA,a,1,n,n,n,n,n,1,2,3,4,5\r\nB,b,1,n,n,n,n,n,1,2,x,4,5\r\n");
  EXPECT_THAT([&] { bosses.ReadBossInfo(); },
              ThrowsMessage<TableError>(HasSubstr("InfoDatas/BossInfo.csv:4: cell 11")));

  // Empty cells are dropped but spaces are kept, so the first row gives a width of two. Longer
  // rows are cut to it, and a shorter one, as in the next table, is an error.
  Files::Write(folder / "Grid.csv", ",a,, b \nc,d,e\n");
  const CsvTable grid = ReadCSV::CsvReadGrid("Grid");
  EXPECT_THAT(grid.at(0).cells, ElementsAre("a", " b "));
  EXPECT_THAT(grid.at(1).cells, ElementsAre("c", "d"));
  Files::Write(folder / "Grid.csv", "a,b\nc\n");
  EXPECT_THAT([] { ReadCSV::CsvReadGrid("Grid"); }, ThrowsMessage<TableError>(HasSubstr("Grid.csv:2")));

  // Row B has x for a number, and reading ends there: A before it is found with id 7, while C
  // after it comes back with id 0.
  Files::Write(folder / "InfoDatas/MedleyInfo/DAN2.csv",
               "header\nA,s,0,s,1,s,2,1,1,0,i,n,7\nB,s,0,s,1,s,2,1,1,x,i,n,8\nC,s,0,s,1,s,2,1,1,0,i,n,9\n");
  EXPECT_EQ(MedleyInfoManager::FindMedleyInfo("A").medleyId, 7);
  EXPECT_EQ(MedleyInfoManager::FindMedleyInfo("C").medleyId, 0);
}

TEST(Songs, LevelFoldersListEachChartAndLeaveTheCatalogueAlone) {
  // Song 1 has 125, 134, 135 and no fourth chart, as 9999 stands for none. Folder 125 takes its
  // first two charts and folder 130 just the 134. Song 2, marked false, is in neither folder,
  // though its charts are all 130.
  SetSongs(SongRow(1, "125,134,135,9999") + SongRow(2, "130,130,130,130", "BSEV", "false"));
  const SongsInfoManager& songs = Grobal::Instance().cSongsInfoMgr;
  const auto shows = [](Difficulty eDiff) { return Field(&SongsInfo::filterDifficulty, eDiff); };
  EXPECT_THAT(songs.GetMatchedLevelSongsInfoList(125), ElementsAre(shows(Difficulty::Normal), shows(Difficulty::Hard)));
  EXPECT_THAT(songs.GetMatchedLevelSongsInfoList(130), ElementsAre(shows(Difficulty::Hard)));
  // A folder entry carries its own filterDifficulty, so it must be a copy: the song in the
  // catalogue still shows Master.
  EXPECT_THAT(*songs.FindSongsInfo(1), shows(Difficulty::Master));
  EXPECT_THAT(songs.GetVsSelectInfoList(), ElementsAre(Field(&SongsInfo::songId, 2)));
  EXPECT_TRUE(songs.GetEventInfoList().empty());
}

TEST(Songs, LocksFollowThePlayRule) {
  struct Case {
    int songPlayer;
    bool isEvent;
    const char* special;
    const char* locked;
  };
  // The digits follow kDifficulties, with 1 for locked. With songPlayer 0 a normal song is locked
  // throughout and an event song in its last two charts; DlinsLock narrows an event lock to the
  // last chart, and songPlayer 2 locks nothing.
  for (const Case& it : std::vector<Case>{{1, true, "DlinsLock", "0001"},
                                          {1, true, "", "0011"},
                                          {1, false, "", "0000"},
                                          {0, false, "insLock", "1111"},
                                          {0, true, "insLock", "0011"},
                                          {2, true, "insLock", "0000"}}) {
    const SongsInfo song{.songPlayer = it.songPlayer, .special = it.special, .isEventSong = it.isEvent};
    std::string locked;
    for (const Difficulty eDiff : kDifficulties) locked += song.NeedsUnlock(eDiff) ? '1' : '0';
    EXPECT_EQ(locked, it.locked) << it.songPlayer << it.isEvent << it.special;
  }
}

TEST(Songs, AnUnlockNameEndsInItsDifficultyOrMeansMaster) {
  SetSongs(SongRow(1, "10,20,30,40"));
  const auto read = [](const char* name) {
    const UnlockTarget target = EventInfoManager::AnalysisUnlockSongName(name);
    return fmt::format("{} {} {} {}", target.found, target.songId, target.songName, Name(target.eDiff));
  };
  EXPECT_EQ(read("Song1Har"), "true 1 Song1 Hard");
  EXPECT_EQ(read("Song1"), "true 1 Song1 Master");
  // Mas is not a recognised ending, so it stays part of the name and no song matches. A name that
  // is nothing but an ending, as Ins below, is also taken whole, with Master as the difficulty.
  EXPECT_EQ(read("Song1Mas"), "false 0 Song1Mas Master");
  EXPECT_EQ(read("OtherIns"), "false 0 Other Insanity");
  EXPECT_EQ(read("Ins"), "false 0 Ins Master");
}

TEST(Courses, ARandomTierOpensWithTwentyPlayableCharts) {
  std::string rows = SongRow(1, "10,20,162,9999") + SongRow(2, "10,20,155,155") + SongRow(3, "10,20,156,157", "EV");
  for (int id = 4; id < 13; ++id) rows += SongRow(id, "10,20,155,163");
  SetSongs(rows);
  // True means the tier is still shut: adding the one chart of song 13 turns 112 to false, while
  // 113 stays true with the same songs.
  EXPECT_TRUE(MedleyInfoManager::RandomUnlockCount(112));
  SetSongs(rows + SongRow(13, "10,20,161,9999"));
  EXPECT_FALSE(MedleyInfoManager::RandomUnlockCount(112));
  EXPECT_TRUE(MedleyInfoManager::RandomUnlockCount(113));
}

}  // namespace

}  // namespace olvex
