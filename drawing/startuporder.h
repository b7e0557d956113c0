// The order in which the library's and the application's global objects are
// constructed before WinMain, whatever order the linker gives their objects:
// the custom-control window classes first (a dialog template may name them as
// soon as the application runs), then the application object, then the
// visual-styles bridge. Lower numbers are constructed first; the values are
// GCC init_priority levels (101 to 65535), below every unprioritised global.
#pragma once

#define ZZ_STARTUP_WINDOW_CLASSES 1000
#define ZZ_STARTUP_APPLICATION 2000
#define ZZ_STARTUP_THEME_BRIDGE 3000

#define ZZ_STARTUP(level) __attribute__((init_priority(level)))
