#include "Ausgabe.h"

#include "Liste.h"
#include "Sync.h"
#include "Text.h"
#include "Umgebung.h"
#include "base/Transkription.h"

#include <unordered_map>

namespace Verdil {

namespace {

// The users of every channel of the process, by channel. Never destroyed: a
// channel may go during the process's exit.
struct Benutzertabelle {
    Sync::CriticalRegion sperre;
    std::unordered_multimap<Ausgabe const*, VerdilObjekt*> eintraege;
};

Benutzertabelle& GibBenutzertabelle()
{
    static Benutzertabelle* tabelle = new Benutzertabelle;
    return *tabelle;
}

} // namespace

Ausgabe::Ausgabe()
    : m_pBesitzer(nullptr), m_eKodierung(Umgebung::m_ePlattformKodierung), m_bKomprimiert(false)
{
}

Ausgabe::~Ausgabe()
{
    LoeseBesitzer();
}

void Ausgabe::LoeseBesitzer()
{
    if (VerdilObjekt* besitzer = m_pBesitzer) {
        m_pBesitzer = nullptr;
        besitzer->Austragen(this);
    }
    if (m_nBenutzer.load(std::memory_order_acquire) == 0)
        return;
    // Under the table's lock, which a user's leaving takes too: no user goes
    // while it hears of the channel's end.
    Benutzertabelle& tabelle = GibBenutzertabelle();
    Sync::RegionLock sperre(&tabelle.sperre);
    auto const [anfang, ende] = tabelle.eintraege.equal_range(this);
    for (auto it = anfang; it != ende; ++it)
        it->second->Austragen(this);
    tabelle.eintraege.erase(anfang, ende);
    m_nBenutzer.store(0, std::memory_order_release);
}

void Ausgabe::TrageBenutzerEin(VerdilObjekt* benutzer) const
{
    if (benutzer == nullptr)
        return;
    Benutzertabelle& tabelle = GibBenutzertabelle();
    Sync::RegionLock sperre(&tabelle.sperre);
    tabelle.eintraege.emplace(this, benutzer);
    m_nBenutzer.fetch_add(1, std::memory_order_release);
}

void Ausgabe::TrageBenutzerAus(VerdilObjekt* benutzer) const
{
    if (benutzer == nullptr)
        return;
    Benutzertabelle& tabelle = GibBenutzertabelle();
    Sync::RegionLock sperre(&tabelle.sperre);
    auto const [anfang, ende] = tabelle.eintraege.equal_range(this);
    for (auto it = anfang; it != ende; ++it) {
        if (it->second == benutzer) {
            tabelle.eintraege.erase(it);
            m_nBenutzer.fetch_sub(1, std::memory_order_release);
            return;
        }
    }
}

Ausgabe* Ausgabe::WechsleKanal(Ausgabe*& kanal, Ausgabe* neu, VerdilObjekt* benutzer)
{
    if (neu == kanal)
        return nullptr;
    if (neu != nullptr)
        neu->TrageBenutzerEin(benutzer);
    Ausgabe* const alt = kanal;
    kanal = neu;
    if (alt != nullptr)
        alt->TrageBenutzerAus(benutzer);
    return alt;
}

void Ausgabe::Beschreibe(Liste<Text>& zeilen) const
{
    // GibBeschreibung changes nothing; it is not const only by its place in the
    // slot order.
    zeilen.push_front(GibKlassenname() + "  " + const_cast<Ausgabe*>(this)->GibBeschreibung());
}

void Ausgabe::Austragen(VerdilObjekt* objekt)
{
    if (objekt != nullptr && objekt == m_pBesitzer)
        m_pBesitzer = nullptr;
}

Text Ausgabe::GibBeschreibung()
{
    return GibKlassenname();
}

Text Ausgabe::GibHash() const
{
    return Text(m_hash.asHexString());
}

void Ausgabe::SchreibeZeile(Text const& zeile)
{
    auto schreibe = [this](Text const& t) {
        std::string const& bytes = *t;
        for (char c : bytes) {
            int const zeichen = static_cast<signed char>(c);
            SchreibeZeichen(zeichen);
        }
    };
    schreibe(zeile);
    schreibe(Umgebung::GibZeilenumbruch());
}

char const* Ausgabe::GibErsatztext(int zeichen, eKodierung kodierung)
{
    // Channels pass bytes as signed values: ä matches as -28, not as 228. Every
    // other byte is written unchanged, also in a UTF-8 channel.
    if (kodierung != kod_utf8 || zeichen < -128 || zeichen > 127)
        return nullptr;
    return GibUtf8Form(static_cast<unsigned char>(zeichen));
}

} // namespace Verdil
