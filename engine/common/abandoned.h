#pragma once

#include <sys/types.h>

#include <string>

// Files and folders that name the process that made them, so that what a killed process left
// behind can be told from what a running one still uses.
namespace korvel::engine {

// This process's id, asked of the system once per process (and again in a forked child):
// every temporary a run makes carries it.
pid_t currentProcessId();

// The process id that follows `prefix` in `name` and ends at a '-' ("<prefix><pid>-..."); 0
// when the name is not of that form.
pid_t processIdAfter(const std::string& name, const std::string& prefix);

// True when the process with this id is gone (not merely another user's): what it left is
// abandoned. False for this process itself.
bool processIsGone(pid_t pid);

} // namespace korvel::engine
