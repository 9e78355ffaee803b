#pragma once
// A print server of the test's own: a CUPS scheduler whose configuration,
// socket, spool and logs live in a temporary folder, never the machine's
// server, queues or printers. Its queues are two printers ("ZEB_Office", the
// server's default, and "ZEB_Plans") offering US Letter, A4 and Legal with
// quarter-inch margins, A4 by default, as many office printers do. Each keeps
// every job it is sent as a PDF file in the folder
// (`Jobs()`), unchanged, through a filter of ours; nothing reaches paper.
//
// While the server lives, CUPS_SERVER names its socket, so the program's
// printers are its queues; the destructor stops the scheduler (also when a test
// fails) and points the program back at the socket that is not there.
#include <cups/cups.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

#include <algorithm>

namespace zeb::test {

class PrintServer {
public:
  PrintServer() : previousServer_(qgetenv("CUPS_SERVER")) {
    dir_.setAutoRemove(true);
    // The scheduler runs its filters as an unprivileged user, which must reach
    // them.
    QFile::setPermissions(dir_.path(), QFile::permissions(dir_.path()) |
                                           QFile::ReadOther | QFile::ExeOther |
                                           QFile::ReadGroup | QFile::ExeGroup);
    for (const char *sub :
         {"spool", "cache", "state", "tmp", "log", "jobs", "ppd"})
      QDir(dir_.path()).mkpath(sub);
    QFile::setPermissions(Jobs(), QFileDevice::Permissions(0x7777));
    write(
        "cupsd.conf",
        QString(
            "Listen %1\nLogLevel info\nWebInterface No\nBrowsing "
            "No\nDefaultAuthType None\n"
            "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
            "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
            "<Policy default>\n  <Limit All>\n    Order deny,allow\n  "
            "</Limit>\n</Policy>\n")
            .arg(Socket()));
    QString files = QString("ServerRoot %1\nStateDir %1/state\nCacheDir "
                            "%1/cache\nRequestRoot %1/spool\n"
                            "TempDir %1/tmp\nErrorLog "
                            "%1/log/error_log\nAccessLog %1/log/access_log\n"
                            "PageLog %1/log/page_log\nFileDevice Yes\n")
                        .arg(dir_.path());
    if (geteuid() == 0)
      files += "User lp\nGroup lp\nSystemGroup root\n";
    write("cups-files.conf", files);
    // The filter: keeps the job as <queue>-job-<number>.pdf and passes nothing
    // on.
    write("keepjob", QString("#!/bin/sh\nout=\"%1/$PRINTER-job-$1.pdf\"\n"
                             "if [ -n \"$6\" ]; then cp \"$6\" \"$out\"; else "
                             "cat > \"$out\"; fi\n"
                             "chmod 644 \"$out\"\n")
                         .arg(Jobs()));
    QFile::setPermissions(path("keepjob"), QFileDevice::Permissions(0x7755));
    write("zeb.ppd", ppd(path("keepjob")));

    qputenv("CUPS_SERVER", Socket().toLocal8Bit());
    cupsSetServer(Socket().toLocal8Bit().constData());
    scheduler_.setProcessChannelMode(QProcess::MergedChannels);
    scheduler_.start("cupsd", {"-f", "-c", path("cupsd.conf"), "-s",
                               path("cups-files.conf")});
    if (!scheduler_.waitForStarted(5000)) {
      ADD_FAILURE() << "cupsd did not start: "
                    << scheduler_.errorString().toStdString();
      return;
    }
    QElapsedTimer waited;
    waited.start();
    while (!Run("lpstat", {"-r"}).contains("is running") &&
           waited.elapsed() < 10000)
      QTest::qWait(100);
    for (const char *queue : {"ZEB_Office", "ZEB_Plans"})
      Run("lpadmin",
          {"-p", queue, "-E", "-v", "file:/dev/null", "-P", path("zeb.ppd"),
           "-L", QString("Room %1").arg(queue[4] == 'O' ? 101 : 102)});
    Run("lpadmin", {"-d", "ZEB_Office"});
    ready_ = Run("lpstat", {"-p"}).count("enabled") == 2;
    if (!ready_)
      ADD_FAILURE() << "the print server has not its queues:\n"
                    << Log().toStdString();
  }

  ~PrintServer() {
    if (scheduler_.state() != QProcess::NotRunning) {
      scheduler_.terminate();
      if (!scheduler_.waitForFinished(5000)) {
        scheduler_.kill();
        scheduler_.waitForFinished(2000);
      }
    }
    qputenv("CUPS_SERVER", previousServer_);
    cupsSetServer(previousServer_.isEmpty() ? nullptr
                                            : previousServer_.constData());
  }

