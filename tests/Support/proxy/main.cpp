#include <algorithm>
#include <iostream>
#include <sstream>

#include "Support/FaultProxy.h"

// The tests' proxy in a process of its own, for scripts: it prints its URL once it listens, then follows one command a
// line, `fail MARK FAULT [SPARED]` or `heal`, answers each with {"ok":true} and ends with its input.
int main(int argc, char** argv) {
  using olvex::test::FaultProxy;
  using olvex::test::kFaultNames;
  if (argc != 2) {
    std::cerr << "Usage: olvex-proxy SERVER_URL\n";
    return 2;
  }
  FaultProxy proxy(argv[1]);
  std::cout << proxy.Url() << std::endl;
  for (std::string line; std::getline(std::cin, line);) {
    std::istringstream words(line);
    std::string command, mark, name;
    int spared = 0;
    words >> command >> mark >> name >> spared;
    const auto fault = std::ranges::find(kFaultNames, name);
    if (command == "heal") {
      proxy.Heal();
    } else if (command == "fail" && fault != kFaultNames.end()) {
      proxy.Fail(mark, static_cast<FaultProxy::Fault>(fault - kFaultNames.begin()), spared);
    } else {
      std::cerr << "olvex-proxy: cannot follow \"" << line << "\"\n";
      return 1;
    }
    std::cout << R"({"ok":true})" << std::endl;
  }
  return 0;
}
