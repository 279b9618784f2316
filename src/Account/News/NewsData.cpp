/*
 * Turns the JSON body of a news item into a BodyClass, judges where its link may lead and fetches
 * its picture. Parse comes first; the link tests and Type then read the plain strings it filled
 * in. Pictures come from the device when a readable copy is there, and otherwise over HTTP.
 */
#include "Account/News/NewsData.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "Common/System/SceneName.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Settings.h"
#include "Platform/Device/Files.h"
#include "Platform/Net/HttpClient.h"

namespace olvex {
namespace {

constexpr std::array kOpenScenes{
    SceneName::Title,
    SceneName::Menu,
    SceneName::SongSelect,
    SceneName::LaneSetting,
    SceneName::Shop,
    SceneName::News,
    SceneName::IconSelect,
    SceneName::AchieveSelect,
    SceneName::PartnerSelect,
    SceneName::RateList,
    SceneName::Tutorial,
    SceneName::Gacha,
    SceneName::PlayFabTest,
    SceneName::Pelmora,
    SceneName::PelmoraRanking,
    SceneName::Event,
    SceneName::EventTimeMachine,
    SceneName::VSSelect,
    SceneName::LbJudgeChallenge,
    SceneName::Dromel,
    SceneName::DromelPlay,
    SceneName::EightSelect,
    SceneName::EightIhenList,
    SceneName::MultiPlayWaitingRoom,
};

// A missing or null member keeps its default. One of the wrong type, such as a text for IsPickUp,
// throws, and Parse then rejects the whole item.
template <class T>
void ReadMember(const nlohmann::json& object, const char* name, T& value) {
  if (const auto member = object.find(name); member != object.end() && !member->is_null()) member->get_to(value);
}

}  // namespace

std::optional<BodyClass> BodyClass::Parse(std::string_view json) {
  try {
    const auto object = nlohmann::json::parse(json);
    // A bare 3 is valid JSON too, and without this test it would pass as an item with nothing in
    // it.
    if (!object.is_object()) return std::nullopt;
    BodyClass body;
    ReadMember(object, "Body", body.Body);
    ReadMember(object, "LinkType", body.LinkType);
    ReadMember(object, "Linked", body.Linked);
    ReadMember(object, "Image", body.Image);
    ReadMember(object, "Tab", body.Tab);
    ReadMember(object, "IsPickUp", body.IsPickUp);
    return body;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

// The match is exact, including case. An item with another tab name appears under no tab, but can
// still be a pick-up.
std::optional<NewsType> BodyClass::Type() const {
  if (Tab == "NowRelease") return NewsType::NowRelease;
  if (Tab == "Update") return NewsType::Update;
  if (Tab == "Bug") return NewsType::Bug;
  return std::nullopt;
}

// The server supplies the scene name, so a name outside kOpenScenes counts as no link.
bool BodyClass::LinksToScene() const {
  return LinkType == "Scene" && std::ranges::find(kOpenScenes, Linked) != kOpenScenes.end();
}

bool BodyClass::LinksToWeb() const {
  return LinkType == "Web" && (Linked.starts_with("https://") || Linked.starts_with("http://"));
}

Task<Sprite> LoadImageFromAzureBlob(std::string imageName) {
  constexpr double kTimeoutSeconds = 3;
  // The name becomes part of a file path and of an address, so it is checked before either is
  // built.
  if (!Files::IsPlainName(imageName)) co_return nullptr;
  const Files::Path cached = Files::DataDirectory() / "Datas" / "infomationImageFiles" / imageName;
  if (Files::Exists(cached)) {
    // A cached file that gives no picture falls through to the download, which overwrites it if it
    // succeeds.
    if (Sprite sprite = Pictures::FromBytes(imageName, Files::Read(cached).value_or(""))) {
      Log::Debug("既にダウンロードされてるから、それを表示するよ");
      co_return sprite;
    }
  }

  const std::string url = fmt::format("{}/infomation-images/{}.png", Settings::Instance().imageUrl, imageName);
  const HttpResponse response = co_await HttpClient::Get(url, kTimeoutSeconds);
  Log::Debug("{}: {}", url, response.Ok() ? "Success" : response.error);
  Sprite sprite = response.Ok() ? Pictures::FromBytes(imageName, response.body) : nullptr;
  // Bytes are cached only once they have given a picture. A failed write costs just the cached
  // copy, as the sprite is still returned.
  if (sprite && Files::Write(cached, response.body)) Log::Debug("画像データがなかったからダウンロードしたよ");
  co_return sprite;
}

}  // namespace olvex
