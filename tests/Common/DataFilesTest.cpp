/*
 * Checks how song and chart files get from a server into the data folder, and how their names are
 * built and parsed. The fixture plays both ends: it publishes files with a matching list on a
 * local test server, and it is the callback that records the outcome of each download. A list has
 * to be read before a download pass, since the pass works from what the list named.
 */
#include <chrono>

#include <gmock/gmock.h>

#include "Common/File/AzureFile.h"
#include "Common/File/DownloadFileManager.h"
#include "Common/System/ySaveData.h"
#include "Platform/Device/Sha256.h"
#include "Platform/Text/Unicode.h"
#include "Support/FaultProxy.h"
#include "Support/TestDevice.h"
#include "Support/TestNetwork.h"

namespace olvex {

namespace {

using testing::ElementsAre;

class DataFilesTest : public testing::Test, public DownloadCallback {
 protected:
  // Lines passed in as list go ahead of the generated ones, so a test can mix in entries that are
  // odd or malformed. Calling it again replaces the list on the server and reads the new one.
  void Publish(const std::map<std::string, std::string>& files, std::string list = "") {
    for (const auto& [name, bytes] : files) {
      Serve(name, bytes);
      list += fmt::format("sdFiles/{} {} {}\r\n", name, bytes.size(),
                          Sha256(net.settings.fileSalt + Unicode::FromBytes(bytes)));
    }
    // The list ends with a checksum of its own text, which lets a reader tell a complete list from
    // a cut one.
    net.server.PutContent("blobs/filelist-min/FileList", list + Sha256(list));
    // A failing ASSERT leaves just this helper, and the calling test runs on.
    ASSERT_TRUE(net.loop.Run(manager.ReadDownloadableFile()));
  }
  void Serve(const std::string& name, const std::string& bytes) {
    net.server.PutContent("blobs/songdatas/" + name, bytes);
  }

  void OnFileDownloadSuccess(std::string_view fileName) override { heard.emplace_back(fileName); }
  void OnFileDownloadFailure(std::string_view fileName) override {
    heard.push_back(fmt::format("failed {}", fileName));
  }

