/*
 * Builds small scenes from YAML text, lets frames or seconds pass, and checks what the 2D and 3D
 * colliders reported and where the bodies ended. A log component is added to a watched node before
 * time runs, its callbacks append lines such as "enter Near", and the test compares those lines in
 * order. Positions are checked against values that follow from the shapes and gravity. The polygon
 * splitter is tested without a scene, by the area of its pieces.
 */
#include "engine/input/drag.h"
#include "engine/physics/convex_pieces.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_3d.h"
#include "support/engine_test.h"

namespace mindloft {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what its node meets.
struct ContactLog : Component {
  void OnTriggerEnter2D(Collider2D& other) override {
    Note("enter", other);
    // The line is written before the callback runs, because the callback may destroy the node
    // whose name the line needs.
    if (atEnter) atEnter(other);
  }
  void OnTriggerStay2D(Collider2D&) override { ++stays; }
  void OnTriggerExit2D(Collider2D& other) override { Note("exit", other); }
  void OnCollisionEnter2D(Collider2D& other) override { Note("hit", other); }
  void OnTriggerEnter3D(Collider3D& other) override { Note("enter", other); }
  void OnCollisionEnter3D(Collider3D& other) override { Note("hit", other); }
  void Note(const std::string& what, Component& other) { lines.push_back(what + " " + other.Owner().Name()); }

  std::vector<std::string> lines;
  int stays = 0;
  std::function<void(Collider2D&)> atEnter;
};

class PhysicsTest : public EngineTest {
 protected:
  Ref<ContactLog> Watch(std::string_view name) { return Find(name)->Add<ContactLog>(); }

  /// Drags "Piece" across two thin triggers within one frame.
  void FlickAcrossWires(const std::function<void(Collider2D&)>& atEnter) {
    // Far is listed before Near, so events reported in order of creation instead of order along
    // the path would fail the test.
    MakeOnCanvas(R"(
      children:
        - {name: Far, at: [100, 0], size: [4, 400], BoxCollider2D: {isTrigger: true}}
        - {name: Near, at: [-100, 0], size: [4, 400], BoxCollider2D: {isTrigger: true}}
        - {name: Piece, at: [-400, 0], size: 40, Drag: {}, BoxCollider2D: {}})");
    log = Watch("Piece");
    log->atEnter = atEnter;
    fps = 20;
    // Touches are in screen pixels, with the middle at x 540: 140 is canvas x -400, where Piece
    // stands, and 940 is 400. The second touch is a jump of 800 in one frame, and the piece
    // overlaps neither wire at its start or its end, so only a check of the way between can find
    // them.
    for (const float x : {140, 940}) {
      Touch(0, {x, 960});
      Frame();
    }
    Lift(0);
    Frames(2);
  }

