#include "paging/PageFile.h"

#include "services/Meldekern.h"

#include <algorithm>
#include <utility>

namespace Verdil {

namespace {

constexpr uint32_t kKleinstesLimit = 8;

// The page store installs its own thrower (PageNotAccessible) when it starts.
void WirfNichtZugreifbar()
{
    throw PasFehler("PageNotAccessible", 0);
}

PageFile::FailureThrower s_pWerfer = &WirfNichtZugreifbar;

} // namespace

PageFile::PageFile(const char* name, uint32_t poolLimit)
{
    if (poolLimit != 0)
        pas_set_pool_limit(std::max(poolLimit, kKleinstesLimit));
    if (!pas_open(name, PAS_TEMPORARY, &m_pFile))
        Fail();
}

PageFile::~PageFile()
{
    Close();
}

void PageFile::Close()
{
    if (m_bClosing)
        return;
    m_bClosing = true;
    for (PageRef ref : m_setLocked) {
        if (ref.PageNumber() == -1)
            continue;
        try {
            void* data = ref.Access(*this);
            ref.Unlock(*this, data);
            ref.Release(*this, data);
        } catch (...) {
            // closing goes on; the engine's close unlocks what is left
        }
    }
    m_setLocked.clear();
    try {
        if (m_pCloseHook)
            m_pCloseHook(*this);
    } catch (...) {
    }
    try {
        Shut();   // when the close hook did not, or failed before it did
    } catch (...) {
    }
}

void PageFile::Shut()
{
    if (m_bClosed)
        return;
    m_bClosed = true;
    // The pages stay reachable for eviction hooks while the engine closes the file.
    struct Ende
    {
        PasFile*& file;
        ~Ende() { file = nullptr; }
    } ende{m_pFile};
    pas_close(m_pFile);
}

const char* PageFile::Name() const
{
    return pas_file_name(m_pFile);
}

uint32_t PageFile::PageSize()
{
    return PAS_DATA_SIZE > 65535 ? 0 : PAS_DATA_SIZE;
}

void PageFile::RegisterMessageHook()
{
    emsg_set_hook(&emsg_throwing_hook, false);
}

void PageFile::Statistics(double& hitRatio, uint32_t& frames)
{
    pas_statistics(&hitRatio, &frames);
}

void PageFile::SetFailureThrower(FailureThrower thrower)
{
    s_pWerfer = thrower ? thrower : &WirfNichtZugreifbar;
}

void PageFile::Fail()
{
    s_pWerfer();
    throw PasFehler("PageNotAccessible", 0);   // a thrower that returns must not let the caller go on
}

} // namespace Verdil
