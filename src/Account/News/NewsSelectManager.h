#pragma once

#include <array>

#include "Account/News/PickUpCarousel.h"
#include "Common/Ui/LoadingNote.h"
#include "Platform/Controls/Choice.h"
#include "Platform/Controls/GridView.h"

namespace olvex {

using NewsItemData = NewsData;
using NewsGridView = GridView<NewsItemData>;

/// Fetches the operator's news and sorts it into the tabs and the carousel. A guest sees none.
class NewsSelectManager : public Component {
 public:
  struct Refs {
    Object& newsParent;
    Object& guestNote;
    Object& newsWindowObject;
    NewsGridView& gridView;
    Choice<int>& buttons;
    Object& emptyNote;
    ui::LoadingNote newsLoading;
    PickUpCarousel& carousel;
  };

  explicit NewsSelectManager(Refs refs) : refs_(refs) {}

  void SelectNewsChange(NewsType type);
  void NewsWindowOpen() { refs_.newsWindowObject.SetActive(true); }
  void NewsWindowClose() { refs_.newsWindowObject.SetActive(false); }

 private:
  void Start() override;
  Task<> NewsLoad();
  void Click(int index) const;

  Refs refs_;
  std::array<std::vector<NewsData>, 3> newsDatas_;
};

/// Writes the newest news item to the debug log.
class InfomationManager : public Component {
  void Start() override { StartTask(LogNewest()); }
  static Task<> LogNewest();
};

}  // namespace olvex
