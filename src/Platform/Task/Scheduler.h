#pragma once

#include <cstdint>
#include <vector>

#include "Platform/Core/Service.h"
#include "Platform/Task/TaskScope.h"

namespace olvex {

class Wait;

/// Keeps game time and resumes, once a frame and in the order they began waiting, the tasks whose wait is over.
class Scheduler : public Service<Scheduler> {
 public:
  Scheduler();
  ~Scheduler();

  void BeginFrame(double deltaSeconds);
  void ResumeTasks();

  /// Tasks that belong to the process rather than to a screen. Quitting waits briefly for them.
  TaskScope& ProcessTasks() { return processTasks_; }

 private:
  friend class Wait;
  friend struct Time;

  double now_ = 0;
  double delta_ = 0;
  std::int64_t frame_ = 0;
  std::vector<Wait*> waits_;
  TaskScope processTasks_;
};

/// Game time, which is handed in frame by frame and need not follow any wall clock.
struct Time {
  /// Seconds since the game started, the same throughout a frame.
  static double Now() { return Scheduler::Instance().now_; }
  /// Seconds since the previous frame.
  static float Delta() { return static_cast<float>(Scheduler::Instance().delta_); }
  static std::int64_t Frame() { return Scheduler::Instance().frame_; }
};

}  // namespace olvex
