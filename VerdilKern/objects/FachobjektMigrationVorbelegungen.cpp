// Defaults of the special treatment for properties that the source cannot
// fill: a new mandatory reference to a key table gets the table's "unknown"
// entry, a new mandatory name or count a plain value. The pair of names is
// (object type, property) from the defaults table; the value comes in empty.

#include "AnyWert.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Objektart.h"
#include "Version.h"
#include "objects/Migrationsdienste.h"
#include "objects/Migrationsmeldungen.h"
#include "objects/Migrationssonderfall.h"

namespace Verdil {

namespace M = Migrationsmeldung;
namespace N = Migrationsname;

namespace {

// P refers to the key table of that name.
bool FuehrtZu(Eigenschaft const* eigenschaft, char const* tabelle)
{
    Objektart const* ziel = eigenschaft->GibAssoziation();
    return ziel && tabelle == ziel->GibName();
}

} // namespace

// Cases 1, 2, 6 and 7: the entry through the fixed names, whether P is
// optional or not.
Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::Tabellenvorgabe(char const* tabelle,
                                                                              char const* schluessel,
                                                                              char const* langtext)
{
    if (!FuehrtZu(m_pP, tabelle))
        return nullptr;
    AnyWert kennung;
    kennung.Setze<Text>(Text(schluessel));
    Fachobjekt* eintrag = Schluesseleintrag(
        Text(tabelle), Text(schluessel), [&](Fachobjekt* neu) { BelegeFest(neu, kennung, Text(langtext)); });
    return eintrag ? Bezug(eintrag) : nullptr;
}

// Case 3: a tree genus has two names and no long text.
Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::Baumgattung()
{
    if (!FuehrtZu(m_pP, N::kBaumgattung))
        return nullptr;
    Fachobjekt* eintrag = Schluesseleintrag(Text(N::kBaumgattung), Text("000"), [](Fachobjekt* neu) {
        Belege(neu, N::kKennung, Text("000"));
        Belege(neu, N::kDeutscherName, Text(M::kBaumAllgemein));
        Belege(neu, N::kBotanischerName, Text());
    });
    return eintrag ? Bezug(eintrag) : nullptr;
}

// Case 8: the key is an integer in the versions before 1.015, a text from
// then on; the identifier is the same in both.
Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::Bestandsstatus()
{
    if (!FuehrtZu(m_pP, N::kBestandsstatus))
        return nullptr;
    Version const& version = m_Ziel.GibDatenbestand()->GibVersion();
    AnyWert kennung;
    if (version.GibHauptversion() == 1 && version.GibUnterversion() < 15)
        kennung.Setze<int>(6);
    else
        kennung.Setze<Text>(Text("6"));
    Fachobjekt* eintrag = Schluesseleintrag(Text(N::kBestandsstatus), Text("6"), [&](Fachobjekt* neu) {
        BelegeFest(neu, kennung, Text(M::kUnbekannt));
    });
    return eintrag ? Bezug(eintrag) : nullptr;
}

// Cases 17, 18 and 21: an optional property is settled without a value.
Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::Pflichtwert(AnyWert const& vorgabe)
{
    if (!m_pP->IstOptional())
        m_Wert = vorgabe;
    return m_pP;
}

// Cases 19, 20 and 22: mandatory properties only; 19 and 20 fill the table's
// own key and long text, 22 the fixed names.
Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::Pflichteintrag(int fall)
{
    if (m_pP->IstOptional())
        return m_pP;
    Text const tabelle = fall == 22 ? Text(N::kZweigDerTrennung) : m_Name2;
    Text const schluessel(fall == 20 ? "L" : "0");
    Text const langtext(fall == 20 ? M::kLandkreis : fall == 22 ? M::kKeineGetrennteFahrbahn : M::kUnbekannt);
    Fachobjekt* eintrag = Schluesseleintrag(tabelle, schluessel, [&](Fachobjekt* neu) {
        AnyWert kennung;
        if (fall == 19 && N::kGemeindeFunktion == tabelle &&
            Migrationsdienste::IstVor(*neu->GibObjektart()->GibVersion(), 1, 15))
            kennung.Setze<int>(0);
        else
            kennung.Setze<Text>(schluessel);
        if (fall == 22)
            BelegeFest(neu, kennung, langtext);
        else
            BelegeEigene(neu, kennung, langtext);
    });
    return eintrag ? Bezug(eintrag) : nullptr;
}

} // namespace Verdil
