/*
 * Builds the help window: a tab widget holding a contents list and a keyword search, beside a text
 * browser that shows topics from HelpTopics. Every way of reaching a topic (buttons, list items,
 * keywords, links in a topic) ends in display(). display() records the topic being left in
 * history_ for Back, renders the new one, and marks it in the contents list. The public Show
 * commands pick the side panel, call display() and then bringUp(). bringUp() places the window on
 * its first showing, ties it to any modal window that is open, and raises it.
 */
#include "help/HelpViewer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "help/HelpTopics.h"
#include "widgets/Guarded.h"

namespace zeb {
namespace {

// Converts with the view's explicit length, so the text need not end in a null character.
QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QString contentsHtml() {
  // The contents page is the contents topic's own HTML followed by one link for every other topic.
  // A topic with context 12 gives href "topic:12", which linkClicked hands back to display().
  QString html = text(FindHelpTopic(kHelpContentsContext)->html) + "<ul>";
  for (const HelpTopic& t : HelpTopics()) {
    if (t.context == kHelpContentsContext) continue;
    html += QStringLiteral("<li><a href=\"topic:%1\">%2</a></li>").arg(t.context).arg(text(t.title));
  }
  return html + "</ul>";
}

}  // namespace

HelpViewer::HelpViewer(QWidget* owner) : QWidget(owner, Qt::Window) {
  setObjectName("HelpViewer");
  setWindowTitle("Devovederi Dunmarrow Help");
  resize(560, 360);  // smaller than the main window: centred over it, its menus stay in sight
  // Escape closes the window from the keyboard, whatever has the focus in it.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WindowShortcut);
  connect(escape, &QShortcut::activated, this, &QWidget::close);

  auto* buttons = new QHBoxLayout;
  auto* btnContents = new QPushButton("&Contents", this);
  btnContents->setObjectName("btnHelpContents");
  auto* btnSearch = new QPushButton("&Search", this);
  btnSearch->setObjectName("btnHelpSearch");
  btnBack_ = new QPushButton("&Back", this);
  btnBack_->setObjectName("btnHelpBack");
  // Back starts disabled because history_ stays empty until display() moves from one topic to a
  // different one.
  btnBack_->setEnabled(false);
  auto* btnHow = new QPushButton("&How to Use Help", this);
  btnHow->setObjectName("btnHelpHow");
  buttons->addWidget(btnContents);
  buttons->addWidget(btnSearch);
  buttons->addWidget(btnBack_);
  buttons->addWidget(btnHow);
  buttons->addStretch();
  connect(btnContents, &QPushButton::clicked, this, [this] { Guarded([this] { ShowContents(); }); });
  connect(btnSearch, &QPushButton::clicked, this, [this] { Guarded([this] { ShowSearch(); }); });
  connect(btnBack_, &QPushButton::clicked, this, [this] { Guarded([this] { back(); }); });
  connect(btnHow, &QPushButton::clicked, this, [this] { Guarded([this] { ShowHelpOnHelp(); }); });

  panels_ = new QTabWidget(this);
  panels_->setObjectName("tabHelpPanels");
  contentsList_ = new QListWidget;
  contentsList_->setObjectName("lstHelpContents");
  for (const HelpTopic& t : HelpTopics()) {
    // The contents topic gets no row of its own; each row stores its context number under
    // UserRole, which display() reads back to mark the row on show.
    if (t.context == kHelpContentsContext) continue;
    auto* item = new QListWidgetItem(text(t.title), contentsList_);
    item->setData(Qt::UserRole, t.context);
  }
  connect(contentsList_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    Guarded([this, item] { display(item->data(Qt::UserRole).toInt()); });
  });
  // Both activation and a single click open the topic. When one gesture fires both signals, the
  // second display() call repeats the current topic and so adds no history.
  connect(contentsList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    Guarded([this, item] { display(item->data(Qt::UserRole).toInt()); });
  });
  panels_->addTab(contentsList_, "Contents");

  auto* search = new QWidget;
  auto* searchLayout = new QVBoxLayout(search);
  searchLayout->addWidget(new QLabel("Type the first letters of a word:", search));
  searchEdit_ = new QLineEdit(search);
  searchEdit_->setObjectName("edtHelpSearch");
  searchLayout->addWidget(searchEdit_);
  keywordList_ = new QListWidget(search);
  keywordList_->setObjectName("lstHelpKeywords");
  struct Entry {
    QString keyword;
    int context;
  };
  std::vector<Entry> entries;
  // Each topic contributes one entry per keyword: its keyword string is split on semicolons, empty
  // parts are dropped and the rest trimmed, so "Print; Margins;" gives "Print" and "Margins".
  for (const HelpTopic& t : HelpTopics())
    for (const QString& k : text(t.keywords).split(';', Qt::SkipEmptyParts))
      entries.push_back({k.trimmed(), t.context});
  // Sorts case-insensitively; the stable sort keeps keywords that compare equal in the order of
  // HelpTopics.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.keyword.compare(b.keyword, Qt::CaseInsensitive) < 0;
  });
  for (const Entry& e : entries) {
    const QString title = text(FindHelpTopic(e.context)->title);
    auto* item = new QListWidgetItem(e.keyword + "  (" + title + ")", keywordList_);
    item->setData(Qt::UserRole, e.context);
    // The bare keyword is stored apart from the shown label "keyword  (title)", so SearchFor
    // matches the keyword and not the title.
    item->setData(Qt::UserRole + 1, e.keyword);
  }
  searchLayout->addWidget(keywordList_);
  auto* btnDisplay = new QPushButton("&Display", search);
  btnDisplay->setObjectName("btnHelpDisplay");
  searchLayout->addWidget(btnDisplay);
  connect(searchEdit_, &QLineEdit::textEdited, this,
          [this](const QString& s) { Guarded([this, &s] { SearchFor(s); }); });
  connect(searchEdit_, &QLineEdit::returnPressed, this, [this] { Guarded([this] { DisplaySelectedKeyword(); }); });
  connect(btnDisplay, &QPushButton::clicked, this, [this] { Guarded([this] { DisplaySelectedKeyword(); }); });
  connect(keywordList_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem*) { Guarded([this] { DisplaySelectedKeyword(); }); });
  panels_->addTab(search, "Search");

  topicView_ = new QTextBrowser(this);
  topicView_->setObjectName("txtHelpTopic");
  // With link opening off, the browser does not try to follow "topic:" links itself; anchorClicked
  // routes them to linkClicked instead.
  topicView_->setOpenLinks(false);
  connect(topicView_, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& url) { Guarded([this, &url] { linkClicked(url); }); });

  auto* splitter = new QSplitter(this);
  splitter->addWidget(panels_);
  splitter->addWidget(topicView_);
  // Extra width goes to the topic view; the starting sizes 210 and 350 add up to the window's
  // width of 560.
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({210, 350});

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(splitter, 1);
}

