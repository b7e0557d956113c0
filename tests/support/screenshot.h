// Saves what the screen shows of a window as a .bmp file, for a person to
// look at after a test run.
#pragma once
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace zz {

// Copies the window's rectangle from the screen's DC, so anything covering the window is captured
// too. Returns true only when both headers and the pixels were written and the file closed without
// error.
inline bool SaveWindowScreenshot(HWND hwnd, const std::string& path)
{
    RECT rc;
    if (!GetWindowRect(hwnd, &rc))
        return false;
    const int cx = rc.right - rc.left, cy = rc.bottom - rc.top;
    // Rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16.
    const int stride = (cx * 3 + 3) & ~3;
    BITMAPINFOHEADER bih = {};
    bih.biSize = sizeof bih;
    bih.biWidth = cx;
    // A positive height makes the rows bottom-up, the usual order in a .bmp, so the bits can be
    // written unchanged.
    bih.biHeight = cy;
    bih.biPlanes = 1;
    bih.biBitCount = 24;
    bih.biCompression = BI_RGB;
    bih.biSizeImage = static_cast<DWORD>(stride * cy);

    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&bih), DIB_RGB_COLORS, &bits, nullptr, 0);
    bool ok = false;
    if (bmp) {
        HGDIOBJ old = SelectObject(mem, bmp);
        BitBlt(mem, 0, 0, cx, cy, screen, rc.left, rc.top, SRCCOPY);
        // The blit may still be batched, and fwrite reads the bits directly.
        GdiFlush();
        BITMAPFILEHEADER bfh = {};
        bfh.bfType = 0x4D42;  // "BM"
        bfh.bfOffBits = sizeof bfh + sizeof bih;
        bfh.bfSize = bfh.bfOffBits + bih.biSizeImage;
        if (FILE* f = fopen(path.c_str(), "wb")) {
            ok = fwrite(&bfh, sizeof bfh, 1, f) == 1 && fwrite(&bih, sizeof bih, 1, f) == 1 &&
                 fwrite(bits, bih.biSizeImage, 1, f) == 1;
            // fclose comes first in the condition so that it runs even after a failed write.
            ok = fclose(f) == 0 && ok;
        }
        SelectObject(mem, old);
        DeleteObject(bmp);
    }
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    return ok;
}

}  // namespace zz
