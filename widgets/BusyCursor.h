#pragma once
// The busy cursor while a long step runs on the window's thread (a save that waits for
// the disk, a schedule of 30,000 rows): shown for the guard's lifetime, also when the
// step ends in an exception.
#include <QApplication>

namespace zeb {

class BusyCursor {
public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace zeb
