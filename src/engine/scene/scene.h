#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

/// The one tree of objects that the game runs. Look-ups see active nodes only, unless told otherwise.
namespace mindloft::Scene {

/// The key of the template that was loaded last.
const std::string& Name();
/// At the start of the next frame, replaces all but the persistent root nodes by the children of the
/// template `name`.
void LoadAsync(std::string name);
/// Starts reading the files of a template that is soon to be loaded, on another thread.
void ReadAhead(const std::string& name);
/// Lets a root node survive the loading of scenes.
void MakePersistent(Node& root);

/// The invisible node whose children are the root nodes.
Node& Top();
Ref<Node> Find(std::string_view name);
Ref<Node> FindWithTag(std::string_view tag);
template <class T>
Ref<T> FindOfType(Search search = Search::ActiveOnly) {
  return Top().GetInChildren<T>(search);
}
template <class T>
std::vector<Ref<T>> FindAllOfType(Search search = Search::ActiveOnly) {
  return Top().GetAllInChildren<T>(search);
}

/// Calls the handler `method`, which takes one string or nothing, on the node of that name. False when
/// there is no such receiver.
bool SendMessage(std::string_view nodeName, std::string_view method, const std::string& argument);
/// Stops the routines, tweens and transitions that `root`, the nodes below it and their components own.
void CancelRoutinesUnder(const Node& root);

/// The number of a layer named in the content's settings; throws for an unknown name.
int LayerNumber(std::string_view name);
inline unsigned LayerMask(std::string_view name) { return 1u << LayerNumber(name); }

}  // namespace mindloft::Scene
