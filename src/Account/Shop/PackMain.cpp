/*
 * Fills a shop window with song packs or with single songs on sale. PackMain reads the pack table
 * at Start, and Reflesh turns the packs of its own kind into rows; PackCell shows a row and sends
 * a tap on its button to the shop controller. Whether a row is sold out is looked up in the
 * player's records each time the cell is filled.
 */
#include "Account/Shop/PackMain.h"

#include "Account/User/MyUserData.h"

namespace olvex {
namespace {

constexpr int kPackCost = 5;
constexpr int kSaleCost = 2;

// A sale takes the name of its first song, and at(0) throws if there is none. Otherwise the word
// is cut out of the id wherever it is found: "CandyPack" gives "Candy".
std::string TitleOf(const SongPackInfo& pack) {
  if (pack.isSale) return pack.songDisplayNames.at(0);
  constexpr std::string_view kWord = "Pack";
  std::string title = pack.packId;
  for (size_t at = title.find(kWord); at != title.npos; at = title.find(kWord, at)) title.erase(at, kWord.size());
  return title;
}

}  // namespace

// packJackets_ takes its place from songJacket_, so that member has to be declared first. The
// three jackets fill the same 780 by 368: 518 + 10 + 252 across, and 179 + 10 + 179 down at the
// right.
PackCell::PackCell(ShopController& cShopCtrl)
    : cShopCtrl_(cShopCtrl),
      frame_(object(), 850),
      about_(ui::Label(object(), "About", {850, 168, 540, 90}, {}, ui::kNote.Sized(26).Wrapped().FromTop())),
      songJacket_(ui::Art(object(), "SongJacket", {32, 32, 780, 368}, {}, Fit::Cover)),
      packJackets_(object().AddChild("PackJackets", songJacket_.object().rect)),
      jackets_{&ui::Art(packJackets_, "Jacket 0", {0, 0, 518, 368}, {}, Fit::Cover),
               &ui::Art(packJackets_, "Jacket 1", {528, 0, 252, 179}, {}, Fit::Cover),
               &ui::Art(packJackets_, "Jacket 2", {528, 189, 252, 179}, {}, Fit::Cover)} {
  frame_.purchasedButton.OnTap(*this, &PackCell::TapButton);
}

void PackCell::UpdateContent(const PackItemData& item) {
  cPackItemData_ = item;
  frame_.kindText.SetText(item.isSale ? "Song" : "Pack");
  frame_.itemNameText.SetText(item.title);
  frame_.priceText.SetText(fmt::format("x{}", item.cost));
  frame_.EnabledSoldOut(MyUserData::cUser().cSongPackDataMgr.ExistsSongPack(item.packId));
  about_.SetText(item.isSale ? Caption("Unlocks every chart of this song.")
                             : Caption("Unlocks every chart of these songs."));

  // A pack with fewer than three jackets gets an empty name for the rest, not a read past the end.
  const auto jacket = [&item](size_t slot) { return slot < item.jacket.size() ? item.jacket[slot] : ""; };
  songJacket_.object().SetActive(item.isSale);
  songJacket_.SetSprite(jacket(0));
  packJackets_.SetActive(!item.isSale);
  for (size_t slot = 0; slot < jackets_.size(); ++slot) jackets_[slot]->SetSprite(jacket(slot));
}

Task<> PackCell::TapButton() {
  // A copy, as the cell may be given another row while the dialogs are open. The purchase keeps
  // one of its own.
  const PackItemData item = cPackItemData_;
  co_await cShopCtrl_.Sell({Offer::Kind::Pack, item.title + "Pack", item.cost,
                            [item] { return MyUserData::cUser().PurchasedSongPack(item.packId, -item.cost, 0); }});
  // Fills in the row that the cell holds by now, which need not be the one bought, so that its
  // sold-out state is current.
  UpdateContent(cPackItemData_);
}

void PackMain::Start() {
  // Has to come first, as Reflesh works on the list that this loads.
  cSongPackInfoMgr_.ReadSongPackInfo();
  Reflesh();
}

void PackMain::Reflesh() {
  std::vector<PackItemData> items;
  for (const SongPackInfo& pack : cSongPackInfoMgr_.cSongPackInfoList) {
    if (pack.isSale != isSale_) continue;
    // The price follows from the kind, 2 for a sale song and 5 for a pack, and not from the table.
    items.push_back({TitleOf(pack), pack.packId, cSongPackInfoMgr_.GetSongPackSprite(pack.packId),
                     isSale_ ? kSaleCost : kPackCost, isSale_});
  }
  scrollView_.UpdateData(std::move(items));
  scrollView_.SelectCell(0);
}

}  // namespace olvex
