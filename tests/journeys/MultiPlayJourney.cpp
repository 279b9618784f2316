/*
 * Runs several scripted games against one server and checks that a room holds together from the
 * lobby to the result and back. The small functions at the top make conditions on a member, and
 * the larger ones carry a whole party through one stage each: Meet, GetReady, StartPlay, PlayTo,
 * ReachResult, ReturnToRoom. They are meant to be called in that order, as each waits until the
 * members show the state that the next one needs. Tests leave the order where somebody quits,
 * dies, freezes or loses the server. The last one replaces a game with a bare peer that sends
 * protocol messages itself.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "Platform/Text/NumberFormat.h"
#include "Support/RoomPeer.h"
#include "journeys/Party.h"

namespace olvex::test {
namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;

constexpr const char* kCardNames = "UserList/UserTabMatching/UserName";
constexpr const char* kReadyMarks = "UserTabMatching/ReadyMark";
constexpr const char* kResultScores = "MultiPlayResults/MultiPlayResultCount/Score";

// The condition is called after this function has returned, so it must hold its own copy of the
// name. The same goes for the three below.
Party::Condition Sees(std::string object) {
  return [=](Member& member) { return member.Sees(object); };
}

Party::Condition Reads(std::string text) {
  return [=](Member& member) { return member.Reads(text); };
}

// Asks for the exact number, and a count of 0 waits until the object is gone.
Party::Condition Counts(std::string object, std::size_t count) {
  return [=](Member& member) { return member.TextsOf(object).size() == count; };
}

Party::Condition IsIn(std::string scene) {
  return [=](Member& member) { return member.Scene() == scene; };
}

// A short id is enough: "7" is entered here and the room shows it as 0007.
void Enter(Member& member, const std::string& button, const std::string& roomId = "7") {
  member.Do("until tappable RoomIdField\ntype RoomIdField " + roomId + "\npress " + button);
}

void DismissNotice(Member& member, const std::string& text) {
  member.Do("until text " + text + "\nwait 0.6\ntap InfoBox\nuntil gone InfoBox");
}

/// The first member is the owner.
void Meet(const Party& party) {
  for (std::size_t i = 0; i < party.Size(); ++i) {
    // One after another, because the room must exist before anyone can join it, and because the
    // cards are later expected in this order.
    Enter(party[i], i == 0 ? "CreateRoom" : "JoinRoom");
    party[i].Do("until text First Light");
  }
  party.UntilAll(Counts(kCardNames, party.Size()));
}

// Expects that nobody is ready yet, since the same button reads CANCEL once it was pressed.
void GetReady(const Party& party) {
  party.Each([](Member& member) { member.Do("press Ready\nuntil text CANCEL"); });
  party.UntilAll(Counts(kReadyMarks, party.Size()));
}

void StartPlay(const Party& party) {
  // The blocker lies over Start until the owner may begin, so seeing the button alone is not
  // enough.
  party.Until(party[0], [](Member& owner) { return owner.Sees("Start") && !owner.Sees("StartBlocker"); });
  party[0].Do("press Start");
  party.UntilAll(IsIn("MultiplayGame"));
  // Being in the scene is not yet playing: the note stays while a member waits for the others.
  party.UntilAll(Counts("WaitingNote", 0));
}

/// The later a member came, the later they hit.
void PlayTo(const Party& party, int seconds) {
  party.Each([&](Member& member) {
    int lateness = 0;
    // Counts the members before this one, 30 for each, so four members get 0, 30, 60 and 90. The
    // differing hits are what pull the scores and ranks apart.
    for (std::size_t i = 0; &party[i] != &member; ++i) lateness += 30;
    member.Do(fmt::format("playto {} {}\nwait 0.4", seconds, lateness));
  });
}

/// Lets the rest of the song go by in long frames.
void ReachResult(const Party& party) {
  // Only the owner is watched for the end of the song, and leaving the scene also counts, as the
  // result may come without the note being seen.
  party.Until(
      party[0], [](Member& owner) { return owner.Sees("WaitingNote") || owner.Scene() != "MultiplayGame"; }, "stall 4");
  party.UntilAll(Counts(kResultScores, party.Size()));
}

// The owner can go back only after the members have confirmed, so all confirm before the blocker
// is waited for.
void ReturnToRoom(const Party& party) {
  party.Each([](Member& member) { member.Do("press Confirm"); });
  party.Until(party[0], [](Member& owner) { return owner.Sees("BackToRoom") && !owner.Sees("BackBlocker"); });
  party[0].Do("press BackToRoom");
  party.UntilAll(Counts(kCardNames, party.Size()));
}

int ScoreOf(Member& member) { return member.Do("result")["score"]; }

bool HasSaved(Member& member) {
  const std::string records = member.Records().Call("GetUserData", nlohmann::json::object()).dump();
  // The records come as JSON text within JSON, so their quotes are escaped in the dump: a score of
  // 1234 is found as Score\":1234.
  return records.find(fmt::format("Score\\\":{}", ScoreOf(member))) != std::string::npos;
}

TEST(MultiPlayJourney, FourPlayersMeetByIdPlayWithLiveRanksAndPlayAgain) {
  World world;
  const Texts names{"Mirei", "Kaito", "Sora", "Hinata"};
  const Party party(world, names);
  Member& owner = party[0];
  Meet(party);
  party.UntilAll([&](Member& member) { return member.TextsOf(kCardNames) == names; });
  EXPECT_EQ(party[3].TextOf("RoomId"), "0007");

  owner.Do("press SongControl\npress GenScroll/Cell 1\nwait 1\npress SongScroll/Cell 2\nwait 1");
  owner.Do("press Difficulties/Insanity\npress Select\nuntil gone SongPicker");
  party.UntilAll(Reads("八番目のホーム"));
  // For the owner this button opened the song picker, but for a guest it steps their own
  // difficulty. One press goes from NORMAL to HARD and two go to MASTER, while the second member
  // stays at NORMAL.
  party[2].Do("press SongControl");
  party[3].Do("press SongControl\npress SongControl");
  const Texts difficulties{"INSANITY", "NORMAL", "HARD", "MASTER"};
  for (std::size_t i = 0; i < party.Size(); ++i) EXPECT_EQ(party[i].TextOf("Song/Difficulty"), difficulties[i]);
  GetReady(party);
  StartPlay(party);

  PlayTo(party, 20);
  const Texts ranks{"1st", "2nd", "3rd", "4th"};
  party.Until(owner, [&](Member&) {
    Texts shown;
    for (std::size_t i = 0; i < party.Size(); ++i) shown.push_back(party[i].TextOf("MyRank"));
    // Who holds which rank is left open. The members only have to agree, with no rank shown twice,
    // which takes a moment as scores arrive from the others.
    return std::ranges::is_permutation(shown, ranks);
  });
  const std::string ownersScore = owner.TextOf("ScoreHolder/Score");
  // The owner has stopped hitting, so the score is fixed and the last member's copy has to catch
  // up with it.
  party.Until(party[3],
              [&](Member& last) { return last.TextsOf("UserScores/MultiScoreObject/Score")[0] == ownersScore; });
  // Three and not four, since a player's own score is not in this list.
  EXPECT_EQ(party[3].TextsOf("UserScores/MultiScoreObject").size(), 3);

  ReachResult(party);
  Texts scores;
  for (std::size_t i = 0; i < party.Size(); ++i) scores.push_back(FormatNumber(ScoreOf(party[i]), "000,000"));
  party.UntilAll([&](Member& member) { return member.TextsOf(kResultScores) == scores; });
  EXPECT_EQ(party[1].TextsOf("MultiPlayResultCount/Difficulty/Text"), difficulties);
  // Nobody has confirmed yet, so the owner must not be able to take the party back.
  EXPECT_TRUE(owner.Sees("BackBlocker"));
  EXPECT_GT(ScoreOf(party[1]), 0);
  party.Each([](Member& member) { EXPECT_TRUE(HasSaved(member)) << member.name; });

  ReturnToRoom(party);
  // The second round shows that the room keeps its song and can be played in again.
  party.UntilAll(Reads("八番目のホーム"));
  GetReady(party);
  StartPlay(party);
  PlayTo(party, 8);
  ReachResult(party);
}

TEST(MultiPlayJourney, ARandomMatchKeepsItsSongSecretAndGoesOnWhenAPlayerQuits) {
  World world;
  const Party party(world, {"Mirei", "Kaito"});
  Member& owner = party[0];
  Member& guest = party[1];

  // The band of a match that was given up must not follow the player into a room made by id.
  owner.Do("press Random13\nuntil text RANDOM\npress LeaveRoom");
  Enter(owner, "CreateRoom");
  owner.Do("until text First Light");
  owner.Do("press LeaveRoom\npress Random15\nuntil text RANDOM\nwait 0.2");
  guest.Do("press Random15\nuntil text RANDOM");
  party.UntilAll(Counts(kCardNames, 2));
  EXPECT_EQ(guest.TextOf("SongName"), "？？？？？？？");
  EXPECT_EQ(guest.TextOf("RoomId"), "----");
  GetReady(party);
  StartPlay(party);

  guest.Do("until tappable Quit\ntap Quit\ntap Quit\ntap Quit\ntap Quit\nuntil scene Menu");
  party.Until(owner, IsIn("MultiPlayResult"), "stall 4");
  // The one who quit gets no line in the result, and the owner does not wait for it.
  party.Until(owner, Counts(kResultScores, 1));
  EXPECT_EQ(owner.TextOf("MultiPlayResultCount/Difficulty"), "INSANITY");

  // The same band leads back to the match that was left. It has already begun, so the player is
  // told so and stays in the lobby.
  guest.Do("press Online\npress MultiPlay\npress Random15");
  DismissNotice(guest, "ルームはゲーム中です");
  guest.Do("until tappable CreateRoom");
}

TEST(MultiPlayJourney, ATournamentsOwnerWatchesGuestsWhoSeeNothingOfEachOther) {
  World world;
  const Party party(world, {"Mirei", "Kaito", "Sora"});
  Meet(party);
  GetReady(party);
  party[1].Do("press Options/Tournament");
  // Changing the mode takes back everyone's readiness, so all must press again for the new rules.
  party.UntilAll(Counts(kReadyMarks, 0));
  GetReady(party);
  StartPlay(party);

  // The second member hits late and the third on time, which makes the third the leader.
  party[1].Do("playto 15 60\nwait 0.4");
  party[2].Do("playto 15\nwait 0.4");
  const Texts scores{party[1].TextOf("ScoreHolder/Score"), party[2].TextOf("ScoreHolder/Score")};
  party.Until(
      party[0], [&](Member& owner) { return owner.TextsOf("MultiScoreObject/Score") == scores; }, "wait 0.02");
  // With scores of 5000 and 5600 the lead is 600, shown as "-600" for the second member and "+600"
  // for the third.
  const std::string lead = std::to_string(std::stoi(scores[1]) - std::stoi(scores[0]));
  EXPECT_THAT(party[0].TextsOf("TournamentFrame/Rank"), ElementsAre("2nd", "1st"));
  EXPECT_THAT(party[0].TextsOf("TournamentFrame/Distance"), ElementsAre("-" + lead, "+" + lead));
  EXPECT_FALSE(party[1].Sees("MultiScoreObject"));
  EXPECT_FALSE(party[1].Sees("MyRank"));
  ReachResult(party);

  // Whoever goes from the result holds nobody there, and is not told of a lost connection.
  party[2].Do("press Header/Back\nwait 0.2");
  EXPECT_FALSE(party[2].Reads("connection to the room was lost"));
  party[2].Do("until tappable CreateRoom");
  party[0].Do("press Confirm");
  party[1].Do("press Confirm");
  // ReturnToRoom() does not fit here, as it would have the member who left confirm and then wait
  // for three cards.
  party.Until(party[0], [](Member& owner) { return owner.Sees("BackToRoom") && !owner.Sees("BackBlocker"); });
  party[0].Do("press BackToRoom");
  party.Until(party[1], Counts(kCardNames, 2));
}

/// Who dies in the waiting room, in mid-song and on the result; 0 is the owner of the moment.
class MultiPlayCrashJourney : public testing::TestWithParam<std::array<int, 3>> {};

TEST_P(MultiPlayCrashJourney, TheOthersGoOn) {
  World world;
  // Not const, because Kill() takes a member out and the rest move up. With {0, 1, 0} Mirei dies
  // first, then Sora as the second of the remaining three, then Kaito, and Hinata is left.
  Party party(world, {"Mirei", "Kaito", "Sora", "Hinata"});
  Meet(party);
  party.Kill(GetParam()[0]);
  party.UntilAll(Counts(kCardNames, 3));
  // This text is the owner's, so the first of those still there must have taken over the room.
  EXPECT_EQ(party[0].TextOf("SongControl"), "Choose a song");
  GetReady(party);
  StartPlay(party);

  PlayTo(party, 5);
  party.Kill(GetParam()[1]);
  ReachResult(party);

  party.Kill(GetParam()[2]);
  ReturnToRoom(party);
}

INSTANTIATE_TEST_SUITE_P(OwnerOrGuest, MultiPlayCrashJourney,
                         testing::Values(std::array{0, 1, 0}, std::array{2, 0, 1}));

TEST(MultiPlayJourney, NobodyIsReadyWithoutTheRoomsSong) {
  World world;
  const Party party(world, {"Mirei", "Kaito"});
  Member& owner = party[0];
  Member& guest = party[1];
  // Letters are refused before any room is made, with a notice that asks for four digits.
  Enter(guest, "CreateRoom", "abc");
  DismissNotice(guest, "数字4桁");
  // Nobody has made room 7 yet, so joining it must fail. Once the owner has made it, creating it
  // again must fail too.
  Enter(guest, "JoinRoom");
  DismissNotice(guest, "ルームが存在しません");
  Enter(owner, "CreateRoom");
  owner.Do("until text First Light");
  Enter(guest, "CreateRoom");
  DismissNotice(guest, "既にIDが使われています");
  Enter(guest, "JoinRoom");

  world.proxy.Fail("/songdatas/");
  guest.Do("until text First Light\npress Ready");
  DismissNotice(guest, "could not be downloaded");
  // A failed download must leave the player not ready, with the button free for another try.
  EXPECT_EQ(guest.TextOf("Ready"), "READY");

  // The guest's download is between two tries when the owner chooses another song.
  owner.Do("press SongControl\npress GenScroll/Cell 1\nwait 1\npress SongScroll/Cell 1\nwait 1");
  guest.Do("press Ready\nuntil object Downloading");
  owner.Do("press Select\nuntil gone SongPicker\nuntil text Paper Lanterns");
  guest.Do("until text Paper Lanterns");
  // If the download had already ended, the change of song would not have met it and the rest would
  // prove nothing.
  ASSERT_TRUE(guest.Sees("Downloading"));
  world.proxy.Heal();
  guest.Do("until gone Downloading");
  // The player had asked to be ready for the earlier song, so the end of the download must not
  // make them ready for this one.
  EXPECT_EQ(guest.TextOf("Ready"), "READY");

  // Three steps up from NORMAL lead past MASTER to a difficulty that is locked for this player.
  // The fourth press below moves on from it, so that GetReady() can work.
  guest.Do("press SongControl\npress SongControl\npress SongControl");
  EXPECT_TRUE(guest.Sees("SongLock"));

  // A player who looks at the menu keeps their seat, but holds the start back.
  guest.Do("press SongControl");
  GetReady(party);
  guest.Do("press Header/Back\nuntil scene Menu");
  party.Until(owner, Reads("A player is away"));
  EXPECT_TRUE(owner.Sees("StartBlocker"));
  guest.Do("press Online\npress MultiPlay\nuntil text Paper Lanterns");
  party.UntilAll(Counts(kCardNames, 2));
}

TEST(MultiPlayJourney, GoingBackBeforeTheRoomAnswersLeavesNoHalfMadeRoom) {
  World world;
  const Party party(world, {"Mirei", "Kaito"});
  Member& owner = party[0];
  // The stopped process keeps its connections but answers nothing, so the player leaves while the
  // request is still open.
  kill(world.server.ProcessId(), SIGSTOP);
  Enter(owner, "CreateRoom");
  owner.Do("press Header/Back\nuntil scene Menu");
  kill(world.server.ProcessId(), SIGCONT);
  owner.Do("wait 1\npress Online\npress MultiPlay");
  // Makes room 7 again. If the abandoned request had left a room behind, its id would be taken and
  // this would fail.
  Meet(party);
}

TEST(MultiPlayJourney, ALostConnectionLeadsToTheLobbyAndKeepsAFinishedPlay) {
  World world;
  const Party party(world, {"Mirei", "Kaito", "Sora"});
  Member& owner = party[0];
  Member& finisher = party[1];
  Meet(party);
  GetReady(party);
  StartPlay(party);
  // Plays to 10 and then lets the song run out, so this member has finished while the others are
  // still playing.
  finisher.Do("playto 10");
  while (!finisher.Sees("WaitingNote")) finisher.Do("stall 4");
  {
    // The two stay frozen for as long as this array lives. The block ends only when the owner has
    // dropped both, so they wake up already cut off.
    const std::array silent{finisher.Freeze(), party[2].Freeze()};
    while (owner.Sees("MultiScoreObject")) std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  // The notice goes by itself, and the two need not get it in the same turn.
  std::vector<Member*> untold{&finisher, &party[2]};
  // Each member is struck off once the notice was seen, so it does not matter if it is gone at the
  // next look.
  party.Until(owner, [&](Member&) {
    std::erase_if(untold, [](Member* dropped) { return dropped->Reads("connection to the room was lost"); });
    return untold.empty();
  });
  for (Member* dropped : {&finisher, &party[2]}) dropped->Do("until tappable CreateRoom");
  EXPECT_GT(ScoreOf(finisher), 0);
  // The play was finished before the connection went, so it has to be in the records although no
  // result scene followed.
  EXPECT_TRUE(HasSaved(finisher));

  Enter(finisher, "CreateRoom", "8");
  finisher.Do("until text First Light");
  world.server.Kill();
  party.Until(finisher, Reads("connection to the room was lost"));
  DismissNotice(finisher, "connection to the room was lost");
  finisher.Do("until tappable Reconnect");
}

TEST(MultiPlayJourney, AnOwnerWhoseReturnIsLostWithTheConnectionIsToldAndGoesToTheLobby) {
  World world;
  const Party party(world, {"Mirei", "Kaito"});
  Member& owner = party[0];
  Meet(party);
  GetReady(party);
  StartPlay(party);
  PlayTo(party, 5);
  ReachResult(party);
  // These are the first steps of ReturnToRoom(), written out because the server must be stopped
  // just before the owner presses the button.
  party.Each([](Member& member) { member.Do("press Confirm"); });
  party.Until(owner, [](Member& member) { return member.Sees("BackToRoom") && !member.Sees("BackBlocker"); });
  EXPECT_TRUE(HasSaved(owner));

  // The room never carries the return out.
  kill(world.server.ProcessId(), SIGSTOP);
  owner.Do("press BackToRoom");
  world.server.Kill();
  party.Until(owner, Reads("connection to the room was lost"));
  DismissNotice(owner, "connection to the room was lost");
  owner.Do("until tappable Reconnect");
  EXPECT_EQ(owner.Scene(), "MultiPlayWaitingRoom");
}

TEST(MultiPlayJourney, AnotherDeviceCanNeitherSendThePlayerElsewhereNorMakeTheOwnersCallsAsAGuest) {
  using namespace protocol;
  World world;
  const Party party(world, {"Mirei"});
  Member& player = party[0];
  {
    RoomPeer owner(world.server.RoomsAddress());
    owner.Send(CreateRoom{"0009", {.properties = {{"IsGameStart", false}, {"SongID", "FirstLight"}}}});
    Enter(player, "JoinRoom", "9");
    owner.SkipTo<PlayerEntered>();
    owner.Send(LoadScene{"Shop"});
    // Sent after LoadScene on the same connection. Once the new song shows, the scene request has
    // come through as well and can be judged to have had no effect.
    owner.Send(SetRoomProperties{{{"SongID", "PixelParade"}}});
    party.Until(player, Reads("Pixel Parade"));
    EXPECT_EQ(player.Scene(), "MultiPlayWaitingRoom");
  }
  player.Do("press LeaveRoom");
  Meet(party);
  GetReady(party);

  RoomPeer guest(world.server.RoomsAddress());
  // Polls the peer on every turn, so that its side of the connection is served while the player's
  // game is being waited for.
  const auto until = [&](const Party::Condition& holds, const char* turn = "wait 0.1") {
    party.Until(
        player, [&](Member& member) { return guest.Poll(), holds(member); }, turn);
  };
  guest.Send(JoinRoom{"0007"});
  // The peer has no screen, so it claims by property what a game would report by itself. The
  // owner's start, the song and the result each wait for such a claim.
  guest.Send(SetPlayerProperties{{{"WaitingRoomReady", true}}});
  until(Counts("StartBlocker", 0));
  player.Do("press Start");
  guest.SkipTo<SceneLoaded>();
  guest.Send(CreateObject{1, "MultiScoreObject"});
  guest.Send(SetPlayerProperties{{{"GameSceneReady", true}}});
  until(Sees("MultiScoreObject"));
  until([](Member& member) { return member.Do("dump")["clock"] > 15; }, "stall 1");
  guest.Send(CallObject{1, "SendPlayResult"});
  // Follows the call, so when 0004321 is on the screen the call has arrived too. A miss count of 0
  // then shows that it did nothing to the player's result.
  guest.Send(StreamObject{1, {4321, "kk_default_0"}});
  until(Reads("0004321"));
  EXPECT_EQ(player.Do("result")["miss"], 0);

  // A save that fails is told of, and holds nobody back.
  world.proxy.Fail("UpdateUserData");
  guest.Send(SetPlayerProperties{{{"ResultMoveReady", true}}});
  until(IsIn("MultiPlayResult"), "stall 4");
  until(Reads("Something went wrong"));
  player.Do("press Button1");
  guest.Send(CreateObject{2, "MultiPlayResultCount"});
  // A guest asks for the list that is the owner's to show. It must stay empty until the peer also
  // reports ResultDisplayReady.
  guest.Send(CallObject{2, "DisplayResultListUpdate"});
  guest.Send(SetPlayerProperties{{{"ResultCheckedReady", true}}});
  player.Do("press Confirm");
  until(Counts("BackBlocker", 0));
  EXPECT_THAT(player.TextsOf(kResultScores), testing::IsEmpty());
  guest.Send(SetPlayerProperties{{{"ResultDisplayReady", true}}});
  // Both lines come now, the player's own among them although its save has failed.
  until(Counts(kResultScores, 2));
}

}  // namespace
}  // namespace olvex::test
