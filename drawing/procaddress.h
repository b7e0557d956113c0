// Typed lookup of an export of a library loaded at run time.
#pragma once
#include <windows.h>

// A NULL module gives no entry point (GetProcAddress would search the
// executable itself). FARPROC has no parameters; going through void* keeps
// the cast to the real signature free of function-cast warnings.
template <class Fn>
Fn ProcAddress(HMODULE hModule, const char* pszName)
{
    return hModule ? reinterpret_cast<Fn>(reinterpret_cast<void*>(::GetProcAddress(hModule, pszName))) : nullptr;
}
