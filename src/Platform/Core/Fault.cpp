/*
 * Logs and counts each reported error; the count only grows while the process runs.
 */
#include "Platform/Core/Fault.h"

#include "Platform/Core/Log.h"

namespace olvex::Fault {
namespace {
int count = 0;
}

void Report(const std::exception& error) {
  ++count;
  Log::Error("Unhandled error: {}", error.what());
}

int Count() { return count; }

}  // namespace olvex::Fault
