// The custom-control window classes of the library, registered before
// WinMain so that any dialog template of the program can name them.
#include "buttonclass.h"
#include "startuporder.h"
#include "zezurizi2.h"
#include "zezurizi2_image.h"
#include "zezurizi2_menu.h"
#include "zezurizi2_task.h"

namespace {

struct ButtonClass {
    LPCSTR lpszName;
    WNDPROC pfnWndProc;
};

// One row per class, in the order of registration: "CZezuriZI2",
// "CZezuriZI2_Image", "CZezuriZI2_Menu", "CZezuriZI2_Task".
const ButtonClass kButtonClasses[] = {
    {"CZezuriZI2", ButtonClassProc<CZezuriZI2>},
    {"CZezuriZI2_Image", ButtonClassProc<CZezuriZI2_Image>},
    {"CZezuriZI2_Menu", ButtonClassProc<CZezuriZI2_Menu>},
    {"CZezuriZI2_Task", ButtonClassProc<CZezuriZI2_Task>},
};
static_assert(sizeof kButtonClasses / sizeof kButtonClasses[0] == 4, "the four custom-control classes");

// A failed registration is not acted on: templates naming that class then
// fail to create it.
struct ButtonClassRegistrar {
    ButtonClassRegistrar()
    {
        for (const ButtonClass& c : kButtonClasses)
            RegisterButtonClass(c.lpszName, c.pfnWndProc);
    }
};

ButtonClassRegistrar g_buttonClassRegistrar ZZ_STARTUP(ZZ_STARTUP_WINDOW_CLASSES);

}  // namespace

// The library's link option asks for this name, so that every program that
// links the library keeps this object (and so its classes) even when only a
// dialog template names a button class.
extern "C" const int ZzButtonClassesLinked = 1;
