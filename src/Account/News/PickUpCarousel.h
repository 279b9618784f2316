#pragma once

#include <vector>

#include "Account/News/NewsData.h"
#include "Common/System/tFade.h"
#include "Common/Ui/Widgets.h"

namespace olvex {

/// Shows the highlighted news one after another.
class PickUpCarousel : public Component {
 public:
  struct Refs {
    /// Hidden while there is nothing to show.
    Object& content;
    Image& pickUpNewsImage;
    Text& title;
    Text& body;
    Object& pickUpCounterParent;
    tFade& fade;
  };

  explicit PickUpCarousel(Refs refs) : refs_(refs) { refs_.content.SetActive(false); }

  /// Once, when the news have loaded.
  void Fill(std::vector<NewsData> pickUpNewses);
  void PickUpNewsChange(int difference);
  void OnClickPickUpNews();

 private:
  void Update() override;

  Refs refs_;
  std::vector<NewsData> pickUpNewses_;
  std::vector<Shape*> pickUpCounterImages_;
  int nowDisplayPickUpNews_ = 0;
  float changeTimer_ = 0;
};

}  // namespace olvex
