// The XML adapter object: namespaces per schema version, qualified names, the
// cached special types, the symbolic-type table and the long-text property of
// key tables.

#include "AufzaehlungenDienste.h"
#include "Ausnahmen.h"
#include "Objektart.h"
#include "Fachmodell.h"
#include "Version.h"
#include "XMLAdapter.h"
#include "support/Halter.h"
#include "support/XMLAdapterZugriff.h"
#include "xml/XercesXML.h"

#include <gtest/gtest.h>

#include <string>

using namespace Verdil;
using VerdilTest::Halter;
using P = XMLAdapterZugriff;

namespace {

// The holder takes over the raw pointer from P::Erzeuge. Tests that care when the adapter ends
// reset the holder by hand.
Halter<XMLAdapter> NeuerAdapter()
{
    return Halter<XMLAdapter>(P::Erzeuge());
}

// The third version number is fixed at 0. A null model still gives a version that P::SetzeVersion
// accepts, unlike the version a new adapter starts with, which is refused for lacking a model.
Halter<Version> V(int haupt, int unter, Fachmodell const* modell = nullptr)
{
    return Halter<Version>(Version::Erzeuge(haupt, unter, 0, modell));
}

// Turning the name into a std::string makes the checks compare by content. A namespace without a
// registered name gives an empty string, so tests that must tell "absent" from "empty" ask
// P::HatNamespace instead.
std::string Ns(XMLAdapter const& a, XmlNamespace ns)
{
    return a.NameZuNamespace(ns).AlsString();
}

} // namespace

TEST(XMLAdapterTest, NewAdapterHoldsTheFallbackNamespacesOfTheEmptyVersion)
{
    auto a = NeuerAdapter();
    // The empty version puts a 0 where a real version puts its number, compare 1015 for 1.15.
    EXPECT_EQ(Ns(*a, ns_viakat), "http://schema.example.org/0/viakat");
    EXPECT_EQ(Ns(*a, ns_gml), "http://www.opengis.net/gml");
    EXPECT_EQ(Ns(*a, ns_wfs), "http://www.opengis.net/wfs");
    EXPECT_EQ(Ns(*a, ns_xlink), "http://www.w3.org/1999/xlink");
    EXPECT_EQ(Ns(*a, ns_xsi), "http://www.w3.org/2001/XMLSchema-instance");
    // Basis and Typen have no fallback name, so their absence is checked directly and not through
    // an empty text.
    EXPECT_FALSE(P::HatNamespace(*a, ns_basis));
    EXPECT_FALSE(P::HatNamespace(*a, ns_typen));
    EXPECT_EQ(a->DefaultNamespace(), ns_kein);
    EXPECT_TRUE(P::Symbole(*a).empty());
    // The check takes the URN namespace without its closing colon and is case-sensitive, while
    // UrnNamespace answers with the colon so that an identifier can be appended directly.
    EXPECT_TRUE(a->UrnNamespaceVorhanden(Text("x-viakat:object")));
    EXPECT_FALSE(a->UrnNamespaceVorhanden(Text("X-VIAKAT:OBJECT")));
    EXPECT_EQ(a->UrnNamespace(nullptr).AlsString(), "x-viakat:object:");
    // No prefix registered yet: the bare names.
    EXPECT_EQ(a->GibQualifiziert(XMLAdapter::q_hat_Lage).AlsString(), "hat_Lage");
    EXPECT_EQ(a->GibQualifiziert(XMLAdapter::q_Kennung).AlsString(), "Kennung");
    // With no GML prefix the plain identifier name is bare, but the 3.2 form checked below is
    // empty: it is only built once a GML prefix has been registered.
    EXPECT_EQ(a->GibGmlIdAttribut().AlsString(), "id");
    EXPECT_EQ(a->GibXlinkHref(), "href");
    EXPECT_EQ(a->GibGml32IdAttribut().AlsString(), "");
    EXPECT_EQ(XMLAdapter::m_str_whitespace.AlsString(), " \t\n\r");
    EXPECT_EQ(XMLAdapter::m_stl_srsName, "srsName");
    EXPECT_EQ(XMLAdapter::m_str__abstrakt.AlsString(), "_abstrakt");
}

