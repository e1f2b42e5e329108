#include "engine/physics/physics_world.h"

#include "engine/frame_steps.h"
#include "engine/physics/physics_2d.h"

namespace mindloft {

REGISTER(PhysicsWorld)
REGISTER(Collider2D)

void Collider2D::OnEnable() {}
void Collider2D::OnDisable() {}
void Physics2D::DetectTriggers() {}
void FrameSteps::StepPhysics() {}

}  // namespace mindloft
