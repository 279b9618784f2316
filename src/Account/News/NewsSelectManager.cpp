/*
 * Loads the title news, sorts them by tab and passes the highlighted ones to the carousel. Start
 * wires the list and the tabs before NewsLoad begins, so the tabs already answer while the news
 * are on their way. SelectNewsChange is the one place that fills the list, for a tap on a tab as
 * well as after loading.
 */
#include "Account/News/NewsSelectManager.h"

#include "Account/User/MyUserData.h"
#include "Platform/Backend/BackendClient.h"
#include "Platform/Core/Log.h"
#include "Platform/Window/Desktop.h"

namespace olvex {
namespace {

void LogFailure(const PlayFabError& error) { Log::Error("PlayFab タイトルニュースの取得失敗 : {}", error.Report()); }

}  // namespace

void NewsSelectManager::Start() {
  const bool hasAccount = MyUserData::IsAutoLoginMode();
  refs_.newsParent.SetActive(hasAccount);
  refs_.guestNote.SetActive(!hasAccount);
  if (!hasAccount) return;
  refs_.gridView.OnCellClicked([this](int index) { Click(index); });
  refs_.buttons.onChanged = [this](int tab) { SelectNewsChange(static_cast<NewsType>(tab)); };
  SelectNewsChange(NewsType::NowRelease);
  StartTask(NewsLoad());
}

Task<> NewsSelectManager::NewsLoad() {
  constexpr int kCount = 20;
  Log::Debug("PlayFab タイトルニュースの取得開始");
  const auto answer = co_await BackendClient::GetTitleNews(kCount);
  if (!answer) {
    LogFailure(*answer.error);
    refs_.newsLoading.Fail(Caption("The server does not answer. Please come back later."));
    co_return;
  }

  Log::Debug("PlayFab タイトルニュースの取得成功");
  // Gathered aside because the loop waits for pictures, and a tab tapped meanwhile reads
  // newsDatas_. The finished tabs then replace it in one step.
  decltype(newsDatas_) tabs;
  std::vector<NewsData> pickUpNewses;
  for (const TitleNewsItem& item : answer.value) {
    const auto body = BodyClass::Parse(item.Body);
    if (!body) {
      Log::Error("The news item {} has a body that cannot be read", item.NewsId);
      continue;
    }
    Log::Debug("{}{}", item.Title, body->Tab);
    NewsData news{item.NewsId, item.Title, *body, item.Timestamp, nullptr};
    // Pictures load one after another, so the list appears when the last has arrived or failed.
    if (!body->Image.empty()) news.Sprite = co_await LoadImageFromAzureBlob(body->Image);
    if (const auto type = body->Type()) tabs[static_cast<size_t>(*type)].push_back(news);
    if (body->IsPickUp) pickUpNewses.push_back(news);
  }
  newsDatas_ = std::move(tabs);
  // Has to come before SelectNewsChange, which holds back the empty note as long as the loading
  // note is active.
  refs_.newsLoading.Hide();
  refs_.carousel.Fill(std::move(pickUpNewses));
  SelectNewsChange(NewsType::NowRelease);
}

void NewsSelectManager::SelectNewsChange(NewsType type) {
  const auto& items = newsDatas_[static_cast<size_t>(type)];
  refs_.buttons.SetValueWithoutNotify(static_cast<int>(type));
  refs_.emptyNote.SetActive(items.empty() && !refs_.newsLoading.root.IsActiveSelf());
  refs_.gridView.UpdateData(items);
  if (!items.empty()) refs_.gridView.JumpTo(0);
}

// The index refers to the items now in the grid, which are those of the chosen tab. LinkType has
// one value, so at most one of the two links opens.
void NewsSelectManager::Click(int index) const {
  const BodyClass& body = refs_.gridView.Items()[index].Body;
  if (body.LinksToScene()) Scene::Load(body.Linked);
  if (body.LinksToWeb()) Desktop::OpenUrl(body.Linked);
}

Task<> InfomationManager::LogNewest() {
  const auto answer = co_await BackendClient::GetTitleNews(1);
  if (!answer) LogFailure(*answer.error);
  for (const TitleNewsItem& item : answer.value)
    Log::Debug("PlayFab タイトルニュース : {} : {}", item.Title, item.Body);
}

}  // namespace olvex
