#pragma once

/// The anomalies ("ihen") that a play can stage, by their ids in the anomaly table.
namespace olvex::Ihen {

enum : int {
  None = 0,
  HugeNotes = 1,
  WideNotes = 2,
  TinyNotes = 3,
  NarrowNotes = 4,
  RainbowNotes = 5,
  ShakingNotes = 6,
  SpinningNotes = 7,
  ReturningNotes = 8,
  HastyEffects = 9,
  NoEffects = 10,
  TallBeams = 11,
  ShortBeams = 12,
  KickSound = 13,
  CatSound = 14,
  FloatingLane = 15,
  StairLanes = 16,
  PopJudgeWords = 17,
  RandomBeams = 18,
  StaringBackground = 19,
  DebugWindow = 20,
  WallChart = 21,
  LetterChart = 22,
  Downpour = 23,
  Commentator = 24,
  PaddedCombo = 25,
  ShiftedNotes = 26,
  StillJudgeWords = 27,
  Doodle = 28,
  FrozenGauge = 29,
  FrozenCombo = 30,
  Misprint = 31,
  PhantomTaps = 32,
  FlippedButton = 33,
  Patrol = 34,
  Crosswind = 35,
  SuddenNotes = 36,
  StrangeChart = 37,
  RetroNotes = 38,
  HastyGauge = 39,
  StaringNotes = 40,
};

/// What a result row carries for a phase without anomaly.
inline constexpr int kPlainRow = 100;

}  // namespace olvex::Ihen
