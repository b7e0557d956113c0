// The comparison machinery of the TaskDialogIndirectQK tests: the same
// structures and the same scripted callbacks through the system's
// TaskDialogIndirect (where comctl32 6 has it) and ours, where each callback
// records its notification and sends or posts the next messages.
#pragma once

#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "screenshot.h"
#include "taskdialogindirectqk.h"
#include "test_config.h"

namespace zz {

using IndirectFn = decltype(&TaskDialogIndirect);

// The configurations without UxTheme have no version 6 of the common
// controls. Wine's version 5 exports a TaskDialogIndirect too, of another
// behaviour, and reports the same DllGetVersion as its version 6: the
// reference is version 6, as on the systems that have one.
inline IndirectFn SystemFunction()
{
    if (Config() == "nouxtheme" || Config() == "nomsimg32")
        return nullptr;
    HMODULE h = LoadLibraryA("comctl32.dll");
    return h ? reinterpret_cast<IndirectFn>(reinterpret_cast<void*>(GetProcAddress(h, "TaskDialogIndirect"))) : nullptr;
}

const IndirectFn OurFunction = TaskDialogIndirectQK;

struct Recording;
// A script answers one notification; it may send or post messages and add
// what it sees to the log.
using Script = HRESULT (*)(HWND hwnd, UINT n, WPARAM w, Recording& r);

struct Recording {
    Script script;
    int state;  // what the script has done so far
    std::string log;
};

const UINT_PTR kGiveUpTimer = 4242;

inline void Add(std::string& log, const char* fmt, long a = 0, long b = 0)
{
    char sz[96];
    snprintf(sz, sizeof sz, fmt, a, b);
    log += sz;
    log += ' ';
}

// A dialog that its script leaves open is ended with 4242, after a while
// long enough for every step to have run.
inline void CALLBACK GiveUp(HWND hwnd, UINT, UINT_PTR, DWORD)
{
    KillTimer(hwnd, kGiveUpTimer);
    if (CDialog* p = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(hwnd)))
        p->EndDialog(4242);
    else
        EndDialog(hwnd, 4242);
}

inline std::string Utf8(const wchar_t* psz)
{
    const int n = psz ? WideCharToMultiByte(CP_UTF8, 0, psz, -1, nullptr, 0, nullptr, nullptr) : 0;
    if (n <= 0)
        return "?";
    std::string str(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, psz, -1, &str[0], n, nullptr, nullptr);
    str.pop_back();
    return str;
}

// Every notification but the timer's is logged; the timer's goes to the
// script alone, since its ticks vary from run to run.
inline HRESULT CALLBACK Record(HWND hwnd, UINT n, WPARAM w, LPARAM l, LONG_PTR data)
{
    Recording& r = *reinterpret_cast<Recording*>(data);
    switch (n) {
    case TDN_DIALOG_CONSTRUCTED: Add(r.log, "constructed"); break;
    case TDN_CREATED: {
        HWND focus = GetFocus();
        Add(r.log, "created focus=%ld def=%ld", focus ? GetDlgCtrlID(focus) : 0,
            static_cast<short>(LOWORD(SendMessageW(hwnd, DM_GETDEFID, 0, 0))));
        SetTimer(hwnd, kGiveUpTimer, 1500, GiveUp);
        break;
    }
    case TDN_BUTTON_CLICKED: Add(r.log, "button=%ld", static_cast<long>(w)); break;
    case TDN_RADIO_BUTTON_CLICKED: Add(r.log, "radio=%ld", static_cast<long>(w)); break;
    case TDN_VERIFICATION_CLICKED: Add(r.log, "verification=%ld", static_cast<long>(w)); break;
    case TDN_HELP: Add(r.log, "help"); break;
    case TDN_DESTROYED: Add(r.log, "destroyed"); break;
    case TDN_HYPERLINK_CLICKED: r.log += "link=" + Utf8(reinterpret_cast<PCWSTR>(l)) + " "; break;
    case TDN_EXPANDO_BUTTON_CLICKED: Add(r.log, "expando=%ld", static_cast<long>(w)); break;
    case TDN_NAVIGATED: Add(r.log, "navigated"); break;
    case TDN_TIMER: break;
    default: return S_OK;
    }
    return r.script ? r.script(hwnd, n, w, r) : S_OK;
}

inline std::string RunThrough(IndirectFn fn, TASKDIALOGCONFIG config, Script script)
{
    Recording r = {script, 0, std::string()};
    config.pfCallback = Record;
    config.lpCallbackData = reinterpret_cast<LONG_PTR>(&r);
    int button = -77, radio = -77;
    BOOL verification = -77;
    const HRESULT hr = fn(&config, &button, &radio, &verification);
    Add(r.log, "| hr=%lx button=%ld", hr, button);
    Add(r.log, "radio=%ld verification=%ld", radio, verification);
    r.log.pop_back();
    return r.log;
}

// Keys reach the focused control through the dialog manager, as typed.
inline void PostKey(UINT vk)
{
    HWND focus = GetFocus();
    PostMessageW(focus, WM_KEYDOWN, vk, 1);
    PostMessageW(focus, WM_KEYUP, vk, 0xC0000001);
}

// A case that Wine's function cannot run.
const char kNotCompared[] = "";

struct SequenceCase {
    const char* name;
    void (*setup)(TASKDIALOGCONFIG&);
    Script script;
    const char* expected;
    // Where Wine's function differs on purpose: what it records instead.
    const char* system = nullptr;
};

// The case's structure, after a title, an instruction and a content, through
// the system's function (where there is one and the case is compared) and
// through ours.
inline void ExpectSequence(const SequenceCase& c)
{
    TASKDIALOGCONFIG config = {};
    config.cbSize = sizeof config;
    config.pszWindowTitle = L"Sequence";
    config.pszMainInstruction = L"Main instruction";
    config.pszContent = L"Content";
    c.setup(config);
    IndirectFn system = SystemFunction();
    if (system && c.system != kNotCompared) {
        const std::string log = RunThrough(system, config, c.script);
        EXPECT_EQ(c.system ? c.system : c.expected, log) << "the system's function";
    }
    EXPECT_EQ(c.expected, RunThrough(OurFunction, config, c.script));
}

// A picture of a running dialog as the screen shows it once it has painted,
// for a person to look at after the run: StartShot, called by a script,
// saves it 300 ms later as NAME.CONFIG.bmp, after the look check if there is
// one, and ends the dialog with the button given.
struct Shot {
    std::string name;
    int nEndButton;
    void (*pfnLook)(HWND);
    bool bSaved;
};
inline Shot g_shot;

inline void CALLBACK SaveShot(HWND h, UINT, UINT_PTR id, DWORD)
{
    KillTimer(h, id);
    RedrawWindow(h, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    if (g_shot.pfnLook)
        g_shot.pfnLook(h);
    g_shot.bSaved = SaveWindowScreenshot(h, g_shot.name + "." + Config() + ".bmp");
    PostMessageW(h, TDM_CLICK_BUTTON, g_shot.nEndButton, 0);
}

inline void StartShot(HWND h) { SetTimer(h, 1, 300, SaveShot); }

}  // namespace zz
