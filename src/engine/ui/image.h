#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace mindloft {

/// How an image grows with its `fillAmount`: from the left, from the bottom, or clockwise from the top.
enum class FillMethod { None, Horizontal, Vertical, Radial };
ENUM_NAMES(FillMethod, None, Horizontal, Vertical, Radial)

/// A sprite in its node's rectangle, tinted by `color`. Without a sprite it is a smooth-edged box.
class Image : public Graphic {
  COMPONENT(Image, Graphic)
  FIELDS(sprite, preserveAspect, slice, fill, fillAmount, fillReversed, radius, border, borderColor, lip)
  HANDLERS(SetSprite, SetFillAmount)

 public:
  Sprite sprite;
  /// Fits the sprite into the rectangle rather than stretching it.
  bool preserveAspect = true;
  /// The left, bottom, right and top margins of the sprite, in its own units, that do not stretch.
  Vec4 slice{0};

  FillMethod fill = FillMethod::None;
  /// From 0 to 1.
  float fillAmount = 1;
  /// Fills from the right, from the top, or counter-clockwise.
  bool fillReversed = false;

  /// Of the corners, of a sprite too; half its shorter side or more makes a pill or a disc.
  float radius = 0;
  /// The width of a line just inside a box's edge.
  float border = 0;
  Color borderColor;
  /// The height of the darker lower edge that makes a box look raised. It lies within the rectangle.
  float lip = 0;

  void SetSprite(Sprite value) { sprite = std::move(value); }
  void SetFillAmount(float amount) { fillAmount = amount; }
  /// The part of the node's rectangle that the sprite or box covers.
  Rect DrawnRect() const;

  void BuildMesh(MeshBuffer& mesh) override;
  bool StaysInRect() const override { return true; }
};

/// A texture, or a camera's picture, stretched over its node's rectangle. With neither it shows nothing.
class RawImage : public Graphic {
  COMPONENT(RawImage, Graphic)
  FIELDS(renderTexture)

 public:
  std::shared_ptr<Texture> texture;
  /// Shown when there is no `texture`.
  std::shared_ptr<RenderTexture> renderTexture;

  void BuildMesh(MeshBuffer& mesh) override;
  bool StaysInRect() const override { return true; }
};

}  // namespace mindloft
