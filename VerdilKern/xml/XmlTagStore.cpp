#include "xml/XmlTagStore.h"

#include "Ausnahmen.h"
#include "Text.h"
#include "platform/TempDatei.h"
#include "xml/XmlGenMeldungen.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <ostream>
#include <system_error>

#include <unistd.h>

namespace XmlGen {

namespace M = Meldung;

// In front of every tag's storage, from a store or from the heap: it tells the
// deallocation where the storage goes back to without reading the destroyed tag.
// While a slot is free it links the free list.
struct alignas(alignof(std::max_align_t)) XmlTagStore::Kopf {
    XmlTagStore* store; // the owning store while the slot is used; null otherwise
    Kopf* naechster;    // the next free slot
};

namespace {

constexpr int kErsterBlock = 100;
constexpr std::size_t kAusrichtung = alignof(std::max_align_t);
// A slot's storage, rounded up so that the next header stays aligned.
constexpr std::size_t kFach = (sizeof(XmlTag) + kAusrichtung - 1) / kAusrichtung * kAusrichtung;
constexpr std::size_t kSchritt = 50000; // copy block of the stream form

[[noreturn]] void WirfSpool(char const* anfang, std::string const& datei, int fehler, bool schreiben)
{
    std::string meldung =
        std::string(anfang) + datei + "\": " + (fehler != 0 ? std::strerror(fehler) : M::kDateiendeVorzeitig);
    if (schreiben)
        throw Verdil::FehlerSchreiben(Verdil::Text(meldung), Verdil::at_SchreibenVerboten);
    throw Verdil::FehlerLesen(Verdil::Text(meldung), Verdil::at_LesenVerboten);
}

} // namespace

XmlTagStore::Kopf* XmlTagStore::Fach(Block const& block, int index)
{
    return reinterpret_cast<Kopf*>(block.speicher + static_cast<std::size_t>(index) * (sizeof(Kopf) + kFach));
}

void* XmlTagStore::Speicher(Kopf* kopf)
{
    return reinterpret_cast<unsigned char*>(kopf) + sizeof(Kopf);
}

XmlTagStore::Kopf* XmlTagStore::KopfVon(void const* speicher)
{
    return reinterpret_cast<Kopf*>(static_cast<unsigned char*>(const_cast<void*>(speicher)) - sizeof(Kopf));
}

XmlTagStore::XmlTagStore() = default;

XmlTagStore::~XmlTagStore()
{
    // First every tag in use lets go of its children, releasing those that live
    // elsewhere (placeholders, heap tags); then the tags still in use end. A tag
    // freed meanwhile is no longer marked as in use and is skipped.
    for (Block const& block : m_Bloecke)
        for (int i = 0; i < block.anzahl; ++i) {
            Kopf* kopf = Fach(block, i);
            if (kopf->store == this)
                static_cast<XmlTag*>(Speicher(kopf))->LoeseVomStore(this);
        }
    for (Block const& block : m_Bloecke) {
        for (int i = 0; i < block.anzahl; ++i) {
            Kopf* kopf = Fach(block, i);
            if (kopf->store == this) {
                static_cast<XmlTag*>(Speicher(kopf))->~XmlTag();
                kopf->store = nullptr;
            }
        }
    }
    for (Block const& block : m_Bloecke)
        ::operator delete(block.speicher);
    // The spool file's own destructor closes and removes it.
}

bool XmlTagStore::passt(std::size_t groesse)
{
    return groesse <= kFach;
}

void XmlTagStore::NeuerBlock()
{
    int const anzahl = m_Bloecke.empty() ? kErsterBlock : 2 * m_Bloecke.back().anzahl;
    m_Bloecke.reserve(m_Bloecke.size() + 1);
    Block const block{anzahl,
                      static_cast<unsigned char*>(
                          ::operator new(static_cast<std::size_t>(anzahl) * (sizeof(Kopf) + kFach)))};
    // Linked back to front, so that the slots are handed out in array order.
    for (int i = anzahl - 1; i >= 0; --i) {
        Kopf* kopf = Fach(block, i);
        kopf->store = nullptr;
        kopf->naechster = m_pFrei;
        m_pFrei = kopf;
    }
    m_Bloecke.push_back(block);
}

void* XmlTagStore::allocate()
{
    if (m_pFrei == nullptr)
        NeuerBlock();
    Kopf* kopf = m_pFrei;
    m_pFrei = kopf->naechster;
    kopf->store = this;
    kopf->naechster = nullptr;
    return Speicher(kopf);
}

void XmlTagStore::free(void* speicher) noexcept
{
    if (speicher == nullptr)
        return;
    Kopf* kopf = KopfVon(speicher);
    kopf->store = nullptr;
    kopf->naechster = m_pFrei;
    m_pFrei = kopf;
}

XmlTagStore* XmlTagStore::gibStore(void const* speicher) noexcept
{
    return speicher ? KopfVon(speicher)->store : nullptr;
}

void* XmlTagStore::allocateHeap(std::size_t groesse)
{
    auto* kopf = static_cast<Kopf*>(::operator new(sizeof(Kopf) + groesse));
    kopf->store = nullptr;
    kopf->naechster = nullptr;
    return Speicher(kopf);
}

void XmlTagStore::release(void* speicher) noexcept
{
    if (speicher == nullptr)
        return;
    if (XmlTagStore* store = gibStore(speicher))
        store->free(speicher);
    else
        ::operator delete(KopfVon(speicher));
}

// ------------------------------------------------------------ spool file

void XmlTagStore::openFile()
{
    if (m_pDatei)
        return;
    try {
        m_pDatei = std::make_unique<Verdil::Plattform::TempDatei>("XMTG");
    } catch (std::system_error const& fehler) {
        throw Verdil::FehlerOeffnen(Verdil::Text(std::string(M::kSpoolAnlegen) + fehler.what()),
                                    Verdil::at_OeffnenVerboten);
    }
    m_strDateiname = m_pDatei->GibPfad();
    m_nDateiende = 0;
}

void XmlTagStore::writeSegment(std::string const& text, std::uint64_t& start, std::uint64_t& ende)
{
    if (!m_pDatei)
        throw Verdil::FehlerSchreiben(Verdil::Text(M::kSpoolFehlt), Verdil::at_SchreibenVerboten);
    std::size_t geschrieben = 0;
    while (geschrieben < text.size()) {
        ssize_t n = ::pwrite(m_pDatei->GibDeskriptor(), text.data() + geschrieben, text.size() - geschrieben,
                             static_cast<off_t>(m_nDateiende + geschrieben));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            WirfSpool(M::kSpoolSchreiben, m_strDateiname, n < 0 ? errno : ENOSPC, true);
        geschrieben += static_cast<std::size_t>(n);
    }
    // Only a complete segment moves the end; a failed one is overwritten later.
    start = m_nDateiende;
    m_nDateiende += text.size();
    ende = m_nDateiende;
}

namespace {

// Reads exactly n bytes at the offset; false with errno (0 at a premature end).
bool LiesGanz(int deskriptor, char* ziel, std::size_t n, std::uint64_t stelle, int& fehler)
{
    while (n > 0) {
        ssize_t gelesen = ::pread(deskriptor, ziel, n, static_cast<off_t>(stelle));
        if (gelesen < 0 && errno == EINTR)
            continue;
        if (gelesen <= 0) {
            fehler = gelesen < 0 ? errno : 0;
            return false;
        }
        ziel += gelesen;
        n -= static_cast<std::size_t>(gelesen);
        stelle += static_cast<std::uint64_t>(gelesen);
    }
    return true;
}

} // namespace

void XmlTagStore::readSegment(std::uint64_t start, std::uint64_t ende, std::string& ziel) const
{
    if (!m_pDatei)
        throw Verdil::FehlerLesen(Verdil::Text(M::kSpoolFehlt), Verdil::at_LesenVerboten);
    if (ende <= start)
        return;
    std::size_t const alt = ziel.size();
    std::size_t const n = static_cast<std::size_t>(ende - start);
    ziel.resize(alt + n);
    int fehler = 0;
    if (!LiesGanz(m_pDatei->GibDeskriptor(), ziel.data() + alt, n, start, fehler)) {
        ziel.resize(alt);
        WirfSpool(M::kSpoolLesen, m_strDateiname, fehler, false);
    }
}

void XmlTagStore::readSegment(std::uint64_t start, std::uint64_t ende, std::ostream& ziel) const
{
    if (!m_pDatei)
        throw Verdil::FehlerLesen(Verdil::Text(M::kSpoolFehlt), Verdil::at_LesenVerboten);
    if (ende <= start)
        return;
    std::string puffer(static_cast<std::size_t>(std::min<std::uint64_t>(ende - start, kSchritt)), '\0');
    for (std::uint64_t stelle = start; stelle < ende;) {
        std::size_t const n = static_cast<std::size_t>(std::min<std::uint64_t>(ende - stelle, kSchritt));
        int fehler = 0;
        if (!LiesGanz(m_pDatei->GibDeskriptor(), puffer.data(), n, stelle, fehler))
            WirfSpool(M::kSpoolLesen, m_strDateiname, fehler, false);
        ziel.write(puffer.data(), static_cast<std::streamsize>(n));
        stelle += n;
    }
}

// ------------------------------------------------------------ placeholder

XmlTagAsFile::XmlTagAsFile(bool content) : m_bContent(content)
{
}

void XmlTagAsFile::render(std::string& out, int, char, int, char) const
{
    if (m_pStore == nullptr || !m_pStore->hasFile())
        throw Verdil::FehlerLesen(Verdil::Text(M::kSpoolFehlt), Verdil::at_LesenVerboten);
    m_pStore->readSegment(m_nStart, m_nEnde, out);
}

void XmlTagAsFile::render(std::ostream& out, int, char, int, char) const
{
    if (m_pStore == nullptr || !m_pStore->hasFile())
        throw Verdil::FehlerLesen(Verdil::Text(M::kSpoolFehlt), Verdil::at_LesenVerboten);
    m_pStore->readSegment(m_nStart, m_nEnde, out);
}

} // namespace XmlGen
