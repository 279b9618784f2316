/*
 * Checks the steps from SVG source to a picture: repeats and table rows are expanded as text,
 * animated attributes become one picture per frame, references receive their definitions, and the
 * result is rasterised. The tests share no state. Apart from the frame test, each also feeds in
 * bad input that has to throw.
 */
#include <gmock/gmock.h>

#include "Art/Definitions.h"
#include "Art/Expansion.h"
#include "Art/Rasteriser.h"

namespace olvex::content {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Not;

TEST(Art, RepeatsBuildOnTheCopyBefore) {
  const std::string element = R"svg(<a data-repeat="3 scale(2)"/>)svg";
  const std::string step = R"svg(<g transform=" scale(2)">)svg";
  // Three copies need two wrappers: the second copy sits in one scaled group and the third in two,
  // so the third is drawn at four times the size.
  EXPECT_EQ(ExpandRepeats("<b/>" + element + "<c/>"),
            "<b/>" + element + step + element + step + element + "</g></g><c/>");
  EXPECT_ANY_THROW(ExpandRepeats(R"svg(<g data-repeat="3 scale(2)"></g>)svg"));
}

TEST(Art, EachRowOfATableIsAPicture) {
  EXPECT_THAT(ExpandVariants("{b}-{a}", "path,a,b\nX,1,2\nY,3,4\n"),
              ElementsAre(FieldsAre("X", "2-1"), FieldsAre("Y", "4-3")));
  EXPECT_ANY_THROW(ExpandVariants("{c}", "path,a\nX,1\n"));
  EXPECT_ANY_THROW(ExpandVariants("{a}", "path,a\nX,1,2\n"));
}

TEST(Art, FramesMoveBetweenTheirKeysAndRestOutsideThem) {
  const auto frames = ExpandFrames({"Clip", R"( data-frames="6" {1:10 3:20 4:-5})"});
  std::vector<std::string> values;
  // The value is whatever follows the last space. Frame 2 lies halfway between keys 1 and 3, so 10
  // and 20 give 15, while frame 5 keeps the -5 of key 4.
  for (const auto& frame : frames) values.push_back(frame.svg.substr(frame.svg.rfind(' ') + 1));
  EXPECT_THAT(values, ElementsAre("10", "10", "15", "20", "-5", "-5"));
  EXPECT_EQ(frames.back().path, "Clip/005");
}

TEST(Art, APictureGetsTheDefinitionsThatItNeedsAndNoOthers) {
  Definitions definitions;
  definitions.AddLibrary(
      "<svg>\n<g id=\"tree\">\n  <use href=\"#leaf\" fill=\"url(#v-00ff00-004000)\"/>\n</g>\n"
      "<path id=\"leaf\"/>\n<path id=\"rock\"/>\n</svg>\n");
  definitions.AddPicture({"Wood", R"(<svg><use href="#tree"/></svg>)"});

  // Wood leads to tree, and tree to leaf and to a gradient whose colours stand in its id.
  EXPECT_THAT(definitions.Complete(R"(<svg><use href="#Wood"/></svg>)"),
              AllOf(HasSubstr("id=\"leaf\""), HasSubstr("stop-color=\"#004000\""), Not(HasSubstr("rock"))));
  // A name that is only the start of a known one must not match it.
  EXPECT_ANY_THROW(definitions.Complete(R"(<svg><use href="#tre"/></svg>)"));
  EXPECT_ANY_THROW(definitions.AddPicture({"Wood", "<svg></svg>"}));
}

TEST(Art, ABrokenDocumentIsAnErrorAndNotAnEmptyPicture) {
  EXPECT_THAT(Rasterise(R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"/>)"),
              testing::StartsWith("\x89PNG"));
  EXPECT_ANY_THROW(Rasterise("<svg"));
}

}  // namespace
}  // namespace olvex::content
