/*
 * Decides which root node bounds a node's physics world and what gravity applies there,
 * fingerprints a node's ancestors so seats notice a new parent, and steps 2D physics before 3D.
 */
#include "engine/physics/physics_world.h"

#include "engine/frame_steps.h"
#include "engine/physics/simulation.h"
#include "engine/ui/canvas.h"

namespace mindloft {

REGISTER(PhysicsWorld)

Node& PhysicsWorld::RootOf(Node& node) {
  if (const Ref<PhysicsWorld> world = node.GetInParents<PhysicsWorld>()) return world->Owner();
  if (const Ref<Canvas> canvas = Canvas::Of(node)) return canvas->Root().Owner();
  Node* root = &node;
  while (root->Parent()) root = root->Parent().Get();
  return *root;
}

Vec3 PhysicsWorld::GravityOf(const Node& root) {
  const Ref<PhysicsWorld> world = root.Get<PhysicsWorld>();
  return world ? world->gravity : DefaultGravity;
}

uint64_t AncestryOf(const Node& node) {
  uint64_t hash = 0;
  for (const Node* above = node.Parent().Get(); above; above = above->Parent().Get()) {
    // Multiplying at each level makes the order of ancestors count, not just their set. A node
    // without a parent yields 0.
    hash = (hash ^ above->Id().slot ^ uint64_t{above->Id().generation} << 32) * 0x100000001B3 + 1;
  }
  return hash;
}

void FrameSteps::StepPhysics() {
  StepPhysics2D();
  StepPhysics3D();
}

}  // namespace mindloft
