#pragma once

#include "Result/SinglePlay/SinglePlayResult.h"

namespace olvex {

/// Shows a guest the result of one song, and saves nothing.
class GuestResultController final : public SinglePlayResult {
 public:
  using SinglePlayResult::SinglePlayResult;

 private:
  void AwakeProcess() override {}
  Task<> MainProcessAsync() override {
    co_await Pause();
    Reveal();
    co_await Delay(1);
    ShowButton();
  }
};

}  // namespace olvex
