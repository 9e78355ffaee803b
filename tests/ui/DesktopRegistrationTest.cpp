// The document type's registration, checked with the desktop's own tools where they are
// installed, and with the real program started in a temporary data folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/DesktopRegistration.h"

namespace {

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray execLine(const QString& desktopFile) {
  for (const QByteArray& line : readAll(desktopFile).split('\n'))
    if (line.startsWith("Exec=")) return line;
  return {};
}

class DesktopRegistration : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(root.isValid());
    data = root.filePath("data");
    config = root.filePath("config");
  }
  QString entry() const { return data + "/applications/zebcalc.desktop"; }

  // Runs a desktop tool against this test's folders; its standard output, trimmed.
  QString tool(const QString& program, const QStringList& args, bool gnome = false) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", data);
    env.insert("XDG_CONFIG_HOME", config);
    if (gnome) env.insert("XDG_CURRENT_DESKTOP", "GNOME");  // file types from the MIME database
    p.setProcessEnvironment(env);
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(20000)) << program.toStdString();
    lastExitCode = p.exitCode();
    lastError = QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
  }
  static bool have(const char* program) { return !QStandardPaths::findExecutable(program).isEmpty(); }

  // The program's environment: this test's folders and a single-instance lock of its own.
  QProcessEnvironment programEnvironment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_DATA_HOME", data);
    env.insert("XDG_CONFIG_HOME", config);
    env.insert("ZEB_INSTANCE_NAME", "zeb registration " + root.path());
    return env;
  }

  // Starts the program at `path` with this test's folders; it quits once set up.
  void startProgram(const QString& path, const QString& systemDataFolders = QString()) {
    QProcess p;
    QProcessEnvironment env = programEnvironment();
    if (!systemDataFolders.isEmpty()) env.insert("XDG_DATA_DIRS", systemDataFolders);
    env.insert("ZEB_REPORT_STARTUP", "1");
    p.setProcessEnvironment(env);
    p.start(path, {});
    ASSERT_TRUE(p.waitForFinished(30000)) << path.toStdString();
    EXPECT_EQ(p.exitCode(), 0);
  }

  // An installed program under `prefix`: bin/zebcalc (`program`, or a stand-in), and
  // in share/ the desktop entry and the document type as the install rules put them.
  void install(const QString& prefix, const QString& program = QString(), bool entry = true, bool mime = true) {
    ASSERT_TRUE(QDir().mkpath(prefix + "/bin"));
    if (program.isEmpty()) {
      QFile standIn(prefix + "/bin/zebcalc");
      ASSERT_TRUE(standIn.open(QIODevice::WriteOnly));
    } else {
      ASSERT_TRUE(QFile::copy(program, prefix + "/bin/zebcalc"));
    }
    const auto put = [&](const QString& file, const QString& resource) {
      ASSERT_TRUE(QDir().mkpath(QFileInfo(prefix + "/share/" + file).absolutePath()));
      ASSERT_TRUE(QFile::copy(resource, prefix + "/share/" + file)) << file.toStdString();
    };
    zeb::ProgramIcon();  // loads the desktop resources
    if (entry) put("applications/zebcalc.desktop", ":/desktop/zebcalc.desktop");
    if (mime) put("mime/packages/zebcalc.xml", ":/desktop/zebcalc.xml");
  }

  QTemporaryDir root;
  QString data, config;
  int lastExitCode = 0;
  QString lastError;
};

TEST_F(DesktopRegistration, DesktopToolsFindTheTypeAndTheProgram) {
  ASSERT_TRUE(zeb::RegisterDocumentType("/opt/zeb/zebcalc", data));
  for (const char* file : {"mime/packages/zebcalc.xml", "applications/zebcalc.desktop",
                           "icons/hicolor/scalable/apps/zebcalc.svg",
                           "icons/hicolor/scalable/mimetypes/application-x-dmw.svg"})
    EXPECT_TRUE(QFileInfo::exists(data + "/" + file)) << file;
  EXPECT_EQ(execLine(entry()), "Exec=/opt/zeb/zebcalc %f");
  EXPECT_TRUE(readAll(entry()).contains("\nMimeType=application/x-dmw;\n"));
  EXPECT_TRUE(readAll(data + "/mime/packages/zebcalc.xml").contains("<comment>Dunmarrow</comment>"));

  if (!have("desktop-file-validate") || !have("xdg-mime") || !have("update-mime-database"))
    GTEST_SKIP() << "the desktop tools (desktop-file-utils, xdg-utils, shared-mime-info) are not installed";
  tool("desktop-file-validate", {entry()});
  EXPECT_EQ(lastExitCode, 0) << lastError.toStdString();
  EXPECT_TRUE(QFileInfo::exists(data + "/mime/mime.cache"));
  EXPECT_EQ(tool("xdg-mime", {"query", "default", "application/x-dmw"}), "zebcalc.desktop");

  // A document's type as a desktop without a MIME library of its own finds it
  // (xdg-mime asks the mimetype tool of libfile-mimeinfo-perl), and as GNOME does (gio).
  QFile document(root.filePath("Loans of May.dmw"));
  ASSERT_TRUE(document.open(QIODevice::WriteOnly));
  document.write("1\n100000\n");
  document.close();
  if (!have("mimetype")) GTEST_SKIP() << "mimetype (libfile-mimeinfo-perl) is not installed";
  EXPECT_EQ(tool("xdg-mime", {"query", "filetype", document.fileName()}), "application/x-dmw");
  if (!have("gio")) GTEST_SKIP() << "gio (libglib2.0-bin) is not installed";
  EXPECT_EQ(tool("xdg-mime", {"query", "filetype", document.fileName()}, /*gnome=*/true), "application/x-dmw");
}

