#pragma once
// The English detail texts of the XML toolkit's exceptions, in one table. The
// German text of each exception comes from the message catalogue (domain
// "Xerces"); these are what the thrower adds to it.

namespace XercesXML::Texte {

// System, conversion.
inline constexpr char kOutputEncodingNotInitialized[] =
    "XercesXML - OutputEncoding requested without initializing system.";
inline constexpr char kInitializationError[] = "XercesXML - Error on initialization: ";
inline constexpr char kEncodingFixed[] = "No Modification allowed for Xerces-OutputEncoding";
inline constexpr char kTranscodeFailed[] = "XercesXML::transcodeFromXMLCh(): Error while transcoding a string.";

// Input sources.
inline constexpr char kGzipReadError[] = "XercesXML - Error while reading the gzip file \"";

} // namespace XercesXML::Texte
