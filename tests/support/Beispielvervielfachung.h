/*
 * Builds the whole document as one string in memory: the header, then the same block of members
 * once per copy, then the closing tag. VervielfachtesBeispiel owns the string and BeispielKopie
 * only appends to it, replacing each placeholder with a suffix made from the copy's index. Copies
 * therefore differ in their identifiers and links alone; coordinates and attribute values repeat,
 * so size grows linearly with the number of copies.
 */
#pragma once
// A 2.019 document of the sample catalogue made of copies of the shipped
// sample's members, each copy with identifiers of its own, its point objects'
// points as gml:MultiPoint in "EPSG:25832" as the writer puts them: large
// documents of every kind of member the sample holds, for the threaded load's
// tests and the loading benchmarks.

#include <string>

namespace VerdilTest {

// The members of copy k; "~" in the pattern stands for the copy's suffix.
inline void BeispielKopie(std::string& aus, int k)
{
    // The placeholder stands in gml:id and xlink:href alike, so links stay within their copy: for
    // k = 7 the road s_7 points to #a_7, and section a_7 points back to #s_7. Some links run ahead
    // of their target, as the road comes before its section and the first Wertetest before its
    // Wertetest_Ziel, so a loader must resolve them later. A new pattern needs the placeholder in
    // every identifier, or copies would share it, and kBeispielMitglieder raised by hand, as it is
    // not derived from this array.
    static char const* const kMitglieder[] = {
        "<gml:featureMember><Strasse gml:id=\"s~\"><VIAKAT_ID>DEBY-A7~</VIAKAT_ID><Bezeichnung>A 7</Bezeichnung>"
        "<Strassenklasse>A</Strassenklasse><Achse><gml:MultiCurve srsName=\"EPSG:25832\"><gml:curveMember>"
        "<gml:Curve gml:id=\"achse~\"><gml:segments><gml:LineStringSegment><gml:posList srsDimension=\"2\">"
        "3500000 5400000 3500200 5400100 3500400 5400300</gml:posList></gml:LineStringSegment></gml:segments>"
        "</gml:Curve></gml:curveMember></gml:MultiCurve></Achse><hat_Strassenbezugsobjekt xlink:href=\"#a~\"/>"
        "</Strasse></gml:featureMember>\n",
        "<gml:featureMember><Abschnitt gml:id=\"a~\"><zu_Strasse xlink:href=\"#s~\"/><Laenge>360.5</Laenge>"
        "<Liniengeometrie><gml:Curve gml:id=\"linie~\" srsName=\"EPSG:25832\"><gml:segments><gml:LineStringSegment>"
        "<gml:posList srsDimension=\"2\">3500000 5400000 3500200 5400100</gml:posList></gml:LineStringSegment>"
        "</gml:segments></gml:Curve></Liniengeometrie><Abschnitts_Astnummer>0815</Abschnitts_Astnummer>"
        "<Seitenarm>0</Seitenarm><getrennt_verlaufende_Fahrbahn>0</getrennt_verlaufende_Fahrbahn></Abschnitt>"
        "</gml:featureMember>\n",
        "<gml:featureMember><Teilabschnitt gml:id=\"t~\"><auf_Abschnitt_oder_Ast xlink:href=\"#a~\"/>"
        "<beginnt_bei_SP xlink:href=\"#sp1~\"/><endet_bei_SP xlink:href=\"#sp2~\"/></Teilabschnitt>"
        "</gml:featureMember>\n",
        "<gml:featureMember><Strassenpunkt gml:id=\"sp1~\"><auf_Abschnitt_oder_Ast xlink:href=\"#a~\"/>"
        "<Station>0</Station><Abstand_zur_Bestandsachse>0</Abstand_zur_Bestandsachse></Strassenpunkt>"
        "</gml:featureMember>\n",
        "<gml:featureMember><Strassenpunkt gml:id=\"sp2~\"><auf_Abschnitt_oder_Ast xlink:href=\"#a~\"/>"
        "<Station>125.5</Station><Abstand_zur_Bestandsachse>1.25</Abstand_zur_Bestandsachse></Strassenpunkt>"
        "</gml:featureMember>\n",
        "<gml:featureMember><allgemeines_Punktobjekt gml:id=\"po~\"><dargestellt_von_Punkt>"
        "<gml:MultiPoint srsName=\"EPSG:25832\"><gml:pointMember><gml:Point><gml:pos srsDimension=\"2\">"
        "3500100.5 5400050.25</gml:pos></gml:Point></gml:pointMember></gml:MultiPoint></dargestellt_von_Punkt>"
        "<fachliche_Bedeutung>1234.5678</fachliche_Bedeutung></allgemeines_Punktobjekt></gml:featureMember>\n",
        "<gml:featureMember><Verwaltungsbezirk gml:id=\"vb~\"><Kennung>09162</Kennung>"
        "<Name>Landkreis Beispiel</Name><Baulast_Strassenklasse>1</Baulast_Strassenklasse><Kreisart>L</Kreisart>"
        "<Verwaltungsebene>4</Verwaltungsebene>"
        "</Verwaltungsbezirk></gml:featureMember>\n",
        "<gml:featureMember><Baudienststelle gml:id=\"bd~\"><Schluessel>B-12</Schluessel>"
        "<Name>Autobahnamt Nord</Name><Art_Baudienststelle>04</Art_Baudienststelle></Baudienststelle>"
        "</gml:featureMember>\n",
        "<gml:featureMember><Fremddatenbestand gml:id=\"fd~\"><URL>http://www.example.org/daten/bruecke.pdf</URL>"
        "</Fremddatenbestand></gml:featureMember>\n",
        "<gml:featureMember><Wertetest gml:id=\"w1~\"><Ganz100>5</Ganz100><Pflicht>Meisterei Nord &amp; "
        "S&#252;d</Pflicht><Reell>2.5</Reell><Wahr>1</Wahr><Tag>2019-03-07</Tag><Kard>3</Kard><Kard>4</Kard>"
        "<r xlink:href=\"#z~\"/></Wertetest></gml:featureMember>\n",
        "<gml:featureMember><Wertetest_Ziel gml:id=\"z~\"><t>Ziel M&#252;nchen</t></Wertetest_Ziel>"
        "</gml:featureMember>\n",
        "<gml:featureMember><Wertetest gml:id=\"w2~\"><Ganz100>7</Ganz100><Pflicht>q</Pflicht><Kard>1</Kard>"
        "<Kard>2</Kard><r xlink:href=\"#z~\"/></Wertetest></gml:featureMember>\n",
        "<gml:featureMember><UML_Geometrietest gml:id=\"g~\"><Punkt><gml:Point gml:id=\"p~\" "
        "srsName=\"EPSG:25832\"><gml:pos>3500000.5 5400000.25</gml:pos></gml:Point></Punkt></UML_Geometrietest>"
        "</gml:featureMember>\n",
    };
    // The underscore sets the index apart from digits in the name: sp1~ becomes sp1_2 in copy 2,
    // not sp12.
    std::string const kennung = "_" + std::to_string(k);
    // Every tilde is replaced, so a pattern cannot hold a literal one. Entities such as &amp; are
    // copied as they stand and left for the XML parser to decode.
    for (char const* muster : kMitglieder)
        for (char const* c = muster; *c != '\0'; ++c)
            if (*c == '~')
                aus += kennung;
            else
                aus += *c;
}

// Members per copy.
inline constexpr int kBeispielMitglieder = 13;

// The document of that many copies, the header as the sample's.
inline std::string VervielfachtesBeispiel(int kopien)
{
    // The patterns rely on the namespaces declared here: the default one for their unprefixed
    // elements, and the gml and xlink prefixes. The collection's own id FC_1 has the form of a
    // suffixed one, so no pattern may use FC~, which would clash with it in copy 1.
    std::string aus =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<FeatureCollection xmlns=\"http://schema.example.org/2.019\" xmlns:gml=\"http://www.opengis.net/gml/3.2\" "
        "xmlns:xlink=\"http://www.w3.org/1999/xlink\" gml:id=\"FC_1\">\n"
        "<VIAKATMetaDaten><schema_identifiers>VIAKAT 2.019</schema_identifiers><relRep>beidseitig</relRep>"
        "</VIAKATMetaDaten>\n";
    // An estimate per copy that spares repeated reallocation; if it falls short, the string still
    // grows by itself. The cast comes before the product because 1,000,000 copies give
    // 3,600,000,000, too much for a 32-bit int. The count must not be negative, as it would turn
    // into a huge size here.
    aus.reserve(aus.size() + static_cast<std::size_t>(kopien) * 3600);
    for (int k = 0; k < kopien; ++k)
        BeispielKopie(aus, k);
    // With 0 copies the loop adds nothing, and the result is still a well-formed collection
    // holding only its metadata.
    aus += "</FeatureCollection>\n";
    return aus;
}

} // namespace VerdilTest
