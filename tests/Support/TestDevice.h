#pragma once

#include "Platform/Device/Assets.h"
#include "Platform/Device/Files.h"
#include "Platform/Device/Localization.h"
#include "Platform/Device/Preferences.h"
#include "Platform/Device/SecureStore.h"
#include "Support/Folders.h"

namespace olvex::test {

/// A freshly installed, English device in a temporary folder, with the built content as its assets.
struct TestDevice {
  TempFolder folder;
  Files files{folder / "data"};
  Assets assets{BuildFolder() / "content/app"};
  Preferences preferences;
  SecureStore secureStore{SecureStore::Mode::FileOnly, folder / "key"};
  Localization localization{"en_US"};
};

}  // namespace olvex::test
