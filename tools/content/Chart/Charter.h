#pragma once

#include "Chart/Chart.h"
#include "Music/Arrangement.h"

namespace olvex::content {

/// Makes the ordered chart from the notes of the music. Throws when the music cannot bear its level
/// or the result fails `CheckChart`.
Chart MakeChart(const Score& score, const Arrangement& arrangement, const ChartOrder& order);

}  // namespace olvex::content
