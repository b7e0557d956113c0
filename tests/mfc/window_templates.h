// In-memory dialog templates for the tests, written field by field.
#pragma once

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

namespace zz {

class TemplateWriter {
public:
    std::vector<BYTE> bytes;

    void Word(WORD w) { Raw(&w, 2); }
    void Dword(DWORD d) { Raw(&d, 4); }
    void Text(const char* s)
    {
        for (; *s; ++s)
            Word(static_cast<BYTE>(*s));
        Word(0);
    }
    void Align() { bytes.resize((bytes.size() + 3) & ~size_t(3)); }
    void Raw(const void* p, size_t n)
    {
        const BYTE* b = static_cast<const BYTE*>(p);
        bytes.insert(bytes.end(), b, b + n);
    }

    // DLGTEMPLATE header with menu and class none; font when face is set.
    void Header(DWORD style, WORD nItems, const char* caption, const char* face = nullptr, WORD points = 8)
    {
        Dword(style | (face ? DS_SETFONT : 0));
        Dword(0);
        Word(nItems);
        Word(0); Word(0); Word(160); Word(80);
        Word(0); Word(0);
        Text(caption);
        if (face) {
            Word(points);
            Text(face);
        }
    }
    // A button item (class ordinal 0x80) with the given id and text.
    void Button(WORD id, DWORD style, const char* text, WORD nExtra = 0)
    {
        Align();
        Dword(WS_CHILD | WS_VISIBLE | style);
        Dword(0);
        Word(10); Word(10); Word(50); Word(14);
        Word(id);
        Word(0xFFFF); Word(0x0080);
        Text(text);
        Word(nExtra);
        for (WORD i = 0; i < nExtra; ++i)
            bytes.push_back(static_cast<BYTE>(0xA0 + i));
    }

    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(bytes.data()); }
};

// A visible dialog with an OK (default) and a Cancel button.
inline TemplateWriter OkCancelTemplate(const char* caption)
{
    TemplateWriter w;
    w.Header(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE, 2, caption, "MS Sans Serif");
    w.Button(IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, "OK");
    w.Button(IDCANCEL, WS_TABSTOP, "Cancel");
    return w;
}

}  // namespace zz
