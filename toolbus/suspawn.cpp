/*
 * Collects descriptor and signal settings for the child, then starts it with posix_spawn.
 */
#include "toolbus/suspawn.h"

#include <csignal>
#include <fcntl.h>
#include <initializer_list>
#include <spawn.h>

int SUSpawn(const char *path, char *const argv[], char *const envp[], SUSpawnOutput output,
            pid_t *child) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (output == SUSpawnOutput::NullOutput) {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // Comes after the two opens, which place their files on 0 and 1, below the closed range.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  }
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  // Ignored signals stay ignored across an exec, so they must be reset explicitly.
  for (int s : {SIGPIPE, SIGTERM, SIGINT, SIGHUP, SIGCHLD}) sigaddset(&defaults, s);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  *child = 0;
  // The path is used as given, without a search through PATH.
  int error = posix_spawn(child, path, &actions, &attr, argv, envp);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  return error;
}
