/*
 * Loads the built content through the game's own readers before each test and offers lookups on
 * top of it. The sheets come over HTTP and are awaited one after another on the task runner; the
 * remaining tables are read directly. The helpers resolve reward names to charts and gather the
 * courses, with expectations of their own along the way.
 */
#include "Content/ShippedContent.h"

#include "Common/InfoData/ReadCSV.h"
#include "Result/Unlock/SongUnlock.h"

namespace olvex::test {

void ShippedContent::SetUp() {
  // Requests advance only when they are polled, so the loop has to do this while it waits for a
  // reader.
  loop.poll = [this] { http.Poll(); };
  ASSERT_TRUE(loop.Run(master.cSongsInfoMgr.ReadInfoDataAsync()));
  // The master data is a singleton that outlives a test, so the profiles of the test before are
  // cleared first.
  master.cSongProfileMgr = {};
  ASSERT_TRUE(loop.Run(master.cSongProfileMgr.ReadSongProfileAsync()));
  ASSERT_TRUE(loop.Run(master.cEventInfoMgr.ReadEventInfoAsync()));
  ASSERT_TRUE(loop.Run(master.cCourseGeneInfoMgr.ReadCourseGeneInfoAsync()));
  ASSERT_TRUE(loop.Run(master.cAchieveInfoMgr.ReadAchieveInfoAsync()));
  ASSERT_TRUE(loop.Run(master.cEightInfoMgr.ReadEightInfoAsync()));
  ASSERT_TRUE(loop.Run(master.cLimitBreakJudgeInfoManager.ReadLimitBreakJudgeInfoAsync()));
  songs = master.cSongsInfoMgr.GetSongsInfoList();
  // A floor on the count keeps the loops over songs from passing on an almost empty list.
  ASSERT_GE(songs.size(), 30U);
  bosses.ReadBossInfo();
  lab.ReadChartLabInfo();
  folders.ReadGenreInfo();
  packs.ReadSongPackInfo();
}

std::pair<const SongsInfo*, std::vector<Difficulty>> ShippedContent::Reward(std::string_view name) const {
  const auto unlock = SongUnlock::AnalysisUnlockSongName(name);
  if (!unlock) return {};
  const SongsInfo* song = FindSong(unlock->songId);
  for (const auto chart : unlock->eDiffList) EXPECT_TRUE(song->existsChart[chart]) << name;
  return {song, unlock->eDiffList};
}

std::vector<MedleyInfo> ShippedContent::Medleys() const {
  // Several folders may name the same file; the set makes sure that its courses are taken once.
  std::set<std::string> files;
  for (const auto& folder : GenreInfoManager::GetMedleyGenre()) files.insert(folder.medleyFileName);
  for (const auto& event : master.cEventInfoMgr.GetDisplayEventInfo()) {
    for (const auto& folder : folders.GetMedleyEventGenre(event.songName)) files.insert(folder.medleyFileName);
  }
  std::vector<MedleyInfo> medleys;
  for (const auto& file : files) {
    const auto& courses = MedleyInfoManager::GetMedeyInfo(file);
    // The raw table has a heading line, hence the one extra row. A larger gap means that the
    // reader dropped a course.
    EXPECT_EQ(courses.size() + 1, ReadCSV::CsvRead("InfoDatas/MedleyInfo/" + file).size()) << file;
    medleys.insert(medleys.end(), courses.begin(), courses.end());
  }
  return medleys;
}

std::vector<DanInfo> ShippedContent::DanCourses() {
  return MedleyInfoManager::GetNewDanInfo(ReadCSV::CsvReadGrid(MedleyInfoManager::PATH_NEWDAN));
}

}  // namespace olvex::test
