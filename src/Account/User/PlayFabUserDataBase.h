#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Account/User/CloudQueue.h"
#include "Account/User/RecordJson.h"
#include "Common/System/Find.h"
#include "Platform/Backend/BackendTypes.h"

namespace olvex {

/// What a change made of its copy of the records.
enum class Edit { Write, NothingToWrite, Refuse };

enum class Stored { Yes, No, Unknown };

/// `value + amount`, held between `min` and `max` instead of overflowing.
constexpr int AddWithin(int value, std::int64_t amount, int min = 0, int max = std::numeric_limits<int>::max()) {
  return static_cast<int>(std::clamp<std::int64_t>(value + amount, min, max));
}

/// The base of each family of cloud records. What a family holds is always what the backend last confirmed.
/// A manager must outlive its writes; those of `MyUserData::cUser()` last as long as the process.
class PlayFabUserDataBase {
 public:
  virtual ~PlayFabUserDataBase() = default;

  /// Takes this family's keys from the player's whole table. A value of the wrong shape throws.
  void SetPlayFabUserData(const UserDataTable& table);
  /// Reloads this family alone.
  Task<bool> GetDataAsync(int resendNumber) { return CloudQueue::Run(Reload(resendNumber)); }
  /// A write can arrive although its answer does not. So if `write` fails, this reloads the family and asks `isStored`.
  Task<Stored> Verify(Task<bool> write, std::function<bool()> isStored);

  /// Empty for a guest.
  std::string playfabId;

 protected:
  /// Leaves `held` as it is when the table lacks the key.
  template <class Value>
  static void ReadKey(const UserDataTable& table, const std::string& key, Value& held) {
    const auto record = table.find(key);
    if (record != table.end()) held = nlohmann::json::parse(record->second.Value).get<Value>();
  }

  /// When its turn comes, lets `edit` change a copy of `held`, writes the copy and, once that is stored, keeps it.
  template <class Value, class Change>
  Task<bool> ChangeKey(std::string key, Value& held, int resendNumber, Change edit) {
    return CloudQueue::Run(Apply(std::move(key), &held, resendNumber, std::move(edit)));
  }

  Task<bool> WritePlayFabUserData(std::string key, nlohmann::json value, int resendNumber) const;

 private:
  virtual void UpdateData(const UserDataTable& table) = 0;
  Task<bool> Reload(int resendNumber);

  template <class Value, class Change>
  Task<bool> Apply(std::string key, Value* held, int resendNumber, Change edit) {
    Value copy = *held;
    const Edit outcome = edit(copy);
    if (outcome != Edit::Write) co_return outcome == Edit::NothingToWrite;
    if (!co_await WritePlayFabUserData(key, copy, resendNumber)) co_return false;
    *held = std::move(copy);
    co_return true;
  }

  bool isLoaded_ = false;
};

/// A family that is stored as one array under `Record::kKey`, with at most one record for each `Record::Id()`.
template <class Record>
class PlayFabListData : public PlayFabUserDataBase {
 public:
  const std::vector<Record>& Records() const { return records_; }

 protected:
  using List = std::vector<Record>;

  const Record* Find(const auto& id) const { return FindBy(records_, &Record::Id, id); }

  /// The record with the id of `fresh`, which is appended if there is none.
  static Record& FindOrAppend(List& list, const Record& fresh) {
    Record* found = FindBy(list, &Record::Id, fresh.Id());
    return found ? *found : list.emplace_back(fresh);
  }

  Task<bool> Change(int resendNumber, auto edit) {
    return ChangeKey(Record::kKey, records_, resendNumber, std::move(edit));
  }

  Task<bool> AddIfAbsent(Record record, int resendNumber) {
    return Change(resendNumber, [record](List& list) {
      if (FindBy(list, &Record::Id, record.Id())) return Edit::NothingToWrite;
      list.push_back(record);
      return Edit::Write;
    });
  }

 private:
  void UpdateData(const UserDataTable& table) override { ReadKey(table, Record::kKey, records_); }

  List records_;
};

/// Points at another manager of the same player. Assigning leaves it alone, so a copied player refers only to itself.
template <class Manager>
class Sibling {
 public:
  explicit Sibling(Manager& manager) : manager_(&manager) {}
  Sibling(const Sibling&) = delete;
  Sibling& operator=(const Sibling& /*other*/) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)

  Manager* operator->() const { return manager_; }
  Manager& operator*() const { return *manager_; }

 private:
  Manager* manager_;
};

}  // namespace olvex
