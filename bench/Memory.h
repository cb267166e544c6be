#pragma once
// The memory benchmark's child mode: `orvel_bench --memory-child SUB SEED BATTLES` plays the
// battles one after another in this fresh process and prints their memory figures as JSON.
namespace bench {

inline constexpr const char* kMemoryChildFlag = "--memory-child";

int runMemoryChild(int sub, unsigned long long seed, int battles);

}  // namespace bench
