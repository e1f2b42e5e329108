// Names that are looked up only while a level is played: the places of its solution and mistake, and the
// nodes that its world cues. Each must name one node of the level, or the level fails only once it is opened.

#include "content/looked_up_names.h"

#include <fmt/format.h>

#include <charconv>
#include <iomanip>
#include <regex>
#include <set>
#include <sstream>

#include "engine/content/library.h"
#include "engine/content/node_plan.h"
#include "engine/content/template.h"

namespace mindloft {
namespace {

/// The nodes of a template, each with the index of its parent.
struct NodeList {
  struct Entry {
    std::string name;
    int parent;
  };
  std::vector<Entry> nodes;

  explicit NodeList(const NodePlan& root) { Add(root, -1); }

  /// How many nodes a path such as "Door/Knob" can mean: a node of its last name, below one that the rest
  /// can mean, as a step finds it.
  int Matches(std::string_view path) const {
    int count = 0;
    for (int i = 0; i < std::ssize(nodes); ++i) count += Matches(i, path) ? 1 : 0;
    return count;
  }

  /// How many nodes have exactly that name.
  int Named(std::string_view name) const {
    return static_cast<int>(std::ranges::count(nodes, name, &Entry::name));
  }

 private:
  void Add(const NodePlan& plan, int parent) {
    const int index = static_cast<int>(nodes.size());
    nodes.push_back({plan.name.empty() ? "_" : plan.name, parent});
    for (const auto& child : plan.children) Add(*child, index);
  }

  bool Matches(int index, std::string_view path) const {
    const size_t slash = path.rfind('/');
    if (nodes[index].name != path.substr(slash + 1)) return false;
    if (slash == path.npos) return true;
    for (int above = nodes[index].parent; above >= 0; above = nodes[above].parent) {
      if (Matches(above, path.substr(0, slash))) return true;
    }
    return false;
  }
};

/// The steps whose words are no places.
bool TakesNoPlace(std::string_view verb) {
  static const std::set<std::string_view> verbs = {"type", "key",   "setting", "shot",  "clock",
                                                   "tilt", "shake", "back",    "pause", "relaunch"};
  return verbs.contains(verb);
}

/// "Name", without the "+X,Y" or "-X,Y" that may follow it.
std::string_view WithoutOffset(std::string_view word) {
  for (size_t sign = word.find_first_of("+-"); sign != word.npos; sign = word.find_first_of("+-", sign + 1)) {
    const std::string_view pair = word.substr(sign + 1);
    const size_t comma = pair.find(',');
    float x = 0, y = 0;
    if (comma == pair.npos) continue;
    const std::string_view second =
        pair.substr(comma + 1).starts_with('+') ? pair.substr(comma + 2) : pair.substr(comma + 1);
    const auto first = std::from_chars(pair.data(), pair.data() + comma, x);
    const auto last = std::from_chars(second.data(), second.data() + second.size(), y);
    if (first.ptr == pair.data() + comma && last.ptr == second.data() + second.size())
      return word.substr(0, sign);
  }
  return word;
}

void CheckStepPlaces(const Data& steps, const NodeList& nodes) {
  for (const Data& step : steps.OneOrMany()) {
    std::istringstream line(step.Text());
    std::vector<std::string> words;
    for (std::string word; line >> std::quoted(word);) words.push_back(word);
    while (words.size() > 2 && words[0] == "repeat") words.erase(words.begin(), words.begin() + 2);
    if (words.empty() || TakesNoPlace(words[0])) continue;
    for (size_t i = 1; i < words.size(); ++i) {
      const std::string_view path = WithoutOffset(words[i]);
      if (path.empty() || !(std::isalpha(static_cast<unsigned char>(path[0])) || path[0] == '_')) continue;
      if (const int count = nodes.Matches(path); count > 1) {
        step.Fail(
            fmt::format("'{}' could be any of {} nodes of this level; give the one meant a name of its own",
                        path, count));
      }
    }
  }
}

/// Calls `visit` with every text written in a template's components, below `plan` too.
template <class Visit>
void EachText(const NodePlan& plan, Visit&& visit) {
  const std::function<void(const Data&)> walk = [&](const Data& data) {
    if (data.IsMap()) {
      for (const auto& entry : data.Entries()) walk(entry.value);
    } else if (data.IsList()) {
      for (const Data& item : data.Items()) walk(item);
    } else if (!data.IsNull()) {
      visit(data);
    }
  };
  for (const ComponentPlan& component : plan.components) {
    for (const auto& field : component.fields) walk(field.value);
  }
  for (const auto& child : plan.children) EachText(*child, visit);
}

/// The level nodes that a world cues by name, each once.
std::set<std::string> CuesOf(const NodePlan& world) {
  static const std::regex cue(R"((?:^|\.)Cue\(\s*([^()\s]+)\s*\))");
  std::set<std::string> cues;
  EachText(world, [&](const Data& text) {
    std::smatch found;
    if (std::regex_search(text.Text(), found, cue)) cues.insert(found[1]);
  });
  return cues;
}

bool NamesWorld(const Data& text) {
  return Content::HasTemplate(text.Text()) &&
         Content::TemplateFile(text.Text()).parent_path().filename() == "worlds";
}

void CheckWorldCues(const NodePlan& level, const NodeList& nodes) {
  EachText(level, [&](const Data& text) {
    if (!NamesWorld(text)) return;
    for (const std::string& cue : CuesOf(*Library::Current().Plan(text.Text()))) {
      const int count = nodes.Named(cue);
      if (count == 1) continue;
      text.Fail(
          count == 0
              ? fmt::format("the world '{}' cues '{}', which is no node of this level", text.Text(), cue)
              : fmt::format("the world '{}' cues '{}', which could be any of {} nodes of this level",
                            text.Text(), cue, count));
    }
  });
}

}  // namespace

void CheckNamesLookedUp(const std::string& key) {
  const std::shared_ptr<const NodePlan> plan = Library::Current().Plan(key);
  const NodeList nodes(*plan);
  const Data level = Data::Load(Content::TemplateFile(key));
  CheckStepPlaces(level["solution"], nodes);
  CheckStepPlaces(level["mistake"], nodes);
  CheckWorldCues(*plan, nodes);
}

}  // namespace mindloft
