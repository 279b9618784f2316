/*
 * Checks how melody and chord text becomes steps, scale degrees and semitones, and which texts are
 * refused.
 */
#include <gmock/gmock.h>

#include "Score/Notation.h"

namespace olvex::content {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(Notation, ReadsCellsBracketsTiesAndAccidentals) {
  // A bar has 16 steps, shared equally by its cells: eight cells of 2 steps, then four of 4. The
  // tied a therefore lasts 4 * 2 + 4 = 12 steps.
  EXPECT_THAT(ParseMelody("1-(#4G).a--- -._7.", 2),
              ElementsAre(FieldsAre(0, 4, 0, 0), FieldsAre(4, 1, 3, 1), FieldsAre(5, 1, -1, 0), FieldsAre(8, 12, 7, 0),
                          FieldsAre(24, 4, 6, -1)));
}

TEST(Notation, RejectsMelodiesThatDoNotFit) {
  // The bracket in "1(234)56" fails because three notes cannot share a cell of 4 steps equally.
  for (const auto* melody : {"1234567", "1-2- 3-4-", "1-(23", "1-x-", "123#", "1(234)56", "1()23"}) {
    EXPECT_THROW(ParseMelody(melody, 1), std::runtime_error) << melody;
  }
}

TEST(Notation, ChordsFollowTheKeyUnlessTheirQualityIsGiven) {
  const auto chords = ParseChords("5,5M _2", ParseKey("A minor"));
  ASSERT_EQ(chords.size(), 4u);
  // Tones are semitones above the tonic. The minor key gives the third as 10, and M raises it to
  // 11.
  EXPECT_THAT(chords[0].tones, ElementsAre(7, 10, 14, 17));
  EXPECT_THAT(chords[1].tones, ElementsAre(7, 11, 14, 17));
  EXPECT_THAT(chords[3].tones, ElementsAre(1, 5, 8, 13));
  EXPECT_THROW(ParseChords("8", ParseKey("C major")), std::runtime_error);
}

}  // namespace
}  // namespace olvex::content
