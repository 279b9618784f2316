/*
 * Checks that whatever the shipped tables refer to really exists: songs, charts, pictures,
 * rewards, icons and pages. The fixture below extends the one that loads the content, so every
 * test starts with the sheets and tables already read, and follows names or ids from one table
 * into another, into the picture assets or to the local test server. Charts are downloaded before
 * they are parsed. Most checks let the test go on after a failure, so that one run reports many
 * broken references; an ASSERT stands where the next lines need the value.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "Account/News/NewsData.h"
#include "Build/Files.h"
#include "Common/Image/BossImage.h"
#include "Common/Image/IconInfoManager.h"
#include "Common/Image/MedalManager.h"
#include "Common/Image/RankManager.h"
#include "Common/Image/tNoteSkintDefinition.h"
#include "Common/InfoData/GoogleSpreadsheet.h"
#include "Common/InfoData/ProgressInfoManager.h"
#include "Common/InfoData/ReadCSV.h"
#include "Common/MessageBox/MsgInfo.h"
#include "Common/SongData/SongData.h"
#include "Content/ShippedContent.h"

namespace olvex::test {
namespace {

using testing::Contains;

// Paths in the tables and image classes carry no extension, so it is added here.
bool IsPicture(std::string_view path) { return Assets::Exists(std::string(path) + ".png"); }

class ShippedReferences : public ShippedContent {
 protected:
  // Counts the rows of the sheet as served, less the heading, for comparison with what a reader
  // kept.
  std::size_t SheetRows(std::string_view name) {
    return loop.Run(GoogleSpreadsheet::ReadInfoData(std::string(name))).readData.size() - 1;
  }

  // Downloads one chart and expects its notes, lane positions, lane widths and tempo to be
  // readable. The ASSERT leaves only this helper, so the caller goes on to its next chart.
  void ExpectChart(const SongsInfo& song, const std::string& chart, const std::string& flags) {
    SCOPED_TRACE(song.songName + " " + chart);
    // The song data is read from the downloaded file, so this has to come before the checks below.
    ASSERT_TRUE(loop.Run(master.cDlFileMgr.cSongDataFileMgr.DownloadChartFile(song.songId, chart)));
    EXPECT_FALSE(SongData::GetNoteInfo(song.songName, chart).empty());
    EXPECT_FALSE(SongData::GetNotePosInfo(song.songName, chart).empty());
    EXPECT_FALSE(SongData::GetNoteWideInfo(song.songName, chart).empty());
    EXPECT_FALSE(SongData::GetSongBpmData(song.songId).empty());
    // Only a chart flagged with Mask needs the background and the mask picture.
    if (flags.find("Mask") == std::string::npos) return;
    EXPECT_TRUE(IsPicture(SongData::GetMaskBackground(song.songName)));
    EXPECT_TRUE(IsPicture(SongData::GetMaskImages(song.songName)));
  }

  // The address is printed on failure, since many links run through this one line.
  void ExpectServed(const std::string& url) { EXPECT_TRUE(loop.Run(HttpClient::Get(url)).Ok()) << url; }
};

// The readers leave out a row that they cannot convert, so only a count shows the loss.
TEST_F(ShippedReferences, TheReadersKeepEveryRow) {
  EXPECT_EQ(master.cSongsInfoMgr.cSongInfoList().size(), SheetRows("SongsInfo"));
  EXPECT_EQ(master.cSongProfileMgr.cSongProfileList.size(), SheetRows("SongProfile"));
  EXPECT_EQ(master.cEventInfoMgr.cEventInfoList.size(), SheetRows("EventInfoAll"));
  EXPECT_EQ(master.cCourseGeneInfoMgr.cCourseGeneInfoList.size(), SheetRows("CourseGeneInfoAll"));
  EXPECT_EQ(master.cAchieveInfoMgr.cAchieveInfoList.size(), SheetRows("AchieveInfoAll"));
  EXPECT_EQ(master.cEightInfoMgr.cEightInfoList.size(), SheetRows("Eight"));
  EXPECT_EQ(master.cLimitBreakJudgeInfoManager.cLimitBreakChallengeList.size(), SheetRows("LimitBreakChallange"));
  // This table and the next ship with the game and are not served as sheets, so their raw rows
  // come from the CSV reader. Both still have a heading to take off.
  EXPECT_EQ(lab.cChartLabInfoList.size(), ReadCSV::CsvRead("InfoDatas/ChartLabInfo").size() - 1);
  EXPECT_EQ(master.cSongsInfoMgr.GetExTrackList().size(), ReadCSV::CsvRead("InfoDatas/ExTrackInfo").size() - 1);

  EXPECT_NO_THROW(ReadMessageCatalogue());
  ProgressInfoManager progress;
  progress.ReadProgressInfo();
  // The cast relies on the ids running from 0 to the last enumerator without a gap; a new id after
  // that one needs a new end here.
  for (int id = 0; id <= static_cast<int>(PrgId::Progress_0007); ++id)
    EXPECT_NO_THROW(progress.GetProgressText(PrgId{id}));
  // A stray comma in a tip would split it into three cells and show up as a wrong size.
  for (const auto& tip : ReadCSV::CsvRead("InfoDatas/Tips")) EXPECT_EQ(tip.size(), 2U) << "line " << tip.line;

  const auto versions = loop.Run(GoogleSpreadsheet::ReadGameData("GameVersion")).readData;
  // One row must carry the version of this build in its second cell and a true value in its
  // fourth.
  EXPECT_TRUE(std::any_of(versions.begin(), versions.end(),
                          [&](const CsvRow& row) { return row[1] == settings.appVersion && row.Bool(3); }));
}

TEST_F(ShippedReferences, EverySongHasItsProfileJacketSoundAndCharts) {
  // A second manager reads the minimal list, apart from the one that the master data uses for
  // downloads.
  DownloadFileManager minimal(DownloadFileManager::ActionType::Min);
  ASSERT_TRUE(loop.Run(minimal.ReadDownloadableFile()));
  ASSERT_TRUE(loop.Run(master.cDlFileMgr.ReadDownloadableFile()));
  // The prefix finds every score file in the minimal list. More files than songs means a score
  // without a row in the sheet.
  EXPECT_EQ(minimal.cFileListMgr.FindRegistedFileListData("SG").size(), songs.size()) << "a score has no row";
  EXPECT_EQ(songs.back().songId, 227) << "totals and titles leave out the last song, so it must be the hidden one";

  for (const auto& song : songs) {
    SCOPED_TRACE(song.songName);
    const auto* profile = master.cSongProfileMgr.FindSongProfile(song.songName);
    // The profile is used on the next line, so a missing one ends the whole test and not just this
    // song.
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->songId, song.songId);
    EXPECT_TRUE(IsPicture(SongData::GetJacket(song.songName)));
    // Exactly one file may match: none leaves the song without sound, and two would make the name
    // ambiguous.
    EXPECT_EQ(minimal.cFileListMgr.FindRegistedFileListData(DataFileName{.songId = song.songId}.Text()).size(), 1U);
    for (const auto chart : song.GetExistsDifficulty()) ExpectChart(song, std::string(Name(chart)), song.special);
  }
  for (const auto& chart : lab.cChartLabInfoList) {
    const auto* song = FindSong(chart.songFileId);
    // The song is found by its file id and must also carry the id in the row, which catches a row
    // whose two references point to different songs.
    ASSERT_TRUE(song && song->songId == chart.songId) << chart.displayName;
    ExpectChart(*song, chart.chartName, chart.special);
  }
  for (const auto& entry : master.cLimitBreakJudgeInfoManager.cLimitBreakChallengeList) {
    const auto* song = FindSong(entry.SongId);
    EXPECT_TRUE(song && song->existsChart[entry.Difficulty]) << entry.SongId;
  }
}

TEST_F(ShippedReferences, EventsNameSongsBannersAndRewards) {
  std::set<int> ids;
  for (const auto& event : master.cEventInfoMgr.cEventInfoList) {
    SCOPED_TRACE(event.eventName);
    // The insertion reports false for an id that is already in the set, so a repeated event id
    // fails here.
    EXPECT_TRUE(ids.insert(event.eventId).second);
    ASSERT_TRUE(FindSong(event.songName));
    EXPECT_TRUE(IsPicture(SongData::GetJacket(event.songName)));
    EXPECT_TRUE(IsPicture(SongData::GetBanner(event.songName, event.bannerName)));
    // The letter n stands for no prerequisite; anything else has to parse as a reward name.
    EXPECT_TRUE(event.prerequisites == "n" || EventInfoManager::AnalysisUnlockSongName(event.prerequisites));
    // A medley event leads to folders of courses and has no single chart, so the checks of level
    // and reward below do not apply to it.
    if (event.diff == "Medley") {
      EXPECT_FALSE(folders.GetMedleyEventGenre(event.songName).empty());
      continue;
    }
    // The name of the event's own chart is put together in the form of a reward, from the song and
    // the first three letters of the difficulty, so that the same parser can resolve it.
    const auto [song, charts] = Reward(event.songName + event.diff.substr(0, 3));
    ASSERT_TRUE(song);
    // The lookup throws when the name gave no chart, which fails the test instead of reading past
    // the end.
    EXPECT_EQ(event.level, song->diffLevel[charts.at(0)]);
    EXPECT_TRUE(Reward(event.unlockSongName).first);
  }

  using enum EventInfo::ReleaseType;
  std::vector<EventInfo::ReleaseType> slots;
  for (const auto& event : master.cEventInfoMgr.GetOpenEventInfo()) slots.push_back(event.releaseType);
  // The match ignores order but is exact: one open event of each of the three types, with none
  // missing, doubled or added.
  EXPECT_THAT(slots, testing::UnorderedElementsAre(MainRelease, ChallengeRevival, CasualRevival));
}

TEST_F(ShippedReferences, CoursesNameChartsIconsAndRewards) {
  // The icons are not part of the shared fixture, so they have to be read before any course is
  // checked.
  IconInfoManager icons;
  icons.ReadIconList();
  for (const auto& course : Medleys()) {
    SCOPED_TRACE(course.medleyName);
    for (const auto& slot : course.medleySongs) {
      const auto* song = FindSong(slot.songFileName);
      EXPECT_TRUE(song && song->existsChart[slot.GetDifficulty()]) << slot.songFileName;
    }
    // Looking the course up by its id must lead back to the same course. If two courses had one
    // id, at least one of them would fail here.
    EXPECT_EQ(MedleyInfoManager::FindMedleyInfo(course.medleyId).medleyName, course.medleyName);
    EXPECT_TRUE(course.unlockSongName == "n" || Reward(course.unlockSongName).first);
    // Two values are not icon ids and skip the lookup: n and LastSongUnlock.
    EXPECT_TRUE(course.iconId == "n" || course.iconId == "LastSongUnlock" || icons.FindIconInfo(course.iconId));
  }

  for (const auto& course : DanCourses()) {
    SCOPED_TRACE(course.medleyName);
    // An id that ends in 07, for example, needs grade 7.
    EXPECT_EQ(course.medleyId % 100, course.medleyDiffLevel) << "the result reads the grade from the id";
    // The third slot must be filled and the fifth empty, which holds for a course of three or four
    // songs entered from the front.
    EXPECT_TRUE(!course.medleySongs[2].IsEmpty() && course.medleySongs[4].IsEmpty());
    for (const auto& slot : course.medleySongs) {
      if (slot.IsEmpty()) continue;
      // These courses name a song by its number, unlike the medleys above, which use the file
      // name. Text that is not a number throws and fails the test.
      const auto* song = FindSong(std::stoi(slot.songFileName));
      EXPECT_TRUE(song && song->existsChart[slot.GetDifficulty()]) << slot.songFileName;
    }
  }
  for (const auto& folder : folders.GetNewDanGenre()) {
    // This folder has a word where the others have a number, so it must be skipped before the
    // conversion below.
    if (folder.medleyFileName == "RandomMedley") continue;
    EXPECT_FALSE(MedleyInfoManager::GetDanCourses(std::stoi(folder.medleyFileName)).empty()) << folder.genreName;
    EXPECT_TRUE(IsPicture("Emblem/Number" + folder.medleyFileName));
  }
}

TEST_F(ShippedReferences, NoTwoLeaderboardsShareAnId) {
  // One set serves all five loops, so an id is refused even when its first owner is of another
  // kind, such as a song and a course.
  std::set<int> ids;
  // Adds the id and fails, naming it, when it was there already.
  const auto claim = [&](int id) { EXPECT_TRUE(ids.insert(id).second) << id; };
  for (const auto& song : master.cSongsInfoMgr.cSongInfoList()) claim(song.songId);
  for (const auto& chart : lab.cChartLabInfoList) claim(chart.chartLabId);
  for (const auto& course : Medleys()) claim(course.medleyId);
  for (const auto& course : DanCourses()) claim(course.medleyId);
  for (const auto& course : MedleyInfoManager::GetRandomCourses()) claim(course.medleyId);
}

TEST_F(ShippedReferences, FoldersHoldSongsAndKeepTheExTracksAtEntry27) {
  for (const auto* path : {"InfoDatas/GeneInfo", "InfoDatas/GeneInfoEng"}) {
    const auto list = GenreInfoManager::ReadSongSelectGenreInfo(path);
    // The size is asserted first because the next line reads entry 27 directly. Counting from 0,
    // that is the last but one of 29.
    ASSERT_EQ(list.size(), 29U) << path;
    EXPECT_EQ(list[27].eClassification, GenreInfo::Classification::ExTrack);
    for (const auto& folder : list) {
      // Only a level folder has a tag that can be looked up as a level; an empty one would open on
      // nothing.
      if (folder.eClassification != GenreInfo::Classification::Lv) continue;
      EXPECT_FALSE(master.cSongsInfoMgr.GetMatchedLevelSongsInfoList(folder.tag).empty()) << folder.genreName;
    }
  }
}

TEST_F(ShippedReferences, BossesPacksAndPartnersNameWhatExists) {
  // Bosses and packs add their codes first, and the partner table is compared with them at the
  // end, so the loops cannot change places.
  std::set<std::string> partnerCodes;
  for (const auto& boss : bosses.cBossInfoList) {
    SCOPED_TRACE(boss.bossName);
    EXPECT_TRUE(IsPicture(BossImage::GetBossImage(boss.bossName)));
    // This holds both ways: a boss that changes its picture needs the one with a plus, and a boss
    // that does not must not have one.
    EXPECT_EQ(IsPicture(BossImage::GetBossImage(boss.bossName + "+")), boss.illustChangeNumber != 0);
    for (const auto& name : boss.cBossStatus.unlockSongName) EXPECT_TRUE(Reward(name).first) << name;
    EXPECT_THAT(boss.cBossStatus.hpGauge, testing::Each(testing::Ge(60))) << "a play unlocks only one gauge's reward";
    partnerCodes.insert("bs_" + boss.bossName);
    if (boss.illustChangeNumber != 0) partnerCodes.insert("ba_" + boss.bossName);
  }
  for (const auto& pack : packs.cSongPackInfoList) {
    for (const auto& name : pack.songNames) EXPECT_TRUE(FindSong(name)) << name;
    // The code drops the last "Pack" and what follows it, so AbcPack gives pk_Abc. An id without
    // that word is used whole.
    partnerCodes.insert("pk_" + pack.packId.substr(0, pack.packId.rfind("Pack")));
  }
  for (const auto& partner : ReadCSV::CsvRead("InfoDatas/PartnerInfo")) {
    // Cells 1 and 2 are read below, so a row of the wrong width ends the test here.
    ASSERT_EQ(partner.size(), 5U) << partner[0];
    EXPECT_TRUE(IsPicture(BossImage::GetBossImage(partner[1]))) << partner[1];
    // Codes that start with df are accepted as they are. Any other must belong to a boss, a
    // changed boss or a pack collected above.
    EXPECT_TRUE(partner[2].starts_with("df") || partnerCodes.contains(partner[2])) << partner[2];
  }
}

TEST_F(ShippedReferences, IconsRanksMedalsAndSkinsHavePictures) {
  IconInfoManager icons;
  icons.ReadIconList();
  for (const auto& icon : icons.GetIconInfoList())
    EXPECT_TRUE(IsPicture(IconInfoManager::GetIcon(icon.iconId))) << icon.iconId;
  // The loop depends on the ranks being numbered from 0 to N without gaps. A rank added after N
  // would go unchecked.
  for (int rank = 0; rank <= static_cast<int>(Rank::N); ++rank) {
    EXPECT_TRUE(IsPicture(RankImage::GetRankImage(static_cast<Rank>(rank)))) << rank;
  }
  for (const auto medal : {Medal::Hard, Medal::ExHard, Medal::FullCombo, Medal::AllJust}) {
    EXPECT_TRUE(IsPicture(MedalImage::GetMedalImage(medal)));
  }
  using Skins = tNoteSkintDefinition;
  // Skins are listed by their picture paths, so each entry can be looked up directly.
  for (const auto& set : {Skins::NoteSkins, Skins::HoldSkins, Skins::LongStartSkins, Skins::LongSkins}) {
    for (const auto skin : set) EXPECT_TRUE(IsPicture(skin)) << skin;
  }
}

TEST_F(ShippedReferences, EveryAnomalyIsListedAndEveryPoolOutlastsTheHistory) {
  const auto& eight = master.cEightInfoMgr;
  // The ids are tried one by one, so a hole in the list is reported with its number.
  for (int id = 1; id <= 40; ++id) EXPECT_THAT(eight.GetEightIhenLevel(id), testing::AnyOf(1, 2, 3, 4, 5)) << id;
  for (int place = 1; place <= 9; ++place) EXPECT_TRUE(eight.GetEightExtraInfo(place)) << place;
  // Adds up the entries of all levels in the range, both ends included.
  const auto pool = [&](int lowest, int highest) {
    std::size_t size = 0;
    for (int level = lowest; level <= highest; ++level) size += eight.GetEightLevelInfo(level).size();
    return size;
  };
  // Each of the three ranges needs at least 11 entries, so that one is left over after ten have
  // been used.
  EXPECT_THAT((std::vector{pool(1, 2), pool(2, 3), pool(3, 5)}), testing::Each(testing::Gt(10U)));
  EXPECT_GE(pool(1, 4), 22U) << "the hardest level opens with 22 found in the others";
}

TEST_F(ShippedReferences, EveryLinkAndNewsImageIsServed) {
  // A page added to the settings has to be added here too, as nothing else collects them.
  for (const auto& page : {settings.sitePage, settings.storePage, settings.iosStorePage, settings.creditsPage,
                           settings.videoCreatorsPage, settings.translationPage, settings.contactPage,
                           settings.socialPage, settings.tutorialPage1, settings.tutorialPage2, settings.tutorialPage3,
                           settings.bossHelpPage, settings.limitBreakHelpPage, settings.eightHelpPage}) {
    ExpectServed(page);
  }
  // Pages are read from the disk to find their links, but each target is then requested from the
  // server as a player's browser would do.
  for (const auto& file : content::FilesUnder(served / "blobs/web")) {
    const auto page = content::ReadFile(file);
    for (const std::string attribute : {"href=\"", "src=\""}) {
      // The search resumes from the value just read. Without the step past the attribute it would
      // find the same match forever.
      for (auto at = page.find(attribute); at != std::string::npos; at = page.find(attribute, at)) {
        at += attribute.size();
        // The value up to the closing quote is taken as relative to the web folder, so
        // href="a.css" asks for /web/a.css.
        ExpectServed(server.Url() + "/web/" + page.substr(at, page.find('"', at) - at));
      }
    }
  }
  for (const auto& file : content::FilesUnder(served / "news")) {
    const auto body = nlohmann::json::parse(content::ReadFile(file)).at("Body");
    const std::string image = body.at("Image");
    const std::string link = body.at("Linked");
    EXPECT_THAT((std::vector<std::string>{"NowRelease", "Update", "Bug"}), Contains(body.at("Tab").get<std::string>()));
    // A picked-up item needs an image; any other item may leave it empty.
    EXPECT_FALSE(image.empty() && body.at("IsPickUp").get<bool>()) << file;
    if (!image.empty()) ExpectServed(settings.imageUrl + "/infomation-images/" + image + ".png");
    // The game's own parser has to agree with the link type written in the file.
    EXPECT_EQ(BodyClass::Parse(body.dump()).value().LinksToScene(), body.at("LinkType") == "Scene") << file;
    // The placeholder is replaced by cutting at the first slash: {server}/web/a becomes /web/a on
    // the test server. Links without it are not requested.
    if (link.starts_with("{server}")) ExpectServed(server.Url() + link.substr(link.find('/')));
  }
}

}  // namespace
}  // namespace olvex::test
