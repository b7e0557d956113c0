// Reads a plain in-memory dialog template back into its records, with the
// offset of each, so that tests can check what the writer produced.
#pragma once
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

namespace zz {

// Decodes a dialog template image into one header record and a list of item records. Read makes a
// single pass with a cursor that the small fetch functions move forward. A fetch past the end
// clears a flag and yields 0 instead of reading, so the results count only when Read returns true,
// and End is meaningful only after that. The bytes stay the caller's and are not copied.
struct TemplateItem {
    size_t offset;
    DWORD style;
    DWORD exStyle;
    short x, y, cx, cy;
    WORD id;
    WORD classAtom;
    std::wstring title;  // empty when the title is a resource id
    WORD titleId;        // the resource id, 0 for a text title
    WORD extraBytes;
};

struct TemplateHeader {
    DWORD style;
    DWORD exStyle;
    WORD itemCount;
    short x, y, cx, cy;
    std::wstring title;
    WORD pointSize;
    std::wstring typeface;
};

class TemplateReader {
public:
    TemplateReader(const BYTE* p, size_t len) : p_(p), len_(len) {}

    bool Read(TemplateHeader* header, std::vector<TemplateItem>* items)
    {
        pos_ = 0;
        header->style = Dword();
        header->exStyle = Dword();
        header->itemCount = Word();
        header->x = static_cast<short>(Word());
        header->y = static_cast<short>(Word());
        header->cx = static_cast<short>(Word());
        header->cy = static_cast<short>(Word());
        if (Word() != 0 || Word() != 0)  // menu, class: the writer always writes 0
            return false;
        header->title = String();
        // Taken as present without testing DS_SETFONT in the style, so a template without a font
        // would be misread.
        header->pointSize = Word();
        header->typeface = String();
        items->clear();
        for (WORD i = 0; i < header->itemCount && ok_; ++i) {
            // Items start on DWORD boundaries counted from the template's start: 142 becomes (142
            // + 3) & ~3 = 144.
            pos_ = (pos_ + 3) & ~size_t(3);
            TemplateItem it;
            it.offset = pos_;
            it.style = Dword();
            it.exStyle = Dword();
            it.x = static_cast<short>(Word());
            it.y = static_cast<short>(Word());
            it.cx = static_cast<short>(Word());
            it.cy = static_cast<short>(Word());
            it.id = Word();
            if (Word() != 0xFFFF)
                return false;
            it.classAtom = Word();
            it.titleId = 0;
            // A first word of 0xFFFF means a resource id follows instead of text, so it is
            // examined before anything is consumed.
            if (Peek() == 0xFFFF) {
                Word();
                it.titleId = Word();
            } else {
                it.title = String();
            }
            it.extraBytes = Word();
            items->push_back(it);
        }
        end_ = pos_;
        return ok_;
    }

    size_t End() const { return end_; }

private:
    WORD Peek()
    {
        WORD w = 0;
        if (pos_ + 2 <= len_)
            memcpy(&w, p_ + pos_, 2);
        return w;
    }
    WORD Word()
    {
        if (pos_ + 2 > len_) {
            ok_ = false;
            return 0;
        }
        WORD w;
        memcpy(&w, p_ + pos_, 2);
        pos_ += 2;
        return w;
    }
    DWORD Dword()
    {
        // Fetched in its own statement: the operands of | have no fixed evaluation order, and the
        // low word comes first.
        const DWORD lo = Word();
        return lo | (static_cast<DWORD>(Word()) << 16);
    }
    std::wstring String()
    {
        std::wstring s;
        for (WORD c = Word(); c && ok_; c = Word())
            s += static_cast<wchar_t>(c);
        return s;
    }

    const BYTE* p_;
    size_t len_;
    size_t pos_ = 0;
    size_t end_ = 0;
    // Not reset by Read, so one failed fetch makes later Reads fail too.
    bool ok_ = true;
};

}  // namespace zz
