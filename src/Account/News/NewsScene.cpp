/*
 * Builds the news screen: a pick-up column on the left, a tabbed list on the right and a note for
 * guests. The widgets are created here and handed by reference to NewsSelectManager and
 * PickUpCarousel, which fill them once the news have loaded. NewsCell draws one row of the list. A
 * check box under the column hides the list and moves the column to the middle.
 */
#include "Account/News/NewsSelectManager.h"
#include "Account/Profile/ProfileHeader.h"
#include "Account/ProfileScenes.h"
#include "Account/User/MyUserData.h"
#include "Common/Ui/Cells.h"
#include "Common/Ui/Kit.h"

namespace olvex {
namespace {

constexpr Rect kPickUp{64, 148, 760, 780};
constexpr Rect kWindow{848, 148, 1028, 888};
// Measured inside kWindow: 104 for the tabs and 784 for the rows make up its height of 888.
constexpr Rect kRows{0, 104, 1028, 784};
const TextStyle kCellBody = ui::kNote.Wrapped().FromTop();

class NewsCell final : public ListCell<NewsItemData> {
 public:
  NewsCell() { object().Add<Shape>(ui::look::kPlain); }

  // Sets each part for either outcome, so nothing of an item shown earlier in this cell remains.
  // The body text goes into both layouts, and the sprite decides which of them is visible.
  void UpdateContent(const NewsItemData& news) override {
    titleText_.TextChangeAuto(news.Title);
    // Keeps what stands before the T. Without one, find returns npos and substr keeps the whole
    // text.
    date_.SetText(news.Timestamp.substr(0, news.Timestamp.find('T')));
    noImageBodyText_.object().SetActive(!news.Sprite);
    noImageBodyText_.SetText(news.Body.Body);
    imageBody_.SetActive(news.Sprite != nullptr);
    newsImage_.sprite = news.Sprite;
    imageBodyText_.SetText(news.Body.Body);
    link_.SetSprite(news.Body.LinksToScene() ? "Ui/Glyph/Right" : news.Body.LinksToWeb() ? "Ui/Glyph/Globe" : "");
  }

