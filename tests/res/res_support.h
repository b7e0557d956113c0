// Helpers of the resource tests: raw resource bytes and bitmap pixels.
#pragma once
#include <windows.h>

// The bytes of a resource of this program as the compiler stored them.
struct RawResource {
    const BYTE* data;
    DWORD size;
};

inline RawResource FindRaw(LPCSTR type, WORD id)
{
    HMODULE module = GetModuleHandleA(nullptr);
    HRSRC info = FindResourceA(module, MAKEINTRESOURCEA(id), type);
    if (!info)
        return RawResource{nullptr, 0};
    HGLOBAL loaded = LoadResource(module, info);
    return RawResource{static_cast<const BYTE*>(LockResource(loaded)), SizeofResource(module, info)};
}

// A memory DC with a bitmap selected into it for the scope's length.
class BitmapDC {
public:
    explicit BitmapDC(HBITMAP bitmap) : m_dc(CreateCompatibleDC(nullptr)), m_old(SelectObject(m_dc, bitmap)) {}
    ~BitmapDC()
    {
        SelectObject(m_dc, m_old);
        DeleteDC(m_dc);
    }
    BitmapDC(const BitmapDC&) = delete;
    BitmapDC& operator=(const BitmapDC&) = delete;

    COLORREF Pixel(int x, int y) const { return GetPixel(m_dc, x, y); }
    HDC Handle() const { return m_dc; }

private:
    HDC m_dc;
    HGDIOBJ m_old;
};