  Ref<ContactLog> log;
};

TEST_F(PhysicsTest, AFastDragMeetsEveryTriggerOnItsWay) {
  FlickAcrossWires({});
  EXPECT_THAT(log->lines, ElementsAre("enter Near", "exit Near", "enter Far", "exit Far"));
}

TEST_F(PhysicsTest, APieceThatIsLockedOnContactStaysAtTheTrigger) {
  FlickAcrossWires([&](Collider2D& wire) {
    // Destroys the wire and strips the piece from inside the contact callback, so the sweep must
    // cope with both sides vanishing halfway. Far must then go unmet.
    wire.Owner().Destroy();
    Find("Piece")->Remove<Drag>();
    Find("Piece")->Remove<Collider2D>();
  });
  EXPECT_THAT(log->lines, ElementsAre("enter Near"));
  // Half the piece (20) and half the wire (2) make 22, so the piece must have stopped where it
  // still meets the wire's place.
  EXPECT_NEAR(Find("Piece")->AnchoredPosition().x, -100, 22);
}

TEST_F(PhysicsTest, TriggersFollowTheirNodesAndBothSidesHear) {
  MakeOnCanvas(R"(
    children:
      - {name: Zone, size: 100, CircleCollider2D: {isTrigger: true}}
      - {name: Piece, at: [300, 0], size: 100, Rigidbody2D: {bodyType: Kinematic}, BoxCollider2D: {}})");
  const Ref<ContactLog> zone = Watch("Zone"), piece = Watch("Piece");
  // Setting a position is a jump and not a sweep: the piece passes from one side of the zone to
  // the other and nothing is reported.
  Find("Piece")->SetAnchoredPosition({-300, 0});
  Wait(0.1f);
  EXPECT_THAT(zone->lines, IsEmpty());

  // The zone's radius grows from 50 to 300 and reaches the piece, whose near edge is at -250.
  // Neither node has moved.
  Find("Zone")->SetLocalScale(6);
  Wait(0.1f);
  EXPECT_TRUE(Get<Collider2D>("Zone")->IsTouching(*Get<Collider2D>("Piece")));
  EXPECT_GT(zone->stays, 0);
  // The radius is now 25 times the scale of 6, which is 150 and short of the piece again.
  Find("Zone")->SetSize(Vec2(50));
  Wait(0.1f);
  EXPECT_THAT(zone->lines, ElementsAre("enter Piece", "exit Piece"));
  EXPECT_THAT(piece->lines, ElementsAre("enter Zone", "exit Zone"));
}

TEST_F(PhysicsTest, ABallComesToRestInAConcaveCupOfItsOwnWorld) {
  // This bar lies between the ball's start at y 6 and the cup. It comes from a separate Make, and
  // the ball must fall past it.
  Make("{name: OtherWorld, size: [20, 1], at: [0, 4], BoxCollider2D: {}}");
  Make(R"(
    children:
      - {name: Cup, layer: 11, PolygonCollider2D: {paths: [[[-3, 3], [0, 0], [3, 3], [3, -1], [-3, -1]]]}}
      - {name: Ball, at: [1, 6], size: 1, Rigidbody2D: {angularDrag: 2}, CircleCollider2D: {}})");
  log = Watch("Ball");
  Wait(6);
  EXPECT_NEAR(Find("Ball")->Position().x, 0, 0.03);
  // The cup's sides slope at 45 degrees and meet at the origin, so a ball of radius 0.5 rests with
  // its centre at 0.5 * sqrt(2), about 0.71. A cup filled in to its convex hull would hold it near
  // 3.5.
  EXPECT_NEAR(Find("Ball")->Position().y, 0.71, 0.03);
  EXPECT_THAT(log->lines, testing::Contains("hit Cup"));

  // Layers are those of the step, so that two drops that meet can both react.
  Find("Cup")->SetLayer(13);
  EXPECT_TRUE(Get<Collider2D>("Ball")->IsTouchingLayers(1 << 11));
  EXPECT_FALSE(Get<Collider2D>("Ball")->IsTouchingLayers(1 << 13));

  // A ball at rest must notice that its support has gone. One second of free fall is about 4.9
  // units, well past -3.
  Find("Cup")->SetLocalPosition(Vec2(50, 0));
  Wait(1);
  EXPECT_LT(Find("Ball")->Position().y, -3);
  Get<Rigidbody2D>("Ball")->SetBodyType(BodyType::Static);
  Find("Ball")->SetPosition(Vec2(0, 9));
  Wait(1);
  EXPECT_EQ(Find("Ball")->Position().y, 9);
}

TEST_F(PhysicsTest, BodiesOnACanvasFallInPixels) {
  MakeOnCanvas(R"(
    children:
      - {at: [0, -400], size: [800, 100], BoxCollider2D: {}}
      - {name: Crate, at: [0, 300], size: 200, Rigidbody2D: {}, BoxCollider2D: {}})");
  Wait(0.5f);
  // Gravity on a canvas is 981 pixels per second squared, a hundred pixels to the unit, so half a
  // second gives about 490.
  EXPECT_NEAR(Get<Rigidbody2D>("Crate")->velocity.y, -490, 25);
  Wait(2);
  // The floor's top is at -350 and half the crate is 100.
  EXPECT_NEAR(Find("Crate")->AnchoredPosition().y, -250, 3);
}

TEST_F(PhysicsTest, ADrawnLineFarFromItsNodeFallsAsOneBody) {
  Make(R"(
    children:
      - {at: [0, -80], size: [40, 2], BoxCollider2D: {}}
      - {name: Line, Rigidbody2D: {}, PolygonCollider2D: {}})");
  std::vector<Vec2> outline;
  // A wavy underside of 101 points, closed by two corners above it. Its lowest points, at -74.2,
  // lie at x -2.5 and 2.5, so the body can land level.
  for (int i = 0; i <= 100; ++i) outline.emplace_back(i * 0.1f - 5, -74 + 0.2f * std::cos(i * 0.1257f));
  outline.insert(outline.end(), {{5, -73}, {-5, -73}});
  // The second path has no area and must not spoil the first.
  Get<PolygonCollider2D>("Line")->SetPaths({outline, {{1, 1}, {1, 1}, {1, 1}}});
  Wait(3);
  // The floor's top is at -79, where the wave's lowest level must come to lie.
  EXPECT_NEAR(Find("Line")->ToWorld({0, -74.2f, 0}).y, -79, 0.1);
}

TEST_F(PhysicsTest, QueriesSeeCollidersAsTheyStandBeforeAnyStep) {
  MakeOnCanvas("{name: Icon, size: 100, BoxCollider2D: {}}");
  Make(R"(
    children:
      - {name: Front, at: [0, 0, -1], size: 2, CircleCollider2D: {}}
      - {name: Back, layer: 9, size: [8, 2], angle: 90, BoxCollider2D: {}})");
  // Both colliders cover the origin; the one with the smaller z is returned, unless the layer mask
  // leaves it out.
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), Get<Collider2D>("Front"));
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, Physics2D::Space::World, 1 << 9), Get<Collider2D>("Back"));
  // Turned by 90 degrees, the 8 by 2 box reaches up to y 4. A circle at 4.2 therefore misses it
  // with radius 0.1 and meets it with 0.3.
  EXPECT_EQ(Physics2D::OverlapPoint({0, 3.9f}), Get<Collider2D>("Back"));
  EXPECT_THAT(Physics2D::OverlapCircle({0, 4.2f}, 0.1f), IsEmpty());
  EXPECT_EQ(Physics2D::OverlapCircle({0, 4.2f}, 0.3f).size(), 1u);

  // The icon reaches 50 from its middle, so 49 is inside and 51 outside. The default query looks
  // in the world and must not find a canvas collider.
  const Vec2 corner = Vec2(Find("Icon")->Position()) + Vec2(49);
  EXPECT_FALSE(Physics2D::OverlapPoint(corner));
  EXPECT_EQ(Physics2D::OverlapPoint(corner, Physics2D::Space::Canvas), Get<Collider2D>("Icon"));
  EXPECT_FALSE(Get<Collider2D>("Icon")->Contains(corner + Vec2(2)));
}

