#pragma once
// The main-window fixture of the document tests: a temporary folder for the files, the
// file dialogs answered from a script, and the document commands as the menu runs them
// (a failure reaches the application-wide handler, as it does for a user).
#include <QFile>
#include <QTemporaryDir>

#include "app/FileDialogs.h"
#include "tests/ui/UiFixture.h"

namespace zeb::test {

inline QByteArray ReadFileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class DocumentWindowTest : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(dir.isValid());
  }
  QString path(const QString& name) const { return dir.filePath(name); }

  void open(const QString& fullPath) {
    dialogs.answers.push_back(fullPath);
    window->Action("MnuFileOpen")->trigger();
  }
  void saveAs(const QString& fullPath) {
    dialogs.answers.push_back(fullPath);
    window->Action("mnuFileSaveAs")->trigger();
  }
  void save() { window->Action("MnuFileSave")->trigger(); }

  QTemporaryDir dir;
  FileDialogScript dialogs;
};

}  // namespace zeb::test
