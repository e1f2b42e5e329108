#include "engine/core/object.h"

#include <stdexcept>
#include <vector>

#include "engine/core/log.h"

namespace mindloft {
namespace {

/// A slot's generation rises when its object ends, which empties every id that was given out for it. The
/// table spans all runs of the process, so that a static `Ref` is empty in the next one.
struct Slots {
  std::vector<uint32_t> generations;
  std::vector<uint32_t> free;
};
constinit Slots slots;

}  // namespace

bool ObjectId::IsAlive() const { return generation != 0 && slots.generations[slot] == generation; }

Object::Object() {
  if (slots.free.empty()) {
    slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
    slots.generations.push_back(1);
  }
  m_id = {slots.free.back(), slots.generations[slots.free.back()]};
  slots.free.pop_back();
}

Object::~Object() { Expire(); }

void Object::Expire() {
  if (!m_id.IsAlive()) return;
  ++slots.generations[m_id.slot];
  slots.free.push_back(m_id.slot);
}

size_t Object::LiveCount() { return slots.generations.size() - slots.free.size(); }

void ThrowEmptyRef(const std::type_info& refType) {
  throw std::logic_error("used an empty " + TypeName(refType));
}

}  // namespace mindloft