TEST(ConvexPieces, CoverTheAreaWithinThePaths) {
  const std::vector<Vec2> square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  // In turn: a plain square; a notch of area 4 cut from it; a hole wound the same way as its
  // outline, which still counts as a hole; a bow tie of two triangles of 4; and paths without area
  // or with a NAN, which give nothing.
  const std::pair<std::vector<std::vector<Vec2>>, float> cases[] = {
      {{square}, 16},
      {{{{0, 0}, {0, 4}, {2, 2}, {4, 4}, {4, 0}}}, 12},
      {{square, {{1, 1}, {3, 1}, {3, 3}, {1, 3}}}, 12},
      {{{{0, 0}, {4, 4}, {4, 0}, {0, 4}}}, 8},
      {{{{0, 0}, {1, 1}, {2, 2}}, {{1, 1}}, {}, {{0, 0}, {NAN, 1}, {2, 0}}}, 0},
  };
  for (const auto& [paths, expected] : cases) {
    float area = 0;
    for (const std::vector<Vec2>& piece : ConvexPieces(paths)) {
      for (size_t i = 0; i < piece.size(); ++i) {
        const Vec2 a = piece[i], b = piece[(i + 1) % piece.size()];
        // The signed area adds up only if the pieces run anticlockwise and do not overlap.
        area += (a.x * b.y - a.y * b.x) / 2;
      }
    }
    EXPECT_NEAR(area, expected, 1e-3);
  }
}

