// The visual-styles bridge is constructed after the window classes and the
// application object, whatever order the linker gives the objects: where the
// application object is made, the classes are there and the bridge has not
// loaded UxTheme.dll yet (its zero-initialised handle answers FALSE).
#include <afxwin.h>
#include <gtest/gtest.h>

#include "startuporder.h"
#include "themeapi.h"

namespace {

struct SeenByTheApplication {
    BOOL bClassRegistered;
    BOOL bBridgeAnswered;
    SeenByTheApplication()
    {
        WNDCLASSA wc;
        bClassRegistered = ::GetClassInfoA(NULL, "CZezuriZI2", &wc);
        bBridgeAnswered = g_themeApi.IsAppThemed();
    }
};
SeenByTheApplication g_seen ZZ_STARTUP(ZZ_STARTUP_APPLICATION);

TEST(StartupOrder, ClassesThenApplicationThenBridge)
{
    EXPECT_TRUE(g_seen.bClassRegistered);
    EXPECT_FALSE(g_seen.bBridgeAnswered);
    // Visual styles are on here: the bridge answers once it is made.
    EXPECT_TRUE(g_themeApi.IsAppThemed());
}

}  // namespace