TEST(XMLAdapterTest, NamespacesFollowTheModellingOfTheVersion)
{
    struct Fall {
        int haupt, unter;
        char const* basis;
        char const* basisnamespace; // null: not registered
        char const* gml;
    } const faelle[] = {
        {1, 15, "http://schema.example.org/1015/viakat", nullptr, "http://www.opengis.net/gml"},
        {1, 7, "http://schema.example.org/1007/viakat", nullptr, "http://www.opengis.net/gml"},
        {2, 16, "http://schema.example.org/2016/viakat", "http://schema.example.org/2016/viakat-basis",
         "http://www.opengis.net/gml/3.2"},
        {2, 17, "http://schema.example.org/2.017", "http://schema.example.org/2.017/viakat-basis",
         "http://www.opengis.net/gml/3.2"},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(std::to_string(f.haupt) + "." + std::to_string(f.unter));
        auto a = NeuerAdapter();
        // The holder is a temporary, so the test's own hold on the version ends with this
        // statement. The checks below rely on the adapter having kept what it needs.
        P::SetzeVersion(*a, *V(f.haupt, f.unter));
        EXPECT_EQ(Ns(*a, ns_viakat), f.basis);
        EXPECT_EQ(Ns(*a, ns_gml), f.gml);
        if (f.basisnamespace == nullptr) {
            EXPECT_FALSE(P::HatNamespace(*a, ns_basis));
            EXPECT_FALSE(P::HatNamespace(*a, ns_typen));
        } else {
            EXPECT_EQ(Ns(*a, ns_basis), f.basisnamespace);
            std::string typen(f.basisnamespace);
            // "-basis" is six characters long, so the replacement starts six from the end:
            // ".../2016/viakat-basis" becomes ".../2016/viakat-typen". The table therefore needs
            // no column for Typen.
            typen.replace(typen.size() - 6, 6, "-typen");
            EXPECT_EQ(Ns(*a, ns_typen), typen);
        }
    }
}

// One adapter goes from 2.16 to 1.15. Version 1.15 has no Basis name that could overwrite the old
// entry, so the change must remove it; otherwise the adapter would go on resolving a namespace the
// version does not have.
TEST(XMLAdapterTest, AnExpressVersionAfterAUmlVersionDropsTheBasisNamespaces)
{
    auto a = NeuerAdapter();
    P::SetzeVersion(*a, *V(2, 16));
    P::SetzeVersion(*a, *V(1, 15));
    EXPECT_FALSE(P::HatNamespace(*a, ns_basis));
    EXPECT_EQ(Ns(*a, ns_gml), "http://www.opengis.net/gml");
}

TEST(XMLAdapterTest, AnotherModelGetsBasisAndTypenBesideItsNamespace)
{
    auto a = NeuerAdapter();
    Halter<Version> v(Version::Erzeuge(2, 5, 0, Fachmodell::Gib(Text("BEISPIEL"))));
    P::SetzeVersion(*a, *v);
    // The model's own namespace is read back rather than spelled out, so the test fixes only how
    // the other two names are derived from it.
    std::string const n = Ns(*a, ns_viakat);
    EXPECT_EQ(Ns(*a, ns_basis), n + "-basis");
    EXPECT_EQ(Ns(*a, ns_typen), n + "-typen");
    EXPECT_EQ(Ns(*a, ns_gml), "http://www.opengis.net/gml/3.2");
}

