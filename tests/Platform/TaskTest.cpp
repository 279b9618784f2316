/*
 * Checks the coroutine tasks: delays, errors, cancelling, detaching and background work. The
 * runner steps frames on its own clock, and a task started in a TaskScope lives no longer than
 * that scope.
 */
#include <gtest/gtest.h>

#include "Support/TaskRunner.h"

namespace olvex {
namespace {

// The counter is a pointer into the test, so it must outlive the task.
Task<int> CountAfter(double seconds, int* counter) {
  co_await Delay(seconds);
  co_return ++*counter;
}

Task<int> Nested(double seconds, int* counter) { co_return co_await CountAfter(seconds, counter); }

Task<> FailNextFrame() {
  co_await NextFrame();
  throw std::runtime_error("failed");
}

Task<> WaitOnABrokenCondition() {
  // False on the first frames, so the task is really waiting when the condition throws.
  co_await WaitUntil([] { return Time::Frame() > 1 ? throw std::runtime_error("broken") : false; });
}

Task<> CancelAfter(double seconds, TaskScope* victim) {
  co_await Delay(seconds);
  victim->CancelAll();
}

TEST(Task, ADelayEndsOnTheFrameItIsDue) {
  test::TaskRunner loop;
  int counter = 0;
  EXPECT_EQ(loop.Run(Nested(0.5, &counter)), 1);
  // Half a second in 80 frames means 160 frames a second.
  EXPECT_EQ(Time::Frame(), 80);
}

TEST(Task, ErrorsReachTheAwaiter) {
  test::TaskRunner loop;
  EXPECT_THROW(loop.Run(FailNextFrame()), std::runtime_error);
  EXPECT_THROW(loop.Run(Detach(FailNextFrame())), std::runtime_error);
}

TEST(Task, AConditionThatThrowsIsOneFaultAndHoldsNoOtherTaskBack) {
  test::TaskRunner loop;
  const int before = Fault::Count();
  TaskScope scope;
  scope.Start(WaitOnABrokenCondition());
  int counter = 0;
  EXPECT_EQ(loop.Run(Nested(0.5, &counter)), 1);
  // Half a second of further frames adds no second fault, so the broken condition is dropped after
  // its first throw.
  EXPECT_EQ(Fault::Count() - before, 1);
}

TEST(Task, ACancelledTaskNeverResumesEvenWhenDueInTheSameFrame) {
  test::TaskRunner loop;
  int counter = 0;
  TaskScope killer;
  TaskScope victim;
  // Started first, so it resumes first in the frame where both are due.
  killer.Start(CancelAfter(1, &victim));
  victim.Start(Nested(1, &counter));
  loop.RunFor(2);
  EXPECT_EQ(counter, 0);
}

TEST(Task, ADetachedTaskOutlivesItsCaller) {
  test::TaskRunner loop;
  int counter = 0;
  // The scope is a temporary and dies at the semicolon. Detach hands the work to the process-wide
  // tasks, which keep it running.
  TaskScope().Start(Detach(Nested(1, &counter)));
  EXPECT_FALSE(Scheduler::Instance().ProcessTasks().IsIdle());
  loop.RunFor(2);
  EXPECT_EQ(counter, 1);
  EXPECT_TRUE(Scheduler::Instance().ProcessTasks().IsIdle());
}

TEST(Task, BackgroundWorkComesBackToTheLoop) {
  test::TaskRunner loop;
  EXPECT_EQ(loop.Run(InBackground([] { return 7; })), 7);
}

}  // namespace
}  // namespace olvex
