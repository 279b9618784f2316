/*
 * Checks that settings written one way read back the same another way, on a fresh test device per
 * test.
 */
#include <gtest/gtest.h>

#include "Common/System/ySaveData.h"
#include "Support/TaskRunner.h"
#include "Support/TestDevice.h"

namespace olvex::ySaveData {
namespace {

class SaveDataTest : public testing::Test {
  test::TestDevice device_;
};

TEST_F(SaveDataTest, AccessByKeyAndByNameMeetInOneEntry) {
  EXPECT_TRUE(LoadKeyBeam());
  SaveData(PlayerPrefsValue::KeyBeamDispley, false);
  EXPECT_FALSE(LoadKeyBeam());
  // Written through the named function and read through the key, so both must use the same entry.
  SaveTapSound(40);
  EXPECT_EQ(LoadData(PlayerPrefsValue::TapSoundValie, 0.0f), 40);
  SaveData(PlayerPrefsValue::SearchSongName, "owl");
  EXPECT_EQ(LoadSearchText(), "owl");
}

TEST_F(SaveDataTest, OnlyAStoredOneIsTrue) {
  // Just a stored 1 counts as true. The default of true does not help either, since the entry
  // exists.
  Preferences::SetInt("HoldSe", 2);
  EXPECT_FALSE(LoadHoldSe());
  EXPECT_FALSE(LoadData(PlayerPrefsValue::HoldSe, true));
}

TEST_F(SaveDataTest, ChoosingABossClearsTheMission) {
  SaveData(PlayerPrefsValue::MissionName, "Mission");
  SaveBossName("Boss", 4);
  EXPECT_EQ(LoadBossName(), "Boss");
  // Noset is what an unset mission reads as, so saving a boss has wiped it.
  EXPECT_EQ(LoadMissionName(), "Noset");
}

TEST_F(SaveDataTest, ThePasswordStaysOutOfThePreferences) {
  SaveData(PlayerPrefsValue::Password, "hunter-two");
  EXPECT_EQ(test::TaskRunner().Run(LoadSecretAsync(PlayerPrefsValue::Password)), "hunter-two");
  // The password is kept elsewhere and read back through a task.
  EXPECT_FALSE(Preferences::HasKey("Password"));
}

}  // namespace
}  // namespace olvex::ySaveData
