// The coordinate reference system of a position in its four forms: two texts
// for the datum and the coordinate system (up to 1.014), two entries of their
// key tables (1.015), one entry of the reference-system table (2.016), and an
// object that refers to one entry each for the horizontal and the height
// system (from 2.017 on). Each case turns one form into its neighbour.

#include "AnyWert.h"
#include "AufzaehlungenKoordRefSys.h"
#include "Datenbestand.h"
#include "Koordinate.h"
#include "objects/Koordinatennamen.h"
#include "objects/Migrationssonderfall.h"

namespace Verdil {

namespace K = Koordinatenname;

namespace {

struct Eintragsname {
    char const* name;
    char const* kennung;
};

constexpr Eintragsname kDaten[] = {
    {"DHDN", "1"}, {"42-83", "2"}, {"40-83", "3"}, {"WGS84", "4"}, {"ETRS89", "5"},
};

constexpr Eintragsname kSysteme[] = {
    {"3GK2", "1"}, {"3GK3", "2"},  {"3GK4", "3"},  {"3GK5", "4"},      {"6GK2", "5"},
    {"6GK3", "6"}, {"UTM32", "7"}, {"UTM33", "8"}, {"Lat-Lon-h", "9"}, {"X-Y-Z", "10"},
};

// A reference system of 2.016 by its name: its coordinate system and datum
// in the tables above.
struct Bezugssystem {
    char const* name;
    Eintragsname system;
    Eintragsname datum;
};

constexpr Bezugssystem kBezugssysteme[] = {
    {"DE_DHDN_3GK2", {"3GK2", "1"}, {"DHDN", "1"}},
    {"DE_DHDN_3GK3", {"3GK3", "2"}, {"DHDN", "1"}},
    {"DE_DHDN_3GK4", {"3GK4", "3"}, {"DHDN", "1"}},
    {"DE_42-83_3GK4", {"3GK4", "3"}, {"42-83", "2"}},
    {"DE_DHDN_3GK5", {"3GK5", "4"}, {"DHDN", "1"}},
    {"DE_42-83_3GK5", {"3GK5", "4"}, {"42-83", "2"}},
    {"DE_42-83_6GK2", {"6GK2", "5"}, {"42-83", "2"}},
    {"DE_42-83_6GK3", {"6GK3", "6"}, {"42-83", "2"}},
    {"ETRS89_UTM32", {"UTM32", "7"}, {"ETRS89", "5"}},
    {"ETRS89_UTM33", {"UTM33", "8"}, {"ETRS89", "5"}},
    {"ETRS89_Lat-Lon-h", {"Lat-Lon-h", "9"}, {"ETRS89", "5"}},
    {"WGS84_X-Y-Z", {"X-Y-Z", "10"}, {"WGS84", "4"}},
};

template <std::size_t N_>
Eintragsname const* NachName(Eintragsname const (&tabelle)[N_], Text const& grossgeschrieben)
{
    for (Eintragsname const& n : tabelle)
        if (Text(n.name).upper() == grossgeschrieben)
            return &n;
    return nullptr;
}

template <std::size_t N_>
Eintragsname const* NachKennung(Eintragsname const (&tabelle)[N_], Text const& kennung)
{
    for (Eintragsname const& n : tabelle)
        if (n.kennung == kennung)
            return &n;
    return nullptr;
}

Bezugssystem const* NachBezugssystem(Text const& name)
{
    for (Bezugssystem const& b : kBezugssysteme)
        if (b.name == name)
            return &b;
    return nullptr;
}

} // namespace

// Cases 27 and 29: the text, in upper case and without surrounding blanks,
// names a datum or a coordinate system; the new entry keeps that spelling.
Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::NameAlsEintrag(int fall)
{
    Text const text = m_Wert.GibAnfangswert<Text>().upper().trim(' ');
    Eintragsname const* name = fall == 27 ? NachName(kDaten, text) : NachName(kSysteme, text);
    if (!name)
        return nullptr;
    Fachobjekt* eintrag = Schluesseleintrag(Text(fall == 27 ? K::kGeodaetischesDatum : K::kKoordinatensystem),
                                            Text(name->kennung), [&](Fachobjekt* neu) {
                                                AnyWert kennung;
                                                kennung.Setze<Text>(Text(name->kennung));
                                                BelegeEigene(neu, kennung, text);
                                            });
    return eintrag ? Bezug(eintrag) : nullptr;
}

// Cases 28 and 30: the entry's key as the name it stands for; a key outside
// the table as it is.
Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::EintragAlsName(int fall)
{
    Fachobjekt* eintrag = Erstes(&m_Wert);
    if (!eintrag)
        return nullptr;
    FixMe halt(eintrag);
    Text kennung;
    LiesSchluessel(eintrag, kennung);
    if (Eintragsname const* name = fall == 28 ? NachKennung(kDaten, kennung) : NachKennung(kSysteme, kennung))
        kennung = Text(name->name);
    if (kennung.size() == 0)
        return nullptr;
    m_Wert.Setze<Text>(kennung);
    return m_pP;
}

// Case 31: the reference system of 2.016 gives the datum, set on the target
// object, and the coordinate system, which P takes. The entries that the rest
// of the kernel makes hold the system's name as their long text, others may
// hold it as their key.
Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::DatumUndSystem()
{
    Fachobjekt* eintrag = Erstes(&m_Wert);
    FixMe halt(eintrag);
    Text name;
    Bezugssystem const* system = nullptr;
    if (LiesLangtext(eintrag, name))
        system = NachBezugssystem(name);
    if (!system && LiesSchluessel(eintrag, name))
        system = NachBezugssystem(name);
    if (!system)
        return nullptr;
    auto Eintrag = [this](char const* tabelle, Eintragsname const& n) {
        return Schluesseleintrag(Text(tabelle), Text(n.kennung), [&](Fachobjekt* neu) {
            AnyWert kennung;
            kennung.Setze<Text>(Text(n.kennung));
            BelegeEigene(neu, kennung, Text(n.name));
        });
    };
    Fachobjekt* datum = Eintrag(K::kGeodaetischesDatum, system->datum);
    if (datum)
        Belege<Fachobjekt*>(&m_Ziel, K::kInPosRefSystem, datum);
    Fachobjekt* koordinatensystem = Eintrag(K::kKoordinatensystem, system->system);
    return koordinatensystem ? Bezug(koordinatensystem) : nullptr;
}

// Case 32: the entry of 2.016 becomes an object of the target that refers to
// the entry of the horizontal system and, when the source position has one,
// of the height system. A target object that refers to one already got it
// earlier in the run.
Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::Bezugssystemobjekt()
{
    if (AnyWert const* vorhanden = Feld(&m_Ziel, m_pP->GibName()); vorhanden && !vorhanden->IstUnbelegt())
        return Erledigt();
    Fachobjekt* eintrag = Erstes(&m_Wert);
    FixMe halt(eintrag);
    Text kennung, langtext;
    char const* tabelle = nullptr;
    bool zweiD = true;
    if (LiesSchluessel(eintrag, kennung) && kennung.size() != 0 &&
        Fachobjekt::wandleKoordinatensystem(kennung, zweiD) != krs_undefiniert &&
        LiesLangtext(eintrag, langtext))
        tabelle = zweiD ? K::kKrs2D : K::kKrs3D;
    if (!tabelle || langtext.size() == 0)
        return nullptr;
    auto Eintrag = [this](char const* tab, Text const& k, Text const& l) {
        return Schluesseleintrag(Text(tab), k, [&](Fachobjekt* neu) {
            AnyWert schluessel;
            schluessel.Setze<Text>(k);
            BelegeEigene(neu, schluessel, l);
        });
    };
    Fachobjekt* horizontal = Eintrag(tabelle, kennung, langtext);
    Fachobjekt* system = horizontal ? NeuesObjekt(K::kKrs, m_Ziel.GibDatenbestand()->GibVersion()) : nullptr;
    if (!system)
        return nullptr;
    FixMe systemhalt(system);
    Belege<Fachobjekt*>(system, zweiD ? K::kSystem2D : K::kSystem3D, horizontal);
    // Only a position has a coordinate to read the height system of.
    Koordinate lage;
    if (K::kDirectPosition == m_Quelle.GibObjektartname() &&
        Fachobjekt::LiesKoordinate(const_cast<Fachobjekt*>(&m_Quelle), lage)) {
        eKoordRefSys const hoehe = lage.GibHoehensystem();
        if (hoehe != krs_undefiniert && static_cast<int>(hoehe) != 1) {
            Text name;
            Text const code = Fachobjekt::wandleHoehensystem(hoehe, name);
            if (code.size() != 0 && name.size() != 0)
                if (Fachobjekt* eintragHoehe = Eintrag(K::kKrsHoehe, code, name))
                    Belege<Fachobjekt*>(system, K::kSystemHoehe, eintragHoehe);
        }
    }
    return Bezug(system);
}

// Case 33: the object's horizontal entry (2D, else 3D) becomes the entry of
// the reference-system table with its key and long text.
Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::Bezugssystemeintrag()
{
    Fachobjekt* system = Erstes(&m_Wert);
    FixMe halt(system);
    AnyWert const* horizontal = Feld(system, K::kSystem2D);
    if (!horizontal || horizontal->IstUnbelegt())
        horizontal = Feld(system, K::kSystem3D);
    Fachobjekt* eintrag = Erstes(horizontal);
    FixMe eintragshalt(eintrag);
    Text kennung, langtext;
    if (!LiesSchluessel(eintrag, kennung) || !LiesLangtext(eintrag, langtext) || kennung.size() == 0 ||
        langtext.size() == 0)
        return nullptr;
    Fachobjekt* ziel = Schluesseleintrag(Text(K::kKrs), kennung, [&](Fachobjekt* neu) {
        AnyWert k;
        k.Setze<Text>(kennung);
        BelegeEigene(neu, k, langtext);
    });
    return ziel ? Bezug(ziel) : nullptr;
}

} // namespace Verdil
