/*
 * Shows the phone's controls beside the game and tells which one a key or a point stands for. One
 * table ties each button's name in the template to its control and key, and the lookups and the
 * display all work from it. The strip itself carries nothing out: the caller acts on a control,
 * marks it with Flash, and passes the resulting state back through Update on each frame.
 */
#include "host/desktop/control_strip.h"

#include <SDL_keycode.h>

#include "engine/content/template.h"
#include "engine/localization/localized_text.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace mindloft {
namespace {

constexpr float FlashSeconds = 0.25f, TurnRate = 16, WobbleDegrees = 14, BobPixels = 18;
/// Where the large phone stands in its frame.
constexpr float PhoneY = 28;

struct Binding {
  /// Of the button in the strip's template.
  std::string_view name;
  Control control;
  SDL_Keycode key = SDLK_UNKNOWN;
};

// The names must exist in the template, and each pose that Update is given must have a row, as
// neither search expects to fail.
constexpr Binding Bindings[] = {
    {"Upright", DeviceOrientation::Portrait, SDLK_UP},
    {"UpsideDown", DeviceOrientation::PortraitUpsideDown, SDLK_DOWN},
    {"Left", DeviceOrientation::LandscapeLeft, SDLK_LEFT},
    {"Right", DeviceOrientation::LandscapeRight, SDLK_RIGHT},
    {"FaceUp", DeviceOrientation::FaceUp, SDLK_u},
    {"FaceDown", DeviceOrientation::FaceDown, SDLK_d},
    {"Shake", ShakeControl{ShakeAxis::X}, SDLK_SPACE},
    {"ShakeUp", ShakeControl{ShakeAxis::Y}, SDLK_y},
    {"Back", Key::Back, SDLK_ESCAPE},
    {"Pinch", MouseTool::Pinch},
    {"Twist", MouseTool::Twist},
    {"Pair", MouseTool::Pair},
    {"Hold", MouseTool::Hold},
};

}  // namespace

std::optional<Control> ControlOfKey(int keyCode) {
  const auto found = std::ranges::find(Bindings, keyCode, &Binding::key);
  // Rows without a key hold SDLK_UNKNOWN, so without this test an unknown key would pick the first
  // of them, Pinch.
  return keyCode == SDLK_UNKNOWN || found == std::end(Bindings) ? std::nullopt
                                                                : std::optional(found->control);
}

ControlStrip::ControlStrip() {
  const Ref<Node> shelf = Node::Create("Desktop");
  shelf->SetActive(false);
  Scene::MakePersistent(*shelf);
  m_frame = Instantiate(Template::Load("DesktopStrip"), shelf);
}

std::optional<Control> ControlStrip::ControlAt(Vec2 position) const {
  // The buttons' bounds are in world coordinates, so the position is first moved by the frame's
  // own corner.
  const Vec2 point = m_frame->WorldBounds().min + position;
  for (const Binding& binding : Bindings) {
    if (m_frame->Find(binding.name)->WorldBounds().Contains(point)) return binding.control;
  }
  return std::nullopt;
}

void ControlStrip::Flash(const Control& control) {
  m_flashing = control;
  m_flashLeft = FlashSeconds;
}

void ControlStrip::Update(const Status& status, float seconds) {
  m_frame->SetSizeDelta(Host::Current().ScreenSize() + Vec2(Width, 0));
  m_flashLeft -= seconds;
  if (m_flashLeft <= 0) m_flashing.reset();

  const std::optional<Control> hovered = ControlAt(status.pointer);
  for (const auto& [name, control, key] : Bindings) {
    // Variants are equal only when they hold the same type and value, so a pose never lights a
    // tool's button.
    const bool lit = control == Control(status.pose) || control == Control(status.tool) ||
                     control == m_flashing || (status.holding && control == Control(MouseTool::Hold));
    const Ref<Node> button = m_frame->Find(name);
    button->Find("Lit")->SetActive(lit);
    button->SetLocalScale(control == m_flashing ? 0.95f : control == hovered ? 1.04f : 1);
  }
  for (const Ref<LocalizedText>& text : m_frame->GetAllInChildren<LocalizedText>()) {
    text->Get<Label>()->text = text->phrase.Text();
  }
  ShowPose(status.pose, seconds);

  const Ref<Node> marks = m_frame->Find("Fingers");
  // The template's marks set the limit: fingers beyond their number are not shown.
  for (int i = 0; i < marks->ChildCount(); ++i) {
    marks->Child(i)->SetActive(i < std::ssize(status.fingers));
    if (i < std::ssize(status.fingers)) marks->Child(i)->SetAnchoredPosition(status.fingers[i]);
  }
}

/// The large phone takes after the picture on the button of its pose.
void ControlStrip::ShowPose(DeviceOrientation pose, float seconds) {
  const Ref<Node> button = m_frame->Find(std::ranges::find(Bindings, Control(pose), &Binding::control)->name);
  const Ref<Node> model = button->Find("Icon"), phone = m_frame->Find("Phone");
  phone->Get<Image>()->sprite = model->Get<Image>()->sprite;
  const float turn = DeltaAngle(phone->Angle(), model->Angle());
  // Each frame covers a share of what is left of the turn, about 23% at 1/60 s. The exponential
  // makes two frames of 1/120 s come to the same as one of 1/60 s.
  phone->SetAngle(phone->Angle() + turn * (1 - std::exp(-TurnRate * seconds)));
  // Side to side it rocks, and top to bottom it bobs.
  const ShakeControl* shake = m_flashing ? std::get_if<ShakeControl>(&*m_flashing) : nullptr;
  // 720 degrees over the flash make two full swings, and the sine is back at 0 when the flash
  // ends.
  const float swing = shake ? std::sin(glm::radians(720 * m_flashLeft / FlashSeconds)) : 0;
  // The parent takes the shake, which leaves the angle eased above undisturbed. It is set on every
  // call, so it returns to rest once no shake is flashing.
  phone->Parent()->SetAngle(shake && shake->axis == ShakeAxis::X ? WobbleDegrees * swing : 0);
  phone->Parent()->SetAnchoredPosition(
      {0, PhoneY + (shake && shake->axis == ShakeAxis::Y ? BobPixels * swing : 0)});
  m_frame->Find("PoseName")->Get<Label>()->text = button->Find("Name")->Get<LocalizedText>()->phrase.Text();
}

}  // namespace mindloft