TEST_F(PhysicsTest, SolidsFallThroughATriggerOntoATableAndCanBeHeldAndThrown) {
  Make(R"(
    PhysicsWorld: {gravity: [0, 0, 9.81]}
    children:
      - {name: Table, at: [0, 0, 15.5], scale: [40, 40, 1], BoxCollider3D: {}}
      - {name: Gate, at: [0, 0, 12], BoxCollider3D: {isTrigger: true}}
      - {name: Die, at: [0, 0, 9], Rigidbody3D: {}, BoxCollider3D: {}}
      - {name: Held, at: [-3, 0, 9], Rigidbody3D: {freezePosition: z}, SphereCollider3D: {}})");
  log = Watch("Die");
  Wait(3);
  EXPECT_THAT(log->lines, ElementsAre("enter Gate", "hit Table"));
  EXPECT_NEAR(Find("Die")->Position().z, 14.5, 0.05);
  EXPECT_EQ(Find("Held")->Position().z, 9);

  std::vector<std::string> met;
  // The direction has length 2, yet distances are in world units. The sphere passes 0.4 beside the
  // boxes, so it touches a face 0.3 before its centre is level with it: 11.5 - 0.3 = 11.2 for the
  // gate. It ends at 14.2 and reaches 14.7, short of the table at 15.
  const std::vector<Physics3D::Hit> hits = Physics3D::SphereCastAll({0.9f, 0, 0}, 0.5f, {0, 0, 2}, 14.2f);
  for (const Physics3D::Hit& hit : hits) met.push_back(hit.collider->Owner().Name());
  ASSERT_THAT(met, ElementsAre("Gate", "Die"));
  EXPECT_NEAR(hits[0].distance, 11.2, 0.1);

  // In half a second the die moves 4 * 0.5 = 2 along y, and along z by -2.5 + 1.23, to about 13.2.
  Get<Rigidbody3D>("Die")->velocity += Vec3(0, 4, -5);
  Wait(0.5f);
  EXPECT_NEAR(Find("Die")->Position().y, 2, 0.2);
  EXPECT_LT(Find("Die")->Position().z, 13.6);
}

TEST_F(PhysicsTest, TwoRunsOfAPourAgree) {
  const auto pour = [&] {
    Launch("");
    const Ref<Node> tank = Make("PolygonCollider2D: {paths: [[[-4, 9], [0, 0], [4, 9], [4, -1], [-4, -1]]]}");
    for (int i = 0; i < 60; ++i) {
      Make("{size: 0.4, Rigidbody2D: {}, CircleCollider2D: {}}", tank)->SetPosition(Vec2(i % 7 * 0.3f, 6));
      // Takes away an older drop after each ninth one, six in total, so that removal during the
      // pour is part of what must repeat.
      if (i % 9 == 8) tank->Child(i / 9)->Destroy();
      Frames(3);
    }
    std::vector<Vec3> positions;
    for (const Ref<Node>& drop : tank->Children()) positions.push_back(drop->Position());
    return positions;
  };
  // Compared exactly: a different order of bodies or contacts between the runs would soon show in
  // the positions.
  EXPECT_EQ(pour(), pour());
}

}  // namespace
}  // namespace mindloft
