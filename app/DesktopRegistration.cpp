/*
 * Registers the program's document type with the freedesktop desktop for the current user, and can
 * withdraw that registration. Registering writes a MIME package, two icons, a desktop entry naming
 * this program, and a default-application line into the user's data folder, all made from files
 * bundled as resources. It then runs the desktop database tools only when the matching files
 * changed. Withdrawing removes only files that still match those resources, so copies the user
 * edited stay. RegisterAtStart chooses between the two: a program in a bin folder whose sibling
 * share folder is a system data folder already holding the entry and the MIME package has its user
 * copies withdrawn, and any other program is registered. The main window's start-up steps here
 * also read the settings file.
 */
#include "app/DesktopRegistration.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

#include "app/Main.h"
#include "calculators/AmortizationPage.h"
#include "document/Settings.h"
#include "document/ShellRegistration.h"

// The desktop files travel inside the program (app/desktop.qrc); a resource of a static
// library is registered by hand.
static void initDesktopResources() { Q_INIT_RESOURCE(desktop); }

namespace zeb {
namespace {

// Only an absolute value is used; an unset or relative variable gives the home-relative default,
// as the XDG base-directory rules ask.
QString xdgFolder(const char* variable, const QString& fallback) {
  const QString value = qEnvironmentVariable(variable);
  return QDir::isAbsolutePath(value) ? value : QDir::home().filePath(fallback);
}

QByteArray resource(const QString& name) {
  // The resources are registered before every read, so any function may be called first.
  initDesktopResources();
  QFile f(":/desktop/" + name);
  // An unreadable resource gives an empty array, which writeIfChanged treats as a failure.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

enum class Write { Unchanged, Written, Failed };

// Writes `content` to `path` unless the file already holds it.
Write writeIfChanged(const QString& path, const QByteArray& content) {
  if (content.isEmpty()) return Write::Failed;
  QFile current(path);
  // A file already holding the content is left untouched, so repeated starts neither write nor
  // trigger the database tools.
  if (current.open(QIODevice::ReadOnly) && current.readAll() == content) return Write::Unchanged;
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return Write::Failed;
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
  // keeps the old file.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
    return Write::Failed;
  return Write::Written;
}

// Runs a desktop database tool on `folder` when it is installed; false when it failed.
bool runTool(const char* tool, const QString& folder) {
  const QString program = QStandardPaths::findExecutable(tool);
  // A missing tool counts as success.
  if (program.isEmpty()) return true;  // nothing to update with
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.setStandardOutputFile(QProcess::nullDevice());
  process.start(program, {folder});
  // A tool still running after 10 seconds is killed and counts as a failure.
  if (!process.waitForFinished(10000)) {
    process.kill();
    process.waitForFinished(1000);
    return false;
  }
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

enum class Removal { Kept, Removed, Failed };

// Removes `path` when it holds exactly `content`; anything else there is kept.
Removal removeIfSame(const QString& path, const QByteArray& content) {
  QFile file(path);
  // A file that cannot be read, or whose bytes differ, is kept.
  if (!file.open(QIODevice::ReadOnly) || file.readAll() != content) return Removal::Kept;
  file.close();
  return file.remove() ? Removal::Removed : Removal::Failed;
}

}  // namespace

QIcon ProgramIcon() {
  initDesktopResources();
  return QIcon(":/desktop/zebcalc.svg");
}

QString UserDataFolder() { return xdgFolder("XDG_DATA_HOME", ".local/share"); }
QString UserConfigFolder() { return xdgFolder("XDG_CONFIG_HOME", ".config"); }

bool RegisterDocumentType(const QString& programPath, const QString& dataFolder) {
  const QDir data(dataFolder);
  bool ok = true;
  // put folds any failure into ok, and returns true only when the file was actually rewritten.
  auto put = [&ok](const QString& path, const QByteArray& content) {
    const Write w = writeIfChanged(path, content);
    ok = ok && w != Write::Failed;
    return w == Write::Written;
  };

  // Whether the MIME package changed decides below whether the MIME database is rebuilt.
  const bool mimeChanged = put(data.filePath(QString("mime/packages/") + kMimePackageFile), resource("zebcalc.xml"));
  const QByteArray icon = resource("zebcalc.svg");
  // One SVG serves as both the program icon and the document icon.
  put(data.filePath(QString("icons/hicolor/scalable/apps/") + kIconName + ".svg"), icon);
  put(data.filePath(QString("icons/hicolor/scalable/mimetypes/") + kDocumentIconName + ".svg"), icon);

  const QString applications = data.filePath("applications");
  const auto entry = DesktopEntryFor(resource("zebcalc.desktop").toStdString(), programPath.toStdString());
  bool entryChanged = false;
  // The desktop entry is made from the bundled template with this program's path. When no entry
  // can be made, the registration reports failure but the other steps still run.
  if (entry)
    entryChanged = put(QDir(applications).filePath(kDesktopFileId), QByteArray::fromStdString(*entry));
  else
    ok = false;  // a path no desktop entry can name

  const QString listPath = QDir(applications).filePath("mimeapps.list");
  QFile list(listPath);
  // A missing list reads as empty, so the merged list then holds just our default line.
  const QByteArray current = list.open(QIODevice::ReadOnly) ? list.readAll() : QByteArray();
  put(listPath, QByteArray::fromStdString(
                    WithDefaultApplication(current.toStdString(), kDocumentMimeType, kDesktopFileId)));

  const QString mime = data.filePath("mime");
  // The MIME database is also rebuilt when its cache file is missing, even if nothing changed.
  if (mimeChanged || !QFile::exists(QDir(mime).filePath("mime.cache")))
    ok = runTool("update-mime-database", mime) && ok;
  if (entryChanged) ok = runTool("update-desktop-database", applications) && ok;
  return ok;
}

QStringList SystemDataFolders() {
  QStringList folders;
  // Relative entries are dropped; with none left, the usual defaults /usr/local/share and
  // /usr/share stand in.
  for (const QString& folder : qEnvironmentVariable("XDG_DATA_DIRS").split(':', Qt::SkipEmptyParts))
    if (QDir::isAbsolutePath(folder)) folders << folder;
  if (folders.isEmpty()) folders << "/usr/local/share" << "/usr/share";
  return folders;
}

QString SystemRegistrationFolder(const QString& programPath, const QStringList& systemFolders) {
  const QFileInfo program(programPath);
  const QDir bin = program.absoluteDir();
  // Only a program inside a folder named bin can have a system registration.
  if (bin.dirName() != "bin") return QString();
  // Canonical paths are compared, so symbolic links to the same folder match. A share folder that
  // does not exist gives an empty path, and so no match.
  const QString share = QFileInfo(bin.absoluteFilePath("../share")).canonicalFilePath();
  if (share.isEmpty()) return QString();
  for (const QString& folder : systemFolders) {
    if (QFileInfo(folder).canonicalFilePath() != share) continue;
    const QDir dir(share);
    // A system folder counts only when it holds both the desktop entry and the MIME package.
    if (QFileInfo(dir.filePath(QString("applications/") + kDesktopFileId)).isFile() &&
        QFileInfo(dir.filePath(QString("mime/packages/") + kMimePackageFile)).isFile())
      return share;
  }
  return QString();
}

bool WithdrawDocumentType(const QString& dataFolder) {
  const QDir data(dataFolder);
  bool ok = true;
  auto take = [&ok](const QString& path, const QByteArray& content) {
    const Removal r = removeIfSame(path, content);
    ok = ok && r != Removal::Failed;
    return r == Removal::Removed;
  };
  const bool mimeRemoved = take(data.filePath(QString("mime/packages/") + kMimePackageFile), resource("zebcalc.xml"));
  const QByteArray icon = resource("zebcalc.svg");
  take(data.filePath(QString("icons/hicolor/scalable/apps/") + kIconName + ".svg"), icon);
  take(data.filePath(QString("icons/hicolor/scalable/mimetypes/") + kDocumentIconName + ".svg"), icon);

  // The desktop entry only when it is one we wrote: a menu editor's copy is the user's.
  const QString applications = data.filePath("applications");
  bool entryRemoved = false;
  QFile entry(QDir(applications).filePath(kDesktopFileId));
  if (entry.open(QIODevice::ReadOnly)) {
    const bool ours = IsDesktopEntryFrom(entry.readAll().toStdString(), resource("zebcalc.desktop").toStdString());
    entry.close();
    if (ours) {
      entryRemoved = entry.remove();
      ok = entryRemoved && ok;
    }
  }

  const QString listPath = QDir(applications).filePath("mimeapps.list");
  QFile list(listPath);
  if (list.open(QIODevice::ReadOnly)) {
    const QByteArray current = list.readAll();
    list.close();
    const QByteArray without = QByteArray::fromStdString(
        WithoutDefaultApplication(current.toStdString(), kDocumentMimeType, kDesktopFileId));
    // A list that held nothing but our line goes with it.
    if (without != current) {
      // A list left with nothing but its section header is removed; otherwise the shortened list
      // is written back.
      if (without.trimmed() == "[Default Applications]") ok = list.remove() && ok;
      else ok = writeIfChanged(listPath, without) != Write::Failed && ok;
    }
  }

  if (mimeRemoved) ok = runTool("update-mime-database", data.filePath("mime")) && ok;
  if (entryRemoved) ok = runTool("update-desktop-database", applications) && ok;
  return ok;
}

bool RegisterAtStart(const QString& programPath, const QString& dataFolder, const QStringList& systemFolders) {
  // When a system registration exists, the user's own copies are withdrawn so they do not shadow
  // it.
  if (!SystemRegistrationFolder(programPath, systemFolders).isEmpty()) return WithdrawDocumentType(dataFolder);
  return RegisterDocumentType(programPath, dataFolder);
}

bool RegisterRunningProgram() {
  return RegisterAtStart(QCoreApplication::applicationFilePath(), UserDataFolder(), SystemDataFolders());
}

// ---- the main window's start-up steps ---------------------------------------------------------

void TfrmMain::RegisterAFile() { RegisterRunningProgram(); }

void TfrmMain::ReadIniFile() {
  settings_ = ReadSettingsFile(
      FindSettingsFile(programFolder_.toStdString(), UserConfigFolder().toStdString()));
  defaultValueSet_ = settings_.defaultValueSet;
  settingsPayment_ = settings_.payment;
  // The stored start takes its month from the settings and its year from the amortization page.
  amortization_->SetStoredStart(settings_.month, amortization_->AmortStartYear());
  // A name written by another desktop in its own 8-bit code page is read as Latin-1.
  const QByteArray name = QByteArray::fromStdString(settings_.loanApplicationFirstName);
  // A stateless decoder reports an error after the whole name is decoded, which makes the Latin-1
  // fallback below possible.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  loanApplicationFirstName_ = utf8(name);
  if (utf8.hasError()) loanApplicationFirstName_ = QString::fromLatin1(name);
}

}  // namespace zeb
