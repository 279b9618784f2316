#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

namespace olvex {

/// The first of `records` whose `field` equals `value`, or null.
template <class Records, class Field, class Value>
auto* FindBy(Records& records, Field field, const Value& value) {
  const auto found = std::find_if(records.begin(), records.end(),
                                  [&](const auto& record) { return std::invoke(field, record) == value; });
  return found == records.end() ? nullptr : &*found;
}

/// Copies of the `records` that pass `test`, in order.
template <class T, class Test>
std::vector<T> Filter(const std::vector<T>& records, Test test) {
  std::vector<T> passed;
  std::ranges::copy_if(records, std::back_inserter(passed), test);
  return passed;
}

}  // namespace olvex
