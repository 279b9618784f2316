#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "Common/InfoData/BossInfoManager.h"
#include "Common/InfoData/ChartLabManager.h"
#include "Common/InfoData/GenreInfoManager.h"
#include "Common/InfoData/Grobal.h"
#include "Common/InfoData/MedleyInfoManager.h"
#include "Common/InfoData/SongPackInfoManager.h"
#include "Platform/Core/Settings.h"
#include "Platform/Net/HttpClient.h"
#include "Support/TaskRunner.h"
#include "Support/TestDevice.h"
#include "Support/TestServer.h"

namespace olvex::test {

/// The built content as the game sees it: sheets from the real server, tables through the real readers.
class ShippedContent : public testing::Test {
 protected:
  void SetUp() override;

  const SongsInfo* FindSong(std::string_view name) const { return master.cSongsInfoMgr.FindSongsInfo(name); }
  const SongsInfo* FindSong(int id) const { return master.cSongsInfoMgr.FindSongsInfo(id); }

  /// The song and charts that a reward stands for; no charts when it names no song.
  std::pair<const SongsInfo*, std::vector<Difficulty>> Reward(std::string_view name) const;

  /// Every course that a folder or a medley event leads to.
  std::vector<MedleyInfo> Medleys() const;
  static std::vector<DanInfo> DanCourses();

  TaskRunner loop;
  TestDevice device;
  Settings settings;
  HttpClient http;
  std::filesystem::path served = BuildFolder() / "content/server";
  TestServer server{served};

  Grobal& master = Grobal::Instance();
  std::vector<SongsInfo> songs;
  BossInfoManager bosses;
  ChartLabManager lab;
  GenreInfoManager folders;
  SongPackInfoManager packs;
};

}  // namespace olvex::test