void HelpViewer::bringUp() {
  // The position is set only while the window is hidden, so showing it again never moves a window
  // already on screen. A place recorded by hideEvent wins over centring.
  if (!isVisible()) {
    if (place_)
      move(*place_);
    else
      placeOverOwner();
  }
  // Runs before show(), so the window appears already in its relation to any modal window.
  followModalWindow();
  show();
  raise();
  activateWindow();
}

// Help asked for from a modal window (the print preview's Help button, F1 in the printer
// set-up) has to take the user's clicks and keys while that window stays open: for that
// time the help window depends on the modal window, which then does not block it (it is
// raised over it as always). Once the modal window has gone it depends on the main window
// again.
void HelpViewer::followModalWindow() {
  QWidget* modal = QApplication::activeModalWidget();
  // A modal help window itself does not count as a modal window to follow.
  if (modal == this) modal = nullptr;
  QWindow* handle = windowHandle();
  if (!modal && (!handle || handle->transientParent())) return;  // the usual case: the main window's, as made
  // With no modal window open, the help window goes back to depending on its owner's top-level
  // window.
  QWidget* over = modal ? modal : parentWidget() ? parentWidget()->window() : nullptr;
  if (!over) return;
  over->winId();  // both windows need their native handles to stand in relation
  winId();
  windowHandle()->setTransientParent(over->windowHandle());
}

// The first opening: centred over the owner's window, on its screen. The window's own
// frame is not known before it is first shown; the owner's is the best guess of it.
void HelpViewer::placeOverOwner() {
  QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
  // With no visible owner, nothing is moved and the window system places the window.
  if (!owner || !owner->isVisible()) return;
  const QRect ownerFrame = owner->frameGeometry();
  const QRect ownerClient = owner->geometry();
  // The owner's frame margins, for example 8 on the left when its frame starts at x 100 and its
  // client area at x 108, stand in for this window's own frame.
  const QMargins decoration(ownerClient.left() - ownerFrame.left(), ownerClient.top() - ownerFrame.top(),
                            ownerFrame.right() - ownerClient.right(), ownerFrame.bottom() - ownerClient.bottom());
  QRect frame(QPoint(0, 0), size().grownBy(decoration));
  frame.moveCenter(ownerFrame.center());
  if (const QScreen* screen = owner->screen()) {
    const QRect room = screen->availableGeometry();
    // Keeps the frame inside the screen's available area. The std::max keeps the upper bound of
    // the clamp from falling below the lower one, so a window wider than the screen is pinned to
    // the left edge. For a room 1920 wide starting at 0, a frame 600 wide may start anywhere from
    // 0 to 1320.
    frame.moveLeft(std::clamp(frame.left(), room.left(), std::max(room.left(), room.right() + 1 - frame.width())));
    frame.moveTop(std::clamp(frame.top(), room.top(), std::max(room.top(), room.bottom() + 1 - frame.height())));
  }
  // For a top-level window move() places the frame's corner, which is why the frame rectangle was
  // worked out above.
  move(frame.topLeft());
}

