#include <charconv>

#include "engine/ui/input_field.h"
#include "play/game_manager.h"

namespace mindloft {

/// The design scene's chooser, which stands where the main scene has its map: it opens a question by number.
class LevelDesignerControls : public Component {
  COMPONENT(LevelDesignerControls, Component)
  FIELDS(input, notFound)
  HANDLERS(OpenTyped)

 public:
  void OnEnable() override {
    After(0, [this] { input->Focus(); });  // The field is enabled after its parents.
  }

  void OpenTyped() {
    const std::string& typed = input->Text();
    int questionNo = 0;
    std::from_chars(typed.data(), typed.data() + typed.size(), questionNo);
    GameManager& game = GameManager::Instance();
    const bool exists = Content::HasTemplate(game.DecidePrefabType(questionNo));
    notFound->SetActive(!exists);
    if (!exists) return;
    Owner().SetActive(false);
    game.OpenQuestion(questionNo);
  }

 private:
  Ref<InputField> input;
  Ref<Node> notFound;
};
REGISTER(LevelDesignerControls)

}  // namespace mindloft
