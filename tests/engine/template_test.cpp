/*
 * Builds node trees from YAML text and checks the values, references and error messages that come
 * out. Gadget offers a field of several kinds and two handlers, so that the texts can set a
 * number, a list, a node, a component and an event. Make turns a text into live nodes, while the
 * test of mistakes calls Check on a Template and expects a ContentError and no objects left
 * behind.
 */
#include "engine/content/template.h"

#include "engine/content/field_check.h"

#include "engine/scene/component.h"
#include "support/engine_test.h"

namespace mindloft {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Gadget : public Component {
  COMPONENT(Gadget, Component)
  FIELDS(count, words, other, owner, onPoked)
  HANDLERS(Count, Point)

 public:
  int count = 0;
  std::vector<std::string> words;
  Ref<Node> other;
  Ref<Gadget> owner;
  Event<int> onPoked;

  void Count(int amount) { count += amount; }
  // A count of zero or less asks for nothing and is tested first, so a negative number is never
  // cast to size_t. With count 2, one word or none at all is a mistake.
  void CheckFields(const FieldCheck& check) const override {
    check.Require(count <= 0 || words.size() == static_cast<size_t>(count), "words", "one for each count");
  }
  void Point(Ref<Node> node, std::string word) {
    other = node;
    words.push_back(word);
  }
};
REGISTER(Gadget)

using TemplateTest = EngineTest;

TEST_F(TemplateTest, PartsTakeParametersAndOverrides) {
  const Ref<Node> root = Make(R"(
parts:
  base:
    params: {word: plain, extra: ~}
    Gadget: {count: 1, words: [$word, "very ${word}"]}
    children:
      - {name: Inner, size: 10, children: [{name: Deep}]}
      - {name: Extra, if: $extra}
  fancy: {use: base, size: 50}
children:
  - {name: A, use: fancy, word: odd, count: 7, children: [{name: Inner/Deep, at: [3, 4]}, {name: New}]}
  - {use: base, extra: true, each: [{name: B}, {name: C, Gadget: false}]}
)");
  // A sets the parameter word, the field count and the size over those of its parts. Inner/Deep
  // reaches into the part and moves an existing node, whereas New is added. Extra is left out
  // because its condition is null, which leaves two children, Inner and New.
  const Ref<Node> a = root->Find("A");
  EXPECT_THAT(a->Get<Gadget>()->words, ElementsAre("odd", "very odd"));
  EXPECT_EQ(a->Get<Gadget>()->count, 7);
  EXPECT_EQ(a->Size(), Vec2(50));
  EXPECT_EQ(a->ChildCount(), 2);
  EXPECT_EQ(a->Find("Deep")->AnchoredPosition(), Vec2(3, 4));
  EXPECT_FALSE(a->Find("Extra"));
  // B and C share what stands beside "each", including extra; C then drops the component by
  // setting it to false.
  EXPECT_TRUE(root->Find("B")->Find("Extra"));
  EXPECT_THAT(root->Find("B")->Get<Gadget>()->words, ElementsAre("plain", "very plain"));
  EXPECT_FALSE(root->Find("C")->Get<Gadget>());
}

TEST_F(TemplateTest, NamesResolveToTheNearestNodeAlsoInAClone) {
  const Ref<Node> root = Make(R"yaml(
Gadget:
children:
  - {name: Knob}
  - name: Door
    children:
      - {name: Knob}
      - {name: Bell, Gadget: {other: Knob, owner: ../.., onPoked: [Count, "Root.Point(Knob, rang)"]}}
name: Root
)yaml");
  const Ref<Node> door = root->Find("Door");
  // The clone is made before the loop pokes either copy, so both start from a count of 0 and end
  // at 3. Knob must be the one beside each Bell, not the one directly under Root, and "../.."
  // leads from Bell past its door to Root in both.
  for (const Ref<Node>& copy : {door, Clone(*door, root)}) {
    const Ref<Gadget> bell = copy->Find("Bell")->Get<Gadget>();
    EXPECT_EQ(bell->other, copy->Find("Knob"));
    EXPECT_EQ(bell->owner, root->Get<Gadget>());
    bell->onPoked(3);
    EXPECT_EQ(bell->count, 3);
    EXPECT_EQ(root->Get<Gadget>()->other, copy->Find("Knob"));
  }
}

TEST_F(TemplateTest, AMistakeNamesItsLineAndWhatWasExpected) {
  const std::pair<const char*, const char*> cases[] = {
      {"Gadgit:", "unknown class 'Gadgit'; expected one of: Gadget"},
      {"Gadget: {cuont: 1}", "unknown field of Gadget 'cuont'; expected one of: count"},
      {"Gadget: {count: many}", "expected a whole number, not 'many'"},
      {"Gadget: {other: Nobody}", "unknown object 'Nobody'"},
      {"Gadget: {onPoked: Cuont}", "unknown handler 'Cuont'; expected one of: Count"},
      {"Gadget: {onPoked: Point}", "Point takes 2 argument(s)"},
      {"children: [{Gadget: {other: A}}, {name: A}, {name: A}]", "'A' could be"},
      {"children: [{name: A}, {Gadget: {owner: A}}]", "Gadget on 'A'"},
      {"use: no-such-part", "unknown part 'no-such-part'"},
      {"picture: no-such-picture", "no-such-picture"},
      {"sound: no-such-sound", "no-such-sound"},
      {"text: {key: NoSuchKey}", "NoSuchKey"},
      {"box: mauve", "unknown colour 'mauve'"},
      {"name: Again", "'name' is given twice"},
      {"Gadget: {count: 2, words: [one]}", "Gadget.words: one for each count"},
      {"Gadget: {count: 2}", "Gadget.words: one for each count"},
  };
  // Taken before the cases run, so that an object left over from a template that threw shows up as
  // a difference at the end.
  const size_t objects = Object::LiveCount();
  for (const auto& [line, message] : cases) {
    const std::string yaml = std::string("name: Root\n") + line;
    EXPECT_THAT([&] { Check(Template::From(Data::Parse(yaml, "case.yaml"))); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("case.yaml:2: "), HasSubstr(message))));
  }
  EXPECT_EQ(Object::LiveCount(), objects);
}

TEST_F(TemplateTest, AFailedLoadIsLoggedByKeyAndAnswersEmpty) {
  // Three states: no value until the callback runs, then true or false for the instance it was
  // given. The first check shows that the callback waits for a frame, the second that it came with
  // an empty reference.
  std::optional<bool> loaded;
  InstantiateAsync("Nowhere", {}, Scene::Top(), [&](Ref<Node> instance) { loaded = bool(instance); });
  EXPECT_FALSE(loaded);
  Frame();
  EXPECT_EQ(loaded, false);
  EXPECT_TRUE(host.Logged("Cannot load 'Nowhere'"));
}

}  // namespace
}  // namespace mindloft
