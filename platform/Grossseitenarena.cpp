#include "platform/Grossseitenarena.h"

#include "platform/Grossseiten.h"
#include "platform/Grossseitenvorrat.h"

#include <cstddef>
#include <new>
#include <utility>

namespace Verdil::Plattform {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kJeStueckHeap = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kJeStueckHeap = true;
#else
constexpr bool kJeStueckHeap = false;
#endif
#else
constexpr bool kJeStueckHeap = false;
#endif

constexpr std::size_t kAusrichtung = alignof(std::max_align_t);

} // namespace

Grossseitenarena::Grossseitenarena(Grossseitenarena&& andere) noexcept
    : m_vStuecke(std::move(andere.m_vStuecke)), m_pRest(andere.m_pRest), m_nRest(andere.m_nRest)
{
    andere.m_vStuecke.clear();
    andere.m_pRest = nullptr;
    andere.m_nRest = 0;
}

Grossseitenarena& Grossseitenarena::operator=(Grossseitenarena&& andere) noexcept
{
    if (this != &andere) {
        Gib();
        m_vStuecke = std::move(andere.m_vStuecke);
        m_pRest = andere.m_pRest;
        m_nRest = andere.m_nRest;
        andere.m_vStuecke.clear();
        andere.m_pRest = nullptr;
        andere.m_nRest = 0;
    }
    return *this;
}

Grossseitenarena::~Grossseitenarena()
{
    Gib();
}

void Grossseitenarena::Gib() noexcept
{
    for (Stueck const& s : m_vStuecke) {
        if (s.laenge == 0)
            ::operator delete(s.anfang);
        else
            Grossseitenvorrat::Gib(s.anfang, s.laenge);
    }
    m_vStuecke.clear();
    m_pRest = nullptr;
    m_nRest = 0;
}

void* Grossseitenarena::Hole(std::size_t laenge)
{
    laenge = laenge == 0 ? kAusrichtung : (laenge + kAusrichtung - 1) & ~(kAusrichtung - 1);
    if (laenge == 0)
        throw std::bad_alloc();
    m_vStuecke.reserve(m_vStuecke.size() + 1);
    if (kJeStueckHeap) {
        void* stueck = ::operator new(laenge);
        m_vStuecke.push_back(Stueck{stueck, 0});
        return stueck;
    }
    if (laenge <= m_nRest) {
        void* stueck = m_pRest;
        m_pRest += laenge;
        m_nRest -= laenge;
        return stueck;
    }
    // A piece of more than a quarter chunk gets chunks of its own, so that
    // the rest of the current chunk is not left unused.
    bool const eigen = laenge > kGrossseite / 4;
    std::size_t const chunk = eigen ? (laenge + kGrossseite - 1) & ~(kGrossseite - 1) : kGrossseite;
    if (chunk < laenge)
        throw std::bad_alloc();
    auto* anfang = static_cast<char*>(Grossseitenvorrat::Hole(chunk, false));
    if (anfang == nullptr)
        throw std::bad_alloc();
    m_vStuecke.push_back(Stueck{anfang, chunk});
    if (!eigen || chunk - laenge > m_nRest) {
        m_pRest = anfang + laenge;
        m_nRest = chunk - laenge;
    }
    return anfang;
}

} // namespace Verdil::Plattform
