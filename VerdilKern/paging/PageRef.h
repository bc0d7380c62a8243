// A page of a PageFile, by number. Copyable; -1 names no page.
#pragma once

#include <cstdint>

namespace Verdil {

class PageFile;
struct PasFrame;

class PageRef {
public:
    PageRef() = default;
    explicit PageRef(int32_t page) : m_nPage(page) {}

    /// Fixes the page and returns its data (lent until the matching Release).
    /// Throws the page-access failure for -1 or a failed engine call.
    void* Access(PageFile& file) const;
    /// Allocates and fixes a new page (zero-filled, dirty); this reference then names it.
    void* NewPage(PageFile& file);
    /// Fixes the page holding `data` once more.
    void Reaccess(PageFile& file, void* data) const;
    /// Undoes one fix; the page becomes the most recently released.
    void Release(PageFile& file, void* data) const;
    /// MarkDirty (when `dirty`) and Release in one step.
    void Release(PageFile& file, void* data, bool dirty) const;
    /// The page's data when it is in the pool, without fixing it; null when it
    /// is not there or the file is closed (the caller then fixes it with
    /// Access). The caller may read and change the data until Touched, and
    /// makes no other page call meanwhile: Touched leaves the page as Access and
    /// Release(dirty) would.
    void* Peek(PageFile& file, PasFrame*& frame) const;
    static void Touched(PageFile& file, PasFrame* frame, bool dirty);
    /// A locked page stays in the pool; the file unlocks what is left at Close.
    void Lock(PageFile& file, void* data) const;
    void Unlock(PageFile& file, void* data) const;

    /// These two touch the frame only, so eviction hooks may call them.
    static void MarkDirty(PageFile& file, void* data);
    static int32_t PageOfData(PageFile& file, const void* data);

    int32_t PageNumber() const { return m_nPage; }

    bool operator==(const PageRef& o) const { return m_nPage == o.m_nPage; }
    bool operator!=(const PageRef& o) const { return m_nPage != o.m_nPage; }
    bool operator<(const PageRef& o) const { return m_nPage < o.m_nPage; }

private:
    int32_t m_nPage = -1;
};

} // namespace Verdil
