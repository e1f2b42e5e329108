#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/routine.h"

namespace mindloft {

class Component;
class Label;
class Node;

namespace UtilityExtensions {

/// The game's log line. `component` may be null.
void Print(const Component* component, std::string_view message);

/// Runs `work`. What it throws is printed after `prefix` and goes no further; the result is then false.
bool TryOrPrint(const Component* component, const std::function<void()>& work, std::string_view prefix = {});

/// Calls `action` for each element. A missing sequence or action is logged instead.
template <class Sequence>
void ForEach(const Sequence* source,
             const std::function<void(const typename Sequence::value_type&)>& action) {
  if (!source) Log::Error("Null reference: ForEach has no source");
  if (!action) Log::Error("Null reference: ForEach has no action");
  if (!source || !action) return;
  for (const auto& element : *source) action(element);
}

/// Requests an address and ignores the answer. An empty one is not requested.
Routine GetRequest(std::string uri);
/// Opens a link outside the game, unless it is empty.
void OpenUrl(const std::string& url);
bool IsHaveInternetConnection();

/// Prepares the texts tagged "Translate" below `parent` for the current language. `status` tells whether they
/// have the Thai font now, and the result whether they have it afterwards.
bool OrganiseTextViewByLang(bool status, Node& parent);
/// Gives the label an enabled right-to-left line fixer.
void FixRTLText(Label& label);
/// The same, and shows `text` through it at once.
void FixRTLText(Label& label, const std::string& text);
/// Shows a right-to-left text, wrapped once for the label as it is now. An empty text changes nothing.
void FixTextForUI(Label& label, const std::string& translation);

}  // namespace UtilityExtensions
}  // namespace mindloft
