/*
 * Lays out the lobby, the room and the song picker on one page and connects their controls to a
 * single MatchingManager. The visible parts come first, because the manager and RoomStatus hold
 * references to them. The picker's contents and the tap handlers follow, since they need the
 * manager in turn. After that the scene is driven by the manager's callbacks and by RoomStatus.
 */
#include "Account/Profile/ProfileHeader.h"
#include "Common/Ui/Kit.h"
#include "MultiPlay/MultiPlayScenes.h"
#include "MultiPlay/Room/ControlCover.h"
#include "MultiPlay/Room/RoomRules.h"
#include "MultiPlay/WaitingRoom/Lobby.h"
#include "MultiPlay/WaitingRoom/MultiPlaySongSelect.h"
#include "MultiPlay/WaitingRoom/RoomStatus.h"
#include "SongSelect/PlayOptions.h"

namespace olvex {
namespace {

// The two columns share their edges. On the left, 140 + 88 + 16 = 244 starts the cards, which end
// at 908. On the right, 140 + 432 + 16 = 588 starts the options, which also end at 908. Ready and
// Start fill the right column's width: 1088 + 372 + 24 = 1484, and 1484 + 372 = 1856. Move one and
// its neighbours must follow.
constexpr Rect kRoomBar{64, 140, 1001, 88};
constexpr Rect kCards{64, 244, 1001, 664};
constexpr float kCardGap = 16;
constexpr Rect kSongPanel{1088, 140, 768, 432};
constexpr Rect kOptionsPanel{1088, 588, 768, 320};
constexpr Rect kReady{1088, 932, 372, 104};
constexpr Rect kStart{1484, 932, 372, 104};

std::vector<Text*> EmptySeats(Object& room) {
  std::vector<Text*> seats;
  for (int row = 0; row < RoomRules::kMaxPlayers; ++row) {
    // The row count, area and gap match those of the card rack, so that each card lands on its
    // seat.
    Object& seat = ui::Panel(room, "Seat", kCards.Row(row, RoomRules::kMaxPlayers, kCardGap),
                             {Outline::Cut, ui::kInk.WithAlpha(0.55f), ui::kLine.WithAlpha(0.7f)});
    // RoomStatus hides and fills this text alone. The panel behind it stays.
    seats.push_back(&ui::Label(seat, "Text", seat.Area(), {}, ui::kNote.Sized(28).Centred()));
  }
  return seats;
}

// Covers the whole song panel while the room's song is not known. The spinner sits at the jacket's
// centre (32 + 392 / 2 = 228, 32 + 280 / 2 = 172), and the text takes the place of the song name.
Object& RoomOverlay(Object& songPanel) {
  Object& overlay = ui::Panel(songPanel, "Loading", songPanel.Area(), {Outline::Cut, ui::kPanel, ui::kLine});
  ui::Spinner(overlay, "Spinner", {228, 172}, 110);
  ui::Label(overlay, "Text", {32, 326, 704, 56}, Caption("Waiting for the room's song..."), ui::kNote.Sized(28));
  return overlay;
}

// Besides telling the player to wait, this object's active state is what OnClickReadyButton tests
// to ignore further taps.
Object& DownloadIndicator(Object& page) {
  ui::Modal& window = ui::Window(page, "Downloading", {720, 300});
  ui::Spinner(window.Body(), "Spinner", {316, 70}, 110);
  ui::Label(window.Body(), "Text", {0, 150, 632, 56}, Caption("Downloading song data..."), ui::kStrong.Centred());
  return window.object();
}

}  // namespace

void BuildWaitingRoomScene(Scene& scene) {
  ui::Page page(scene, "MULTIPLAYER", Caption("Play together"));
  AddUserTab(page);
  const Lobby lobby(page.root);

  Object& room = page.root.AddChild("Room");
  Object& bar = ui::Panel(room, "RoomBar", kRoomBar);
  ui::Label(bar, "Caption", {36, 0, 160, 88}, "ROOM ID", ui::kEyebrow.Sized(24));
  ui::Glyph(bar, {808, 24, 40, 40}, "Person", ui::kCyan);
  std::vector<Text*> seats = EmptySeats(room);
  Object& cards = room.AddChild(MatchingUserTab::kRack, kCards);
  cards.Add<CardRack>(CardRack::Layout::Rows, kCardGap);

  Object& song = ui::Panel(room, "Song", kSongPanel);
  // The area holds references to its parts, so the copy given to the manager draws into this same
  // panel.
  const RoomSongArea songArea(song, page.backdrop);
  Object& roomOverlay = RoomOverlay(song);
  Button& songControl = ui::TextButton(song, "SongControl", {456, 236, 280, 80}, {}, ui::look::kSelected);

  Object& options = ui::Panel(room, "Options", kOptionsPanel);
  const ui::StepperRow speed = ui::Stepper(options, "Speed", {32, 26, 704, 76}, Caption("Note speed"));
  const ui::StepperRow offset = ui::Stepper(options, "Offset", {32, 118, 704, 76}, Caption("Song offset"));
  // Each switch takes one of three columns with gaps of 14, about (704 - 28) / 3 = 225 wide.
  const auto mark = [&](int column, const char* name, const ui::Words& label) -> Button& {
    return ui::TextButton(options, name, Rect{32, 214, 704, 80}.Column(column, 3, 14), label);
  };
  Button& exJudge = mark(0, "ExJudge", Caption("STRICT JUST"));
  Button& mirror = mark(1, "Mirror", Caption("MIRROR"));
  Button& tournament = mark(2, "Tournament", "TOURNAMENT");

  Button& leave = ui::TextButton(room, "LeaveRoom", {64, 932, 280, 104}, Caption("LEAVE"), ui::look::kDanger);
  // Created without a label: RoomStatus sets READY or CANCEL on each update.
  Button& ready = ui::PrimaryButton(room, "Ready", kReady, {});
  // Start and its blocker share this parent, so the manager can show or hide them as one.
  Object& owners = room.AddChild("OwnerControls");
  Button& start = ui::PrimaryButton(owners, "Start", kStart, "START");
  // Created empty, because the manager needs a reference to the picker while the picker's contents
  // need the manager. BuildSongPicker fills it below.
  Object& picker = page.root.AddChild("SongPicker");

  // Designated initialisers must follow the order of the fields in Refs. Some of them also create
  // objects, so this order is the order of creation too: the start blocker, for one, is added
  // after the Start button it covers.
  auto& manager = page.root.Add<MatchingManager>({
      .fade = page.fade,
      .warningBox = AddWarningBox(scene),
      .lobbyCanvas = lobby.root,
      .roomIdField = lobby.roomId,
      .loadingMenuCanvas = lobby.connecting,
      .offlineCanvas = lobby.offline,
      .matchingCanvas = room,
      .roomIdTxt = ui::Label(bar, "RoomId", {196, 0, 500, 88}, {}, ui::kNumber.Sized(56).Spaced(0.08f)),
      .songArea = songArea,
      .buttonInfoText = ui::LabelOf(songControl),
      .loadingWaitingCanvas = roomOverlay,
      .songSelectCanvas = picker,
      .downloadObj = DownloadIndicator(page.root),
      .songLock = AddControlCover(ready.object(), "SongLock", ready.object().Area(), Caption("NO CHART")),
      .playButtonParent = owners,
      .playButtonBlock = AddControlCover(owners, "StartBlocker", kStart, "START"),
      .speedText = speed.value,
      .songOffsetText = offset.value,
      .judgeAdCg = exJudge.object(),
      .mirrorCg = mirror.object(),
      .tournamentModeCg = tournament.object(),
  });
  // RoomStatus gets the manager as const: it reads the state and changes nothing but the widgets.
  room.Add<RoomStatus>({
      .manager = manager,
      .headCount = ui::Label(bar, "HeadCount", {856, 0, 110, 88}, {}, ui::kNumber.Sized(40).Right()),
      .seats = std::move(seats),
      .cards = cards,
      .hint = ui::Label(room, "Hint", {368, 932, 696, 104}, {}, ui::kStrong.Sized(28).Centred().Shadowed()),
      .ready = ready,
      .songControl = songControl,
  });

  BuildSongPicker(picker, manager, page.fade);
  lobby.Wire(manager);
  page.back.OnTap(manager, &MatchingManager::OnClickBackMenu);
  songControl.OnTap(manager, &MatchingManager::OnClickOpenSongSelectButton);
  speed.down.OnTap(manager, &MatchingManager::SpeedDownButton);
  speed.up.OnTap(manager, &MatchingManager::SpeedUpButton);
  offset.down.OnTap(manager, &MatchingManager::SongOffsetDownButton);
  offset.up.OnTap(manager, &MatchingManager::SongOffsetUpButton);
  exJudge.OnTap(manager, &MatchingManager::ModChange, PlayOptions::kExJudge);
  mirror.OnTap(manager, &MatchingManager::ModChange, PlayOptions::kMirror);
  // This text must equal the one ModChange compares with, or the tap would not switch the room's
  // tournament mode.
  tournament.OnTap(manager, &MatchingManager::ModChange, "tournament");
  leave.OnTap(manager, &MatchingManager::LeaveRoomButton);
  ready.OnTap(manager, &MatchingManager::OnClickReadyButton);
  start.OnTap(manager, &MatchingManager::OnClickStartButton);
}

}  // namespace olvex
