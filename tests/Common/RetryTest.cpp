/*
 * Checks how often Retry calls a task that fails a set number of times before it succeeds.
 */
#include <gtest/gtest.h>

#include "Common/System/Retry.h"
#include "Support/TaskRunner.h"

namespace olvex {
namespace {

Task<bool> FailAtFirst(int failures, int* tries) { co_return ++*tries > failures; }

TEST(Retry, StopsAtASuccessOrWhenTheTriesAreUsedUp) {
  struct Case {
    int resendNumber, failures, tries;
  };
  test::TaskRunner loop;
  // A positive number is the limit of tries, so 8 with six failures ends at the seventh. Zero and
  // negative numbers allow five.
  for (const Case& c : {Case{1, 9, 1}, {2, 9, 2}, {8, 6, 7}, {0, 2, 3}, {0, 9, 5}, {-1, 9, 5}}) {
    int tries = 0;
    EXPECT_EQ(loop.Run(Retry(c.resendNumber, [&] { return FailAtFirst(c.failures, &tries); })), c.tries > c.failures);
    EXPECT_EQ(tries, c.tries) << c.resendNumber;
  }
}

}  // namespace
}  // namespace olvex
