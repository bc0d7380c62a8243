/*
 * Holds the settings of a writer: its two channels, the concordance texts, metadata, versions and
 * switches. Both channel pointers change through Benutzerkreis, in the setters, the assignment and
 * the destructor alike, so that this object is entered and removed as their user. Austragen takes
 * the opposite path, when an object announces that it is leaving.
 */
#include "AusgabeKonverter.h"

#include "Ausgabe.h"
#include "Benutzerkreis.h"
#include "Umgebung.h"
#include "io/CTEFormat.h"
#include "io/Konverterdienste.h"

namespace Verdil {

// The extension switch is read from Umgebung once, here; a later change there does not reach an
// existing writer.
AusgabeKonverter::AusgabeKonverter()
    : m_pAusgabe(nullptr),
      m_pKonkordanz(nullptr),
      m_strKonkordanzTrenner(";"),
      m_strKonkordanzQuote("\""),
      m_strKonkordanzPraefix("#"),
      m_Version(Version::Leer()),
      m_eSortierung(sort_ohne),
      m_nObjekte(0),
      m_bErweiterungen(Umgebung::GibErweiterungen()),
      m_bKomprimieren(false),
      m_bProfilPruefen(true)
{
}

// Both pointers must be null before the assignment runs, because its setters hand the old pointer
// to Wechsle.
AusgabeKonverter::AusgabeKonverter(AusgabeKonverter const& andere)
    : VerdilObjekt(), m_pAusgabe(nullptr), m_pKonkordanz(nullptr), m_Version(Version::Leer())
{
    *this = andere;
}

AusgabeKonverter& AusgabeKonverter::operator=(AusgabeKonverter const& andere)
{
    if (this == &andere)
        return *this;
    // Through the setters, not by plain pointer copy: the copy shares the channels and must be a
    // user of its own.
    SetzeAusgabekanal(andere.m_pAusgabe);
    SetzeKonkordanzkanal(andere.m_pKonkordanz);
    m_strKonkordanzTrenner = andere.m_strKonkordanzTrenner;
    m_strKonkordanzQuote = andere.m_strKonkordanzQuote;
    m_strKonkordanzPraefix = andere.m_strKonkordanzPraefix;
    m_Metadaten = andere.m_Metadaten;
    m_Version = andere.m_Version;
    m_FblVersion = andere.m_FblVersion;
    m_eSortierung = andere.m_eSortierung;
    // The count is taken over, not restarted: a copy of a writer at 5 also stands at 5.
    m_nObjekte = andere.m_nObjekte;
    m_bErweiterungen = andere.m_bErweiterungen;
    m_bKomprimieren = andere.m_bKomprimieren;
    m_bProfilPruefen = andere.m_bProfilPruefen;
    return *this;
}

AusgabeKonverter::~AusgabeKonverter()
{
    SetzeAusgabekanal(nullptr);
    SetzeKonkordanzkanal(nullptr);
}

void AusgabeKonverter::SetzeAusgabekanal(Ausgabe* ausgabe)
{
    Benutzerkreis::Wechsle(m_pAusgabe, ausgabe, this);
}

void AusgabeKonverter::SetzeKonkordanzkanal(Ausgabe* ausgabe)
{
    Benutzerkreis::Wechsle(m_pKonkordanz, ausgabe, this);
}

void AusgabeKonverter::Austragen(VerdilObjekt* objekt)
{
    // One channel may serve in both roles, so both pointers are passed.
    Benutzerkreis::Vergiss(objekt, m_pAusgabe, m_pKonkordanz);
    VerdilObjekt::Austragen(objekt);
}

AusgabeKonverter::Kanalhalt::Kanalhalt(AusgabeKonverter const& schreiber)
    : ausgabe(Benutzerkreis::Halte(schreiber.m_pAusgabe)),
      konkordanz(Benutzerkreis::Halte(schreiber.m_pKonkordanz))
{
}

AusgabeKonverter::Kanalhalt::~Kanalhalt() = default;

void AusgabeKonverter::SetzeMetadaten(Metadaten const* metadaten)
{
    // Null empties the metadata; otherwise the content is copied and the caller's pointer is not
    // kept.
    if (metadaten == nullptr)
        m_Metadaten.Loesche();
    else
        m_Metadaten = *metadaten;
}

void AusgabeKonverter::SetzeKonkordanz(Ausgabe* ausgabe, Text const& trenner, Text const& quote,
                                       Text const& praefix)
{
    KonkordanzSetzen(ausgabe, trenner.c_str(), quote.c_str(), praefix.c_str());
}

bool AusgabeKonverter::Vorbehandlung(Datenbestand* bestand)
{
    return PruefeProfilFalls(m_bProfilPruefen, bestand);
}

bool AusgabeKonverter::Enkodiere(Text const& name, unsigned char const* bytes, unsigned int anzahl, Text& out)
{
    return CTEFormat::Enkodiere(name, bytes, anzahl, out);
}

} // namespace Verdil