// Qualified names are built in advance and not at each request. The test uses this: it takes the
// registrations away behind the finished names, so a rebuild shows itself by the lost "v:" prefix.
TEST(XMLAdapterTest, SettingTheHeldVersionAgainLeavesTheQualifiedNames)
{
    auto a = NeuerAdapter();
    P::SetzeVersion(*a, *V(1, 15));
    Liste<Text> praefixe;
    praefixe.push_back(Text("v"));
    a->NamespaceSetzen(ns_viakat, false, praefixe, static_cast<char const*>(nullptr));
    EXPECT_EQ(a->GibQualifiziert(XMLAdapter::q_dargestellt_von_Linie).AlsString(), "v:dargestellt_von_Linie");
    // Without registrations a rebuild would give the bare names.
    a->NamespaceReinit();
    // This is a separate V(1, 15) call, so the adapter has to recognise the held version by its
    // value, not by being handed the same holder.
    P::SetzeVersion(*a, *V(1, 15));
    EXPECT_EQ(a->GibQualifiziert(XMLAdapter::q_dargestellt_von_Linie).AlsString(), "v:dargestellt_von_Linie");
    // A version that differs only in the minor number does trigger the rebuild, and with no
    // registrations left it yields the bare name.
    P::SetzeVersion(*a, *V(1, 14));
    EXPECT_EQ(a->GibQualifiziert(XMLAdapter::q_dargestellt_von_Linie).AlsString(), "dargestellt_von_Linie");
}

// The check for a model has to come before the adapter changes anything. If it came later, a
// refused version would leave the namespaces and the held version out of step.
TEST(XMLAdapterTest, AVersionWithoutModelIsRefusedAndChangesNothing)
{
    auto a = NeuerAdapter();
    // A copy, not a reference: the next line replaces the held version, and the test needs the one
    // without a model afterwards.
    Version const leer = a->GibVersion();
    P::SetzeVersion(*a, *V(1, 15));
    std::string const vorher = Ns(*a, ns_viakat);
    try {
        P::SetzeVersion(*a, leer);
        // Reached only if nothing was thrown. An exception of another type passes the handler
        // below and fails the test as well.
        FAIL() << "no exception";
    } catch (VersionUngueltig const& e) {
        EXPECT_EQ(e.GibCode(), 0xA0492010u);
        EXPECT_EQ(e.GibMeldungstext().AlsString(), "Ungültige Version, Fachmodell fehlt");
    }
    EXPECT_EQ(Ns(*a, ns_viakat), vorher);
    EXPECT_EQ(a->GibVersion().GibUnterversion(), 15);
}

// Several types may share one symbol, as Amt and Strassenbaudienststelle_abstrakt do in 1.15, and
// one type may change its symbol between versions, as Amt does from 1.14 to 1.15. A type without a
// symbol has no entry at all, rather than an entry with a null value.
TEST(XMLAdapterTest, SymbolicTableMapsTypesToTheSymbolOfTheVersion)
{
    struct Fall {
        int haupt, unter;
        char const* art;
        char const* symbol; // null: not in the table
    } const faelle[] = {
        {1, 14, "Amt", "Strassenbaudienststelle_Symbol"},
        {1, 15, "Amt", "Baudienststelle_Symbol"},
        {1, 15, "Strassenbaudienststelle_abstrakt", "Baudienststelle_Symbol"},
        {1, 15, "Strasse", "Strasse_Symbol"},
        {1, 15, "Bruecke", "Teilbauwerk_Symbol"},
        {1, 15, "manuelle_Zaehlstelle_AVZ", "Zaehlstelle_Symbol"},
        {1, 15, "Kreis_kreisfreie_Stadt", "Verwaltungsbezirk_Symbol"},
        {1, 15, "Linie", nullptr},
        {2, 16, "Strasse", nullptr},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(std::string(f.art) + " " + std::to_string(f.unter));
        auto a = NeuerAdapter();
        // Held by name, since the type looked up below must come from the same version the adapter
        // was given.
        Halter<Version> v = V(f.haupt, f.unter);
        P::SetzeVersion(*a, *v);
        auto const& tabelle = P::Symbole(*a);
        auto gefunden = tabelle.find(Objektart::Gib(Text(f.art), v.get()));
        if (f.symbol == nullptr) {
            EXPECT_EQ(gefunden, tabelle.end());
        } else {
            // A fatal check, because the next line dereferences the iterator and the end iterator
            // must not be dereferenced.
            ASSERT_NE(gefunden, tabelle.end());
            EXPECT_EQ(gefunden->second->GibName().AlsString(), f.symbol);
        }
    }
    auto a = NeuerAdapter();
    // The table above tries a single type of 2.16; this shows that the table as a whole stays
    // empty for that version.
    P::SetzeVersion(*a, *V(2, 16));
    EXPECT_TRUE(P::Symbole(*a).empty());
}

