#pragma once
// The generated 2.019 document of the loading benchmarks (members by turns an
// allgemeines_Punktobjekt with its point and a Strassenelement with its length
// and an 8-vertex line, about 450 bytes a member), written once per member
// count into the bench folder and kept there for later runs.

#include <string>

namespace VerdilBench {

// The folder of the generated documents and of what the tools write unless told
// otherwise: below the build directory (VERDIL_BENCHABLAGE, or the environment
// variable of that name), made on first use. The documents are large (hundreds
// of MB), so they stay out of the temporary directory and go with the build.
std::string Ablage();

// The document of that many members; written on first use.
std::string LadenDokument(int mitglieder);

// The relation-rich document of the loading benchmarks: copies of the shipped
// sample's 13 members, each copy with identifiers of its own (roads, sections,
// road points, point objects, districts, offices, value tests with relations
// both ways; about 260 bytes a member), as many copies as make the member
// count at least; written on first use.
std::string BeispielDokument(int mitglieder);
// The members that document holds: whole copies.
int BeispielMitglieder(int mitglieder);

// The same members without the header's metadata element, for GDAL's GML
// driver: it sniffs the first 4 KB of a file and refuses any that holds the
// text "<schema" there (to pass XML Schema files by), and the header's
// "<schema_identifiers>" element matches that. No open option, connection-string
// schema or .gfs file gets past the sniffing, so the copy drops the one line.
std::string OgrFassung(std::string const& dokument);

} // namespace VerdilBench
