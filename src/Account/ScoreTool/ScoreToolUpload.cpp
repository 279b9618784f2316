/*
 * Sends copies of the player's record and scores to the score service as JSON. UploadScoreToolCopy
 * makes one user task and two score tasks, and InTurn awaits them and joins their answers. The
 * coroutines take their parameters by value, so nothing of the caller's has to stay alive while
 * they wait.
 */
#include "Account/ScoreTool/ScoreToolUpload.h"

#include <nlohmann/json.hpp>

#include "Account/User/MyUserData.h"
#include "Account/User/ReportedSongs.h"
#include "Platform/Core/Settings.h"
#include "Platform/Net/HttpClient.h"

namespace olvex {

namespace {

using Json = nlohmann::ordered_json;

Task<HttpResponse> Post(std::string_view path, const Json& body) {
  return HttpClient::PostJson(fmt::format("{}/{}", Settings::Instance().scoreToolUrl, path), body.dump());
}

/// The service may quote the request in its answer.
std::string WithoutPin(std::string text, const std::string& pin) {
  // An empty pin would be found at the same place again and again, hence the test for it. Stepping
  // past the asterisks keeps a pin made of them from being found anew. With the pin 1234,
  // "pin=1234" becomes "pin=****".
  for (std::size_t at = 0; !pin.empty() && (at = text.find(pin, at)) != std::string::npos; at += pin.size()) {
    text.replace(at, pin.size(), pin.size(), '*');
  }
  return text;
}

Task<bool> SendScores(Json bulk) {
  const HttpResponse response = co_await Post("score_bulk.php", bulk);
  if (response.Ok()) {
    Log::Debug("スコアUP完了Response: {}", response.body);
  } else {
    Log::Error("スコアUPError: {}", response.error);
  }
  Log::Debug("スコアUP処理終了");
  co_return response.Ok();
}

Task<bool> InTurn(Task<bool> user, Task<bool> master, Task<bool> insanity) {
  // Each result has a statement of its own: a && chain of co_awaits would drop the tasks after the
  // first failure.
  const bool userSent = co_await std::move(user);
  const bool masterSent = co_await std::move(master);
  const bool insanitySent = co_await std::move(insanity);
  co_return (userSent && masterSent && insanitySent);
}

}  // namespace

Task<bool> tScoreToolUserUpload::UploadUserData(std::string userId, std::string pin, bool membership) {
  const Json user{{"user_id", userId}, {"pin", pin}, {"membership_status", membership}};
  const HttpResponse response = co_await Post("user_bulk.php", user);
  if (response.Ok()) {
    Log::Debug("ユーザーデータUP完了Response: {}", WithoutPin(response.body, pin));
  } else {
    Log::Error("ユーザーデータUPError: {}", response.error);
  }
  co_return response.Ok();
}

Task<bool> tScoreToolScoreUpload::UploadScoresDifficulty(std::string userId, Difficulty diff) {
  Log::Debug("スコアUP開始");
  // An explicit array, so that an empty song list goes out as [] and not as null.
  Json scores = Json::array();
  for (const SongsInfo& song : ReportedSongs()) {
    const auto best = MyUserData::cUser().cSongPlayDataMgr.GetSongPlayData(SongPlayMode::Regular, diff, song.songId);
    scores.push_back(
        {{"music_id", song.songId}, {"difficulty_id", diff}, {"score", best.Score}, {"clear_status", best.Medal}});
  }
  // Moves the finished JSON into the coroutine, which then needs neither the records nor this
  // frame.
  return SendScores({{"user_id", std::move(userId)}, {"scores", std::move(scores)}});
}

// References will do here, as this is no coroutine: the callees copy both strings into their own
// parameters before it returns.
Task<bool> UploadScoreToolCopy(const std::string& userId, const std::string& pin) {
  return InTurn(tScoreToolUserUpload::UploadUserData(userId, pin, false),
                tScoreToolScoreUpload::UploadScoresDifficulty(userId, Difficulty::Master),
                tScoreToolScoreUpload::UploadScoresDifficulty(userId, Difficulty::Insanity));
}

}  // namespace olvex
