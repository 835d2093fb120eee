/* Preloaded into the program by the end-to-end test in sanitizer builds.
 * System libraries that SDL and the GL driver unload at exit keep one-time
 * allocations in their globals; once unloaded, LeakSanitizer reports those
 * as leaks of an unknown module and they cannot be told apart or
 * suppressed. Keeping every library loaded leaves them reachable, so what
 * LeakSanitizer reports is ours. */
int dlclose(void* handle) {
  (void)handle;
  return 0;
}