// The three flags stand for groups of types that appear together. Geometry types are missing for
// the other model, topology types exist in the 1.x cases only, and the old network classes end
// between 1.11 and 1.12. An absent type is a null pointer, so callers must test before use.
TEST(XMLAdapterTest, CachedTypesFollowModellingAndNetworkVersion)
{
    struct Fall {
        int haupt, unter;
        Fachmodell const* modell;
        bool geometrie, topologie, alteNetzklassen;
    } const faelle[] = {
        {1, 11, nullptr, true, true, true},
        {1, 12, nullptr, true, true, false},
        {2, 16, nullptr, true, false, false},
        {2, 5, Fachmodell::Gib(Text("BEISPIEL")), false, false, false},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(std::to_string(f.haupt) + "." + std::to_string(f.unter));
        auto a = NeuerAdapter();
        P::SetzeVersion(*a, *V(f.haupt, f.unter, f.modell));
        EXPECT_NE(a->GibSonderart(XMLAdapter::sa_Strecke), nullptr);
        EXPECT_NE(a->GibSonderart(XMLAdapter::sa_Abschnitt_oder_Ast), nullptr);
        // Both sides are bool, so the check fails in either direction: when an expected type is
        // missing and when an unexpected one is present.
        EXPECT_EQ(a->GibSonderart(XMLAdapter::sa_Punkt) != nullptr, f.geometrie);
        EXPECT_EQ(a->GibSonderart(XMLAdapter::sa_direct_position) != nullptr, f.geometrie);
        EXPECT_EQ(a->GibSonderart(XMLAdapter::sa_Knoten) != nullptr, f.topologie);
        EXPECT_EQ(a->GibSonderart(XMLAdapter::sa_Strecke_SO) != nullptr, f.alteNetzklassen);
        EXPECT_EQ(a->GibSonderart(XMLAdapter::sa_Teilabschnitt_IdNT) != nullptr, f.alteNetzklassen);
        if (Objektart const* punkt = a->GibSonderart(XMLAdapter::sa_Punkt)) {
            EXPECT_EQ(punkt->GibName().AlsString(), "Punkt");
            EXPECT_TRUE(punkt->IstKonfiguriert());
        }
    }
}

// The property called Langtext wins if the type has it. Baumgattung in 2.19 has none, so another
// property stands in. For a name the version lacks the answer is still "Langtext" and not an empty
// text or an exception.
TEST(XMLAdapterTest, LongTextPropertyOfKeyTables)
{
    struct Fall {
        int haupt, unter;
        char const* art;
        char const* langtext;
    } const faelle[] = {
        {1, 15, "Linienfunktion", "Langtext"},
        // No long text of that name: the first explicit property beside the key.
        {2, 19, "Baumgattung", "deutscher_Name"},
        // A type the version lacks.
        {1, 15, "Gibt_es_nicht", "Langtext"},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.art);
        auto a = NeuerAdapter();
        Halter<Version> v = V(f.haupt, f.unter);
        P::SetzeVersion(*a, *v);
        Objektart const* art = Objektart::Gib(Text(f.art), v.get());
        EXPECT_EQ(P::Langtext(*a, art).AlsString(), f.langtext);
        // The second answer comes from the cache.
        EXPECT_EQ(P::Langtext(*a, art).AlsString(), f.langtext);
    }
}

