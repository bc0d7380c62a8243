/*
 * Reference-counted binary values: a byte string with two atomic counters, one for all shares and
 * one for the shares that records hold. Callers take shares with Teile and give them up with
 * Vernichte; records use Halte and Lasse, which move both counters. When the total reaches zero,
 * both paths end in VernichteLetzten. Anteilsabgleich brackets a change to a value: Beginne notes
 * the binary elements it owned, Schliesse compares them with the present ones and holds or
 * releases only the difference.
 */
#include "Binaerdaten.h"

#include "AnyType.h"
#include "Ausnahmen.h"
#include "Liste.h"
#include "Menge.h"
#include "base/Blockvorrat.h"
#include "base/TextIntern.h"
#include "values/Anteilsabgleich.h"
#include "values/Wertmeldungen.h"

#include <algorithm>
#include <atomic>

namespace Verdil {

namespace {

namespace M = Wertmeldung;

// Lets only a byte string through and hands back the same reference, so copying and assignment can
// check their source inside an expression, before anything is taken over.
Text const& PruefeBytes(Text const& bytes, Binaerdaten const* quelle)
{
    if (bytes.TextTyp() != Text::eByteString)
        throw AbbruchFehler(M::kUngueltigeStruktur, at_TypUnbekannt, mt_fehler,
                            const_cast<Binaerdaten*>(quelle));
    return bytes;
}

using Binaervorrat = Klassenvorrat<Binaerdaten, VerdilRoot>;

} // namespace

void* Binaerdaten::operator new(std::size_t groesse)
{
    return Binaervorrat::Hole(groesse);
}

void Binaerdaten::operator delete(void* adresse, std::size_t groesse) noexcept
{
    Binaervorrat::Gib(adresse, groesse);
}

Binaerdaten::Binaerdaten() : m_Bytes(Text::ustring())
{
}

// The base is default-constructed and the counters are not taken over, so shares of the source say
// nothing about the copy.
Binaerdaten::Binaerdaten(Binaerdaten const& andere)
    : VerdilObjekt(), m_Bytes(PruefeBytes(andere.m_Bytes, &andere))
{
}

Binaerdaten::Binaerdaten(Text const& bytes) : m_Bytes(bytes)
{
}

// Replaces the bytes only. The counters stay, because they describe who points at this object, not
// what it contains.
Binaerdaten& Binaerdaten::operator=(Binaerdaten const& andere)
{
    if (this != &andere)
        m_Bytes = PruefeBytes(andere.m_Bytes, &andere);
    return *this;
}

Binaerdaten* Binaerdaten::Erzeuge()
{
    return new Binaerdaten();
}

// With anzahl 0 the pointer is never read, so it may then be null.
Binaerdaten* Binaerdaten::Erzeuge(unsigned char const* bytes, unsigned int anzahl)
{
    Binaerdaten* b = new Binaerdaten();
    try {
        // Appended to the byte string itself: a text made from the whole run
        // would end at its first zero byte.
        if (anzahl != 0)
            TextZugriff::sicher<Text::ustring>(b->m_Bytes).append(bytes, anzahl);
    } catch (...) {
        // The object is already on the heap when the append fails, so it is given up here before
        // the exception travels on.
        b->Vernichte();
        throw;
    }
    return b;
}

Binaerdaten* Binaerdaten::Kopiere() const
{
    return new Binaerdaten(*this);
}

Binaerdaten* Binaerdaten::Teile() const
{
    // Relaxed order is enough: the caller already has a share, so the object cannot vanish during
    // the increment, and no other data is published by it.
    std::atomic_ref(m_nAnteile).fetch_add(1, std::memory_order_relaxed);
    return const_cast<Binaerdaten*>(this);
}

// Gives up one caller's share. With 3 shares of which 2 are held, the first call lowers the total
// to 2; a second call finds 2 <= 2 and throws without changing anything.
void Binaerdaten::Vernichte() const
{
    std::atomic_ref anteile(m_nAnteile);
    uint32_t vorher = anteile.load(std::memory_order_relaxed);
    // The held count is read again on each round, since a failed exchange means another thread has
    // moved the total in the meantime.
    do {
        // Only the records keep it: the caller was lent the value.
        if (vorher <= std::atomic_ref(m_nGehalten).load(std::memory_order_acquire))
            throw ObjektGesichert(Text(M::kBinaerdatenGeliehen), at_ObjGesichert, mt_fehler,
                                  const_cast<Binaerdaten*>(this));
    } while (!anteile.compare_exchange_weak(vorher, vorher - 1, std::memory_order_acq_rel));
    if (vorher == 1)
        VernichteLetzten();
}

Binaerdaten* Binaerdaten::Halte() const
{
    // The total rises before the held count, so a held share is already part of the total when it
    // becomes visible as held.
    std::atomic_ref(m_nAnteile).fetch_add(1, std::memory_order_relaxed);
    std::atomic_ref(m_nGehalten).fetch_add(1, std::memory_order_release);
    return const_cast<Binaerdaten*>(this);
}

void Binaerdaten::Lasse() const
{
    std::atomic_ref gehalten(m_nGehalten);
    uint32_t h = gehalten.load(std::memory_order_relaxed);
    // Stops at zero instead of wrapping round to a huge held count, which would make every later
    // Vernichte throw.
    while (h != 0 && !gehalten.compare_exchange_weak(h, h - 1, std::memory_order_acq_rel)) {
    }
    // fetch_sub returns the value before the subtraction, so 1 means that this was the last share.
    if (std::atomic_ref(m_nAnteile).fetch_sub(1, std::memory_order_acq_rel) == 1)
        VernichteLetzten();
}

void Binaerdaten::VernichteLetzten() const
{
    // A value that may not go (not destroyable, protected, deleted) keeps its
    // last share, so that a later Vernichte finds it counted.
    if (!IstVernichtbar(this)) {
        std::atomic_ref(m_nAnteile).store(1, std::memory_order_relaxed);
        return;
    }
    // The callers have already brought the total to zero. If the base class throws, the share is
    // put back, so the surviving object is again counted once.
    try {
        VerdilObjekt::Vernichte();
    } catch (...) {
        std::atomic_ref(m_nAnteile).store(1, std::memory_order_relaxed);
        throw;
    }
}

unsigned int Binaerdaten::GibAnteile() const
{
    return std::atomic_ref(m_nAnteile).load(std::memory_order_relaxed);
}

unsigned int Binaerdaten::GibGehalteneAnteile() const
{
    return std::atomic_ref(m_nGehalten).load(std::memory_order_relaxed);
}

namespace {

template <class F>
void JedesBinaer(AnyWert const& wert, F&& f)
{
    // Values of another type and unset values have no binary elements, so f is not called for
    // them. Elements may be null; each f has to test for that.
    if (wert.GibTyp() != typ_binaerdaten || wert.IstUnbelegt())
        return;
    if (!wert.IstMehrwertig()) {
        f(wert.Gib<Binaerdaten*>());
    } else if (wert.IstGeordnet()) {
        for (Binaerdaten* b : wert.Gib<Liste<Binaerdaten*>>())
            f(b);
    } else {
        for (Binaerdaten* b : wert.Gib<Menge<Binaerdaten*>>())
            f(b);
    }
}

} // namespace

void Binaerdaten::HalteAlle(AnyWert const& wert)
{
    // An element that occurs twice in a list is held twice; LasseAlle walks the same way and so
    // releases it twice.
    JedesBinaer(wert, [](Binaerdaten* b) {
        if (b != nullptr)
            b->Halte();
    });
}

void Binaerdaten::LasseAlle(AnyWert const& wert)
{
    JedesBinaer(wert, [](Binaerdaten* b) {
        if (b != nullptr)
            b->Lasse();
    });
}

// ------------------------------------------------------------ settling a value's shares

void Anteilsabgleich::Elementliste::Fuege(Binaerdaten* b)
{
    // The first kKurz elements stay in the built-in array without an allocation. The next one
    // moves them all into m_Mehr, and from then on a non-empty m_Mehr marks it as the place in
    // use; m_nAnzahl counts in both cases.
    if (m_Mehr.empty() && m_nAnzahl < kKurz) {
        m_aKurz[m_nAnzahl++] = b;
        return;
    }
    if (m_Mehr.empty())
        m_Mehr.assign(m_aKurz, m_aKurz + m_nAnzahl);
    m_Mehr.push_back(b);
    ++m_nAnzahl;
}

void Anteilsabgleich::Elementliste::Sortiere()
{
    Binaerdaten** anfang = m_Mehr.empty() ? m_aKurz : m_Mehr.data();
    // Ordered by address, not by content: shares belong to objects, and two objects with equal
    // bytes must stay distinct.
    std::sort(anfang, anfang + m_nAnzahl);
}

void Anteilsabgleich::Beginne(AnyWert& wert)
{
    m_pWert = &wert;
    if (wert.GibTyp() != typ_binaerdaten)
        return;
    // Only elements the value owns carry held shares. Those of a value without ownership are not
    // noted, so Schliesse will not release shares that were never taken.
    if (wert.BesitztInhalt())
        Elemente(wert, m_Vorher);
    wert.UebernimmInhalt(false);
}

namespace {

// Calls f with each element of a that b lacks, counted per element (both
// sorted): the multiset difference a - b in ascending order.
template <class F>
void FuerJedesFehlende(Binaerdaten* const* a, Binaerdaten* const* aEnde, Binaerdaten* const* b,
                       Binaerdaten* const* bEnde, F&& f)
{
    // With a = 1 1 2 and b = 1 3, the first 1 is matched and both sides advance; the second 1 and
    // the 2 are smaller than 3 and go to f.
    while (a != aEnde) {
        if (b == bEnde || *a < *b) {
            f(*a++);
        } else {
            if (!(*b < *a))
                ++a;
            ++b;
        }
    }
}

} // namespace

void Anteilsabgleich::Schliesse()
{
    Elementliste nachher;
    // The new list is built before any counter moves, so a failed allocation in it leaves all
    // shares as they were.
    if (m_pWert->GibTyp() == typ_binaerdaten)
        Elemente(*m_pWert, nachher);
    // From A B to B B C this holds B and C once each, and the second pass releases A once. The B
    // present on both sides is not touched.
    FuerJedesFehlende(nachher.begin(), nachher.end(), m_Vorher.begin(), m_Vorher.end(),
                      [](Binaerdaten* b) { b->Halte(); });
    m_pWert->UebernimmInhalt(!nachher.empty());
    FuerJedesFehlende(m_Vorher.begin(), m_Vorher.end(), nachher.begin(), nachher.end(), [](Binaerdaten* b) {
        try {
            b->Lasse();
        } catch (Ausnahme const&) {
            // A value its maker protected stays; the value lets it go all the same.
        }
    });
}

void Anteilsabgleich::Elemente(AnyWert const& wert, Elementliste& elemente)
{
    JedesBinaer(wert, [&](Binaerdaten* b) {
        if (b != nullptr)
            elemente.Fuege(b);
    });
    // Sorted, so that what came and what went are multiset differences.
    elemente.Sortiere();
}

// The bytes may contain zeros, so the length has to come from GibAnzahl and not from a terminator.
// The memory belongs to m_Bytes and is not the caller's to free.
unsigned char const* Binaerdaten::GibPuffer() const
{
    return reinterpret_cast<unsigned char const*>(m_Bytes.c_str());
}

Text Binaerdaten::GibText() const
{
    // The text form of binary property values in the exchange files.
    static char const kZiffern[] = "0123456789ABCDEF";
    unsigned char const* bytes = GibPuffer();
    unsigned int const n = GibAnzahl();
    std::string text = "Binaerdaten: \"0";
    text.reserve(text.size() + 2 * n + 1);
    for (unsigned int i = 0; i < n; ++i) {
        // High half first: the bytes 3F 00 become 3F00 after the fixed leading 0, so the quoted
        // part reads 03F00.
        text += kZiffern[bytes[i] >> 4];
        text += kZiffern[bytes[i] & 0x0F];
    }
    text += '"';
    return Text(text);
}

Text Binaerdaten::GibKlassenname() const
{
    return Text("Binaerdaten");
}

bool Binaerdaten::operator==(Binaerdaten const& andere) const
{
    return this == &andere || m_Bytes == andere.m_Bytes;
}

bool Binaerdaten::operator<(Binaerdaten const& andere) const
{
    return m_Bytes < andere.m_Bytes;
}

} // namespace Verdil
