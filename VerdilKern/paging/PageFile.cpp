#include "paging/PageFile.h"

#include "paging/PasTexte.h"
#include "paging/PasUmgebung.h"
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
    // Every start sets the limit, 0 too: the engine keeps the last one set,
    // which may be an earlier store's.
    SetPoolLimit(poolLimit);
    if (!pas_open(name, PAS_TEMPORARY, &m_pFile))
        Fail();
}

void PageFile::SetPoolLimit(uint32_t poolLimit)
{
    pas_set_pool_limit(poolLimit == 0 ? 0 : std::max(poolLimit, kKleinstesLimit));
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
    // Each step goes on whatever the one before it met: the engine's close
    // unlocks what is left, and Shut runs when the close hook did not, or
    // failed before it did.
    constexpr char const* ort = "PageFile::Close";
    for (PageRef ref : m_setLocked) {
        if (ref.PageNumber() == -1)
            continue;
        PasUmgebung::Fuehre(PasText::kSchliessen, ort, [&] {
            void* data = ref.Access(*this);
            ref.Unlock(*this, data);
            ref.Release(*this, data);
        });
    }
    m_setLocked.clear();
    if (m_pCloseHook)
        PasUmgebung::Fuehre(PasText::kSchliessen, ort, [&] { m_pCloseHook(*this); });
    PasUmgebung::Fuehre(PasText::kSchliessen, ort, [&] { Shut(); });
}

void PageFile::Shut()
{
    if (m_bClosed)
        return;
    m_bClosed = true;
    // The pages stay reachable for eviction hooks while the engine closes the file.
    struct Ende {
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
    throw PasFehler("PageNotAccessible", 0); // a thrower that returns must not let the caller go on
}

} // namespace Verdil
