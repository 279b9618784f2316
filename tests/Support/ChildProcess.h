#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Core/Handle.h"

namespace olvex::test {

/// A program whose standard input and output are this test's to write and read.
class ChildProcess {
 public:
  /// `environment` holds "NAME=value" entries that take the place of this process's.
  explicit ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  void WriteLine(const std::string& line);
  /// None at the end of its output.
  std::optional<std::string> ReadLine();
  /// Everything it writes until it ends.
  std::string ReadAll();
  /// Ends its input and gives its exit status, or 128 plus the signal that ended it.
  int Wait();
  /// Sends a signal and waits.
  int Stop(int signal);
  /// The same, but kills it and answers none if it has not ended after `seconds`.
  std::optional<int> Stop(int signal, double seconds);
  /// Waits for it to end by itself, or kills it and answers none after `seconds`.
  std::optional<int> Wait(double seconds);

 private:
  int pid_ = 0;
  int status_ = 0;
  Handle<FILE, fclose> input_;
  Handle<FILE, fclose> output_;
};

}  // namespace olvex::test
