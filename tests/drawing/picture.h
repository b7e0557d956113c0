// Small pictures drawn from rows of letters, held in an image context the
// way the controls hand pictures to the image effects.
#pragma once
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dib.h"
#include "memorydc.h"

namespace zz {

const COLORREF kKey = RGB(255, 0, 255);

struct PaletteEntry {
    char letter;
    COLORREF color;
};

// '.' is the key colour; 'k' differs from it by one unit of red.
const PaletteEntry kPalette[] = {
    {'.', kKey},
    {'k', RGB(254, 0, 255)},
    {'R', RGB(200, 0, 0)},
    {'G', RGB(0, 160, 0)},
    {'B', RGB(0, 0, 220)},
};

inline COLORREF LetterColor(char letter)
{
    for (const PaletteEntry& e : kPalette)
        if (e.letter == letter)
            return e.color;
    ADD_FAILURE() << "no colour for '" << letter << "'";
    return 0;
}

typedef std::vector<std::string> Rows;

// A bitmap compatible with hDest holding the picture at (0, 0), selected in
// its own holder-form CMemoryDC.
class Picture
{
public:
    Picture(HDC hDest, const Rows& rows)
        : m_cx(static_cast<int>(rows[0].size())), m_cy(static_cast<int>(rows.size())),
          m_dc(hDest, Make(rows))
    {
    }
    CDC* Dc() { return &m_dc; }
    int Width() const { return m_cx; }
    int Height() const { return m_cy; }

private:
    HBITMAP Make(const Rows& rows)
    {
        DWORD* bits = nullptr;
        m_bitmap.Attach(CreateDib32(m_cx, m_cy, kKey, &bits));
        for (int y = 0; y < m_cy; ++y)
            for (int x = 0; x < m_cx; ++x)
                bits[y * m_cx + x] = DibPixel(LetterColor(rows[y][x]));
        return static_cast<HBITMAP>(m_bitmap.m_hObject);
    }

    int m_cx;
    int m_cy;
    CBitmap m_bitmap;
    CMemoryDC m_dc;
};

// A CDC over a context someone else owns, for the span of a scope.
class BorrowedDC : public CDC
{
public:
    explicit BorrowedDC(HDC hDC) { Attach(hDC); }
    ~BorrowedDC() override { Detach(); }
};

}  // namespace zz
