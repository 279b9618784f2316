/*
 * Loads the settings in layers: the built-in TOML first, then the optional config file over it,
 * with each entry looked up in `kFields` and checked for its kind. `written_` keeps the values as
 * they were written, `{server}` marks included, while the inherited fields hold what callers read.
 * UseServer can therefore run again with another address, because it fills the marks from
 * `written_`. A setting that fails its check ends in Reject, which throws.
 */
#include "Platform/Core/Settings.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>
#include <toml++/toml.h>

#include "Platform/Net/Address.h"

namespace olvex {
namespace {

// The included file has to consist of string literals, as it is the initialiser.
constexpr std::string_view kDefaults =
#include "DefaultSettings.inc"
    ;
// It counts only at the start of a value: `{server}/files` becomes the server's address followed
// by `/files`.
constexpr std::string_view kServerMark = "{server}";

enum class Kind { Text, Pin, Seconds, Service, Page };

// The pointer to member lets one table serve both Apply, which fills `written_`, and UseServer,
// which fills the public values.
struct Field {
  std::string_view key;
  std::string SettingValues::*value;
  Kind kind = Kind::Text;
};

// Keys are the TOML section and name joined by a dot. Apply refuses a key that has no row here, so
// a new setting needs one.
constexpr Field kFields[] = {
    {"app.version", &SettingValues::appVersion},
    {"server.url", &SettingValues::serverUrl},
    {"server.rooms", &SettingValues::roomsAddress},
    {"server.ca_file", &SettingValues::caFile},
    {"server.stall_seconds", &SettingValues::stallSeconds, Kind::Seconds},
    {"backend.url", &SettingValues::backendUrl, Kind::Service},
    {"backend.title_id", &SettingValues::titleId},
    {"sheets.url", &SettingValues::sheetsUrl, Kind::Service},
    {"sheets.info_document", &SettingValues::infoDocumentId},
    {"sheets.game_document", &SettingValues::gameDocumentId},
    {"files.japan_url", &SettingValues::japanFileUrl, Kind::Service},
    {"files.global_url", &SettingValues::globalFileUrl, Kind::Service},
    {"files.image_url", &SettingValues::imageUrl, Kind::Service},
    {"files.salt", &SettingValues::fileSalt},
    {"score_tool.url", &SettingValues::scoreToolUrl, Kind::Service},
    {"score_tool.pin", &SettingValues::scoreToolPin, Kind::Pin},
    {"ads.rewarded_unit", &SettingValues::rewardedAdUnit},
    {"pages.site", &SettingValues::sitePage, Kind::Page},
    {"pages.store", &SettingValues::storePage, Kind::Page},
    {"pages.store_ios", &SettingValues::iosStorePage, Kind::Page},
    {"pages.credits", &SettingValues::creditsPage, Kind::Page},
    {"pages.video_creators", &SettingValues::videoCreatorsPage, Kind::Page},
    {"pages.translation", &SettingValues::translationPage, Kind::Page},
    {"pages.contact", &SettingValues::contactPage, Kind::Page},
    {"pages.social", &SettingValues::socialPage, Kind::Page},
    {"pages.password_reset", &SettingValues::passwordResetPage, Kind::Page},
    {"pages.tutorial_1", &SettingValues::tutorialPage1, Kind::Page},
    {"pages.tutorial_2", &SettingValues::tutorialPage2, Kind::Page},
    {"pages.tutorial_3", &SettingValues::tutorialPage3, Kind::Page},
    {"pages.boss_help", &SettingValues::bossHelpPage, Kind::Page},
    {"pages.limit_break_help", &SettingValues::limitBreakHelpPage, Kind::Page},
    {"pages.eight_help", &SettingValues::eightHelpPage, Kind::Page},
};

// Being `noreturn` lets Parse end in its catch block without returning a table.
[[noreturn]] void Reject(std::string_view setting, std::string_view fault) {
  throw std::runtime_error(fmt::format("{} {}", setting, fault));
}

// Slashes at the end go first, so that paths can be appended with their own. A value that starts
// with the mark passes unchecked here, since UseServer checks the address that replaces it.
std::string ServiceUrl(std::string_view setting, std::string url) {
  while (url.ends_with('/')) url.pop_back();
  if (!url.starts_with(kServerMark) && !IsAllowedUrl(url)) {
    Reject(setting, "must be an https:// address, or an http:// one on loopback");
  }
  return url;
}

std::string Checked(const Field& field, std::string_view setting, std::string value) {
  if (field.kind == Kind::Service) return ServiceUrl(setting, std::move(value));
  if (field.kind == Kind::Pin && (value.size() != 4 || value.find_first_not_of("0123456789") != value.npos)) {
    Reject(setting, "must be four digits");
  }
  // The order protects `std::stoi`: it sees one to three digits and so cannot throw. "000" gets
  // that far and is refused as zero.
  if (field.kind == Kind::Seconds && (value.empty() || value.size() > 3 ||
                                      value.find_first_not_of("0123456789") != value.npos || std::stoi(value) == 0)) {
    Reject(setting, "must be a whole number of seconds from 1 to 999");
  }
  // Unlike a service, a page may use plain http on any host, and it keeps its final slash.
  if (field.kind == Kind::Page && !value.starts_with(kServerMark) && !value.starts_with("https://") &&
      !value.starts_with("http://")) {
    Reject(setting, "must be a web address");
  }
  return value;
}

// Only the entries present in `file` are overwritten, which is what lets the config file hold just
// the differences. Sections are one level deep: a value outside a section is refused, and so is a
// table within one, as it is not a string.
void Apply(const toml::table& file, std::string_view fileName, SettingValues& values) {
  for (const auto& [sectionName, section] : file) {
    if (!section.is_table()) Reject(fmt::format("{}: {}", fileName, sectionName.str()), "is not a setting");
    for (const auto& [name, value] : *section.as_table()) {
      const auto key = fmt::format("{}.{}", sectionName.str(), name.str());
      const auto setting = fmt::format("{}: {}", fileName, key);
      const auto* field = std::ranges::find(kFields, key, &Field::key);
      if (field == std::end(kFields)) Reject(setting, "is not a setting");
      // Numbers need quotes too: `stall_seconds = "30"` passes, a bare 30 does not.
      if (!value.is_string()) Reject(setting, "must be a text in quotes");
      values.*field->value = Checked(*field, setting, value.as_string()->get());
    }
  }
}

toml::table Parse(const std::filesystem::path& file) {
  if (!std::filesystem::is_regular_file(file)) Reject(file.string(), "is not a file");
  try {
    return toml::parse_file(file.string());
  } catch (const toml::parse_error& error) {
    Reject(fmt::format("{}:{}:", file.string(), error.source().begin.line), error.description());
  }
}

}  // namespace

Settings::Settings(const std::filesystem::path& configFile) {
  Apply(toml::parse(kDefaults), "olvex.toml", written_);
  if (!configFile.empty()) Apply(Parse(configFile), configFile.string(), written_);
  // The copy comes before UseServer and UseRooms, which then replace values in it; the other way
  // round it would undo them. With no server given, marked values keep their mark until UseServer
  // is called.
  static_cast<SettingValues&>(*this) = written_;
  if (!written_.serverUrl.empty()) UseServer(written_.serverUrl);
  if (!written_.roomsAddress.empty()) UseRooms(written_.roomsAddress);
}

void Settings::UseServer(const std::string& url) {
  serverUrl = ServiceUrl("the server", url);
  for (const Field& field : kFields) {
    const std::string& written = written_.*field.value;
    if (written.starts_with(kServerMark)) this->*field.value = serverUrl + written.substr(kServerMark.size());
  }
}

void Settings::UseRooms(const std::string& address) {
  // The check precedes the assignment, so a refused address leaves the old one in place.
  if (!ParseHostAndPort(address)) Reject("the room service", "must be given as HOST:PORT");
  roomsAddress = address;
}

}  // namespace olvex
