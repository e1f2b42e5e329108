/*
 * Gives a manager its persistent scene object and the platform object behind it.
 */
#include "services/bridge/mono_singleton.h"

namespace mindloft::Zq::Extend {

Node& ManagerBase::HomeFor(std::string_view typeName) {
  Log::Info(fmt::format("Instance Name: {}", typeName));
  Ref<Node> home = Scene::Find(typeName);
  if (!home) home = Node::Create(std::string(typeName));
  Scene::MakePersistent(*home);
  return *home;
}

void ManagerBase::Bind() {
  // XyxManager gives the tag "Xyx" and so the class "Zq.XyxAndroid".
  mTag = Type().name.substr(0, Type().name.rfind("Manager"));
  Log::Info("AssemblyCreate platform=ANDROID");
  mInterface = CreatePlatform("Zq." + mTag + "Android");
  mInterface->init();
  // Comes last because an override may already use Platform(), as XyxManager::init does.
  init();
}

PlatformBase& ManagerBase::BoundPlatform() const {
  if (!mInterface) throw std::logic_error(Describe() + " has no platform");
  return *mInterface;
}

}  // namespace mindloft::Zq::Extend
