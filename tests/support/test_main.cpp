// The main function of every test program. Under Wine a process now and then
// starts unable to create any window at all (every CreateWindowEx and dialog
// of it fails from the first on; seen about once in a few thousand starts
// under load, never reproduced at will). Such a start says nothing about the
// code under test, so it is told apart before any test runs: the program
// ends with kPlatformUnready, which tools/wine-run answers by starting it
// once more.
#include <windows.h>

#include <cstdio>

#include <gmock/gmock.h>

namespace {

// What sysexits.h calls a temporary failure, worth trying again.
const int kPlatformUnready = 75;

bool WindowsCanBeCreated()
{
    const HWND hwnd = ::CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    if (!hwnd) {
        std::fprintf(stderr, "test_main: no window can be created (error %lu, desktop window %p)\n",
                     ::GetLastError(), static_cast<void*>(::GetDesktopWindow()));
        return false;
    }
    ::DestroyWindow(hwnd);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (!WindowsCanBeCreated())
        return kPlatformUnready;
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
