#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Scene/Component.h"

namespace olvex {

/// Plays named states, each a function that poses objects at a normalised time.
class Animator : public Component {
 public:
  struct State {
    /// Also the trigger that starts it.
    std::string name;
    float seconds = 0.2f;
    /// Called with the time from 0 to 1; the last call is with exactly 1.
    std::function<void(float)> pose;
    std::function<void()> onEnd;
    /// A state replaces the one playing on its layer; different layers play side by side.
    int layer = 0;
    bool loops = false;
  };

  Animator();

  /// How fast time passes; 0 holds the pose.
  float speed = 1;

  Animator& Define(State state);
  /// A boolean, false at first, that starts one state when it turns true and another when it turns false.
  Animator& DefineBool(std::string name, std::string whenTrue, std::string whenFalse);

  void SetTrigger(std::string_view name) { Play(name, 0); }
  void SetBool(std::string_view name, bool value);
  /// Poses the state at once and lets it run on from there.
  void Play(std::string_view name, float normalisedTime);
  /// A layer, below 0, that no state has yet.
  int FreeLayer() const { return -1 - static_cast<int>(tracks_.size()); }

 private:
  struct Track {
    State state;
    float time = 0;
    bool playing = false;
  };
  struct Switch {
    std::string name;
    std::string whenTrue;
    std::string whenFalse;
    bool value = false;
  };

  void Update() override;

  std::vector<Track> tracks_;
  std::vector<Switch> switches_;
};

}  // namespace olvex
