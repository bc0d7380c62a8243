#pragma once
// The fixed XML vocabulary of the adapter as lists, so that each name is written
// once: the declaration of its static member, its value and the table of
// qualified property names all expand from the same row.
//
// A row X(Name) declares a constant m_str_Name (Text) or m_stl_Name (8-bit
// string) holding the text "Name". Constants whose text is not their name are
// written out in XMLAdapter.h and assigned in the vocabulary source.

// Texts (Text) named after their content.
#define VERDIL_XML_TEXTE(X)                                                                                  \
    /* identifiers and reference attributes */                                                               \
    X(id)                                                                                                    \
    X(fid) X(kid) X(name) X(href) X(Objektklasse) X(0123456789) /* general property names */                 \
        X(Kennung) X(Langtext) X(Fachkennung) X(Schluessel) X(gueltig_von) X(gueltig_bis)                    \
            X(fachliche_Bedeutung) X(Einbaumonat) X(Bezugsmonat) X(Berichtsmonat) X(Monat_im_Jahr)           \
                X(Nullpunktart) X(zentraler_Nullpunkt) /* object types with special handling */              \
        X(Strecke) X(Strecke_SO) X(Teilabschnitt) X(Teilabschnitt_SO) X(Teilabschnitt_NB) X(Netzbereich)     \
            X(Objekt_ID) X(Strassenbezeichnung) X(Nullpunktsort) X(Nullpunktort) X(Strassenpunkt)            \
                X(identisches_Netzteil) X(Punktvermarkung) X(Teilbauwerk) X(Abschnitt) X(Ast)                \
                    X(Abschnitt_oder_Ast_Symbol) X(Verwaltungsbezirk) X(Verwaltungsbezirk_Symbol) X(Strasse) \
                        X(Strasse_Symbol) /* geometry, topology and coordinate types */                      \
        X(Geometrie) X(GeoPunkt) X(GeoLinie) X(GeoRegion) X(GeoVolumen) X(BoundingBox) X(Koordinate)         \
            X(Punkt) X(Kante) X(Masche) X(Koerper) X(Volumen) X(Flaechenelement) X(isolierter_Knoten)        \
                X(nicht_isolierter_Knoten) X(Koordinatensystem) X(Koordinatenreferenzsystem)                 \
                    X(Koordinatenreferenzsystem_2D) X(Koordinatenreferenzsystem_3D)                          \
                        X(Koordinatenreferenzsystem_Hoehe) X(geodaetisches_Datum)                            \
                            X(direct_position) /* network, station and event relations */                    \
        X(beginnt_) X(endet_) X(beginnt_bei_Station) X(endet_bei_Station)                                    \
            X(beginnt_mit_Abstand_zur_Bestandsachse) X(beginnt_mit_Abstand_zur_Fahrbahnoberkante)            \
                X(endet_mit_Abstand_zur_Bestandsachse) X(endet_mit_Abstand_zur_Fahrbahnoberkante) X(Station) \
                    X(Abstand_zur_Bestandsachse) X(Abstand_zur_Fahrbahnoberkante) X(hat_Teilabschnitt)       \
                        X(hat_Strecke) X(beginnt_bei_SP) X(endet_bei_SP) X(enthaelt_Netzbereich)             \
                            X(enthaelt_Strecke) X(enthaelt_Teilabschnitt) X(enthaelt_Netzbereichskomp)       \
                                X(zu_Streckenobjekt) X(auf_Abschnitt_oder_Ast) X(Beginn_von_TA)              \
                                    X(Ende_von_TA) X(entlang_Teilabschnitt) X(in_Strecke) X(in_Netzbereich)  \
                                        X(war_Teilabschnitt) X(wurde_zu_Teilabschnitt) X(altes_Netzteil)     \
                                            X(neues_Netzteil) X(Teil_von_Ereignis) X(von_Vermessungspunkt)   \
                                                X(hat_Objekt_ID) X(bei_Strassenpunkt) X(ist_Punktobjekt)     \
                                                    X(gehoert_zu_PO) X(                                      \
                                                        Punktobjekt_o_Bereichsobjekt) /* type-name parts */  \
        X(_abstrakt) X(_Symbol)                                                                              \
            X(graphisches_Symbol) /* GML element names compared by the geometry dispatch */                  \
        X(Point) X(MultiPoint) X(Node) X(Curve) X(MultiCurve) X(LineString) X(Edge) X(Polygon)               \
            X(MultiSurface) X(Face) X(Solid) X(MultiSolid) X(TopoSolid) X(Ring) X(LinearRing)                \
                VERDIL_XML_GML_TRAEGER(X) VERDIL_XML_QUALIFIZIERTE(X)

