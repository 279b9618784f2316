/*
 * Holds the strings that select a scene, so that callers such as `tBackMenu` and
 * `TitleSceneManager` share one spelling. Each constant's text equals its own identifier. They are
 * plain C strings: `==` between two of them compares addresses, so compare through
 * `std::string_view` to test the text.
 */
#pragma once

/// The names that scenes are loaded by.
namespace olvex::SceneName {

// `TitleSceneManager` loads this one directly, without the cover of `tFade`.
inline constexpr const char* Title = "Title";
inline constexpr const char* Credit = "Credit";
inline constexpr const char* Download = "Download";
// `tBackMenu` comes here through `tFade`, which copies the name into a `std::string` and loads it
// after the cover has closed.
inline constexpr const char* Menu = "Menu";

inline constexpr const char* SongSelect = "SongSelect";
inline constexpr const char* Game = "Game";
inline constexpr const char* LaneSetting = "LaneSetting";
// The plain and the `Older` results are different scenes, so a caller must pick the right one by
// name; the plain event and medley results stand further down.
inline constexpr const char* Result = "Result";
inline constexpr const char* ChartLabResult = "ChartLabResult";
inline constexpr const char* OlderResult = "OlderResult";
inline constexpr const char* OlderChartLabResult = "OlderChartLabResult";
inline constexpr const char* OlderEventResult = "OlderEventResult";
inline constexpr const char* OlderMedleyResult = "OlderMedleyResult";

inline constexpr const char* Ranking = "Ranking";
inline constexpr const char* Shop = "Shop";
inline constexpr const char* News = "News";
inline constexpr const char* IconSelect = "IconSelect";
inline constexpr const char* AchieveSelect = "AchieveSelect";
inline constexpr const char* PartnerSelect = "PartnerSelect";
inline constexpr const char* RateList = "RateList";
inline constexpr const char* Gacha = "Gacha";
inline constexpr const char* PlayFabTest = "PlayFabTest";
inline constexpr const char* Tutorial = "Tutorial";
inline constexpr const char* Pelmora = "Pelmora";
inline constexpr const char* PelmoraRanking = "PelmoraRanking";

inline constexpr const char* MedleySelect = "MedleySelect";
inline constexpr const char* MedleyResult = "MedleyResult";
inline constexpr const char* Event = "Event";
inline constexpr const char* EventTimeMachine = "EventTimeMachine";
inline constexpr const char* EventResult = "EventResult";
inline constexpr const char* VSSelect = "VSSelect";
inline constexpr const char* LbJudgeChallenge = "LbJudgeChallenge";
inline constexpr const char* DromelPlay = "DromelPlay";
inline constexpr const char* Dromel = "Dromel";

inline constexpr const char* EightSelect = "EightSelect";
inline constexpr const char* Eight = "Eight";
inline constexpr const char* EightResult = "EightResult";
inline constexpr const char* EightIhenList = "EightIhenList";

inline constexpr const char* MultiPlayWaitingRoom = "MultiPlayWaitingRoom";
// Spelt with a small p, unlike the two names beside it.
inline constexpr const char* MultiplayGame = "MultiplayGame";
inline constexpr const char* MultiPlayResult = "MultiPlayResult";

}  // namespace olvex::SceneName
