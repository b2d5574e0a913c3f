// Starting a program directly, without a shell, with the signal state a new program has: what the
// broker client and the broker use to start the broker and the tools.
#pragma once

#include <sys/types.h>

// How the started program's descriptors are set up besides standard error, which it shares.
enum class SUSpawnOutput {
  Shared,    // standard output shared, the other descriptors as they are (close-on-exec holds)
  NullOutput // standard output /dev/null, every descriptor from 3 up closed
};

// Starts `path` with `argv` and `envp`: no signal blocked, SIGPIPE, SIGTERM, SIGINT, SIGHUP and
// SIGCHLD at their defaults whatever the caller does with them, standard input /dev/null. Puts
// the child's process id in `child` and returns 0, or returns the error number.
int SUSpawn(const char *path, char *const argv[], char *const envp[], SUSpawnOutput output,
            pid_t *child);
