/*
 * Looks a node's kind up through the shared PieceIdentity base, and compares two nodes so that a
 * missing kind matches nothing, not even another missing one.
 */
#include "mechanics/identity.h"

namespace mindloft {

std::optional<int> IdentityOf(const Node& node) {
  const Ref<PieceIdentity> identity = node.Get<PieceIdentity>();
  return identity ? std::optional(identity->Kind()) : std::nullopt;
}

bool SameIdentity(const Contact& contact) {
  if (contact.size() != 2) return false;
  const std::optional<int> own = IdentityOf(*contact[0]);
  return own && own == IdentityOf(*contact[1]);
}

REGISTER(PieceIdentity)

}  // namespace mindloft
