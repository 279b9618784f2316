/*
 * Maps names to the functions that try the game's readers on arbitrary bytes. Each target parses
 * its input and, if that succeeds, goes on to use the result, since bad values may do harm only
 * then. Refusals that a reader makes in its normal way are swallowed or end the target early,
 * while any other exception is let through to the caller.
 */
#include "fuzz/Targets.h"

#include "Account/News/NewsData.h"
#include "Account/User/UserController.h"
#include "Common/File/DataFileName.h"
#include "Common/File/FileListManager.h"
#include "Common/HandOff/SelectToGameDatas.h"
#include "Common/InfoData/GoogleSpreadsheet.h"
#include "Common/InfoData/MedleyInfoManager.h"
#include "Common/InfoData/SongsInfo.h"
#include "Common/SongData/SongData.h"
#include "Game/Rules/ChartPlan.h"
#include "Game/Rules/LaneMotion.h"
#include "Platform/Audio/CueSheetFormat.h"
#include "Platform/Audio/VorbisReader.h"
#include "Platform/Core/Random.h"
#include "Platform/Text/TextLayout.h"

namespace olvex::fuzz {
namespace {

void Table(std::string_view bytes) {
  try {
    MedleyInfoManager::GetNewDanInfo(CutToFirstRow(SplitCsv(bytes)));
  } catch (const TableError&) {
  }
}

void Sheet(std::string_view bytes) {
  const auto sheet = GoogleSpreadsheet::ConvertCsvToArray(bytes);
  if (!sheet) return;
  for (const SongsInfo& song : GoogleSpreadsheet::ConvertRows(*sheet, SongsInfo::FromRow, [](auto&) { return ""; })) {
    song.DifficultiesInBand(130);
  }
}

CsvTable ChartRows(std::string_view bytes) {
  // This is shared static state, so it is set anew for each input, before the rows are converted.
  SelectToGameDatas::BpmInformations = {{0, 150}, {64, 200}};
  return SongData::ConvertCsvToArray(std::string(bytes));
}

void Chart(std::string_view bytes) {
  const Random chance(1);
  // The parity of the length picks the flag, so inputs of both kinds are tried without spending a
  // byte on it.
  ChartPlan(tNoteInfo::GetNoteInfos(ChartRows(bytes)), bytes.size() % 2 == 0).JudgeUnits();
}

void Lane(std::string_view bytes) {
  LaneTrack track(tLaneInfo::GetLaneInfos(ChartRows(bytes), -1, 1));
  // The times rise from before the start to far past the end of any likely track, and one track
  // takes them all in turn.
  for (const float time : {-2.0f, 0.0f, 1.5f, 20.0f, 1e6f}) track.MoveTo(time);
}

void FileList(std::string_view bytes) {
  // A refused list becomes an empty one and the loop does nothing. The loop binds to a member of
  // the temporary from value_or, which keeps that whole temporary alive until the loop ends.
  for (const FileListData& file : FileListInfo::Parse(bytes).value_or(FileListInfo{}).cListData) {
    DataFileName::AnalysisSongDataFileName(file.FileName());
  }
}

void CueSheet(std::string_view bytes) {
  for (const CueData& cue : DecodeCueSheet(bytes).value_or(std::vector<CueData>{})) {
    VorbisReader reader(cue.ogg);
    if (!reader.IsValid()) continue;
    std::array<std::int16_t, 2048> samples;
    reader.Read(samples);
    // The loop start comes from the input like the sound itself, so it need not lie within the
    // sound; the second read shows how the reader goes on from there.
    reader.Seek(cue.loopStart);
    reader.Read(samples);
  }
}

void RichText(std::string_view bytes) {
  // The fonts are made once and kept for all later inputs.
  static const Fonts fonts;
  std::vector<StyledCharacter> characters;
  ReadRichText(bytes, 28, characters);
  for (const TextStyle& style : {TextStyle{}, TextStyle{}.Wrapped()}) TextLayout().Build(characters, style, {300, 100});
}

/// The first line is the data key and the rest its value.
void Record(std::string_view bytes) {
  const size_t end = std::min(bytes.find('\n'), bytes.size());
  // The value keeps the newline that ended the key: "Level\n5" gives the key "Level" and the value
  // "\n5".
  const UserDataTable table{{std::string(bytes.substr(0, end)), {std::string(bytes.substr(end))}}};
  UserController user;
  try {
    for (PlayFabUserDataBase* family : std::initializer_list<PlayFabUserDataBase*>{
             &user.cPlayerDataMgr, &user.cSongPlayDataMgr, &user.cSongUnlockMgr, &user.cSongPackDataMgr,
             &user.cAchieveDataMgr, &user.cBossDataMgr, &user.cMissionDataMgr, &user.cIconDataMgr,
             &user.cEightSaveDataMgr, &user.cDebugModeMgr}) {
      // Every family gets the same table, whichever of them the key belongs to. The first
      // exception ends the run as a refusal.
      family->SetPlayFabUserData(table);
    }
  } catch (const std::exception&) {
    return;
  }
  // These sums stand outside the try block, so an exception from data that was accepted above is
  // not taken for a refusal.
  user.cPlayerDataMgr.cPlayerData.GetBlueBox();
  user.cSongPlayDataMgr.GetRankCount(SongPlayMode::Regular, Rank::S);
  user.cSongPlayDataMgr.GetSoundStatusCount(SongPlayMode::Regular, Medal::AllJust);
}

void News(std::string_view bytes) {
  const auto body = BodyClass::Parse(bytes);
  // A news item may link to a scene or to the web, but one that claims both is reported.
  if (body && body->LinksToScene() && body->LinksToWeb()) throw std::logic_error("A link cannot be both");
}

}  // namespace

const std::map<std::string_view, Target>& Targets() {
  // Built on the first call and then shared, so the reference that is returned stays valid.
  static const std::map<std::string_view, Target> targets{
      {"table", Table},
      {"sheet", Sheet},
      {"chart", Chart},
      {"lane", Lane},
      {"file-list", FileList},
      {"cue-sheet", CueSheet},
      {"rich-text", RichText},
      {"record", Record},
      {"news", News},
      {"http", Http},
      {"room-message", RoomMessage},
  };
  return targets;
}

}  // namespace olvex::fuzz
