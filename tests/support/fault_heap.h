// The program's operator new and delete replaced for fault tests; include in
// one source of a program only. Freed blocks are filled with kPoison and held
// back from reuse for a while, so that a read after the free sees poison (a
// pointer read from it faults) and a write after it shows in
// FreedUntouched(). FailAfter(n) makes the allocation after n more succeed
// fail: the nothrow forms answer NULL, the others throw std::bad_alloc.
#pragma once
#include <windows.h>

#include <cstring>
#include <new>

namespace zz::heap {

const unsigned char kPoison = 0xDD;
// Blocks held back before they go back to the system's heap.
const size_t kQuarantine = 1 << 15;

struct Header {
    size_t nSize;
    size_t nPad;  // keeps the block 8-aligned on both architectures
};

struct State {
    long nUntilFailure = -1;  // -1: nothing armed
    long nFailures = 0;       // allocations refused so far
    long nCorrupted = 0;      // freed blocks found written to
    Header* quarantine[kQuarantine] = {};
    size_t nNext = 0;
};

inline State& S()
{
    // Not from operator new, which needs it.
    static State* p = new (::HeapAlloc(::GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(State))) State;
    return *p;
}

inline bool Untouched(const Header* h)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(h + 1);
    for (size_t i = 0; i < h->nSize; ++i)
        if (p[i] != kPoison)
            return false;
    return true;
}

inline void FailAfter(long n)
{
    S().nUntilFailure = n;
}

inline void Disarm()
{
    S().nUntilFailure = -1;
}

inline long Failures()
{
    return S().nFailures;
}

// Whether no freed block still held back was written to since its free.
inline bool FreedUntouched()
{
    State& s = S();
    bool bUntouched = s.nCorrupted == 0;
    for (const Header* h : s.quarantine)
        if (h && !Untouched(h))
            bUntouched = false;
    return bUntouched;
}

inline void* Allocate(size_t n)
{
    State& s = S();
    if (s.nUntilFailure == 0) {
        s.nUntilFailure = -1;
        ++s.nFailures;
        return nullptr;
    }
    if (s.nUntilFailure > 0)
        --s.nUntilFailure;
    Header* h = static_cast<Header*>(::HeapAlloc(::GetProcessHeap(), 0, sizeof(Header) + (n ? n : 1)));
    if (!h)
        return nullptr;
    h->nSize = n;
    return h + 1;
}

inline void Free(void* p)
{
    if (!p)
        return;
    State& s = S();
    Header* h = static_cast<Header*>(p) - 1;
    std::memset(p, kPoison, h->nSize);
    Header*& slot = s.quarantine[s.nNext];
    s.nNext = (s.nNext + 1) % kQuarantine;
    if (slot) {
        if (!Untouched(slot))
            ++s.nCorrupted;
        ::HeapFree(::GetProcessHeap(), 0, slot);
    }
    slot = h;
}

inline void* AllocateOrThrow(size_t n)
{
    if (void* p = Allocate(n))
        return p;
    throw std::bad_alloc();
}

// Access violations counted from CountFaults() on. Each goes on to the
// program's own handlers, so a fault that something swallows still counts.
inline long& Faults()
{
    static long n = 0;
    return n;
}

inline LONG CALLBACK CountFault(EXCEPTION_POINTERS* p)
{
    if (p->ExceptionRecord->ExceptionCode == EXCEPTION_ACCESS_VIOLATION)
        ++Faults();
    return EXCEPTION_CONTINUE_SEARCH;
}

inline void CountFaults()
{
    static const PVOID hHandler = ::AddVectoredExceptionHandler(1, CountFault);
    (void)hHandler;
}

}  // namespace zz::heap

void* operator new(size_t n)
{
    return zz::heap::AllocateOrThrow(n);
}
void* operator new[](size_t n)
{
    return zz::heap::AllocateOrThrow(n);
}
void* operator new(size_t n, const std::nothrow_t&) noexcept
{
    return zz::heap::Allocate(n);
}
void* operator new[](size_t n, const std::nothrow_t&) noexcept
{
    return zz::heap::Allocate(n);
}
void operator delete(void* p) noexcept
{
    zz::heap::Free(p);
}
void operator delete[](void* p) noexcept
{
    zz::heap::Free(p);
}
void operator delete(void* p, size_t) noexcept
{
    zz::heap::Free(p);
}
void operator delete[](void* p, size_t) noexcept
{
    zz::heap::Free(p);
}
