// Real button windows of both flavours for the variant tests, and small
// pictures drawn from rows of letters. The hooks are called directly on a
// DC over a DIB, so each test sees exactly what one hook draws.
#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dib.h"
#include "mfc_printers.h"
#include "zezurizi2_image.h"
#include "zezurizi2_task.h"
#include "zezurizi_image.h"
#include "zezurizi_task.h"

namespace zz {

const COLORREF kMagenta = RGB(255, 0, 255);
const COLORREF kPaper = RGB(255, 255, 255);  // what the DIB holds before a hook draws
const COLORREF kFace = RGB(200, 210, 220);   // the buttons' m_crBkColor in these tests

struct Letter {
    char letter;
    COLORREF color;
};

// '.' is magenta, the glyphs' key colour; 'F' the buttons' background.
const Letter kLetters[] = {
    {'.', kMagenta}, {'R', RGB(200, 0, 0)}, {'G', RGB(0, 160, 0)}, {'B', RGB(0, 0, 220)},
    {'Y', RGB(250, 250, 0)}, {'F', kFace}, {'K', RGB(0, 0, 0)},
};

inline COLORREF ColorOf(char letter)
{
    for (const Letter& l : kLetters)
        if (l.letter == letter)
            return l.color;
    ADD_FAILURE() << "no colour for '" << letter << "'";
    return 0;
}

typedef std::vector<std::string> Rows;

// A bitmap of the picture; the caller (or the button given it) owns it.
inline HBITMAP MakeBitmap(const Rows& rows)
{
    const int cx = static_cast<int>(rows[0].size()), cy = static_cast<int>(rows.size());
    DWORD* bits = nullptr;
    HBITMAP h = CreateDib32(cx, cy, 0, &bits);
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x)
            bits[y * cx + x] = DibPixel(ColorOf(rows[y][x]));
    return h;
}

// An icon of the colour picture with the ' ' pixels of mask transparent.
inline HICON MakeIcon(const Rows& color, const Rows& mask)
{
    const int cx = static_cast<int>(color[0].size()), cy = static_cast<int>(color.size());
    std::vector<BYTE> maskBits(((cx + 15) / 16) * 2 * cy, 0);
    const int stride = ((cx + 15) / 16) * 2;
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x)
            if (mask[y][x] == ' ')
                maskBits[y * stride + x / 8] |= 0x80 >> (x % 8);
    Rows colorRows = color;
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x)
            if (mask[y][x] == ' ')
                colorRows[y][x] = 'K';  // black under a transparent mask bit leaves the screen as it was
    ICONINFO ii = {};
    ii.fIcon = TRUE;
    ii.hbmMask = CreateBitmap(cx, cy, 1, 1, maskBits.data());
    ii.hbmColor = MakeBitmap(colorRows);
    HICON hIcon = CreateIconIndirect(&ii);
    DeleteObject(ii.hbmMask);
    DeleteObject(ii.hbmColor);
    return hIcon;
}

inline Rows Solid(int cx, int cy, char letter) { return Rows(cy, std::string(cx, letter)); }

// GDI and USER leave no trace of a deleted object behind its handle.
inline bool BitmapAlive(HBITMAP h) { return GetObjectType(h) == OBJ_BITMAP; }
inline bool IconAlive(HICON h)
{
    ICONINFO ii = {};
    if (!GetIconInfo(h, &ii))
        return false;
    DeleteObject(ii.hbmColor);
    DeleteObject(ii.hbmMask);
    return true;
}

// A hidden top-level window to hold the buttons.
class Host
{
public:
    Host()
        : m_hwnd(CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 400, 200, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr))
    {
    }
    ~Host() { DestroyWindow(m_hwnd); }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    HWND Hwnd() const { return m_hwnd; }

    HWND AddButton(DWORD style, const char* text, int cx = 200, int cy = 40)
    {
        return CreateWindowExA(0, "BUTTON", text, WS_CHILD | WS_VISIBLE | style, 0, 0, cx, cy, m_hwnd, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    }

private:
    HWND m_hwnd;
};

// What differs between the flavours for a test: the window a button is
// attached to, and where its normal picture goes.
struct CustomControl {
    typedef CZezuriZI2_Image Image;
    typedef CZezuriZI2_Task Task;
    static const char* Name() { return "CZezuriZI2"; }
    static DWORD ButtonStyle() { return BS_PUSHBUTTON; }
    // The button owns the picture from then on.
    static void SetNormalBitmap(Image& button, HBITMAP h) { button.SetBitmap(h); }
    static void SetNormalIcon(Image& button, HICON h)
    {
        button.m_hIcon = h;
        button.m_hBitmap = nullptr;
    }
};

struct OwnerDraw {
    typedef CZezuriZI_Image Image;
    typedef CZezuriZI_Task Task;
    static const char* Name() { return "CZezuriZI"; }
    static DWORD ButtonStyle() { return BS_OWNERDRAW; }
    // The picture stays the window's, which the test owns.
    static void SetNormalBitmap(Image& button, HBITMAP h)
    {
        button.ModifyStyle(BS_ICON, BS_BITMAP);
        button.SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(h));
    }
    static void SetNormalIcon(Image& button, HICON h)
    {
        button.ModifyStyle(BS_BITMAP, BS_ICON);
        button.SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(h));
    }
};

// A CDC over a context someone else owns, for the span of a scope.
class BorrowedDC : public CDC
{
public:
    explicit BorrowedDC(HDC hDC) { Attach(hDC); }
    ~BorrowedDC() override { Detach(); }
};

// The bounding box of the pixels of dib other than c.
inline RECT BoundsOtherThan(const Dib& dib, COLORREF c)
{
    RECT rc = {dib.Width(), dib.Height(), 0, 0};
    for (int y = 0; y < dib.Height(); ++y)
        for (int x = 0; x < dib.Width(); ++x)
            if (dib.Pixel(x, y) != c) {
                rc.left = std::min<LONG>(rc.left, x);
                rc.top = std::min<LONG>(rc.top, y);
                rc.right = std::max<LONG>(rc.right, x + 1);
                rc.bottom = std::max<LONG>(rc.bottom, y + 1);
            }
    return rc;
}

}  // namespace zz
