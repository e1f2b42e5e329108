/*
 * Returns freed heap pages to the system in batches, which has an effect only under glibc.
 */
#include "engine/core/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace mindloft {

void FreedMemory::Add(size_t bytes) {
  m_freed += bytes;
  if (m_freed < Threshold) return;
  m_freed = 0;
  GiveBack();
}

void FreedMemory::GiveBack() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace mindloft
