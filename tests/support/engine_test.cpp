/*
 * Builds test nodes from YAML text; those meant for a canvas share one `TestCanvas`, which is
 * created at the first request.
 */
#include "support/engine_test.h"

#include "engine/content/template.h"

namespace mindloft {

Ref<Node> Make(const std::string& yaml, Ref<Node> parent) {
  return Instantiate(Template::From(Data::Parse(yaml, "test.yaml")), parent);
}

Ref<Node> MakeOnCanvas(const std::string& yaml) {
  const Ref<Node> canvas = Scene::Find("TestCanvas");
  return Make(yaml, canvas ? canvas : Make("{name: TestCanvas, Canvas: {}}"));
}

}  // namespace mindloft
