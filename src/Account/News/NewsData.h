#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Draw/Pictures.h"
#include "Platform/Task/Task.h"

namespace olvex {

enum class NewsType { NowRelease, Update, Bug };

/// The JSON document that a news item has for its body. All of it comes from the server.
struct BodyClass {
  std::string Body;
  std::string LinkType;
  std::string Linked;
  std::string Image;
  std::string Tab;
  bool IsPickUp = false;

  /// Nothing for a text that is not such a document. Members may be missing or null.
  static std::optional<BodyClass> Parse(std::string_view json);

  std::optional<NewsType> Type() const;
  /// To a scene that needs nothing handed to it.
  bool LinksToScene() const;
  /// To an http or https address.
  bool LinksToWeb() const;
};

struct NewsData {
  std::string NewsId;
  std::string Title;
  BodyClass Body;
  /// ISO 8601.
  std::string Timestamp;
  /// Null without an image.
  olvex::Sprite Sprite;
};

/// From the device's cache, or else from the image store and into the cache. Null when it cannot be had.
Task<Sprite> LoadImageFromAzureBlob(std::string imageName);

}  // namespace olvex
