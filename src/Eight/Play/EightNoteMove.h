#pragma once

#include "Platform/Draw/Image.h"

namespace olvex {

/// One pooled note, which looks and moves as the anomaly of its own phase has it.
class EightNoteMove : public Image {
 public:
  EightNoteMove();

  /// Makes it fall, to cross its lane's judge line when the clock reads `time`.
  void Generate(float time, int ihen);
  void Hide() { object().SetActive(false); }
  /// Fades it out downwards.
  void FastMiss() { isDeleting_ = true; }
  void FlyBack() { isBackDeleteing_ = true; }

 private:
  void Update() override;
  void Move();
  void Fade(float rise, float fade);
  void ShowIhen(float height);

  Sprite normalNote_ = Pictures::Load("Eight/NoteNormal");
  /// The normal note without its colour, which would darken every hue but its own.
  Sprite whiteNote_ = Pictures::Load("Eight/NoteWhite");
  Sprite retoroNote_ = Pictures::Load("Eight/NoteRetro");
  Sprite ihenNote_ = Pictures::Load("Eight/NoteIhen");
  float time_ = 0;
  int ihen_ = 0;
  bool isDeleting_ = false;
  bool isBackDeleteing_ = false;
};

}  // namespace olvex
