#pragma once
// Where the client finds the schema of a document: the version digits it derives
// from the document's schema version, and the schema location (a namespace and a
// local file, the form of an xsi:schemaLocation attribute) built from them.

#include <string>

namespace ComProbe {

// The version text without its dots, cut to four characters; the versions whose
// schema directory carries a revision get it appended ("1.008" gives "10081",
// "1.009" "10094", "1.010" "10101"); any other text stays as it is then.
std::string GibVersionsziffern(std::string text);

// "http://<schema server>/<first four digits>/viakat ./schema/<digits>/viakat.xsd".
std::string GibSchemaort(std::string const& ziffern);

} // namespace ComProbe
