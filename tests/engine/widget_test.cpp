/*
 * Drives buttons, windows, text fields, scrolling lists and layout groups with simulated input and
 * checks their state. Touches use a screen of 1080 by 1920, so 540,960 is the middle, where most
 * widgets here are placed. Layouts and animations need frames to take effect, which is why Frame
 * or Wait stands between an action and its check.
 */
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/window.h"
#include "support/engine_test.h"

namespace mindloft {
namespace {

using WidgetTest = EngineTest;

TEST_F(WidgetTest, AButtonClicksOnlyWhenTheFingerLiftsOnIt) {
  MakeOnCanvas("{name: Switch, size: 300, Toggle: {whenOn: Lamp}, children: [{name: Lamp}]}");
  // The switch covers 390 to 690 across and 810 to 1110 down. The first drag lifts outside it and
  // does nothing; the next moves 200 pixels but stays inside, so it still clicks.
  Play("drag 540,960 540,200");
  EXPECT_FALSE(Find("Lamp"));
  Play("drag 440,960 640,960");
  EXPECT_TRUE(Find("Lamp"));
  Get<Toggle>("Switch")->SetInteractable(false);
  Play("tap 540,960");
  EXPECT_TRUE(Find("Lamp"));
}

TEST_F(WidgetTest, AWindowBlocksWhileItShowsAndClicksOnlyWhileItIsOn) {
  MakeOnCanvas(R"(
    children:
      - {name: Behind, size: 300, Toggle: {}}
      - name: Popup
        Window: {panel: Ok, duration: 1}
        children: [{name: Ok, size: 300, Button: {onClick: Toggle}}])");
  const Ref<Window> window = Get<Window>("Popup");
  int closings = 0;
  window->onClosed.Add(window, [&] { ++closings; });

  window->Open();
  Wait(1.1f);
  // The first tap on Ok turns the window off. The second falls into the one-second closing, where
  // it must neither turn the window on again nor reach the switch behind.
  Play("tap 540,960\ntap 540,960");
  EXPECT_FALSE(window->IsOn());
  EXPECT_FALSE(Get<Toggle>("Behind")->IsOn());
  EXPECT_EQ(closings, 0);

  Wait(1.1f);
  Play("tap 540,960");
  EXPECT_TRUE(Get<Toggle>("Behind")->IsOn());
  EXPECT_EQ(window->Owner().Opacity(), 0);
  EXPECT_EQ(closings, 1);
}

TEST_F(WidgetTest, AFieldTakesWholeCharactersWhileItHasTheKeyboard) {
  MakeOnCanvas(
      R"({name: Field, size: [600, 120], Label: {}, InputField: {limit: 3, placeholder: Prompt, caret: Caret},
                   children: [{name: Prompt}, {name: Caret}]})");
  const Ref<InputField> field = Get<InputField>("Field");
  std::string submitted;
  field->onSubmit.Add(field, [&](const std::string& text) { submitted = text; });
  const auto send = [&](InputEvent event) {
    host.Running().Send(event);
    Frame();
  };

  send(TextEvent{"x"});
  EXPECT_TRUE(Find("Prompt"));
  Play("tap Field");
  EXPECT_TRUE(host.keyboardShown);
  send(TextEvent{"a\n"});
  // The second argument marks text still being composed: the label shows it, but Text leaves it
  // out, and Backspace does not touch the "a" before it.
  send(TextEvent{"ni", true});
  send(Key::Backspace);
  EXPECT_EQ(Get<Label>("Field")->Text(), "ani");
  EXPECT_EQ(field->Text(), "a");
  EXPECT_FALSE(Find("Prompt"));
  // The limit of 3 counts characters, not bytes: "a" leaves room for two of these, and Backspace
  // then takes away the whole last one.
  send(TextEvent{"你好吗"});
  send(Key::Backspace);
  send(Key::Enter);
  EXPECT_EQ(submitted, "a你");

  field->digitsOnly = true;
  send(TextEvent{"é-7"});
  Play("tap 10,10");
  send(Key::Backspace);
  // Digits alone are accepted now, but the earlier text stays. The Backspace came after the tap
  // elsewhere had taken the keyboard away.
  EXPECT_EQ(field->Text(), "a你7");
  EXPECT_FALSE(host.keyboardShown);
}

TEST_F(WidgetTest, AListScrollsFromAButtonGlidesOnAndStopsAtItsEnd) {
  MakeOnCanvas(R"(
    name: List
    size: 600
    ScrollView:
    children:
      - ColumnLayout: {fitHeight: true}
        children: [{name: First, size: 600, Toggle: {}}, {name: Last, size: 600}])");
  Frame();
  EXPECT_EQ(Locate("First"), Vec2(540, 960));
  for (const float y : {800, 850, 900, 950, 1000}) {
    Touch(0, {540, y});
    Frame();
  }
  // Two items of 600 in a view of 600 leave 600 to scroll, and the finger has moved 200, hence a
  // third.
  EXPECT_NEAR(Get<ScrollView>("List")->Progress().y, 1 / 3.f, 1e-3);
  Lift(0);
  Wait(2);
  EXPECT_EQ(Locate("Last"), Vec2(540, 960));
  EXPECT_FALSE(Get<Toggle>("First")->IsOn());
}

TEST_F(WidgetTest, LayoutGroupsPlaceTheirActiveChildren) {
  const struct {
    std::string layout;
    // Three of the four children are active. In the first row they take 3 * 100 + 2 * 10 = 320,
    // centred from -160 to 160, so the last one's middle is at 110. The first grid fits two cells
    // of 150 plus a gap of 20 into 400, which puts the last one in a second row.
    Vec2 size, last;
  } cases[] = {
      {"RowLayout: {spacing: 10}", {400, 400}, {110, 0}},
      {"RowLayout: {alignment: [0, 1], padding: [5, 0, 20, 0]}", {400, 400}, {55, 155}},
      {"ColumnLayout: {spacing: 10, padding: 5, fitHeight: true}", {400, 180}, {0, -60}},
      {"GridLayout: {cellSize: 150, spacing: 20}", {400, 400}, {-85, -85}},
      {"GridLayout: {cellSize: 150, rows: 1, fitWidth: true}", {450, 400}, {150, 0}},
  };
  for (const auto& [layout, size, last] : cases) {
    const Ref<Node> group =
        MakeOnCanvas("{size: 400, " + layout +
                     ", children: [{size: [100, 50], each: [{}, {active: false}, {}, {name: Last}]}]}");
    Frame();
    EXPECT_EQ(group->Size(), size) << layout;
    EXPECT_EQ(Vec2(group->Find("Last")->LocalPosition()), last) << layout;

    // It leaves a moved child alone until there is something new to place.
    group->Find("Last")->SetLocalPosition(Vec2(999));
    Frame();
    EXPECT_EQ(group->Find("Last")->LocalPosition().x, 999);
    group->Child(1)->SetActive(true);
    Frame();
    EXPECT_NE(group->Find("Last")->LocalPosition().x, 999);
  }
}

}  // namespace
}  // namespace mindloft
