/*
 * Compiles to an empty function unless RUSKEL_ALLOCATOR_MIMALLOC is defined at build time.
 */
#include "engine/core/process_allocator.h"

#if defined(RUSKEL_ALLOCATOR_MIMALLOC)
#include <mimalloc.h>
#endif

namespace Engine {

void TuneProcessAllocator() {
#if defined(RUSKEL_ALLOCATOR_MIMALLOC)
    mi_option_set(mi_option_decommit_delay, 100);
#endif
}

}  // namespace Engine
