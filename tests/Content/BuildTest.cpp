/*
 * Checks how built files reach an output folder and how the lists that describe them are written.
 * The plan tests run several builds against one temporary folder, in which the output folders
 * differ but the cache is shared, and count how often the render callback really runs. The other
 * tests cover the filling of placeholders and the two file lists, with their sizes, salted hashes
 * and order.
 */
#include <gmock/gmock.h>

#include "Build/FileLists.h"
#include "Build/Files.h"
#include "Build/Placeholders.h"
#include "Build/Plan.h"
#include "Platform/Device/Sha256.h"
#include "Score/Notation.h"
#include "Support/Folders.h"

namespace olvex::content {
namespace {

class PlanTest : public testing::Test {
 protected:
  /// Builds one render whose bytes are its recipe.
  void Build(const std::string& output, const std::string& path, const std::string& recipe) {
    // Each call makes a new plan, so whatever one build knows of an earlier one comes from the
    // disk.
    Plan plan(folder_ / output, folder_ / "cache");
    plan.AddRender(path, recipe, [this, recipe] {
      ++renders_;
      return recipe;
    });
    plan.Run();
  }

  test::TempFolder folder_;
  int renders_ = 0;
};

TEST_F(PlanTest, RendersEachRecipeOnceAcrossBuildFolders) {
  Build("one", "app/a", "first");
  Build("two", "app/a", "first");
  EXPECT_EQ(renders_, 1);
  Build("one", "app/a", "second");
  EXPECT_EQ(ReadFile(folder_ / "one/app/a"), "second");
  Build("one", "app/a", "first");
  EXPECT_EQ(ReadFile(folder_ / "one/app/a"), "first");
  // Four builds need two renders: the second build and the last one find the bytes of "first" in
  // the cache.
  EXPECT_EQ(renders_, 2);
}

TEST_F(PlanTest, LeavesCurrentFilesAloneRestoresLostOnesAndDeletesStaleOnes) {
  Build("out", "app/a", "bytes");
  const auto file = folder_ / "out/app/a";
  // The time is set back by an hour because a rewritten file would get the present time, which
  // shows even when the bytes are equal.
  const auto longAgo = last_write_time(file) - std::chrono::hours(1);
  last_write_time(file, longAgo);
  Build("out", "app/a", "bytes");
  EXPECT_TRUE(last_write_time(file) == longAgo);

  remove(file);
  Build("out", "app/a", "bytes");
  EXPECT_TRUE(exists(file));

  // This plan no longer names app/a, so the file left by the build before has to go.
  Build("out", "server/b", "bytes");
  EXPECT_FALSE(exists(file));
}

TEST_F(PlanTest, AFailedBuildIsNotTakenForCurrent) {
  Build("out", "app/a", "old");
  Plan plan(folder_ / "out", folder_ / "cache");
  plan.AddFile("app/a", "new");
  plan.AddRender("app/b", "broken", []() -> std::string { throw std::runtime_error("no"); });
  // A path that is taken is refused when it is added, before anything runs.
  EXPECT_THROW(plan.AddFile("app/a", "again"), std::runtime_error);
  EXPECT_THROW(plan.Run(), std::runtime_error);

  // The failed run may already have written "new", so this build must compare with what is on the
  // disk and not with the last build that succeeded.
  Build("out", "app/a", "old");
  EXPECT_EQ(ReadFile(folder_ / "out/app/a"), "old");
}

TEST(Placeholders, FillsFactsAndLeavesOtherBracesAlone) {
  const Facts facts = {{"level:1:Master", "110"}};
  // Braces with a bare number or a number format pass through unchanged, but a level that has no
  // fact throws.
  EXPECT_EQ(FillPlaceholders(R"({"a":{level:1:Master}} {0} {0:00} {)", facts), R"({"a":110} {0} {0:00} {)");
  EXPECT_THROW(FillPlaceholders("{level:2:Master}", facts), std::runtime_error);
}

TEST(FileLists, NameEveryDataFileAndKeepOtherSongsChartsOutOfTheMinimalList) {
  const test::TempFolder server;
  WriteFile(server / "blobs/songdatas/SG00000001.zv", "a\xFFz");
  WriteFile(server / "blobs/songdatas/NT004D0001.zv", "\xEF\xBB\xBFrows");
  WriteFile(server / "blobs/songdatas/NT00490259.zv", "rows");
  WriteFile(server / "blobs/songdatas/read me.txt", "");
  WriteFileLists(server.Path(), "salt");

  // Sizes count the raw bytes, while hashes are taken from the salt and the decoded text. The byte
  // order mark therefore makes 7 bytes of "rows" but leaves its hash alone, and the invalid byte
  // FF is hashed as U+FFFD.
  const auto rows = Sha256("saltrows");
  const auto audio = Sha256("salta\uFFFDz");
  EXPECT_THAT(Words(ReadFile(server / "blobs/filelist-all/FileList")),
              testing::ElementsAre("sdFiles/NT00490259.zv", "4", rows, "sdFiles/NT004D0001.zv", "7", rows,
                                   "sdFiles/SG00000001.zv", "3", audio, testing::SizeIs(64)));
  EXPECT_THAT(Words(ReadFile(server / "blobs/filelist-min/FileList")),
              testing::ElementsAre("sdFiles/NT00490259.zv", "4", rows, "sdFiles/SG00000001.zv", "3", audio,
                                   testing::SizeIs(64)));
  EXPECT_THROW(WriteFileLists(server / "missing", "salt"), std::runtime_error);
}

}  // namespace
}  // namespace olvex::content
