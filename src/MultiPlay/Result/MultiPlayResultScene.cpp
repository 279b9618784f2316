/*
 * Lays out a room's result screen and binds its taps to one controller. The page, the song strip,
 * the card rack and the buttons are built first, because the controller receives them as
 * references in `frame` and `room`. The taps come last, since they need the controller. OK, the
 * owner's button and the cover over that button all start from the same rectangle, and a small
 * component keeps OK clear of the other two.
 */
#include "Account/Profile/ProfileHeader.h"
#include "Common/Ui/Kit.h"
#include "MultiPlay/MultiPlayScenes.h"
#include "MultiPlay/Result/MultiPlayResultController.h"
#include "MultiPlay/Room/ControlCover.h"
#include "Result/Frame/SongDataFrameController.h"

namespace olvex {
namespace {

constexpr Rect kSongStrip{64, 130, 1792, 170};
constexpr Rect kCards{64, 316, 1792, 598};

Object& WaitingNote(Object& page) {
  Object& note = page.AddChild("WaitingNote", kCards);
  ui::Spinner(note, "Spinner", note.Area().Centre() - Vec2(0, 50), 120);
  ui::Label(note, "Text", {0, 340, kCards.w, 60}, Caption("Waiting for the other players..."), ui::kStrong.Centred());
  return note;
}

/// A guest has no return control, so their OK takes its place.
class KeepRight final : public Component {
 public:
  // The neighbour is kept by reference and read each frame, so it must live as long as this
  // component. Here both hang under the page's root.
  explicit KeepRight(const Object& neighbour) : neighbour_(neighbour) {}

 private:
  // Worked out from the fixed rectangle, not from the current one, so the shift of 484 cannot add
  // up from frame to frame and ends as soon as the neighbour is hidden.
  void Update() override { object().rect = ui::kPrimaryAction.Moved(neighbour_.IsActiveSelf() ? -484 : 0, 0); }

  const Object& neighbour_;
};

}  // namespace

void BuildMultiPlayResultScene(Scene& scene) {
  ui::Page page(scene, "RESULT", Caption("MULTIPLAYER"));
  // The room leaves this screen together, so the back button is only for a player who leaves the room.
  page.back.object().SetActive(false);
  Object& roomMark = ui::Glyph(page.header, page.back.object().rect.Centred(56, 56), "Globe", ui::kCyan).object();
  SongDataFrameController& song = AddSongFrame(page.root, kSongStrip);
  song.ShowHandOff();
  song.object().SetActive(ResultParameter::Instance().GetPlayMode() == PlayModes::MultiPlay);
  // `PlaceIn` looks this rack up by name, so it must be in the scene under `kRack` before any card
  // is gathered.
  Object& cards = page.root.AddChild(MultiPlayResultUserTab::kRack, kCards);
  cards.Add<CardRack>(CardRack::Layout::Columns, 20);

  Object& owners = page.root.AddChild("OwnerControls");
  Button& back = ui::PrimaryButton(owners, "BackToRoom", ui::kPrimaryAction, Caption("TO THE ROOM"));
  Button& ok = ui::PrimaryButton(page.root, "Confirm", ui::kPrimaryAction, "OK");
  ok.object().Add<KeepRight>(owners);

  const ResultBase::Refs frame{.background = page.backdrop, .fade = page.fade, .cUserTab = &AddUserTab(page)};
  const MultiPlayResultController::RoomRefs room{
      .cards = cards,
      .waitingNote = WaitingNote(page.root),
      .hint = ui::Label(page.root, "Hint", {72, 932, 816, 104}, {}, ui::kStrong.Sized(28).Shadowed()),
      .guestOkButton = ok.object(),
      .ownerMoveRoomButton = owners,
      .ownerMoveRoomButtonBlocker = AddControlCover(owners, "BackBlocker", ui::kPrimaryAction, Caption("TO THE ROOM")),
      .warningBox = AddWarningBox(scene),
      .leaveButton = page.back.object(),
      .roomMark = roomMark,
  };
  auto& controller = page.root.Add<MultiPlayResultController>(frame, room);
  ok.OnTap(controller, &MultiPlayResultController::ResultReadyGuest);
  back.OnTap(controller, &MultiPlayResultController::MoveWaitingRoomMaster);
  page.back.OnTap(controller, &MultiPlayResultController::LeaveRoom);
}

}  // namespace olvex
