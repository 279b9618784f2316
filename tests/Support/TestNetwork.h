#pragma once

#include "Platform/Backend/BackendClient.h"
#include "Platform/Core/Settings.h"
#include "Platform/Net/HttpClient.h"
#include "Support/TaskRunner.h"
#include "Support/TestServer.h"

namespace olvex::test {

/// A main loop whose clients talk to a real server with no content yet.
struct TestNetwork {
  TestNetwork() {
    loop.poll = [this] { http.Poll(); };
  }

  TaskRunner loop;
  Settings settings;
  HttpClient http;
  BackendClient backend;
  TestServer server;
};

}  // namespace olvex::test
