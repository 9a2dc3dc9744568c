// The desktop shell: opening files and web pages with their usual programs,
// and making the program the opener of its document type.
#pragma once

#include <string>

#include <QString>

// Opens a local file (absolute or relative path) or a web address with the
// desktop's program for it. False when the file does not exist or nothing
// could be started.
bool ShellOpen(const std::string& target);

// text with every character but letters, digits, '.', '_' and '-' replaced
// by '_', and never empty or starting with a dot: safe as part of a file name.
QString SafeFileNamePart(const QString& text);

// The document type as the document template string names it.
struct ShellDocumentType {
  std::string extension;    // ".lmv"
  std::string typeId;       // "Lumivane.Document"
  std::string description;  // "Lumiva Document"
};

// The type from a document template string of seven fields separated by
// newlines (frame title, document name, new-file name, filter name,
// extension, type id, type name).
ShellDocumentType DocumentTypeFromTemplate(const std::string& templateString);

// The MIME type name the document type gets: "application/x-" followed by
// the type id in lower case ("application/x-lumivane.document").
QString MimeTypeName(const ShellDocumentType& type);

struct ShellRegistration {
  bool ok = false;              // both files are in place with the right contents
  bool mimeWritten = false;     // the MIME type file was written now
  bool desktopWritten = false;  // the desktop entry was written now
};

// Registers the document type with the desktop: a MIME type matching
// "*" + extension under dataHome/mime/packages, and a desktop entry under
// dataHome/applications that opens such files with executable. Each file is
// written only when it is missing or differs. dataHome defaults to the
// user's data folder ($XDG_DATA_HOME, ~/.local/share). With
// refreshDatabases, the desktop's database tools are started on the folders
// that changed when they are installed.
ShellRegistration RegisterShellFileTypes(const ShellDocumentType& type, const QString& appName,
                                         const QString& executable, const QString& dataHome = QString(),
                                         bool refreshDatabases = true);