TEST_F(DesktopRegistration, AnotherFolderTakesOverAndTheUsersOtherChoicesStay) {
  QDir().mkpath(data + "/applications");
  QFile list(data + "/applications/mimeapps.list");
  ASSERT_TRUE(list.open(QIODevice::WriteOnly));
  list.write("[Default Applications]\ntext/plain=gedit.desktop;\napplication/x-dmw=other.desktop;\n");
  list.close();

  ASSERT_TRUE(zeb::RegisterDocumentType("/opt/zeb/zebcalc", data));
  ASSERT_TRUE(zeb::RegisterDocumentType("/home/ann/My Apps/zebcalc", data));
  EXPECT_EQ(execLine(entry()), "Exec=\"/home/ann/My Apps/zebcalc\" %f");
  EXPECT_EQ(readAll(data + "/applications/mimeapps.list"),
            "[Default Applications]\ntext/plain=gedit.desktop;\napplication/x-dmw=zebcalc.desktop;\n");
  if (have("desktop-file-validate")) {
    tool("desktop-file-validate", {entry()});
    EXPECT_EQ(lastExitCode, 0) << lastError.toStdString();
  }
}

TEST_F(DesktopRegistration, AnUnwritableDataFolderIsSkipped) {
  QFile blocker(root.filePath("not-a-folder"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_FALSE(zeb::RegisterDocumentType("/opt/zeb/zebcalc", blocker.fileName() + "/data"));
  // A path no Exec line can name registers the type but no program.
  EXPECT_FALSE(zeb::RegisterDocumentType("relative/zebcalc", data));
  EXPECT_TRUE(QFileInfo::exists(data + "/mime/packages/zebcalc.xml"));
  EXPECT_FALSE(QFileInfo::exists(entry()));
}

// The real program registers itself at every start; a copy started from another folder
// takes the registration over.
TEST_F(DesktopRegistration, EachStartRegistersTheRunningProgram) {
  startProgram(ZEB_APP_PATH);
  EXPECT_EQ(execLine(entry()), "Exec=" + QFileInfo(ZEB_APP_PATH).canonicalFilePath().toUtf8() + " %f");

  const QString copy = root.filePath("My Apps/zebcalc");
  ASSERT_TRUE(QDir().mkpath(root.filePath("My Apps")));
  ASSERT_TRUE(QFile::copy(ZEB_APP_PATH, copy));
  startProgram(copy);
  EXPECT_EQ(execLine(entry()), "Exec=\"" + QFileInfo(copy).canonicalFilePath().toUtf8() + "\" %f");
  if (have("xdg-mime")) EXPECT_EQ(tool("xdg-mime", {"query", "default", "application/x-dmw"}), "zebcalc.desktop");
  // GLib-based file managers check TryExec: the entry must name a program that exists.
  if (have("gio"))
    EXPECT_TRUE(tool("gio", {"mime", "application/x-dmw"}).section('\n', 0, 0).endsWith(": zebcalc.desktop"))
        << tool("gio", {"mime", "application/x-dmw"}).toStdString();
}

// A copy started while another runs ends without a window, yet registers itself first,
// as every start does: the registration follows the copy started last.
TEST_F(DesktopRegistration, ACopyStartedWhileAnotherRunsStillTakesOver) {
  QProcess first;
  QProcessEnvironment env = programEnvironment();
  env.insert("ZEB_REPORT_ACTIVATION", "1");
  first.setProcessEnvironment(env);
  first.start(ZEB_APP_PATH, {});
  QByteArray output;
  while (!output.contains("main window shown") && first.waitForReadyRead(15000)) output += first.readAll();
  ASSERT_TRUE(output.contains("main window shown")) << output.constData();

  const QString copy = root.filePath("Other Folder/zebcalc");
  ASSERT_TRUE(QDir().mkpath(root.filePath("Other Folder")));
  ASSERT_TRUE(QFile::copy(ZEB_APP_PATH, copy));
  startProgram(copy);
  EXPECT_EQ(execLine(entry()).toStdString(), "Exec=\"" + QFileInfo(copy).canonicalFilePath().toStdString() + "\" %f");
  EXPECT_EQ(first.state(), QProcess::Running);
  first.kill();
  first.waitForFinished(5000);
}

// Where the desktop reads the installed program's own registration, the user's folders
// are not needed.
TEST_F(DesktopRegistration, AProgramInstalledWhereTheDesktopLooksIsRegisteredSystemWide) {
  struct Case {
    const char* name;
    const char* prefix;
    bool entry, mime;
    const char* folders;  // $XDG_DATA_DIRS, "@" standing for the test's folder
    bool registered;
  };
  const Case cases[] = {
      {"installed", "usr", true, true, "@/usr/local/share:@/usr/share", true},
      {"listed_with_a_trailing_slash", "usr", true, true, "@/usr/share/", true},
      {"share_folder_not_read", "usr", true, true, "@/usr/local/share", false},
      {"no_desktop_entry", "usr", false, true, "@/usr/share", false},
      {"no_document_type", "usr", true, false, "@/usr/share", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir prefixRoot;
    install(prefixRoot.filePath(c.prefix), QString(), c.entry, c.mime);
    const QStringList folders = QString(c.folders).replace('@', prefixRoot.path()).split(':');
    const QString program = prefixRoot.filePath(QString(c.prefix) + "/bin/zebcalc");
    EXPECT_EQ(zeb::SystemRegistrationFolder(program, folders).isEmpty(), !c.registered);
  }
  // A program beside the share folder, not in its bin folder, is a build or a copy.
  install(root.filePath("usr"));
  ASSERT_TRUE(QFile::copy(root.filePath("usr/bin/zebcalc"), root.filePath("usr/zebcalc")));
  EXPECT_EQ(zeb::SystemRegistrationFolder(root.filePath("usr/zebcalc"), {root.filePath("usr/share")}), "");
}

// The installed program takes back what an earlier copy registered in the user's data
// folder, so that removing the package leaves no entry behind; what the user changed stays.
TEST_F(DesktopRegistration, TheInstalledProgramTakesBackACopysRegistration) {
  install(root.filePath("usr"));
  const QString installed = root.filePath("usr/bin/zebcalc");
  const QStringList system{root.filePath("usr/share")};
  QDir().mkpath(data + "/applications");
  QFile list(data + "/applications/mimeapps.list");
  ASSERT_TRUE(list.open(QIODevice::WriteOnly));
  list.write("[Default Applications]\ntext/plain=gedit.desktop;\n");
  list.close();
  ASSERT_TRUE(zeb::RegisterDocumentType("/home/ann/My Apps/zebcalc", data));

  ASSERT_TRUE(zeb::RegisterAtStart(installed, data, system));
  for (const char* file : {"mime/packages/zebcalc.xml", "applications/zebcalc.desktop",
                           "icons/hicolor/scalable/apps/zebcalc.svg",
                           "icons/hicolor/scalable/mimetypes/application-x-dmw.svg"})
    EXPECT_FALSE(QFileInfo::exists(data + "/" + file)) << file;
  EXPECT_EQ(readAll(data + "/applications/mimeapps.list"), "[Default Applications]\ntext/plain=gedit.desktop;\n");
  EXPECT_FALSE(readAll(data + "/mime/mime.cache").contains("x-dmw"));

  // A copy that runs again takes over again; a menu editor's change to its entry makes
  // the entry the user's, which stays, while the type and icons still go.
  ASSERT_TRUE(zeb::RegisterDocumentType("/home/ann/My Apps/zebcalc", data));
  QFile entryFile(entry());
  ASSERT_TRUE(entryFile.open(QIODevice::Append));
  entryFile.write("NoDisplay=true\n");
  entryFile.close();
  ASSERT_TRUE(zeb::RegisterAtStart(installed, data, system));
  EXPECT_TRUE(readAll(entry()).contains("NoDisplay=true"));
  EXPECT_FALSE(QFileInfo::exists(data + "/mime/packages/zebcalc.xml"));
  EXPECT_FALSE(readAll(data + "/applications/mimeapps.list").contains("x-dmw"));

  // Without an earlier registration there is nothing to take back, and nothing is written.
  QTemporaryDir fresh;
  ASSERT_TRUE(zeb::RegisterAtStart(installed, fresh.filePath("data"), system));
  EXPECT_FALSE(QFileInfo::exists(fresh.filePath("data")));
}

// The real program, installed under a prefix the desktop reads, writes nothing in the
// user's data folder.
TEST_F(DesktopRegistration, TheInstalledProgramWritesNothingForTheUser) {
  install(root.filePath("usr"), ZEB_APP_PATH);
  startProgram(root.filePath("usr/bin/zebcalc"), root.filePath("usr/share"));
  EXPECT_FALSE(QFileInfo::exists(data)) << QDir(data).entryList().join(' ').toStdString();
}

}  // namespace
