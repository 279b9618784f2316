#pragma once

#include <optional>

#include "Platform/Backend/BackendTypes.h"

namespace olvex {

/// The end of a backend call after all its tries. On failure `resultData` is empty.
template <class T>
struct PlayFabResponse {
  bool bResponseResult = false;
  T resultData{};
  std::optional<PlayFabError> cPlayFabError = PlayFabError{};
};

}  // namespace olvex
