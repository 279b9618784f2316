#pragma once

#include "Eight/IhenList/EightIhenCell.h"
#include "Platform/Controls/TextField.h"

namespace olvex {

/// The encyclopedia: every anomaly, with the names and descriptions of those that the player has found.
class EightIhenListManager : public Component {
 public:
  struct Refs {
    EightIhenGridView& gridView;
    TextField& selectIndexInputField;
    Text& ihenName;
    Text& unlockTerms;
  };

  explicit EightIhenListManager(Refs refs) : refs_(refs) {}

 private:
  void Start() override;
  void GenerateCellsAllIhens();
  void Click(int index);
  void IhenInfoUpdate(int id);

  Refs refs_;
};

}  // namespace olvex
