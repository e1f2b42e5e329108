#pragma once

#include <memory>

#include "engine/content/template.h"

namespace mindloft {

/// Turns a plan into nodes. They are made and bound apart from the scene, and only then joined to it, so that
/// a faulty template leaves nothing behind and no hook sees a half-made tree. Private to the engine.
class Instantiation {
 public:
  static Ref<Node> Under(const Template& source, Node& parent);
  static Ref<Node> AsCloneOf(Node& original, Node& parent);
  /// The template's children become root nodes.
  static void AsScene(const Template& source);
  static void AsCheck(const Template& source);

 private:
  /// Lets every component refuse the values it was bound to.
  static void CheckFields(const Node& node);
  static std::unique_ptr<Node> Make(const std::shared_ptr<const NodePlan>& plan, int layer);
  static void Bind(Node& node, Node& limit, bool checking);
  static Ref<Node> Join(std::unique_ptr<Node> node, Node& parent);
  static void CopyPose(const Node& from, Node& to);
};

}  // namespace mindloft
