#pragma once
// The settings of the process's allocator, made once before the first runtime makes anything.

namespace Engine {

// With mimalloc: pages freed in a burst (a big level coming down) go back to the system 100 ms later
// instead of 25 ms later, so the teardown does not hand pages back, one system call each, while it is
// still freeing their neighbours. Does nothing on another allocator.
void TuneProcessAllocator();

}  // namespace Engine
