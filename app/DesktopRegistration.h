#pragma once
// The program's place on the desktop: the settings file it reads and the registration
// of its document type, in the user's XDG base folders.
//
// RegisterDocumentType writes, under the user's data folder ($XDG_DATA_HOME, by
// default ~/.local/share):
//   mime/packages/zebcalc.xml                      "*.dmw" is application/x-dmw, "Dunmarrow"
//   applications/zebcalc.desktop                   Exec = the running program + "%f"
//   applications/mimeapps.list                     the program opens application/x-dmw
//   icons/hicolor/scalable/apps/zebcalc.svg        the program's icon
//   icons/hicolor/scalable/mimetypes/application-x-dmw.svg
// and runs update-mime-database (and update-desktop-database) when a file changed and
// the tool is installed. A file that already holds the right text is left alone, so a
// start from the same program writes nothing; a start from another folder rewrites the
// desktop entry. The default application goes into the data folder's mimeapps.list, so
// an explicit choice the user made in ~/.config/mimeapps.list still wins.
//
// An installed program needs none of this: when it runs from a prefix whose share
// folder the desktop reads ($XDG_DATA_DIRS, by default /usr/local/share:/usr/share) and
// that folder holds its desktop entry and document type (a Debian package, `cmake
// --install`), the system-wide registration applies. Such a start writes nothing in the
// user's folders, so removing the package leaves nothing behind; it takes back what an
// earlier start of another copy wrote there (still as written), so that the installed
// program is the one a double-click runs, as the copy started last always is.
#include <QIcon>
#include <QString>
#include <QStringList>

namespace zeb {

// The program's icon (the one the desktop shows), the window icon of every window.
QIcon ProgramIcon();

// $XDG_DATA_HOME when it is an absolute path, otherwise ~/.local/share.
QString UserDataFolder();
// $XDG_CONFIG_HOME when it is an absolute path, otherwise ~/.config.
QString UserConfigFolder();

// Registers the document type for the program at `programPath` in `dataFolder`; true
// when every file is in place. Never throws: a part that fails is skipped.
bool RegisterDocumentType(const QString& programPath, const QString& dataFolder);

// The system data folders the desktop reads: the absolute entries of $XDG_DATA_DIRS,
// by default /usr/local/share and /usr/share.
QStringList SystemDataFolders();

// The one of `systemFolders` that registers the program at `programPath` system-wide:
// the share folder beside the program's bin folder, holding the desktop entry and the
// document type. Empty when there is none (a build folder, a copy in a home folder).
QString SystemRegistrationFolder(const QString& programPath, const QStringList& systemFolders);

// Takes back from `dataFolder` what RegisterDocumentType wrote there and nobody changed
// since: the desktop entry, the MIME package, the icons and the default-application
// line; refreshes the desktop databases there. False when a file of ours could not be
// removed or rewritten.
bool WithdrawDocumentType(const QString& dataFolder);

// A start's registration for the program at `programPath`: withdrawn from `dataFolder`
// when the program is registered in one of `systemFolders`, written there otherwise.
bool RegisterAtStart(const QString& programPath, const QString& dataFolder, const QStringList& systemFolders);
// The same for the running program and the user's folders.
bool RegisterRunningProgram();

}  // namespace zeb
