#pragma once

#include <optional>

#include "mechanics/moves.h"

namespace mindloft {

/// Which kind a piece or a place is. A piece belongs on a place of its own kind. Each level names its own
/// component and field, which templates bind by; they all answer here.
class PieceIdentity : public Component {
  COMPONENT(PieceIdentity, Component)

 public:
  virtual int Kind() const = 0;
};

/// Declares and registers an identity component whose field is written `field` in templates.
#define PIECE_IDENTITY(Class, field)               \
  class Class : public ::mindloft::PieceIdentity { \
    COMPONENT(Class, ::mindloft::PieceIdentity)    \
    FIELDS(field)                                  \
                                                   \
   public:                                         \
    int field = 0;                                 \
    int Kind() const override { return field; }    \
  };                                               \
  REGISTER(Class)

/// The kind of the node; nothing for a node without one.
std::optional<int> IdentityOf(const Node& node);
/// True when both nodes of a contact have a kind, and it is the same.
bool SameIdentity(const Contact& contact);

}  // namespace mindloft
