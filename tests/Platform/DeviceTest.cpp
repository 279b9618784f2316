/*
 * Checks what the device layer keeps on disk: files, assets, preferences and secrets, along with
 * the locale and the hash. Each disk test works in its own temporary folder. The stores are opened
 * as objects but used through static calls, so ending an object's scope and opening another on the
 * same folder plays the part of a restart.
 */
#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "Platform/Device/Sha256.h"
#include "Support/TaskRunner.h"
#include "Support/TestDevice.h"

namespace olvex {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class DeviceTest : public testing::Test {
 protected:
  // Declared before the files, so it exists before them and is removed after them.
  test::TempFolder folder;
  Files files{folder / "data"};
};

TEST_F(DeviceTest, AWriteReplacesTheWholeFileOrLeavesNothingBehind) {
  const fs::path file = folder / "a/b/file";
  ASSERT_TRUE(Files::Write(file, "a long first version"));
  // The length is given because a plain literal would end at the zero byte.
  ASSERT_TRUE(Files::Write(file, std::string_view("x\0y", 3)));
  EXPECT_EQ(Files::Read(file), std::string("x\0y", 3));

  EXPECT_FALSE(Files::Write(folder / "a/b", "a folder is in the way"));
  // Listing shows files and not folders, so an empty list means that the failed write left no
  // draft beside the folder in its way.
  EXPECT_THAT(Files::List(folder / "a"), ElementsAre());
  EXPECT_THAT(Files::List(folder / "a/b"), ElementsAre(file));
  EXPECT_EQ(Files::Read(folder / "a"), std::nullopt);
}

TEST(Files, DraftsThatAKilledWriterLeftAreRemovedAtTheNextStart) {
  const test::TempFolder folder;
  const fs::path songs = folder / "data/Datas/sdFiles";
  fs::create_directories(songs);
  // No process has a number above the kernel's largest.
  const fs::path orphan = songs / ".draft-999999999-3";
  const fs::path live = songs / fmt::format(".draft-{}-0", getpid());
  // A draft carries its writer's process number. The cleanup removes the one whose process cannot
  // exist, and keeps that of this running process and the finished file.
  for (const auto& file : {orphan, live, songs / "SG00000001.zv"}) std::ofstream(file) << "half";
  const Files files(folder / "data");
  EXPECT_FALSE(fs::exists(orphan));
  EXPECT_TRUE(fs::exists(live));
  EXPECT_TRUE(fs::exists(songs / "SG00000001.zv"));
}

TEST_F(DeviceTest, NamesFromOutsideCannotLeaveTheirFolder) {
  for (const char* name : {"", ".", "..", "../x", "a/b", "a\\b", "a\nb"})
    EXPECT_FALSE(Files::IsPlainName(name)) << name;
  // Two dots within a longer name are no step upwards.
  EXPECT_TRUE(Files::IsPlainName("お知らせ..1.png"));

  Files::Write(folder / "secret", "x");
  Files::Write(folder / "app/T/table.csv", "\xEF\xBB\xBFid");
  const Assets assets(folder / "app");
  // The three bytes of the byte order mark are dropped, or they would become part of the first
  // column's name.
  EXPECT_EQ(Assets::Text("T/table.csv"), "id");
  EXPECT_FALSE(Assets::Exists("T/../../secret"));
  // Joining an absolute path to a folder with the filesystem library discards the folder, so this
  // case needs its own refusal.
  EXPECT_FALSE(Assets::Exists((folder / "secret").string()));
}

TEST_F(DeviceTest, PreferencesKeepTheirKindAcrossARestart) {
  {
    Preferences preferences;
    Preferences::SetInt("int", 1);
    preferences.Flush();
    // Changed after the flush, so the end of the scope has to write again.
    Preferences::SetInt("int", -3);
    Preferences::SetFloat("whole", 5);
    Preferences::SetFloat("step", 0.05f);
    Preferences::SetString("text", "花筏");
  }
  const Preferences preferences;
  EXPECT_EQ(Preferences::GetInt("int"), -3);
  EXPECT_EQ(Preferences::GetFloat("whole"), 5);
  // A float of 5 must not come back as an int just because it is whole, hence the fallback 9.
  EXPECT_EQ(Preferences::GetInt("whole", 9), 9);
  EXPECT_EQ(Preferences::GetFloat("step"), 0.05f);
  EXPECT_EQ(Preferences::GetString("text"), "花筏");
}

TEST_F(DeviceTest, DamagedPreferencesAreSetAside) {
  Files::Write(folder / "data/preferences.json", R"({"int": 3, "cut)");
  const Preferences preferences;
  EXPECT_EQ(Preferences::GetInt("int", 7), 7);
  // The broken file is renamed and not overwritten, so its content can still be recovered, and
  // reading goes on with the fallbacks.
  EXPECT_THAT(Files::List(folder / "data"), ElementsAre(folder / "data/preferences.json.damaged"));
}

TEST_F(DeviceTest, ASecretSurvivesARestartAndIsUselessWithoutItsKey) {
  const auto readWith = [&](const char* key) {
    const SecureStore store(SecureStore::Mode::FileOnly, folder / key);
    return test::TaskRunner().Run(SecureStore::Get("Password"));
  };
  {
    const SecureStore store(SecureStore::Mode::FileOnly, folder / "key");
    SecureStore::Set("Password", "hunter-two");
    SecureStore::Set("Email", "a@example.com");
  }
  EXPECT_EQ(readWith("key"), "hunter-two");
  // A well-formed but different key yields nothing, and so does the missing key file "lost" below.
  Files::Write(folder / "other", std::string(32, 'k'));
  EXPECT_EQ(readWith("other"), std::nullopt);
  EXPECT_EQ(readWith("lost"), std::nullopt);
  for (const fs::path& file : {folder / "key", folder / "data/credentials.bin"}) {
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_THAT(*Files::Read(file), testing::Not(testing::HasSubstr("hunter")));
  }
}

// The part after the dot plays no role. Chinese without a region reads as simplified, with HK as
// traditional, and a language outside the list as Other.
TEST(Localization, ReadsTheDeviceLanguageFromTheLocale) {
  using enum SystemLanguage;
  const std::pair<const char*, SystemLanguage> cases[] = {{"ja_JP.UTF-8", Japanese},
                                                          {"zh", ChineseSimplified},
                                                          {"zh_HK.UTF-8", ChineseTraditional},
                                                          {"ko_KR", Korean},
                                                          {"de_DE", Other}};
  for (const auto& [locale, language] : cases) {
    const Localization localization(locale);
    EXPECT_EQ(Localization::DeviceLanguage(), language) << locale;
  }
}

TEST(Sha256, MatchesThePublishedVector) {
  // The digest is written in upper-case hex, so a comparison with lower-case text would fail.
  EXPECT_EQ(Sha256("abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
}

}  // namespace
}  // namespace olvex
