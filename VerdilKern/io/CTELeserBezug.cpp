// References between the records of a CTE file: a reference "#n" resolved to
// the domain object or coordinate that stands for record n, the lookup of an
// entity number, and the identifiers of the objects read.
#include "AlsText.h"
#include "AnyType.h"
#include "Ausnahme.h"
#include "CTEEingabeKonverter.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "base/TextIntern.h"
#include "io/CTELeser.h"
#include "io/CTELesermeldungen.h"

#include <charconv>
#include <cstring>
#include <set>
#include <string>

namespace Verdil {

namespace M = CTELesermeldung;

namespace {

bool Leer(unsigned first, unsigned last)
{
    return last < first || last == 0xFFFFFFFFu;
}

// The few characters of a type name or a number: copies of fixed width,
// overlapping, instead of a call.
[[gnu::always_inline]] inline void KopiereKurz(char* ziel, char const* quelle, std::size_t anzahl)
{
    if (anzahl >= 8 && anzahl <= 16) {
        std::memcpy(ziel, quelle, 8);
        std::memcpy(ziel + anzahl - 8, quelle + anzahl - 8, 8);
    } else if (anzahl >= 4 && anzahl < 8) {
        std::memcpy(ziel, quelle, 4);
        std::memcpy(ziel + anzahl - 4, quelle + anzahl - 4, 4);
    } else if (anzahl < 4) {
        for (std::size_t i = 0; i < anzahl; ++i)
            ziel[i] = quelle[i];
    } else {
        std::memcpy(ziel, quelle, anzahl);
    }
}

} // namespace

// The number with the identifier base in 64 bits, so that no entity number
// wraps; built in one piece in the reader's own text, as every record asks for
// it and a text made anew costs two allocations.
Text const& CTELeser::Kennung(Text const& klasse, int n) const
{
    // A number that is not negative, as the records' are, two digits a step
    // from the end.
    static constexpr char kPaare[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                     "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                     "8081828384858687888990919293949596979899";
    long long const zahl = static_cast<long long>(n) + m_nIdBasis;
    char puffer[24];
    char* const pufferende = puffer + sizeof puffer;
    char const* ziffern = puffer;
    std::size_t stellen = 0;
    if (zahl >= 0) {
        char* p = pufferende;
        // Two ints: a sum that is not negative fits, and divides in, 32 bits.
        static_assert(sizeof(n) == 4 && sizeof(m_nIdBasis) == 4);
        auto rest = static_cast<uint32_t>(zahl);
        while (rest >= 100) {
            std::memcpy(p -= 2, kPaare + 2 * (rest % 100), 2);
            rest /= 100;
        }
        if (rest >= 10)
            std::memcpy(p -= 2, kPaare + 2 * rest, 2);
        else
            *--p = static_cast<char>('0' + rest);
        ziffern = p;
        stellen = static_cast<std::size_t>(pufferende - p);
    } else {
        stellen = static_cast<std::size_t>(std::to_chars(puffer, pufferende, zahl).ptr - puffer);
    }
    // Narrow texts are read in place, as every load gives them; the text's own
    // accessors would ask their kind once more each.
    auto schmal = [](Text const& text) -> std::string const* {
        return text.TextTyp() == Text::eString ? static_cast<std::string const*>(TextZugriff::objekt(text))
                                               : nullptr;
    };
    std::string* eigene = const_cast<std::string*>(schmal(m_strKennung));
    std::string& kennung = eigene != nullptr ? *eigene : *m_strKennung;
    std::string const* klassenname = schmal(klasse);
    if (klassenname != nullptr ? klassenname->empty() : klasse.size() == 0) {
        kennung.assign(ziffern, stellen);
        return m_strKennung;
    }
    // Written in place in one go: the identifiers of a load are of nearly
    // one length, and the room stays.
    std::string const& name = klassenname != nullptr ? *klassenname : *klasse;
    kennung.resize(name.size() + 1 + stellen);
    char* const ziel = kennung.data();
    KopiereKurz(ziel, name.data(), name.size());
    ziel[name.size()] = '.';
    KopiereKurz(ziel + name.size() + 1, ziffern, stellen);
    return m_strKennung;
}

void CTELeser::SchreibeEntity()
{
    if (m_nEntity >= 0) {
        char ziffern[16];
        auto const ende = std::to_chars(ziffern, ziffern + sizeof ziffern, m_nEntity).ptr;
        m_K.m_strEntity->assign(ziffern, ende);
        m_nEntity = -1;
        m_bEntityGeschrieben = true;
    }
    if (m_pKlasse != nullptr) {
        Belege(m_K.m_strKlasse, *m_pKlasse);
        m_pKlasse = nullptr;
        m_bKlasseGeschrieben = true;
    }
}

VerdilObjekt* CTELeser::FindeObjekt(int n, Text const& klasse, bool unterarten)
{
    Koordinate* koordinate = nullptr;
    Fachobjekt* objekt = FindeObjekt(n, klasse, unterarten, koordinate);
    return objekt != nullptr ? static_cast<VerdilObjekt*>(objekt) : koordinate;
}

Fachobjekt* CTELeser::FindeObjekt(int n, Text const& klasse, bool unterarten, Koordinate*& koordinate,
                                  Objektart const** art)
{
    koordinate = nullptr;
    auto const eintrag = m_Entitaeten.find(n);
    if (eintrag != m_Entitaeten.end()) {
        if (eintrag->second.koordinate != nullptr) {
            koordinate = eintrag->second.koordinate;
            return nullptr;
        }
        // An object that is gone no longer stands for the record.
        if (Fachobjekt* objekt = eintrag->second.objekt)
            return objekt;
    }
    if (m_pBestand == nullptr)
        return nullptr;
    if (klasse.size() != 0) {
        // The object made for record n of the class bears the identifier the
        // search would build: class "." (n + base).
        Objektart const* klassenart = art != nullptr && *art != nullptr ? *art : GibArt(klasse);
        if (art != nullptr)
            *art = klassenart;
        if (Fachobjekt* objekt = m_Angelegt.Finde(n, klassenart))
            return objekt;
        if (Fachobjekt* objekt = m_pBestand->Suche(Kennung(klasse, n)))
            return objekt;
        // Through the subtypes: the object made for record n of one of them
        // bears its identifier, as above.
        if (unterarten)
            for (Unterart const& unterart : Unterarten(klasse)) {
                if (Fachobjekt* objekt = m_Angelegt.Finde(n, unterart.art))
                    return objekt;
                if (Fachobjekt* objekt = m_pBestand->Suche(Kennung(unterart.name, n)))
                    return objekt;
            }
    }
    return m_pBestand->Suche(Kennung(Text(), n));
}

std::vector<CTELeser::Unterart> const& CTELeser::Unterarten(Text const& klasse)
{
    auto [eintrag, neu] = m_Unterarten.try_emplace(klasse.AlsString());
    if (!neu)
        return eintrag->second;
    // Breadth-first, each class once.
    std::set<Text> gesucht;
    Liste<Text> offen;
    offen.push_back(klasse);
    std::vector<Unterart> folge;
    while (offen.size() != 0) {
        Text const name = offen.front();
        offen.pop_front();
        if (!gesucht.insert(name).second)
            continue;
        Objektart const* art = GibArt(name);
        if (gesucht.size() > 1)
            folge.push_back({name, art});
        if (art != nullptr && art->IstKonfiguriert())
            for (Objektart const* unterart : art->GibUnterobjektarten())
                if (unterart != nullptr)
                    offen.push_back(unterart->GibName());
    }
    eintrag->second = std::move(folge);
    return eintrag->second;
}

bool CTELeser::CTEToRel(Text const& name, char const* text, unsigned& start, unsigned& end,
                        valCTEType& halter, Text const& klasse, Merkmal const* merkmal)
{
    CTETokenizer::Trim(text, start, end, ' ', '\t');
    bool const leer = Leer(start, end) || text[start] == 0;
    if (!leer && text[start] == '$') {
        if (m_bStreng)
            Fehler(Text(M::kPartner) + name + Text(M::kLeeresElement), mt_fehler);
        return false;
    }
    if (leer || text[start] != '#') {
        Fehler(Text(M::kPartner) + name + Text(M::kNichtRaute), mt_fehler);
        return false;
    }
    ++start;
    int n = 0;
    if (!m_Tok.CTEToNumber(name, text, start, end, n)) {
        Fehler(Text(M::kPartnerNummer) + name + Text(M::kIstFehlerhaft), mt_fehler);
        return false;
    }
    return Bezug(name, n, halter, klasse, merkmal);
}

bool CTELeser::Bezug(Text const& name, int n, valCTEType& halter, Text const& klasse, Merkmal const* merkmal)
{
    halter.m_nZahl = n;
    halter.m_pObjekt = nullptr;
    halter.m_pKoordinate = nullptr;
    auto nichtGefunden = [&] {
        Fehler(Text(M::kPartnerNichtGefunden) + AlsText(n) + Text(M::kZurEigenschaft) + name +
                   Text(M::kNichtGefunden),
               mt_fehler);
    };

    Koordinate* koordinate = nullptr;
    Objektart const** const zielart = merkmal != nullptr ? &merkmal->zielart : nullptr;
    if (Fachobjekt* objekt = FindeObjekt(n, klasse, true, koordinate, zielart);
        objekt != nullptr || koordinate != nullptr) {
        if (objekt == nullptr) {
            halter.m_pKoordinate = koordinate;
            return true;
        }
        Objektart const* art = objekt->GibObjektart();
        bool const istLage = merkmal != nullptr ? merkmal->lage : IstName(name, M::kHatLage);
        if (!istLage || (art != nullptr && IstName(art->GibName(), M::kDirectPosition))) {
            halter.m_pObjekt = objekt;
            return true;
        }
        // A position named through a point object: the point's own position is
        // taken over, and the point's record no longer stands in the table.
        AnyWert const* lage = objekt->GibInhalt(Text(M::kHatLage));
        if (lage == nullptr || lage->IstUnbelegt()) {
            nichtGefunden();
            return false;
        }
        halter.m_Koordinate = lage->Gib<Koordinate>();
        halter.m_pKoordinate = &halter.m_Koordinate;
        if (m_bRelationen) {
            auto const eintrag = m_Entitaeten.find(n);
            if (eintrag != m_Entitaeten.end() && eintrag->second.koordinate == nullptr)
                m_Entitaeten.erase(eintrag);
        }
        return true;
    }

    // Files of 1.015 name their reference systems by records that may be missing:
    // the key objects are made on the fly.
    bool const datum = IstName(name, M::kInPosRefSystem);
    bool const system = IstName(name, M::kInCoordinateSystem);
    if (m_pBestand != nullptr && (datum || system) && m_K.m_Version.GibHauptversion() == 1 &&
        m_K.m_Version.GibUnterversion() == 15) {
        Text const klassenname(datum ? M::kGeodaetischesDatum : M::kKoordinatensystem);
        Objektart const* art = GibArt(klassenname);
        if (!Zaehle(klassenname, art, n, false)) {
            Fachobjekt* objekt = nullptr;
            try {
                objekt = m_pBestand->FuegeHinzu(art);
            } catch (Ausnahme const&) {
                objekt = nullptr;
            }
            if (objekt != nullptr) {
                m_Entitaeten[n].objekt = objekt;
                objekt->SetzeObjektId(Kennung(klassenname, n));
                halter.m_pObjekt = objekt;
                return true;
            }
        }
    }
    // The target may come later in the creation pass of a compact point.
    if (m_nDurchgang == 1 && m_bKompaktPunkt)
        return true;
    nichtGefunden();
    return true;
}

Text CTELeser::GibObjektId(Objektart const* art, Fachobjekt* objekt, Text const& praefix, Text const& id,
                           int schalter)
{
    if (objekt == nullptr)
        return Text();
    if (schalter == 0)
        return id;
    if (art == nullptr)
        return Text();
    if (art->IstSymbol())
        return objekt->KennungErfragen(m_Stichtag, 0);
    std::string const kennung = id.AlsString();
    std::size_t const punkt = kennung.find('.');
    if (m_bIdMitKlasse) {
        Text const name = art->GibName();
        if (name == Text(M::kStreckeSO))
            return Text(M::kStrecke) + Text(".") +
                (punkt == std::string::npos ? id : Text(kennung.substr(punkt + 1)));
        if (art->IstSchluesseltabelle())
            return name + Text(".") + objekt->KennungErfragen(m_Stichtag, 0);
        std::string const anfang = name.AlsString() + ".";
        if (kennung.compare(0, anfang.size(), anfang) == 0)
            return id;
        return name + Text(".") + id;
    }
    std::size_t const letzter = kennung.rfind('.');
    return praefix + (letzter == std::string::npos ? id : Text(kennung.substr(letzter + 1)));
}

} // namespace Verdil
