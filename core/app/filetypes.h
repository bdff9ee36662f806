#pragma once
// The program's five file kinds as the desktop knows them: a shared-mime-info
// description (each extension in both letter cases) and a desktop entry that
// opens a file with the program. Written under the user's data folder at every
// start, so that opening such a file from the file manager starts Yarwick with
// the file's path as its one argument.

#include <QString>

#include <array>

namespace yarwick::filetypes {

struct FileType {
    const char *mimeType; ///< e.g. "application/x-yarwick-sequence"
    const char *extension; ///< upper case, without the dot: "YWK"
    const char *comment; ///< what the file manager shows
};

/// The five kinds: sequence, enzyme list, primer database, alignment list,
/// sequence database.
const std::array<FileType, 5> &fileTypes();

/// The desktop entry's file name (reverse-DNS id).
QString desktopFileName();

/// The shared-mime-info package file's name under mime/packages.
QString mimePackageFileName();

/// The mime package XML for every kind.
QString mimeInfoXml();

/// The desktop entry; \a program is the Exec program, quoted as the desktop
/// entry format asks when it holds blanks or reserved characters.
QString desktopEntry(const QString &program);

/// The user's data folder: $XDG_DATA_HOME, or ~/.local/share.
QString userDataHome();

struct RegistrationResult {
    bool written = false; ///< a file changed, so the desktop's caches were refreshed
    QString error; ///< empty on success
};

/// Writes the mime package and the desktop entry under \a dataHome (created
/// when missing) for \a programPath, each only when its text changed, then
/// runs update-mime-database and update-desktop-database on those folders
/// when the system has them, each stopped when it runs past \a toolLimitMs.
/// Never throws; a failure is only reported.
RegistrationResult registerForUser(const QString &dataHome, const QString &programPath, int toolLimitMs = 20000);

} // namespace yarwick::filetypes
