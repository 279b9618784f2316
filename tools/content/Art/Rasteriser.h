#pragma once

#include <string>
#include <string_view>

namespace olvex::content {

/// The PNG that `rsvg-convert` makes of a document, at the document's own size. Throws on failure.
std::string Rasterise(std::string_view svg);

}  // namespace olvex::content
