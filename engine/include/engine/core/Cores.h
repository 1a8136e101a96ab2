// How many processor cores the program may run on.
#pragma once

namespace engine {

// The cores this process may be scheduled on: its processor affinity where the system keeps
// one (a program started with taskset, a phone's app restricted to some cores), else every core
// the machine reports; at least 1.
int usableCores();

}  // namespace engine
