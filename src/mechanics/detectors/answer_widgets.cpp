// The widgets that collect an answer and hand it to the level as one text.

#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "play/base_cell_manager.h"

namespace mindloft {

/// A number, entered with plus and minus buttons or on a number pad.
class SingleInput : public Component {
  COMPONENT(SingleInput, Component)
  FIELDS(isNumpadEnabled, increase, decrease, numpad, numpadText, defaultText, enableSideButtons, number)
  HANDLERS(IncreaseNumber, DecreaseNumber, ResetNumber, Submit, UpdateText)

  bool isNumpadEnabled = false;
  /// The pad carries an input field.
  Ref<Node> increase, decrease, numpad;
  Ref<Label> numpadText, defaultText;
  bool enableSideButtons = true;
  int number = 0;
  Ref<Label> input;
  Ref<BaseCellManager> cellManager;

  void OnStart() override {
    cellManager = Owner().GetInParents<BaseCellManager>();
    // The chosen label shows the number only without the pad; with it, the text lives in the pad's
    // input field. The node of the entry way not in use is hidden.
    input = isNumpadEnabled ? numpadText : defaultText;
    (isNumpadEnabled ? defaultText->Owner() : *numpad).SetActive(false);
    if (!enableSideButtons) {
      increase->SetActive(false);
      decrease->SetActive(false);
    }
    UpdateText();
  }

  void IncreaseNumber() { Show(number + 1); }
  // Stops at zero: 2 becomes 1, while 0 is shown again as 0.
  void DecreaseNumber() { Show(number > 0 ? number - 1 : number); }
  void ResetNumber() { Show(0); }
  void Show(int value) {
    number = value;
    UpdateText();
  }

  // Writes one way only, from `number` to the screen. Digits typed on the pad never come back into
  // `number`.
  void UpdateText() {
    if (isNumpadEnabled) {
      numpad->Get<InputField>()->SetText(std::to_string(number));
    } else {
      input->SetText(std::to_string(number));
    }
  }

  // Reads the shown text rather than `number`, so that digits typed on the pad are part of the
  // answer.
  void Submit() {
    cellManager->NextStepWithValues({isNumpadEnabled ? numpad->Get<InputField>()->Text() : input->Text()});
  }
};

/// The on-screen keys of the input field on its node.
class NumberPad : public Component {
  COMPONENT(NumberPad, Component)
  HANDLERS(Press, Erase)

  void Press(char digit) {
    InputField& field = *Get<InputField>();
    // A lone "0" gives way to the first digit: "0" then 5 makes "5", while "5" then 0 makes "50".
    const std::string kept = field.Text() == "0" ? "" : field.Text();
    // A limit of 0 means no limit; with a limit of 3, a fourth digit is ignored.
    if (field.limit == 0 || std::ssize(kept) < field.limit) field.SetText(kept + digit);
  }

  void Erase() {
    InputField& field = *Get<InputField>();
    // The last digit turns into "0", so erasing never leaves the field empty: "57", "5", "0".
    field.SetText(field.Text().size() > 1 ? field.Text().substr(0, field.Text().size() - 1) : "0");
  }
};

/// Free text.
class TextInput : public Component {
  COMPONENT(TextInput, Component)
  FIELDS(defaultText)
  HANDLERS(Submit, ResetText)

  Ref<InputField> defaultText;
  Ref<BaseCellManager> cellManager;

  void OnStart() override { cellManager = Owner().GetInParents<BaseCellManager>(); }

  void Submit() {
    // The text must be handed over before the reset, which empties the field.
    cellManager->NextStepWithValues({defaultText->Text()});
    ResetText();
  }
  void ResetText() { defaultText->Clear(); }
};

REGISTER(SingleInput)
REGISTER(NumberPad)
REGISTER(TextInput)

}  // namespace mindloft
