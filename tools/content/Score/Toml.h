/*
 * Reads TOML files and takes typed values out of them, turning a parse error or an unusable key
 * into an exception whose text names the place.
 */
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <toml++/toml.h>

namespace olvex::content {

using TomlView = toml::node_view<const toml::node>;

inline toml::table ReadToml(const std::filesystem::path& file) {
  try {
    return toml::parse_file(file.string());
  } catch (const toml::parse_error& error) {
    throw std::runtime_error(file.filename().string() + ", line " + std::to_string(error.source().begin.line) + ": " +
                             error.what());
  }
}

template <class T>
T Required(TomlView table, const std::string& key) {
  // The optional is empty both for an absent key and for a value of another type, so one message
  // covers the two.
  if (const auto value = table[key].value<T>()) return *value;
  throw std::runtime_error('"' + key + "\" is missing or of the wrong type");
}

/// The elements of an array; none when it is absent.
inline std::vector<TomlView> Elements(TomlView array) {
  // Indexing past the end, or into something that is no array, gives an empty view, and that ends
  // the loop.
  std::vector<TomlView> elements;
  while (const auto element = array[elements.size()]) elements.push_back(element);
  return elements;
}

}  // namespace olvex::content