// A prefix can stand for one namespace only. Giving "gml" to a second namespace takes it from the
// first, which here loses its only prefix and its place as default namespace too.
TEST(XMLAdapterTest, APrefixMovesBetweenNamespaces)
{
    auto a = NeuerAdapter();
    Liste<Text> gml;
    gml.push_back(Text("gml"));
    a->NamespaceSetzen(ns_gml, true, gml, "gml");
    EXPECT_EQ(a->DefaultNamespace(), ns_gml);
    a->NamespaceSetzen(ns_viakat, false, gml, static_cast<char const*>(nullptr));
    EXPECT_EQ(a->NamespaceZuPrefix(Text("gml")), ns_viakat);
    EXPECT_EQ(a->DefaultNamespace(), ns_kein);
    EXPECT_EQ(a->PrefixZuNamespace(ns_gml).AlsString(), "");
    // hat_Lage belongs to the namespace that just took over the prefix, so the finished name
    // follows at once.
    EXPECT_EQ(a->GibQualifiziert(XMLAdapter::q_hat_Lage).AlsString(), "gml:hat_Lage");
    // The same registration again keeps every prefix.
    a->NamespaceSetzen(ns_viakat, false, gml, static_cast<char const*>(nullptr));
    EXPECT_EQ(a->PrefixZuNamespace(ns_viakat).AlsString(), "gml");
    // The reset clears more than the prefixes: the GML address, present even in a new adapter, is
    // gone as well.
    a->NamespaceReinit();
    EXPECT_EQ(a->NamespaceZuPrefix(Text("gml")), ns_kein);
    EXPECT_EQ(a->NameZuNamespace(ns_gml).AlsString(), "");
}

// The 3.2 form is the prefix with "32" appended, so "g" gives "g:id" and "g32:id". A prefix that
// already ends in 32 is not extended again; the plain form drops the ending instead, so "gml32"
// gives the same pair as "gml".
TEST(XMLAdapterTest, GmlPrefixGivesBothIdentifierForms)
{
    struct Fall {
        char const* praefix;
        char const *id, *id32, *name32;
    } const faelle[] = {
        {"gml", "gml:id", "gml32:id", "gml32:name"},
        {"gml32", "gml:id", "gml32:id", "gml32:name"},
        {"g", "g:id", "g32:id", "g32:name"},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.praefix);
        auto a = NeuerAdapter();
        Liste<Text> p;
        p.push_back(Text(f.praefix));
        a->NamespaceSetzen(ns_gml, false, p, f.praefix);
        EXPECT_EQ(a->GibGmlIdAttribut().AlsString(), f.id);
        EXPECT_EQ(a->GibGml32IdAttribut().AlsString(), f.id32);
        EXPECT_EQ(a->GibGml32Name(), f.name32);
        EXPECT_EQ(a->GibGmlId(), f.id);
        EXPECT_EQ(a->GibGml32Id(), f.id32);
        // A name that already carries a prefix is returned as it is, even when the registered one
        // is "g" or "gml32". The bare name below gets exactly the registered prefix, so "gml32"
        // gives "gml32:id" here although GibGmlIdAttribut says "gml:id".
        EXPECT_EQ(a->NameMitPrefix(ns_gml, Text("gml:id")).AlsString(), "gml:id");
        EXPECT_EQ(a->NameMitPrefix(ns_gml, Text("id")).AlsString(), std::string(f.praefix) + ":id");
    }
}

// Split returns the prefix and shortens its argument to the local part. Blanks around both parts
// are dropped. With several colons only the last two parts count: "w:x:y:z" gives "y" and "z". A
// missing part comes back as an empty text, so ":Point" and "Point" cannot be told apart
// afterwards.
TEST(XMLAdapterTest, SplitKeepsTheLastPrefix)
{
    struct Fall {
        char const* name;
        char const *praefix, *lokal;
    } const faelle[] = {
        {"gml:Point", "gml", "Point"},
        {" gml : Point ", "gml", "Point"},
        {"a:b:c", "b", "c"},
        {"w:x:y:z", "y", "z"},
        {"Point", "", "Point"},
        {" Point ", "", "Point"},
        {":Point", "", "Point"},
        {"gml:", "gml", ""},
        {"::", "", ""},
        {"", "", ""},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        // Split changes this text, so each case needs its own variable, and the local part is
        // checked after the call.
        Text name(f.name);
        EXPECT_EQ(XMLAdapter::Split(name).AlsString(), f.praefix);
        EXPECT_EQ(name.AlsString(), f.lokal);
    }
}

