#pragma once
// The settings of the process's allocator, made as each runtime starts (made again, they change nothing).

namespace Engine {

// With mimalloc: pages freed in a burst (a big level coming down) go back to the system 100 ms later
// instead of 25 ms later, so the teardown does not hand pages back, one system call each, while it is
// still freeing their neighbours. Does nothing on another allocator.
void TuneProcessAllocator();

}  // namespace Engine
