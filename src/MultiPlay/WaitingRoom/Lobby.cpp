/*
 * Builds the screen for a player who is in no room: a section for meeting friends by number and
 * one for random matches, with two hidden veils for the time without a connection. The constructor
 * only lays things out and keeps references to the parts that are needed later. `Wire` is a step
 * of its own because it needs the manager, whose methods then answer the taps.
 */
#include "MultiPlay/WaitingRoom/Lobby.h"

#include "Common/Ui/Kit.h"

namespace olvex {
namespace {

// The two sections are equally wide and 24 apart: the first ends at 64 + 884 = 948 and the second
// begins at 972. A change to one has to be matched in the other.
constexpr Rect kFriends{64, 160, 884, 860};
constexpr Rect kRandom{972, 160, 884, 860};

Object& Section(Object& lobby, std::string name, Rect rect, const char* symbol, const char* heading, Caption text) {
  Object& panel = ui::Panel(lobby, std::move(name), rect);
  ui::Glyph(panel, {48, 46, 56, 56}, symbol, ui::kCyan);
  ui::Label(panel, "Heading", {124, 40, 700, 68}, heading, ui::kHeading.Sized(46));
  ui::Label(panel, "Text", {48, 124, 788, 90}, text, ui::kNote.Sized(28).Wrapped().FromTop());
  return panel;
}

Object& FriendsSection(Object& lobby) {
  Object& panel =
      Section(lobby, "Friends", kFriends, "Person", "ROOM MATCH",
              Caption("Agree on a number with your friends.\nOne creates the room, and the others join it."));
  for (int seat = 0; seat < 4; ++seat) {
    // The centres lie at 187, 357, 527 and 697. Their middle is 442, half the panel's width of
    // 884.
    const Vec2 centre{187 + 170 * seat, 340};
    const Color color = std::array{ui::kGold, ui::kCyan, ui::kMagenta, ui::kGreen}[seat];
    ui::Hexagon(panel, "Seat", centre, 160, Mix(ui::kPanel, color, 0.16f), color, 3);
    ui::Glyph(panel, Rect{centre.x, centre.y}.Centred(72, 72), seat == 0 ? "Crown" : "Person", color);
  }
  ui::Label(panel, "Caption", {48, 490, 400, 36}, "ROOM ID", ui::kEyebrow.Sized(24));
  return panel;
}

TextField& RoomIdField(Object& panel) {
  TextField& field = ui::Field(panel, "RoomIdField", {48, 536, 788, 120}, Caption("A number of four digits"));
  // Longer than the four digits asked for, since `RoomNameOf` also takes longer numbers and pads
  // shorter ones.
  field.maxLength = 11;
  // Relies on `ui::Field` naming its text child `Text`.
  field.object().Find("Text")->Get<Text>()->SetStyle(ui::kNumber.Sized(56).Spilling());
  return field;
}

Button& Band(Object& lobby, int row, const char* name, const ui::TileLook& look) {
  // The tiles hang under the lobby, not under the random section, so the section's corner is added
  // by hand: the first starts at x 972 + 48 = 1020 and y 160 + 240 = 400. Two rows with a gap of
  // 24 share the height of 572, which leaves 274 for each.
  return ui::Tile(lobby, name, Rect{kRandom.x + 48, kRandom.y + 240, 788, 572}.Row(row, 2, 24), look);
}

/// Veils the lobby, but leaves the header and its back button free.
Object& Veil(Object& lobby, std::string name) {
  // Starts hidden. While it is shown, its blocker keeps taps from the sections beneath.
  Object& veil = lobby.AddChild(std::move(name), kCanvas);
  ui::Ground(veil, ui::kInk.WithAlpha(0.98f));
  veil.Add<Blocker>();
  veil.SetActive(false);
  return veil;
}

Object& LobbyRoot(Object& page) {
  Object& root = page.AddChild("Lobby");
  Section(root, "Random", kRandom, "Shuffle", "RANDOM MATCH",
          Caption("Meet whoever is looking for a match.\nThe song is drawn from the levels you choose."));
  return root;
}

}  // namespace

// The members are set in the order in which the header declares them, whatever the order here, and
// later ones build on earlier ones: `friends` needs `root`, and `reconnect` needs `offline`.
// Moving a field in the header could therefore use a reference before it is bound.
Lobby::Lobby(Object& page)
    : root(LobbyRoot(page)),
      friends(FriendsSection(root)),
      roomId(RoomIdField(friends)),
      create(ui::TextButton(friends, "CreateRoom", {48, 708, 382, 104}, Caption("CREATE"), ui::look::kSelected)),
      join(ui::PrimaryButton(friends, "JoinRoom", {454, 708, 382, 104}, Caption("JOIN"))),
      band13(Band(root, 0, "Random13", {"Menu/Online", "LEVEL 13 - 14+", Caption("For skilled players"), ui::kLilac})),
      band15(Band(root, 1, "Random15", {"Menu/Boss", "LEVEL 15 - 16", Caption("The hardest charts"), ui::kOrange})),
      connecting(Veil(root, "Connecting")),
      offline(Veil(root, "Offline")),
      reconnect(ui::PrimaryButton(offline, "Reconnect", {730, 700, 460, 104}, Caption("RECONNECT"))) {
  ui::Spinner(connecting, "Spinner", {960, 520}, 120);
  ui::Label(connecting, "Text", {460, 610, 1000, 60}, Caption("Connecting..."), ui::kStrong.Centred());
  ui::EmptyNote(offline, "Note", {460, 360, 1000, 300}, "Globe",
                Caption("The room server cannot be reached.\nCheck your connection and try again."));
}

// Each band passes on its lowest level, 13 or 15, which the manager uses to search for a room and,
// as the owner of a new one, to draw the song.
void Lobby::Wire(MatchingManager& manager) const {
  create.OnTap(manager, &MatchingManager::CreateRoom);
  join.OnTap(manager, &MatchingManager::JoinRoom);
  band13.OnTap(manager, &MatchingManager::JoinRandomRoom, 13);
  band15.OnTap(manager, &MatchingManager::JoinRandomRoom, 15);
  reconnect.OnTap(manager, &MatchingManager::Connect);
}

}  // namespace olvex
