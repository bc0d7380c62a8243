#pragma once
// The English detail texts of the HTTP access, in one place. The German text of
// each exception comes from the message catalogue (domain "Xerces").

namespace XercesXML::Texte {

inline constexpr char kHttpNotInitialized[] = "XercesXML - HttpAccess object created without initializing system.";
inline constexpr char kUrlIncomplete[] = "XercesXML - URL specified incompletely.";
inline constexpr char kUrlEmpty[] = "XercesXML - URL with zero length specified.";
inline constexpr char kHttpAbort[] = "XercesXML - Abort: error reading the file at URL: ";
inline constexpr char kHttpUnknown[] = "XercesXML - Unknown system error reading the file at URL: ";
inline constexpr char kHttpMessageIs[] = ". The error message is: ";
inline constexpr char kHttpMaxBytes[] = "HttpGet result exceeds maxBytes limit of application.";
inline constexpr char kStackdump[] = "Stackdump: \n";
inline constexpr char kNoStackdump[] = "Stackdump: not available.";

inline constexpr char kHttpScheme[] = "Only the http and https schemes are supported.";
inline constexpr char kHttpStatus[] = "The server answered with HTTP status ";
inline constexpr char kHttpTimeout1[] = "No connection or no data within ";
inline constexpr char kHttpTimeout2[] = " seconds (time-out).";
inline constexpr char kHttpOutputFile[] = "The output file cannot be written: ";

// Stands for the password wherever a URL is shown.
inline constexpr char kPasswordMask[] = "****";

} // namespace XercesXML::Texte
