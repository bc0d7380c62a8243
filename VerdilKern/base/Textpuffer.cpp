/*
 * Holds a text as bytes and lends it out through input and output channels, which reach the buffer
 * only by the calls defined here. GibEingabe and GibAusgabe record each channel handed out; Oeffne
 * then admits either any number of readers or one writer, and reading or testing for the end
 * requires that admission. Channels refer back to the buffer, so a channel that goes is struck out
 * by Austragen, and the destructor deregisters the recorded ones. The channel classes themselves
 * are reached solely through the Kanaldienste hook.
 */
#include "Textpuffer.h"

#include "Ausnahmen.h"
#include "Sync.h"
#include "base/Kanaldienste.h"
#include "base/Textpuffertexte.h"

#include <algorithm>
#include <set>
#include <string>

namespace Verdil {

namespace {

using namespace Textpuffertexte;

// Characters gathered before they are appended to a buffer filled from an input.
constexpr std::size_t kArbeitsgroesse = 10000;

// The one lock of all buffers. Never destroyed: channels may still go while the
// process exits, after the statics of this unit are gone.
Sync::CriticalRegion* Puffersperre()
{
    static Sync::CriticalRegion* const sperre = new Sync::CriticalRegion;
    return sperre;
}

// The channels are io's: their object part comes through the hook.
VerdilObjekt* Objekt(Eingabe* kanal)
{
    return GibKanaldienste()->EingabeObjekt(kanal);
}
VerdilObjekt* Objekt(Ausgabe* kanal)
{
    return GibKanaldienste()->AusgabeObjekt(kanal);
}

// Searches by object part, because Austragen and PruefeKanal are given a VerdilObjekt while the
// sets hold channel pointers. The sets' own order is no help here, so the search is linear and
// asks the hook for each element.
template <class Menge>
auto Finde(Menge& menge, VerdilObjekt const* kanal)
{
    return std::find_if(menge.begin(), menge.end(), [kanal](auto* k) { return Objekt(k) == kanal; });
}

} // namespace

// The sets overlap: an input from GibEingabe stands in eingaben, and also in leser between Oeffne
// and Schliesse. Inputs given to Beobachte stand in beobachtet.
struct Textpuffer::Kanaele {
    std::set<Eingabe*> eingaben;
    std::set<Eingabe*> leser;
    std::set<Ausgabe*> ausgaben;
    std::set<Eingabe*> beobachtet;
};

Textpuffer::Textpuffer()
    : m_strInhalt(std::string()), m_pSchreiber(nullptr), m_pKanaele(std::make_unique<Kanaele>())
{
}

// Copies the content alone; the channels stay with the other buffer. The base is
// default-constructed so that the copy draws an object number of its own, whereas the base's copy
// constructor would take over the other's.
Textpuffer::Textpuffer(Textpuffer const& andere)
    : VerdilObjekt(),
      m_strInhalt(andere.m_strInhalt),
      m_pSchreiber(nullptr),
      m_pKanaele(std::make_unique<Kanaele>())
{
}

Textpuffer& Textpuffer::operator=(Textpuffer const& andere)
{
    if (this != &andere)
        SetzePuffer(andere.m_strInhalt);
    return *this;
}

Textpuffer::~Textpuffer()
{
    // The channels outlive the buffer: they must forget it and their owner.
    Kanaele kanaele = *m_pKanaele;
    Kanaldienste const& dienste = *GibKanaldienste();
    // The loops walk the copy, so an Austragen that erases from the member sets meanwhile cannot
    // invalidate the iterators.
    for (Eingabe* e : kanaele.eingaben)
        dienste.EingabeAustragen(e, this);
    for (Eingabe* e : kanaele.beobachtet)
        dienste.EingabeAustragen(e, this);
    for (Ausgabe* a : kanaele.ausgaben)
        dienste.AusgabeAustragen(a, this);
}

Textpuffer* Textpuffer::Erzeuge(Text const& text)
{
    auto* puffer = new Textpuffer;
    puffer->m_strInhalt = text;
    // The content is handled as bytes: fix the narrow form once.
    static_cast<void>(*puffer->m_strInhalt);
    return puffer;
}

// Reads the whole input from its start, whatever its position was. A null input gives an empty
// buffer; if reading throws, the half-filled buffer is deleted and the exception passes on.
Textpuffer* Textpuffer::Erzeuge(Eingabe* eingabe)
{
    auto* puffer = new Textpuffer;
    if (eingabe == nullptr)
        return puffer;
    try {
        std::string& inhalt = *puffer->m_strInhalt;
        std::string arbeit;
        arbeit.reserve(kArbeitsgroesse);
        Kanaldienste const& kanaele = *GibKanaldienste();
        kanaele.ZumAnfang(eingabe);
        while (!kanaele.IstBeendet(eingabe)) {
            arbeit.push_back(static_cast<char>(kanaele.LiesZeichen(eingabe)));
            // With 25000 characters this appends twice, and the remaining 5000 follow after the
            // loop.
            if (arbeit.size() >= kArbeitsgroesse) {
                inhalt += arbeit;
                arbeit.clear();
            }
        }
        inhalt += arbeit;
    } catch (...) {
        delete puffer;
        throw;
    }
    return puffer;
}

// The channel is recorded but not yet opened: LiesZeichen refuses it until Oeffne has put it among
// the readers.
Eingabe* Textpuffer::GibEingabe()
{
    Sync::RegionLock sperre(Puffersperre());
    Eingabe* eingabe = GibKanaldienste()->GibEingabe(this);
    m_pKanaele->eingaben.insert(eingabe);
    return eingabe;
}

Ausgabe* Textpuffer::GibAusgabe()
{
    Sync::RegionLock sperre(Puffersperre());
    Ausgabe* ausgabe = GibKanaldienste()->GibAusgabe(this);
    m_pKanaele->ausgaben.insert(ausgabe);
    return ausgabe;
}

void Textpuffer::Beobachte(Eingabe* eingabe)
{
    Sync::RegionLock sperre(Puffersperre());
    m_pKanaele->beobachtet.insert(eingabe);
}

Text Textpuffer::GibPuffer() const
{
    return m_strInhalt;
}

Text Textpuffer::GibKlassenname() const
{
    return Text("Textpuffer");
}

// Every place is tested, since one channel can stand in several. Null and unknown channels change
// nothing.
void Textpuffer::Austragen(VerdilObjekt* kanal)
{
    if (kanal == nullptr)
        return;
    if (auto it = Finde(m_pKanaele->eingaben, kanal); it != m_pKanaele->eingaben.end())
        m_pKanaele->eingaben.erase(it);
    if (auto it = Finde(m_pKanaele->leser, kanal); it != m_pKanaele->leser.end())
        m_pKanaele->leser.erase(it);
    if (auto it = Finde(m_pKanaele->beobachtet, kanal); it != m_pKanaele->beobachtet.end())
        m_pKanaele->beobachtet.erase(it);
    if (m_pSchreiber != nullptr && Objekt(m_pSchreiber) == kanal)
        m_pSchreiber = nullptr;
    if (auto it = Finde(m_pKanaele->ausgaben, kanal); it != m_pKanaele->ausgaben.end())
        m_pKanaele->ausgaben.erase(it);
}

// ------------------------------------------------------- protocol of the channels

void Textpuffer::Oeffne(Eingabe* leser)
{
    if (leser == nullptr)
        return;
    if (m_pSchreiber != nullptr)
        throw FehlerOeffnen(kSchreibendGenutzt, at_OeffnenVerboten, mt_warnung, this);
    m_pKanaele->leser.insert(leser);
}

// Opening again with the same writer is accepted; a second writer is refused, and so is any writer
// while a reader is open.
void Textpuffer::Oeffne(Ausgabe* schreiber)
{
    if (schreiber == nullptr)
        return;
    if (!m_pKanaele->leser.empty())
        throw FehlerOeffnen(kLesendGenutzt, at_OeffnenVerboten, mt_warnung, this);
    if (m_pSchreiber == nullptr)
        m_pSchreiber = schreiber;
    else if (m_pSchreiber != schreiber)
        throw FehlerOeffnen(kBereitsBeschrieben, at_OeffnenVerboten, mt_warnung, this);
}

void Textpuffer::Schliesse(Eingabe* leser)
{
    if (leser == nullptr || m_pKanaele->leser.count(leser) == 0)
        return;
    Sync::RegionLock sperre(Puffersperre());
    m_pKanaele->leser.erase(leser);
}

void Textpuffer::Schliesse(Ausgabe* schreiber)
{
    if (schreiber != nullptr && m_pSchreiber == schreiber)
        m_pSchreiber = nullptr;
}

// A first write without Oeffne opens the writer implicitly, so it can also fail with FehlerOeffnen
// when readers are open. The mask keeps the low byte: -28 and 228 both store E4.
void Textpuffer::SchreibeZeichen(Ausgabe* schreiber, int const& zeichen)
{
    if (m_pSchreiber != nullptr && m_pSchreiber != schreiber)
        throw FehlerSchreiben(kNichtZumSchreiben, at_SchreibenVerboten, mt_warnung, Objekt(schreiber));
    if (m_pSchreiber == nullptr)
        Oeffne(schreiber);
    Sync::RegionLock sperre(Puffersperre());
    m_strInhalt->push_back(static_cast<char>(zeichen & 0xFF));
}

// Checks the writer and leaves the content alone: characters go straight into it, so none are
// waiting to be passed on.
void Textpuffer::Leere(Ausgabe* schreiber)
{
    if (m_pSchreiber != nullptr && m_pSchreiber != schreiber)
        throw FehlerSchreiben(kNichtZumSchreiben, at_SchreibenVerboten, mt_warnung, Objekt(schreiber));
}

// The position belongs to the caller, so readers can stand at different places. At the end the
// result is 0 and the position stays; a stored zero byte also gives 0, and only IstBeendet tells
// them apart. Bytes from 80 hex up come back negative, E4 as -28.
int Textpuffer::LiesZeichen(Eingabe* leser, unsigned int& position)
{
    if (m_pKanaele->leser.count(leser) == 0)
        throw FehlerLesen(kNichtZumLesen, at_LesenVerboten, mt_warnung, Objekt(leser));
    std::string const& inhalt = *m_strInhalt;
    if (position >= inhalt.size())
        return 0;
    return static_cast<signed char>(inhalt[position++]);
}

bool Textpuffer::IstBeendet(Eingabe* leser, unsigned int position)
{
    if (leser == nullptr)
        return true;
    if (m_pKanaele->leser.count(leser) == 0)
        throw FehlerLesen(kNichtZumLesen, at_LesenVerboten, mt_warnung, Objekt(leser));
    Sync::RegionLock sperre(Puffersperre());
    return position >= m_strInhalt->size();
}

// Asks whether the channel was handed out by this buffer, not whether it is open; inputs merely
// watched are refused.
void Textpuffer::PruefeKanal(VerdilObjekt* kanal) const
{
    if (kanal == nullptr ||
        (Finde(m_pKanaele->eingaben, kanal) == m_pKanaele->eingaben.end() &&
         Finde(m_pKanaele->ausgaben, kanal) == m_pKanaele->ausgaben.end()))
        throw FehlerLesen(kNichtZumSchreibenOderLesen, at_LesenVerboten, mt_warnung, kanal);
}

// Counts line feeds, so a last line without one is left out: "a\nb" gives 1.
unsigned int Textpuffer::GibZeilen(VerdilObjekt* kanal)
{
    PruefeKanal(kanal);
    Sync::RegionLock sperre(Puffersperre());
    std::string const& inhalt = *m_strInhalt;
    return static_cast<unsigned int>(std::count(inhalt.begin(), inhalt.end(), '\n'));
}

unsigned int Textpuffer::GibAnzahl(VerdilObjekt* kanal)
{
    PruefeKanal(kanal);
    Sync::RegionLock sperre(Puffersperre());
    return static_cast<unsigned int>(m_strInhalt->size());
}

// The pointer leads into the content and must not be kept across a write or SetzePuffer, which may
// move the bytes.
unsigned char const* Textpuffer::GibZeiger() const
{
    std::string const& inhalt = *m_strInhalt;
    return reinterpret_cast<unsigned char const*>(inhalt.data());
}

// An empty buffer answers false.
bool Textpuffer::IstGueltig() const
{
    return m_strInhalt.size() != 0;
}

void Textpuffer::SetzePuffer(Text const& text)
{
    // Copied and converted before the lock is taken, so a failure there leaves the old content in
    // place. Readers keep their positions; one beyond the new end counts as finished.
    Text neu(text);
    static_cast<void>(*neu);
    Sync::RegionLock sperre(Puffersperre());
    m_strInhalt = std::move(neu);
}

} // namespace Verdil