void HelpViewer::hideEvent(QHideEvent* event) {
  // Wherever the user has put the window, it opens there again for the rest of the run.
  if (!event->spontaneous()) place_ = pos();
  QWidget::hideEvent(event);
}

void HelpViewer::display(int context) {
  // A topic goes onto the history only when one is on show (current_ is not 0) and the new one
  // differs from it; back() sets current_ to 0 to skip this step.
  if (current_ != 0 && current_ != context) {
    history_.append(current_);
    btnBack_->setEnabled(true);
  }
  const HelpTopic* topic = FindHelpTopic(context);
  // An unknown number shows the contents instead, so current_ ends up as the contents context, not
  // the number asked for.
  if (!topic) topic = FindHelpTopic(kHelpContentsContext);
  current_ = topic->context;
  const QString body = current_ == kHelpContentsContext ? contentsHtml() : text(topic->html);
  topicView_->setHtml("<h2>" + text(topic->title).toHtmlEscaped() + "</h2>" + body);
  // The list marks the topic on show, and nothing while the contents are on show.
  int row = -1;
  // When the contents are on show no row matches, so the row stays at -1 and the selection is
  // cleared.
  for (int i = 0; i < contentsList_->count(); ++i)
    if (contentsList_->item(i)->data(Qt::UserRole).toInt() == current_) row = i;
  contentsList_->setCurrentRow(row);
}

bool HelpViewer::ShowTopic(int context) {
  // Checked before display(), because display() replaces an unknown number with the contents; in
  // that case the Contents tab is brought forward as well.
  const bool known = FindHelpTopic(context) != nullptr;
  display(context);
  if (!known) panels_->setCurrentIndex(0);
  bringUp();
  return known;
}

void HelpViewer::ShowContents() {
  panels_->setCurrentIndex(0);
  display(kHelpContentsContext);
  bringUp();
}

void HelpViewer::ShowSearch() {
  panels_->setCurrentIndex(1);
  // Fills an empty view with the contents only when nothing has been shown yet; otherwise the
  // current topic stays.
  if (current_ == 0) display(kHelpContentsContext);
  bringUp();
  searchEdit_->setFocus();
  // Selecting the old text lets new typing replace the last search.
  searchEdit_->selectAll();
}

void HelpViewer::ShowHelpOnHelp() {
  display(kHelpOnHelpContext);
  bringUp();
}

void HelpViewer::Quit() { close(); }

// Index 1 is the Search tab, the second one added in the constructor.
bool HelpViewer::SearchShown() const { return isVisible() && panels_->currentIndex() == 1; }

void HelpViewer::SearchFor(const QString& s) {
  // Because the list is sorted, the first prefix match is the alphabetically first one: "mar"
  // selects the first keyword starting with "Mar" in any case. Empty text matches the first row,
  // and no match clears the current row.
  const QString wanted = s.trimmed();
  for (int i = 0; i < keywordList_->count(); ++i) {
    if (keywordList_->item(i)->data(Qt::UserRole + 1).toString().startsWith(wanted, Qt::CaseInsensitive)) {
      keywordList_->setCurrentRow(i);
      keywordList_->scrollToItem(keywordList_->item(i), QAbstractItemView::PositionAtTop);
      return;
    }
  }
  keywordList_->setCurrentRow(-1);
}

bool HelpViewer::DisplaySelectedKeyword() {
  QListWidgetItem* item = keywordList_->currentItem();
  // Requires the item to be selected, not merely current, so a cleared selection after a failed
  // search displays nothing.
  if (!item || !item->isSelected()) return false;
  display(item->data(Qt::UserRole).toInt());
  return true;
}

QString HelpViewer::TopicText() const { return topicView_->toPlainText(); }

void HelpViewer::back() {
  if (history_.isEmpty()) return;
  const int previous = history_.takeLast();
  const HelpTopic* topic = FindHelpTopic(previous);
  current_ = 0;  // no history entry for going back
  display(topic ? topic->context : kHelpContentsContext);
  // Back stays enabled only while older topics remain.
  btnBack_->setEnabled(!history_.isEmpty());
}

void HelpViewer::linkClicked(const QUrl& url) {
  // Only "topic:" links navigate; the path is the context number, so "topic:12" shows topic 12,
  // and links with any other scheme are ignored.
  if (url.scheme() == "topic") display(url.path().toInt());
}

}  // namespace zeb
