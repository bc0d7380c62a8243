#include "paging/PageRef.h"

#include "paging/PageFile.h"

namespace Verdil {

void* PageRef::Access(PageFile& file) const
{
    void* data = nullptr;
    if (m_nPage == -1 || file.m_bClosed || !pas_access_hooked(file.m_pFile, m_nPage, file.m_pEvictionHook, &data))
        PageFile::Fail();
    return data;
}

void* PageRef::NewPage(PageFile& file)
{
    void* data = nullptr;
    int32_t page = -1;
    if (file.m_bClosed || !pas_new_page(file.m_pFile, &page, &data))
        PageFile::Fail();
    m_nPage = page;
    pas_set_eviction_hook(data, file.m_pEvictionHook);
    return data;
}

void PageRef::Reaccess(PageFile& file, void* data) const
{
    if (m_nPage == -1 || file.m_bClosed || !pas_reaccess(data))
        PageFile::Fail();
    pas_set_eviction_hook(data, file.m_pEvictionHook);
}

void PageRef::Release(PageFile& file, void* data) const
{
    Release(file, data, false);
}

void PageRef::Release(PageFile& file, void* data, bool dirty) const
{
    if (file.m_bClosed)
        return;
    pas_release_hooked(data, 4, file.m_pEvictionHook, dirty && file.m_pFile);
}

void* PageRef::Peek(PageFile& file, PasFrame*& frame) const
{
    if (m_nPage == -1 || file.m_bClosed)
        return nullptr;
    return pas_peek(file.m_pFile, m_nPage, &frame);
}

void PageRef::Touched(PageFile& file, PasFrame* frame, bool dirty)
{
    pas_touched(frame, file.m_pEvictionHook, dirty);
}

void PageRef::Lock(PageFile& file, void* data) const
{
    if (file.m_bClosed)
        return;
    if (m_nPage != -1 && !file.m_bClosing)
        file.m_setLocked.insert(*this);
    pas_lock(data);
}

void PageRef::Unlock(PageFile& file, void* data) const
{
    if (file.m_bClosed)
        return;
    if (m_nPage != -1 && !file.m_bClosing)
        file.m_setLocked.erase(*this);
    pas_unlock(data);
}

// Eviction hooks call these two while the engine closes the file, so they ask
// whether the engine file is still there rather than whether Shut has begun.
void PageRef::MarkDirty(PageFile& file, void* data)
{
    if (!file.m_pFile)
        return;
    pas_mark_dirty(data);
    pas_set_eviction_hook(data, file.m_pEvictionHook);
}

int32_t PageRef::PageOfData(PageFile& file, const void* data)
{
    return file.m_pFile ? pas_page_of(data) : -1;
}

} // namespace Verdil
