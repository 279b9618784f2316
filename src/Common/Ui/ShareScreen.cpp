/*
 * Captures the screen to a file in the data directory, replacing the last one, and hands it to the
 * share sheet.
 */
#include "Common/Ui/ShareScreen.h"

#include "Common/Ui/ShareSheet.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Settings.h"
#include "Platform/Device/Files.h"
#include "Platform/Task/Wait.h"
#include "Platform/Window/Screen.h"

namespace olvex {

Task<> ShareScreen(std::string text) {
  const auto picture = Files::DataDirectory() / "screenShot.png";
  Files::Delete(picture);
  co_await NextFrame();
  // If the picture can't be written, the task ends here and no sheet opens.
  if (!Files::Write(picture, Screen::CapturePng())) co_return;
  const auto outcome = co_await ShareSheet::Share(picture, std::move(text), Settings::Instance().sitePage);
  Log::Debug("Share result: {}, selected app: {}", outcome.result, outcome.selectedApp);
}

}  // namespace olvex