 private:
  tScrollText& titleText_ = ui::Marquee(object(), "Title", {28, 12, 760, 52}, ui::kStrong);
  Text& date_ = ui::Label(object(), "Date", {800, 12, 180, 52}, {}, ui::kEyebrow.Spaced(0.04f).Right());
  Text& noImageBodyText_ = ui::Label(object(), "NoImageBody", {28, 76, 890, 130}, {}, kCellBody);
  // Has to be declared before newsImage_ and imageBodyText_, because members are initialised in
  // order of declaration and those two are built inside it.
  Object& imageBody_ = object().AddChild("ImageBody");
  Image& newsImage_ = ui::Art(imageBody_, "Image", {28, 70, 248, 140}, {}, Fit::Cover);
  Text& imageBodyText_ = ui::Label(imageBody_, "Body", {300, 76, 620, 130}, {}, kCellBody);
  Image& link_ = ui::Glyph(object(), {936, 118, 44, 44}, "Right", ui::kCyan);
};

// The frame with its glyph lies outside Content. It therefore stays visible as a placeholder while
// the carousel keeps Content hidden.
PickUpCarousel& BuildCarousel(Object& board, tFade& fade) {
  Object& panel = ui::Panel(board, "PickUp", kPickUp);
  ui::Label(panel, "Caption", {28, 18, 400, 40}, "PICK UP", ui::kEyebrow.Painted(ui::kGold));
  Object& frame = ui::Panel(panel, "Frame", {28, 68, 704, 396}, {Outline::Box, ui::kInk, ui::kLine});
  ui::Glyph(frame, frame.Area().Centred(96, 96), "News", ui::kLine);
  Object& content = panel.AddChild("Content");
  auto& carousel = panel.Add<PickUpCarousel>({
      .content = content,
      .pickUpNewsImage = ui::Art(content, "PickUpImage", frame.rect, {}, Fit::Cover),
      .title = ui::Label(content, "PickUpTitle", {28, 480, 704, 60}, {}, ui::kStrong.Sized(38)),
      .body = ui::Label(content, "PickUpBody", {28, 546, 704, 116}, {}, kCellBody.Sized(26)),
      .pickUpCounterParent = content.AddChild("Counters", {150, 676, 460, 76}),
      .fade = fade,
  });
  // Looks the picture up by the name given to it above, so the two names have to change together.
  content.Find("PickUpImage")->Add<Button>().OnTap(carousel, &PickUpCarousel::OnClickPickUpNews);
  ui::GlyphButton(content, "Previous", {28, 676, 110, 76}, "Left")
      .OnTap(carousel, &PickUpCarousel::PickUpNewsChange, -1);
  ui::GlyphButton(content, "Next", {622, 676, 110, 76}, "Right").OnTap(carousel, &PickUpCarousel::PickUpNewsChange, 1);
  return carousel;
}

/// Without the list, `column` glides to the middle and has the screen to itself.
void AddListSwitch(Object& column, NewsSelectManager& news) {
  // The centre of kPickUp is at 64 + 760 / 2 = 444. On a canvas 1920 wide the shift would be 960 -
  // 444 = 516.
  const float shift = kCanvas.Centre().x - kPickUp.Centre().x;
  Animator& glide = column.Add<Animator>();
  // The shift is captured by value because the pose runs after this function has returned. It goes
  // from 0 to the full shift, and "Out" runs the same way back.
  glide.Define({.name = "In", .pose = [&column, shift](float t) { column.position.x = shift * Ease::OutCubic(t); }});
  glide.Define(
      {.name = "Out", .pose = [&column, shift](float t) { column.position.x = shift * (1 - Ease::OutCubic(t)); }});
  Toggle& list = ui::CheckBox(column, "ShowList", {kPickUp.x, 956, kPickUp.w, 80}, Caption("Show all the news"));
  // The list is visible at first, so the box starts ticked without reporting a change.
  list.SetValueWithoutNotify(true);
  // The triggers describe the column, not the list: showing the list sends the column "Out" to its
  // place on the left, hiding it brings the column "In" to the middle.
  list.onChanged = [&news, &glide](bool shown) {
    shown ? news.NewsWindowOpen() : news.NewsWindowClose();
    glide.SetTrigger(shown ? "Out" : "In");
  };
}

}  // namespace

void BuildNewsScene(Scene& scene) {
  ui::Page page(scene, "NEWS", Caption("What is new"));
  page.BackTo(SceneName::Menu);
  AddProfileHeader(page);
  Object& board = page.root.AddChild("NewsBoard");
  Object& window = board.AddChild("NewsWindow", kWindow);
  Object& column = board.AddChild("PickUpColumn");
  // The tab captions have to follow the order of NewsType, since NewsSelectManager casts the tab's
  // index to it.
  auto& news = page.root.Add<NewsSelectManager>({
      .newsParent = board,
      .guestNote = ui::EmptyNote(page.root, "GuestNote", ui::kContent, "News",
                                 Caption("Log in to read the news.\nRegister from the menu at the top right.")),
      .newsWindowObject = window,
      .gridView = ui::GridList<NewsItemData>(window, "NewsList", kRows, {.cell = {1008, 228}}, ui::CellOf<NewsCell>),
      .buttons = ui::Tabs(window, "NewsTabs", {0, 0, 1008, 84},
                          {Caption("New releases"), Caption("Updates"), Caption("Known issues")}),
      .emptyNote = ui::EmptyNote(window, "Empty", kRows, "News", Caption("Nothing to report.")),
      .newsLoading = ui::LoadingNote(window, "NewsLoading", kRows),
      .carousel = BuildCarousel(column, page.fade),
  });
  AddListSwitch(column, news);
  if (MyUserData::IsAutoLoginMode()) page.root.Add<InfomationManager>();
}

}  // namespace olvex
