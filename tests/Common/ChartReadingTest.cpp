#include <gmock/gmock.h>

#include "Common/HandOff/SelectToGameDatas.h"
#include "Common/InfoData/Grobal.h"
#include "Common/SongData/SongData.h"
#include "Common/SongData/tLaneInfo.h"
#include "Common/SongData/tNoteInfo.h"
#include "Support/TestDevice.h"

namespace olvex {

namespace {

using testing::ElementsAre;
using testing::Field;

std::string LaneRow(int position, std::string_view lane0, std::string_view others = "1") {
  std::string row = fmt::format("{},{}", position, lane0);
  for (int lane = 1; lane < kLaneCount; ++lane) row += fmt::format(",{}", others);
  return row + "\n";
}

auto HasId(int id) { return Field(&tLaneInfo::id, id); }

TEST(ChartTime, SumsTheStretchesOfTheTempoMap) {
  const std::vector<bpmInformation> steady{{0, 120}};
  EXPECT_FLOAT_EQ(SecondsAt(steady, 16), 2);
  EXPECT_FLOAT_EQ(SecondsAt(steady, -4), -0.5f);

  const std::vector<bpmInformation> changing{{0, 120}, {32, 240}, {64, 60}};
  for (const auto& [position, seconds] : {std::pair(-4, 0), {16, 2}, {32, 4}, {48, 5}, {64, 6}, {68, 7}}) {
    EXPECT_FLOAT_EQ(SecondsAt(changing, position), seconds) << position;
  }
}

TEST(ChartReading, NotesEndAtTheFirstBadRow) {
  SelectToGameDatas::BpmInformations = {{0, 120}};
  for (const char* bad : {"x,1,n,n", "24,1,n", "nan,1,n,n"}) {
    const auto notes = tNoteInfo::GetNoteInfos(
        SongData::ConvertCsvToArray(fmt::format("0,13,n,n\r\n\r\n16.5,n,2d,\xE9\r\n{}\n32,1,n,n", bad)));
    ASSERT_EQ(notes.size(), 2) << bad;
    EXPECT_EQ(notes[1].id, 1);
    EXPECT_FLOAT_EQ(notes[1].timingSec, 2.0625f);
    EXPECT_EQ(notes[1].longStr, "2d");
    EXPECT_EQ(notes[1].holdStr, "?");
  }
}

TEST(ChartReading, LanesAreScaledMirroredAndLedByAnOpeningKeyframe) {
  SelectToGameDatas::BpmInformations = {{0, 120}};
  const auto lanes = tLaneInfo::GetLaneInfos(
      SplitCsv("0,short\n" + LaneRow(0, "2", "n") + LaneRow(8, "oops") + LaneRow(16, "n")), -1, 0.8f);
  ASSERT_THAT(lanes, ElementsAre(HasId(0), HasId(1), HasId(2)));
  EXPECT_FLOAT_EQ(lanes[0].timingSec, -20);
  EXPECT_FLOAT_EQ(lanes[0].lanePos[0], -1.6f);
  EXPECT_FALSE(lanes[0].isSkip[1]);
  EXPECT_TRUE(lanes[1].isSkip[1]);
  EXPECT_TRUE(lanes[2].isSkip[0]);
  EXPECT_FLOAT_EQ(lanes[2].timingSec, 2);
}

TEST(ChartReading, RepeatedLaneCellsAreDropped) {
  std::string still;
  std::string moving;
  for (int row = 0; row < 7; ++row) {
    still += LaneRow(row, "1");
    moving += LaneRow(row, std::to_string(row));
  }
  EXPECT_THAT(tLaneInfo::GetLaneInfos(SplitCsv(still), 1, 1),
              ElementsAre(HasId(0), HasId(1), HasId(2), HasId(6), HasId(7)));

  const tLaneInfo middle = tLaneInfo::GetLaneInfos(SplitCsv(moving), 1, 1).at(4);
  EXPECT_FLOAT_EQ(middle.lanePos[0], 3);
  EXPECT_FALSE(middle.isSkip[0]);
  EXPECT_TRUE(middle.isSkip[1]);
}

TEST(ChartReading, TheProfileTempoWinsOverTheFileAndASongWithNeitherCannotStart) {
  const test::TestDevice device;
  Grobal::Instance().cSongProfileMgr.cSongProfileList = {{1, "Steady", "", "", 180}, {2, "Changing"}, {3, "Silent"}};
  for (const char* file : {"BP00000001.zv", "BP00000002.zv"})
    Files::Write(DataFileDirectory() / "sdFiles" / file, "0,120\n8,0\n16,fast\n32,240\n");
  Files::Write(DataFileDirectory() / "sdFiles/NT004D0002.zv", "48,1,n,n\n");
  const auto start = [](const char* id) {
    return SelectToGameDatas::SetSongData("", "", id, Difficulty::Master, 100, 200, 0, false, PlayModes::Normal);
  };

  ASSERT_TRUE(start("1"));
  EXPECT_THAT(SelectToGameDatas::BpmInformations, ElementsAre(bpmInformation{0, 180}));
  ASSERT_TRUE(start("2"));
  EXPECT_THAT(tNoteInfo::GetNoteInfos(SongData::GetNoteInfo("Changing", "Master")),
              ElementsAre(Field(&tNoteInfo::timingSec, 5)));
  EXPECT_TRUE(SongData::GetNoteInfo("Changing", "Hard").empty());
  EXPECT_TRUE(SongData::GetNoteInfo("Unknown", "Master").empty());
  EXPECT_FALSE(start("3"));
}

}  // namespace

}  // namespace olvex
