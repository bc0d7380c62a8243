#pragma once
// The XML toolkit's process-wide state: the counted start and stop of Xerces-C,
// the output encoding that the first start fixes, the conversion between
// Xerces-C strings (UTF-16, XMLCh = char16_t) and the byte strings the toolkit
// hands out, and the toolkit's three lock regions.
//
// Every toolkit object is made and destroyed between a start and its stop: the
// last stop ends the library that owns their trees and parsers.
//
//   XercesXML::initializeSystem(XercesXML::kLocalCodePage);
//   ... parse, walk ...
//   XercesXML::terminateSystem();

#include "VerdilExport.h"

#include <string>
#include <string_view>

#include <xercesc/util/XercesDefs.hpp>

namespace Sync {
class CriticalRegion;
}

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

// Output encodings of the toolkit, and the encodings of names handed to it.
// The local code page is the kernel's own single-byte text, Windows-1252; it is
// converted through a table of ours, never through the code page of the host.
inline constexpr int kLocalCodePage = 0;
inline constexpr int kUtf8 = 1;

// Counted start: the first one starts Xerces-C and fixes the output encoding
// (any value is kept; only 0 and 1 convert). A later start with the same encoding
// only counts; with another one it throws InitializationFailure and does not
// count. A failure of Xerces-C: InitializationFailure, not counted.
VERDIL_EXPORT void initializeSystem(int outputEncoding);
// Counted stop: the one that pairs with the first start ends Xerces-C. A stop
// without a start is ignored.
VERDIL_EXPORT void terminateSystem();
VERDIL_EXPORT bool isSystemInitialized();
// NotInitialized while the toolkit is not started.
VERDIL_EXPORT int getOutputEncoding();

// The byte form of a Xerces-C string in the output encoding: Windows-1252 (a
// character it lacks becomes '?') or UTF-8; the empty string for null (also when
// not started) and for any other encoding. NotInitialized for a non-null string
// while not started; ParsingError for an unpaired surrogate in UTF-8.
VERDIL_EXPORT std::string transcodeFromXMLCh(XMLCh const* text);
// The same for length characters, zeros included (the SAX character callbacks).
VERDIL_EXPORT std::string transcodeFromXMLCh(XMLCh const* text, XMLSize_t length);

// UTF-8 whatever the output encoding, and without a start; an unpaired
// surrogate throws ParsingError.
VERDIL_EXPORT std::string transcodeToUtf8(XMLCh const* text, XMLSize_t length);

// A byte string as a Xerces-C string: encoding 0 Windows-1252, 1 UTF-8 (a
// malformed sequence becomes U+FFFD); any other encoding gives the empty string.
// Needs no start.
VERDIL_EXPORT std::u16string transcodeToXMLCh(std::string_view text, int encoding);
// The same in the output encoding (Windows-1252 while not started or for an
// output encoding other than UTF-8).
VERDIL_EXPORT std::u16string transcodeToXMLCh(std::string_view text);

// The toolkit's regions, made on first use and kept to the end of the process.
// The system region guards start and stop, the transcoding region the node
// makers; the latter is taken through Sync::ConditionalLock, so only while
// toolkit locking is switched on.
VERDIL_EXPORT Sync::CriticalRegion& systemRegion();
VERDIL_EXPORT Sync::CriticalRegion& transcodingRegion();

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
