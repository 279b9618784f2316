#pragma once

#include <filesystem>
#include <string>

#include "Platform/Core/Service.h"

namespace olvex {

/// The values of config/olvex.toml, which describes each. Base addresses have no slash at their end.
struct SettingValues {
  std::string appVersion;

  std::string serverUrl;
  std::string roomsAddress;
  std::string caFile;
  std::string stallSeconds;

  std::string backendUrl;
  std::string titleId;

  std::string sheetsUrl;
  std::string infoDocumentId;
  std::string gameDocumentId;

  std::string japanFileUrl;
  std::string globalFileUrl;
  std::string imageUrl;
  std::string fileSalt;

  std::string scoreToolUrl;
  std::string scoreToolPin;

  std::string rewardedAdUnit;

  std::string sitePage;
  std::string storePage;
  std::string iosStorePage;
  std::string creditsPage;
  std::string videoCreatorsPage;
  std::string translationPage;
  std::string contactPage;
  std::string socialPage;
  std::string passwordResetPage;
  std::string tutorialPage1;
  std::string tutorialPage2;
  std::string tutorialPage3;
  std::string bossHelpPage;
  std::string limitBreakHelpPage;
  std::string eightHelpPage;
};

/// The game's settings: `Settings::Instance().titleId`. A bad one throws `std::runtime_error` with one line to show.
class Settings : public Service<Settings>, public SettingValues {
 public:
  /// The defaults, overridden by `configFile` when there is one.
  explicit Settings(const std::filesystem::path& configFile = {});

  /// Fills `url` into every address that the settings leave to the server.
  void UseServer(const std::string& url);
  /// `address` is HOST:PORT.
  void UseRooms(const std::string& address);

  int StallSeconds() const { return std::stoi(stallSeconds); }

 private:
  SettingValues written_;
};

}  // namespace olvex
