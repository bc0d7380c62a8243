// Properties that turn between a plain value (a number, a flag, a text) and a
// relation to a key-table entry from one version to the next: months,
// zero-point kinds, directions, node numbers, side branches, code meanings
// and namespaces of procedures. An entry is filled and read through its
// table's own key and long-text properties; one that the target dataset holds
// already is taken as it is.

#include "AlsText.h"
#include "AnyWert.h"
#include "AusnahmeBehaelter.h"
#include "Ausnahme.h"
#include "Eigenschaft.h"
#include "Objektart.h"
#include "objects/Migrationsmeldungen.h"
#include "objects/Migrationssonderfall.h"

#include <cstdlib>

namespace Verdil {

namespace M = Migrationsmeldung;
namespace N = Migrationsname;

bool Fachobjekt::Migrationsschritt::Sonderfall::SchluesselAlsText(Fachobjekt const* eintrag, Text& text)
{
    int zahl = 0;
    if (LiesSchluessel(eintrag, zahl)) {
        text = AlsText(zahl);
        return true;
    }
    return LiesSchluessel(eintrag, text);
}

// The key table the relation leads to, when it is one with a long-text
// property; that property in lang.
Objektart const* Fachobjekt::Migrationsschritt::Sonderfall::Schluesseltabelle(Eigenschaft const* relation,
                                                                              Eigenschaft const*& lang)
{
    Objektart const* tabelle = relation->GibAssoziation();
    if (!tabelle || !tabelle->IstSchluesseltabelle())
        return nullptr;
    unsigned int index = 0;
    lang = tabelle->FindeEigenschaft(tabelle->GibLangtextname(), index);
    return lang ? tabelle : nullptr;
}

// A key table's entry with a key of the source's and the long text.
Text Fachobjekt::Migrationsschritt::Sonderfall::Uebersetzt(Eigenschaft const* lang, AnyWert const& schluessel)
{
    try {
        return schluessel.GibTyp() == typ_integer ? lang->Uebersetze(schluessel.Gib<int>())
                                                  : lang->Uebersetze(schluessel.Gib<Text>());
    } catch (AusnahmeBehaelter const&) {
    } catch (Ausnahme const&) {
    }
    return Text();
}

// Case 9: a month number becomes the entry of "Monat" with its name.
Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::MonatAlsEintrag()
{
    int const monat = m_Wert.GibAnfangswert<int>();
    Fachobjekt* eintrag = Schluesseleintrag(Text(N::kMonat), AlsText(monat), [&](Fachobjekt* neu) {
        AnyWert kennung;
        kennung.Setze<int>(monat);
        BelegeEigene(neu, kennung,
                     Text(monat >= 1 && monat <= 12 ? M::kMonatsnamen[monat - 1] : M::kUnbekannterMonat));
    });
    return eintrag ? Bezug(eintrag) : nullptr;
}

// Case 10: the entry's integer key, or nothing.
Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::MonatAlsZahl()
{
    Fachobjekt* eintrag = Erstes(&m_Wert);
    FixMe halt(eintrag);
    int monat = 0;
    if (!LiesSchluessel(eintrag, monat))
        return nullptr;
    m_Wert.Setze<int>(monat);
    return m_pP;
}

// Case 11: the flag "zentraler_Nullpunkt" becomes the kind 1 or 2.
Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::NullpunktAlsEintrag()
{
    bool const zentral = !Unbelegt() && m_Wert.GibAnfangswert<bool>();
    Fachobjekt* eintrag =
        Schluesseleintrag(Text(N::kNullpunktart), Text(zentral ? "1" : "2"), [&](Fachobjekt* neu) {
            AnyWert kennung;
            kennung.Setze<int>(zentral ? 1 : 2);
            BelegeEigene(neu, kennung, Text(zentral ? M::kZentralerNullpunkt : M::kNullpunkt));
        });
    return eintrag ? Bezug(eintrag) : nullptr;
}

// Case 12: the kind 1 is the central zero point; anything else is not.
Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::NullpunktAlsWahrheitswert()
{
    Fachobjekt* eintrag = Erstes(&m_Wert);
    FixMe halt(eintrag);
    int art = 0;
    m_Wert.Setze<bool>(LiesSchluessel(eintrag, art) && art == 1);
    return m_pP;
}

// Cases 15 and 16: the entry's key and long text, where the source has them,
// go into the other table; else its default entry.
Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::Richtung(char const* tabelle,
                                                                       char const* schluessel,
                                                                       char const* langtext)
{
    Text kennung(schluessel), lang(langtext);
    if (Fachobjekt* eintrag = Erstes(&m_Wert)) {
        FixMe halt(eintrag);
        LiesSchluessel(eintrag, kennung);
        LiesLangtext(eintrag, lang);
    }
    Fachobjekt* eintrag = Schluesseleintrag(Text(tabelle), kennung, [&](Fachobjekt* neu) {
        AnyWert k;
        k.Setze<Text>(kennung);
        BelegeEigene(neu, k, lang);
    });
    return eintrag ? Bezug(eintrag) : nullptr;
}

// Case 23: the node number as text, followed by the source's letter.
Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::Knotenpunktnummer()
{
    Text nummer = AlsText(Unbelegt() ? 0 : m_Wert.GibAnfangswert<int>());
    Text buchstabe;
    if (Lies(&m_Quelle, Text(N::kBuchstabe), buchstabe))
        nummer += buchstabe;
    m_Wert.Setze<Text>(nummer);
    return m_pP;
}

// Case 24: the flag becomes the entry "1" or "0" of "Seitenarm".
Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::SeitenarmAlsEintrag()
{
    bool const ja = !Unbelegt() && m_Wert.GibAnfangswert<bool>();
    Text const kennung(ja ? "1" : "0");
    Fachobjekt* eintrag = Schluesseleintrag(Text(N::kSeitenarm), kennung, [&](Fachobjekt* neu) {
        AnyWert k;
        k.Setze<Text>(kennung);
        BelegeEigene(neu, k, Text(ja ? M::kSeitenarm : M::kKeinSeitenarm));
    });
    return eintrag ? Bezug(eintrag) : nullptr;
}

// Case 25: only the key "1" is a side branch.
Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::SeitenarmAlsWahrheitswert()
{
    Fachobjekt* eintrag = Erstes(&m_Wert);
    FixMe halt(eintrag);
    Text kennung;
    m_Wert.Setze<bool>(LiesSchluessel(eintrag, kennung) && kennung == "1");
    return m_pP;
}

// Case 34: the code-meaning text becomes the entry of its key in the table
// that replaced it, when the table knows the key's long text.
Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::BedeutungAlsEintrag()
{
    Eigenschaft const* lang = nullptr;
    Objektart const* tabelle = Schluesseltabelle(m_pP, lang);
    if (!tabelle)
        return nullptr;
    Text const text = m_Wert.GibAnfangswert<Text>();
    AnyWert kennung;
    Text schluessel;
    if (tabelle->HatGanzzahlkennung()) {
        // The leading number; the catch-all codes 999 and 9999 are 99 here.
        int zahl = std::atoi(text.c_str());
        if (zahl == 9999 || zahl == 999)
            zahl = 99;
        kennung.Setze<int>(zahl);
        schluessel = AlsText(zahl);
    } else if (tabelle->HatTextkennung()) {
        schluessel = text == "9999" || text == "999" ? Text("99") : text;
        kennung.Setze<Text>(schluessel);
    } else {
        return nullptr;
    }
    Text const langtext = Uebersetzt(lang, kennung);
    if (langtext.size() == 0)
        return nullptr;
    Fachobjekt* eintrag = Schluesseleintrag(tabelle->GibName(), schluessel,
                                            [&](Fachobjekt* neu) { BelegeEigene(neu, kennung, langtext); });
    return eintrag ? Bezug(eintrag) : nullptr;
}

Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::SchluesselAlsText(bool sammelwert)
{
    Fachobjekt* eintrag = Erstes(&m_Wert);
    FixMe halt(eintrag);
    Text text;
    if (!eintrag || !eintrag->GibObjektart()->IstSchluesseltabelle() || !SchluesselAlsText(eintrag, text))
        return nullptr;
    m_Wert.Setze<Text>(sammelwert && text == "99" ? Text("9999") : text);
    return m_pP;
}

// Case 35: the entry's key as the code-meaning text; 99 is the catch-all 9999.
Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::BedeutungAlsText()
{
    return SchluesselAlsText(true);
}

// Case 38: the namespace text becomes the entry of its own key, which is also
// its long text.
Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::NamensraumAlsEintrag()
{
    Eigenschaft const* lang = nullptr;
    Objektart const* tabelle = Schluesseltabelle(m_pP, lang);
    Text const kennung = tabelle && tabelle->HatTextkennung() ? m_Wert.GibAnfangswert<Text>() : Text();
    if (kennung.size() == 0)
        return nullptr;
    Fachobjekt* eintrag = Schluesseleintrag(tabelle->GibName(), kennung, [&](Fachobjekt* neu) {
        AnyWert k;
        k.Setze<Text>(kennung);
        BelegeEigene(neu, k, kennung);
    });
    return eintrag ? Bezug(eintrag) : nullptr;
}

// Case 39: the entry's key as the namespace text.
Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::NamensraumAlsText()
{
    return SchluesselAlsText(false);
}

} // namespace Verdil
