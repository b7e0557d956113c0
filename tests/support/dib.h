// 32-bit top-down DIB sections for drawing tests: draw into one through its
// own memory DC, then read the pixels back straight from its bits.
#pragma once
#include <windows.h>

namespace zz {

// A 32-bit DIB pixel (bytes blue, green, red, fourth) holds a colour in the
// reverse order of a COLORREF; the fourth byte is dropped and written as 0.
inline DWORD DibPixel(COLORREF c)
{
    return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

inline COLORREF DibColor(DWORD pixel)
{
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

// A bare top-down DIB section of nBitCount bits a pixel; *ppBits receives
// its pixels. The caller owns the handle.
inline HBITMAP CreateTopDownDib(int cx, int cy, WORD nBitCount, void** ppBits)
{
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
    bmi.bmiHeader.biWidth = cx;
    bmi.bmiHeader.biHeight = -cy;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = nBitCount;
    bmi.bmiHeader.biCompression = BI_RGB;
    return CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, ppBits, nullptr, 0);
}

// A bare top-down 32-bit DIB section, every pixel set to fill; *ppBits
// receives its pixels (cx per row). The caller owns the handle.
inline HBITMAP CreateDib32(int cx, int cy, COLORREF fill, DWORD** ppBits)
{
    void* pv = nullptr;
    HBITMAP h = CreateTopDownDib(cx, cy, 32, &pv);
    DWORD* bits = static_cast<DWORD*>(pv);
    for (int i = 0; h && i < cx * cy; ++i)
        bits[i] = DibPixel(fill);
    *ppBits = bits;
    return h;
}

// A DIB section selected into a memory DC of its own for its whole life.
class Dib
{
public:
    Dib(int cx, int cy, COLORREF fill = RGB(255, 255, 255))
        : m_cx(cx), m_cy(cy), m_bits(nullptr), m_hBitmap(CreateDib32(cx, cy, fill, &m_bits)),
          m_hDC(CreateCompatibleDC(nullptr)), m_hOld(SelectObject(m_hDC, m_hBitmap))
    {
    }
    ~Dib()
    {
        SelectObject(m_hDC, m_hOld);
        DeleteDC(m_hDC);
        DeleteObject(m_hBitmap);
    }
    Dib(const Dib&) = delete;
    Dib& operator=(const Dib&) = delete;

    HDC Dc() const { return m_hDC; }
    int Width() const { return m_cx; }
    int Height() const { return m_cy; }

    // GDI may batch drawing calls; flush before reading the bits.
    COLORREF Pixel(int x, int y) const
    {
        GdiFlush();
        return DibColor(m_bits[y * m_cx + x]);
    }
    // Every pixel, rows top to bottom, fourth bytes included.
    const DWORD* Bits() const
    {
        GdiFlush();
        return m_bits;
    }
    BYTE FourthByte(int x, int y) const
    {
        GdiFlush();
        return static_cast<BYTE>(m_bits[y * m_cx + x] >> 24);
    }
    void Fill(const RECT& rc, COLORREF c)
    {
        HBRUSH b = CreateSolidBrush(c);
        FillRect(m_hDC, &rc, b);
        DeleteObject(b);
    }
    void Fill(COLORREF c)
    {
        const RECT rc = {0, 0, m_cx, m_cy};
        Fill(rc, c);
    }

    // Copies bitmap hBitmap, which no context holds, to the top-left corner.
    void CopyFrom(HBITMAP hBitmap)
    {
        HDC src = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(src, hBitmap);
        BitBlt(m_hDC, 0, 0, m_cx, m_cy, src, 0, 0, SRCCOPY);
        SelectObject(src, old);
        DeleteDC(src);
    }

    // How many pixels outside rc differ from c.
    int CountOtherThan(COLORREF c, const RECT& rc) const
    {
        GdiFlush();
        int n = 0;
        for (int y = 0; y < m_cy; ++y)
            for (int x = 0; x < m_cx; ++x) {
                const POINT pt = {x, y};
                n += !PtInRect(&rc, pt) && DibColor(m_bits[y * m_cx + x]) != c;
            }
        return n;
    }

private:
    int m_cx;
    int m_cy;
    DWORD* m_bits;
    HBITMAP m_hBitmap;
    HDC m_hDC;
    HGDIOBJ m_hOld;
};

}  // namespace zz