  test::TestDevice device;
  test::TestNetwork net;
  DownloadFileManager manager{DownloadFileManager::ActionType::Min};
  // Refers to a member of manager, so it has to be declared after it.
  const SongDataFileManager& songs = manager.cSongDataFileMgr;
  std::vector<std::string> heard;
};

TEST(DataFileNames, CarryTheFirstLetterOfTheChart) {
  // The name holds the type, the first letter's code point as four hex digits, and the song number
  // padded to four: M is 004D, and 12 becomes 0012. BP files carry 0000 for the letter, and a
  // longer number such as 12345 is not cut.
  EXPECT_EQ(DataFileName::OfChart(DataFileType::NT, 12, "Master").Text(), "NT004D0012.zv");
  EXPECT_EQ(DataFileName::OfChart(DataFileType::BP, 12345, "Master").Text(), "BP000012345.zv");
  EXPECT_EQ(DataFileName::OfChart(DataFileType::DW, 1, "狂気").Text(), "DW72C20001.zv");
  // In turn: no extension, an unknown type, a letter code that is not hex, a number that is not
  // decimal, a path, and a query.
  for (const char* name :
       {"NT004D001", "XX004D0012.zv", "NT00GG0012.zv", "SG0000abcd.zv", "SG00000001/../../x", "SG00000001?x"}) {
    EXPECT_FALSE(DataFileName::AnalysisSongDataFileName(name)) << name;
  }
}

TEST_F(DataFilesTest, APassGoesOnAfterAFailureAndTheNextFetchesTheRest) {
  Publish({{"BP00000001.zv", "0,120"}, {"NT004D0001.zv", "0,1,n,n"}, {"SG00000001.zv", "\xFF\xFE ogg"}},
          "short line\nsdFiles/NT00480001.zv big 00\nsdFiles/readme.txt 5 00\n");
  // The list was already read, so this page no longer has the size or checksum listed for the
  // chart.
  Serve("NT004D0001.zv", "<html>Sign in to the network</html>");
  // The three good files have 5, 7 and 6 bytes. The malformed lines add nothing, not even the
  // readme's 5.
  EXPECT_EQ(manager.GetDownloadFileSize(), 18);

  EXPECT_FALSE(net.loop.Run(manager.DownloadFile(this)));
  EXPECT_EQ(manager.GetDownloadFileCount(), 1);
  Serve("NT004D0001.zv", "0,1,n,n");
  EXPECT_TRUE(net.loop.Run(manager.DownloadFile(this)));
  // Songs come before charts here, although the list names them as BP, NT, SG. The second pass
  // asks only for the one file that failed.
  EXPECT_THAT(heard, ElementsAre("SG00000001.zv", "failed NT004D0001.zv", "BP00000001.zv", "NT004D0001.zv"));
  EXPECT_FALSE(manager.IsDownloadFile());
}

TEST_F(DataFilesTest, AChangedFileIsRenewedForItsSongAndKeptIfThatFails) {
  Publish({{"NT004D0001.zv", "old"}, {"SG00000001.zv", "music"}});
  ASSERT_TRUE(net.loop.Run(manager.DownloadFile(this)));
  Publish({{"NT004D0001.zv", "new"}, {"SG00000001.zv", "music"}});
  // A file that is present under its name is not counted as missing, even if its content has
  // changed. The renewal happens when its song is asked for.
  EXPECT_FALSE(manager.IsDownloadFile());

  net.settings.globalFileUrl = net.server.Url() + "/nowhere";
  ySaveData::SaveFileServer(1);
  // Succeeds with the server out of reach because the song itself has not changed, whereas the
  // chart has and needs a fetch.
  EXPECT_TRUE(net.loop.Run(songs.DownloadSongFile(1)));
  EXPECT_FALSE(net.loop.Run(songs.DownloadChartFile(1, "Master")));
  EXPECT_EQ(songs.GetChartFileData(DataFileType::NT, 1, "Master"), "old");

  ySaveData::SaveFileServer(2);
  EXPECT_TRUE(net.loop.Run(songs.DownloadChartFile(1, "Master")));
  EXPECT_EQ(songs.GetChartFileData(DataFileType::NT, 1, "Master"), "new");
}

TEST_F(DataFilesTest, AListCannotReachOutsideTheFolderAndABrokenOneIsRefused) {
  Serve("SG00000002.zv", "music");
  Publish({}, "../../SG00000002.zv 5 00\n");
  // A refused list must leave the one read before in force, as the download after the loop still
  // depends on it.
  for (const char* broken : {"", "<html>Bad gateway</html>", "sdFiles/SG00000001.zv 5 00\nsdFiles/NT"}) {
    net.server.PutContent("blobs/filelist-min/FileList", broken);
    EXPECT_FALSE(net.loop.Run(manager.ReadDownloadableFile())) << broken;
  }
  EXPECT_TRUE(net.loop.Run(manager.DownloadFile(this)));
  EXPECT_EQ(songs.GetSongFileData(2), "music");
  EXPECT_FALSE(Files::Exists(device.folder / "SG00000002.zv"));
}

// How the gallery keeps a room's download window open for its screenshot.
TEST_F(DataFilesTest, AFileThatTheProxyHoldsBackStillComesWhole) {
  const std::string song = "music of the room";
  Serve("SG00000001.zv", song);
  test::FaultProxy proxy(net.server.Url());
  proxy.Fail("/songdatas/", test::FaultProxy::Fault::Delayed);
  // Both addresses lead to the proxy, so the saved choice of server does not matter.
  net.settings.japanFileUrl = net.settings.globalFileUrl = proxy.Url();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(net.loop.Run(AzureFile::DownloadDataFile("songdatas", "SG00000001.zv")), song);
  // Shows that the proxy really held the file back, so the whole content above was not simply a
  // fast answer.
  EXPECT_GE(std::chrono::steady_clock::now() - start, test::FaultProxy::kDelay);
}

TEST_F(DataFilesTest, AudioOfTheOldLayoutMovesUnlessItIsThereAlready) {
  for (const char* name : {"song12.acb", "song13.acb", "song12.h", "title.acb"})
    Files::Write(DataFileDirectory() / name, "old");
  // Song 13 is already in its new place, so the old copy must not overwrite it. The old files of
  // songs 12 and 13 leave the top folder either way, while title.acb, which has no song number,
  // stays.
  Files::Write(SongDataFileManager::SongFilePath(13), "new");
  SongDataFileManager::MoveOldFilePath();
  EXPECT_EQ(songs.GetSongFileData(12), "old");
  EXPECT_EQ(songs.GetSongFileData(13), "new");
  EXPECT_THAT(Files::List(DataFileDirectory()), ElementsAre(DataFileDirectory() / "title.acb"));
}

}  // namespace

}  // namespace olvex
