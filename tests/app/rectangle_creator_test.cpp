/*
 * Checks the painted texture pixel by pixel along one row, the blending of corner colours, and the
 * refusal of sizes and colour lists that can't be drawn.
 */
#include "app/ui/rectangle_creator.h"

#include <gtest/gtest.h>

namespace mindloft {
namespace {

using RectangleCreator::CreateRoundedRectangleTexture;

constexpr Color White{}, Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

TEST(RectangleCreatorTest, PaintsBorderShadowAndBackgroundFromTheOutsideIn) {
  const auto texture = CreateRoundedRectangleTexture(100, 50, 4, 10, 4, {White}, {Red, Green, Blue}, 0.8f, 0);
  const auto at = [&](int x, int y) { return texture->Pixels()[y * 100 + x]; };
  EXPECT_EQ(at(0, 0), Pixel{});
  EXPECT_EQ(at(99, 49), Pixel{});
  EXPECT_EQ(at(0, 25), Pixel::From(Red));
  EXPECT_EQ(at(2, 25), Pixel::From(Green));
  // The shadow starts at strength 0.8 beside the border, 255 * 0.2 = 51, and has half of it two
  // pixels further in, 255 * 0.6 = 153.
  EXPECT_NEAR(at(4, 25).r, 51, 1);
  EXPECT_NEAR(at(6, 25).r, 153, 1);
  EXPECT_EQ(at(7, 25), Pixel::From(White));
}

TEST(RectangleCreatorTest, BlendsFourCornersAndRefusesWhatCannotFit) {
  const auto texture = CreateRoundedRectangleTexture(21, 21, 1, 1, 0, {Red, Green, Blue, White}, {Red}, 0, 0);
  const Pixel nearSecondCorner = texture->Pixels()[18 * 21 + 2];
  EXPECT_GT(nearSecondCorner.g, 220);
  EXPECT_LT(nearSecondCorner.r + nearSecondCorner.b, 80);

  // In this call and the next, the third to fifth arguments add up to 26, one more than half the
  // height of 50.
  EXPECT_THROW(CreateRoundedRectangleTexture(100, 50, 5, 21, 0, {White}, {Red}, 0, 0), std::invalid_argument);
  EXPECT_THROW(CreateRoundedRectangleTexture(100, 50, 5, 10, 11, {White}, {Red}, 0, 0),
               std::invalid_argument);
  EXPECT_THROW(CreateRoundedRectangleTexture(100, 50, 5, 10, 0, {}, {Red}, 0, 0), std::invalid_argument);
}

}  // namespace
}  // namespace mindloft