  PrintServer(const PrintServer &) = delete;
  PrintServer &operator=(const PrintServer &) = delete;

  bool Ready() const { return ready_; }
  QString Socket() const { return path("cups.sock"); }
  QString Jobs() const { return path("jobs"); }

  // Runs a CUPS command against this server; gives what it wrote.
  QString Run(const QString &program, const QStringList &arguments) const {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    p.waitForFinished(15000);
    return QString::fromLocal8Bit(p.readAll());
  }

  // The job files of the queue, in the order of the jobs.
  QStringList JobFiles(const QString &queue) const {
    QStringList files =
        QDir(Jobs()).entryList({queue + "-job-*.pdf"}, QDir::Files);
    const auto number = [](const QString &f) {
      return f.section('-', -1).section('.', 0, 0).toInt();
    };
    std::sort(files.begin(), files.end(),
              [&](const QString &a, const QString &b) {
                return number(a) < number(b);
              });
    for (QString &f : files)
      f = QDir(Jobs()).filePath(f);
    return files;
  }

  // Waits until the queue has no job left and holds `count` job files; gives
  // the last.
  QString WaitForJob(const QString &queue, int count) const {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 20000) {
      if (JobFiles(queue).size() >= count &&
          Run("lpstat", {"-o", queue}).trimmed().isEmpty())
        return JobFiles(queue).last();
      QTest::qWait(100);
    }
    ADD_FAILURE() << "no job " << count << " on " << queue.toStdString() << "\n"
                  << Log().toStdString();
    return {};
  }

  QString Log() const {
    QFile log(path("log/error_log"));
    log.open(QIODevice::ReadOnly);
    return QString::fromLocal8Bit(log.readAll().right(4000)) +
           QString::fromLocal8Bit(scheduler_.peek(4000));
  }

private:
  QString path(const QString &name) const { return dir_.filePath(name); }
  void write(const QString &name, const QString &text) {
    QFile f(path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        << name.toStdString();
    f.write(text.toUtf8());
  }
  static QString ppd(const QString &filter) {
    QString text =
        "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: "
        "\"1.0\"\n*LanguageVersion: English\n"
        "*LanguageEncoding: ISOLatin1\n*PCFileName: "
        "\"ZEBTEST.PPD\"\n*Manufacturer: \"ZEB\"\n"
        "*Product: \"(ZEB Test Printer)\"\n*ModelName: \"ZEB Test "
        "Printer\"\n*ShortNickName: \"ZEB Test Printer\"\n"
        "*NickName: \"ZEB Test Printer\"\n*PSVersion: \"(3010.000) "
        "0\"\n*LanguageLevel: \"3\"\n"
        "*ColorDevice: False\n*DefaultColorSpace: Gray\n*FileSystem: "
        "False\n*Throughput: \"1\"\n"
        "*TTRasterizer: Type42\n*cupsVersion: 2.4\n"
        "*cupsFilter2: \"application/pdf application/vnd.cups-pdf 0 %1\"\n";
    for (const char *option : {"PageSize", "PageRegion"}) {
      text += QString("*OpenUI *%1/Media Size: PickOne\n*OrderDependency: 10 "
                      "AnySetup *%1\n*Default%1: A4\n")
                  .arg(option);
      text +=
          QString(
              "*%1 Letter/US Letter: \"<</PageSize[612 792]>>setpagedevice\"\n"
              "*%1 A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
              "*%1 Legal/US Legal: \"<</PageSize[612 "
              "1008]>>setpagedevice\"\n*CloseUI: *%1\n")
              .arg(option);
    }
    text += "*DefaultImageableArea: A4\n*ImageableArea Letter/US Letter: \"18 "
            "18 594 774\"\n"
            "*ImageableArea A4/A4: \"18 18 577 824\"\n*ImageableArea Legal/US "
            "Legal: \"18 18 594 990\"\n"
            "*DefaultPaperDimension: A4\n*PaperDimension Letter/US Letter: "
            "\"612 792\"\n"
            "*PaperDimension A4/A4: \"595 842\"\n*PaperDimension Legal/US "
            "Legal: \"612 1008\"\n"
            "*DefaultFont: Courier\n";
    return text.arg(filter);
  }

  QByteArray previousServer_;
  QTemporaryDir dir_{QDir::tempPath() + "/zeb-print-XXXXXX"};
  mutable QProcess scheduler_;
  bool ready_ = false;
};

} // namespace zeb::test