// The geometry and topology property names whose base-namespace-qualified
// forms each adapter keeps, in the order of its table (they are texts too).
#define VERDIL_XML_QUALIFIZIERTE(X)                                                                          \
    X(hat_Lage)                                                                                              \
    X(in_pos_ref_system) X(in_coordinate_system) X(in_coord_ref_system) X(dargestellt_von_Punkt)             \
        X(Beginn_von) X(Ende_von) X(hat_Punkt) X(liegt_in_Masche) X(dargestellt_von_Knoten)                  \
            X(beginnt_bei_Punkt) X(endet_bei_Punkt) X(besteht_aus_Linienelementen) X(hat_Zwischenpunkt)      \
                X(hat_Stuetzpunkte) X(Tangente_am_Anfang) X(Tangente_am_Ende) X(beginnt_bei) X(endet_bei)    \
                    X(begrenzt_Masche) X(hat_Linie) X(dargestellt_von_Kante) X(beschrieben_durch_Linien)     \
                        X(bei_Linienfunktion) X(Linie) X(enthaelt_Knoten) X(hat_Kante) X(begrenzt_Koerper)   \
                            X(hat_Flaeche) X(dargestellt_von_Masche) X(dargestellt_von_Volumen)              \
                                X(hat_Masche) X(dargestellt_von_Koerper) X(dargestellt_von_Flaeche)          \
                                    X(dargestellt_von_Linie)

// 8-bit strings named after their content: names the XML toolkit hands over.
#define VERDIL_XML_ZEICHENKETTEN(X)                                                                          \
    X(id)                                                                                                    \
    X(Kennung) X(Langtext) /* header elements */                                                             \
        X(name) X(time_stamp) X(author) X(organization) X(preprocessor_version) X(originating_system)        \
            X(authorization) X(schema_identifiers) X(relRep) /* GML elements and attributes */               \
        X(coordinates) X(posList) X(pos) X(Point) X(pointProperty) X(pointRep) X(vectorAtStart)              \
            X(vectorAtEnd) X(directedNode) X(orientation) X(container) X(Node) X(directedEdge) X(isolated)   \
                X(Edge) X(Face) X(directedFace) X(directedTopoSolid) X(srsName) X(srsDimension) X(count)     \
                    X(segments) X(LineStringSegment) X(Arc) X(CubicSpline) X(curveProperty) X(exterior)      \
                        X(interior) X(Ring) X(curveMember) X(LinearRing) X(TopoSolid) X(surfaceProperty)     \
                            X(Polygon) X(cs) X(decimal) X(ts) VERDIL_XML_GML_GLIEDER(X)

// The members, shells and multi elements the GML geometry readers walk.
#define VERDIL_XML_GML_GLIEDER(X)                                                                            \
    X(pointMember) X(surfaceMember) X(solidMember) X(Shell) X(Curve) X(LineString) X(Solid) X(MultiPoint)    \
        X(MultiCurve) X(MultiSurface) X(MultiSolid)

// The carrier types a geometry adapter makes for geometry read without owner.
#define VERDIL_XML_GML_TRAEGER(X)                                                                            \
    X(allgemeines_Punktobjekt) X(allgemeines_Linienobjekt) X(allgemeines_Flaechenobjekt) X(Aufbauschicht)
