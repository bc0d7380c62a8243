/*
 * Keeps the header data of a dataset's file, sorted by eMetadaten kind into lists and single
 * texts. Liste_ and Einzeltext map a kind to its member and answer null for a kind of the other
 * group, so Gib, Setze and Loesche try one and then the other. Both forms of Uebernimm clear the
 * object and then let Fuelle copy every kind from a reader or writer.
 */
#include "Metadaten.h"

#include "AufzaehlungenDienste.h"
#include "AusgabeKonverter.h"
#include "EingabeKonverter.h"

namespace Verdil {

namespace {

// Must agree with the cases of Liste_, as kTexte must with those of Einzeltext: Fuelle
// dereferences their results without a null test, and Loesche() reaches just the kinds listed
// here.
constexpr eMetadaten kListen[] = {md_description, md_author, md_organization, md_schema_identifiers};
constexpr eMetadaten kTexte[] = {md_originating_system, md_authorization, md_preprocessor_version,
                                 md_time_stamp};

} // namespace

Metadaten* Metadaten::Erzeuge()
{
    return new Metadaten();
}

Metadaten::Metadaten()
    : m_eKoordRefSys(krs_undefiniert),
      m_eHoehensystem(krs_undefiniert),
      m_bIstArchiv(false),
      m_bIstKomprimiert(false),
      m_bArchivGeprueft(false),
      m_bZipGeprueft(false),
      m_bDekomprimiert(false),
      m_bArchivVerzeichnisAngelegt(false)
{
}

// The decompressed copy, the packing directory, the test results and the
// directories this object made stay with the original.
Metadaten::Metadaten(Metadaten const& andere) : Metadaten()
{
    *this = andere;
}

Metadaten& Metadaten::operator=(Metadaten const& andere)
{
    if (this == &andere)
        return *this;
    m_strTitel = andere.m_strTitel;
    m_strZeitstempel = andere.m_strZeitstempel;
    m_Autoren = andere.m_Autoren;
    m_Beschreibungen = andere.m_Beschreibungen;
    m_Organisationen = andere.m_Organisationen;
    m_strPraeprozessor = andere.m_strPraeprozessor;
    m_strSystem = andere.m_strSystem;
    m_strAutorisierung = andere.m_strAutorisierung;
    m_SchemaKennungen = andere.m_SchemaKennungen;
    m_strDateiname = andere.m_strDateiname;
    m_strArchivVerzeichnis = andere.m_strArchivVerzeichnis;
    m_eKoordRefSys = andere.m_eKoordRefSys;
    m_eHoehensystem = andere.m_eHoehensystem;
    // Copied without m_bArchivGeprueft, so an object made by the copy constructor still runs its
    // own test in PruefeArchiv, which then overwrites this value.
    m_bIstArchiv = andere.m_bIstArchiv;
    return *this;
}

Text Metadaten::GibKlassenname() const
{
    return Text("Metadaten");
}

Text* Metadaten::Einzeltext(eMetadaten art)
{
    switch (art) {
    case md_originating_system:
        return &m_strSystem;
    case md_authorization:
        return &m_strAutorisierung;
    case md_preprocessor_version:
        return &m_strPraeprozessor;
    case md_time_stamp:
        return &m_strZeitstempel;
    default:
        return nullptr;
    }
}

Liste<Text>* Metadaten::Liste_(eMetadaten art)
{
    switch (art) {
    case md_description:
        return &m_Beschreibungen;
    case md_author:
        return &m_Autoren;
    case md_organization:
        return &m_Organisationen;
    case md_schema_identifiers:
        return &m_SchemaKennungen;
    default:
        return nullptr;
    }
}

Liste<Text> Metadaten::Gib(eMetadaten art) const
{
    auto* selbst = const_cast<Metadaten*>(this);
    if (Liste<Text> const* liste = selbst->Liste_(art))
        return *liste;
    // A single text comes back as a list of one, even when it is empty; a kind in neither group
    // gives an empty list.
    Liste<Text> ergebnis;
    if (Text const* text = selbst->Einzeltext(art))
        ergebnis.push_back(*text);
    return ergebnis;
}

// List kinds grow with each call, duplicates included, while single texts are replaced. The title
// follows the latest description: after "A" and "B" the list holds both and the title is "B".
void Metadaten::Setze(eMetadaten art, Text const& text)
{
    if (art == md_description)
        m_strTitel = text;
    if (Liste<Text>* liste = Liste_(art))
        liste->push_back(text);
    else if (Text* einzel = Einzeltext(art))
        *einzel = text;
}

void Metadaten::Loesche(eMetadaten art)
{
    if (art == md_description)
        m_strTitel.clear();
    if (Liste<Text>* liste = Liste_(art))
        liste->clear();
    else if (Text* einzel = Einzeltext(art))
        einzel->clear();
}

void Metadaten::Loesche()
{
    for (eMetadaten art : kListen)
        Loesche(art);
    for (eMetadaten art : kTexte)
        Loesche(art);
    m_strDateiname.clear();
    m_strArchivVerzeichnis.clear();
    m_eKoordRefSys = krs_undefiniert;
    m_eHoehensystem = krs_undefiniert;
    m_bIstArchiv = false;
}

template <class Quelle>
void Metadaten::Fuelle(Quelle const& gib)
{
    for (eMetadaten art : kListen)
        *Liste_(art) = gib(art);
    // Here the title is the first description, so a source with "A" and "B" gives "A".
    m_strTitel = m_Beschreibungen.empty() ? Text() : m_Beschreibungen.front();
    for (eMetadaten art : kTexte) {
        Liste<Text> const liste = gib(art);
        // front() needs an element. An empty list leaves the text as it was, which is blank
        // because Uebernimm has cleared it before.
        if (!liste.empty())
            *Einzeltext(art) = liste.front();
    }
}

void Metadaten::Uebernimm(EingabeKonverter* konverter)
{
    // Cleared even for a null converter, which thus leaves the object empty. The file name and the
    // coordinate systems go too, and Fuelle does not bring them back.
    Loesche();
    if (konverter != nullptr)
        Fuelle([konverter](eMetadaten art) { return konverter->GibMetadaten(art); });
}

void Metadaten::Uebernimm(AusgabeKonverter* konverter)
{
    Loesche();
    Metadaten const* quelle = konverter != nullptr ? konverter->GibMetadaten() : nullptr;
    if (quelle != nullptr)
        Fuelle([quelle](eMetadaten art) { return quelle->Gib(art); });
}

} // namespace Verdil