// The names belong to the process: a new adapter (another thread's reader
// among them) leaves them as the host set them; only the reset gives the
// defaults back.
TEST(XMLAdapterTest, ElementNamesAreKeptByNewAdaptersUntilTheyAreReset)
{
    // The element names are shared by the whole process. The destructor restores them even if the
    // test ends early by an exception; otherwise later tests would still read "Objekt".
    struct Zuruecksetzen {
        ~Zuruecksetzen() { XMLAdapter::InitialisiereElementnamen(); }
    } zuruecksetzen;
    auto a = NeuerAdapter();
    XMLAdapter::SetzeElementname(el_object, Text("Objekt"));
    EXPECT_EQ(XMLAdapter::GibElementname(el_object).AlsString(), "Objekt");
    EXPECT_EQ(XMLAdapter::GibElementname(static_cast<eElementtyp>(12)).AlsString(), "<undefined>");
    // Made only for its effect: constructing an adapter must not put the default names back.
    auto b = NeuerAdapter();
    EXPECT_EQ(XMLAdapter::GibElementname(el_object).AlsString(), "Objekt");
    XMLAdapter::InitialisiereElementnamen();
    EXPECT_EQ(XMLAdapter::GibElementname(el_object).AlsString(), "viakatObjekt");
    EXPECT_EQ(XMLAdapter::GibElementname(el_gmlfeaturemember).AlsString(), "featureMember");
}

// The toolkit stays up as long as an ordinary adapter lives. The first check is fatal because an
// adapter left over from elsewhere would make the later answers meaningless.
TEST(XMLAdapterTest, OnlyOrdinaryAdaptersHoldTheXmlToolkit)
{
    ASSERT_FALSE(XercesXML::isSystemInitialized());
    auto a = NeuerAdapter();
    EXPECT_TRUE(XercesXML::isSystemInitialized());
    Halter<XMLAdapter> geo(P::ErzeugeGeo());
    EXPECT_TRUE(geo->IsGeoAdapter());
    geo.reset();
    // Had the geo adapter given back a hold it did not take, the toolkit would be gone here while
    // the first adapter still lives.
    EXPECT_TRUE(XercesXML::isSystemInitialized());
    a.reset();
    EXPECT_FALSE(XercesXML::isSystemInitialized());
}

// Both adapters are alive at once with different prefixes. Names kept in shared storage would make
// the first adapter answer with the second one's "gml:id" instead of its own "g:id".
TEST(XMLAdapterTest, EachAdapterKeepsTheGmlIdentifierNamesOfItsOwnPrefix)
{
    auto a = NeuerAdapter();
    auto b = NeuerAdapter();
    Liste<Text> g;
    g.push_back(Text("g"));
    a->NamespaceSetzen(ns_gml, false, g, "g");
    Liste<Text> gml32;
    gml32.push_back(Text("gml32"));
    b->NamespaceSetzen(ns_gml, false, gml32, "gml32");
    // The second registration must not change what the first adapter compares.
    EXPECT_EQ(a->GibGmlId(), "g:id");
    EXPECT_EQ(a->GibGml32Id(), "g32:id");
    EXPECT_EQ(b->GibGmlId(), "gml:id");
    EXPECT_EQ(b->GibGml32Id(), "gml32:id");
}

TEST(XMLAdapterTest, GmlAsDefaultNamespaceKeepsThe32FormsOfThePreviousRegistration)
{
    auto a = NeuerAdapter();
    Liste<Text> gml;
    gml.push_back(Text("gml"));
    a->NamespaceSetzen(ns_gml, false, gml, "gml");
    a->NamespaceSetzen(ns_gml, true, gml, "gml");
    EXPECT_EQ(a->GibGmlIdAttribut().AlsString(), "id");
    EXPECT_EQ(a->GibGmlName(), "name");
    EXPECT_EQ(a->GibGml32IdAttribut().AlsString(), "gml32:id");
    // A document that writes GML unprefixed but also binds a prefix writes the
    // attribute with that prefix.
    EXPECT_EQ(a->NameMitPrefix(ns_gml, Text("id")).AlsString(), "gml:id");
}
