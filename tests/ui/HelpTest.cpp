// Help: the contexts of F1 and the Help button on every page, the help commands of the
// menus, the help window's contents and keyword search, and its quitting with the
// main window.
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QToolButton>

#include "app/DialogSeam.h"
#include "help/HelpTopics.h"
#include "help/HelpViewer.h"
#include "tests/ui/UiFixture.h"

namespace zeb::test {
namespace {

// Adds help-window access to the main-window fixture. TearDown closes any help window opened
// before the base teardown runs.
class Help : public MainWindowTest {
protected:
  void TearDown() override {
    if (HelpViewer* h = window->Help()) h->close();
    MainWindowTest::TearDown();
  }
  // F1 goes to the active main window.
  void pressF1() {
    // F1 is handled by the active window, and a help window shown earlier may have taken that
    // role, so the main window is made active again first.
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F1);
  }
  // Returns -1 while no help window exists.
  int topic() const { return window->Help() ? window->Help()->CurrentTopic() : -1; }
  // Dereferences without a check, so it is only called after help has been opened.
  HelpViewer& viewer() const { return *window->Help(); }

  // Records dialogs the window shows. Its `inspect` hook lets a test act inside a dialog while it
  // is open.
  DialogRecorder dialogs;
};

// Pairs a page key with the topic F1 shows and the topic the Help button and the popup's Help
// show.
struct ContextCase {
  const char* key;
  int f1;
  int button;
};

// The two topics differ only for "Welcome" (10 against 5) and "pgCapRate" (190 against 180).
const ContextCase kContexts[] = {
    {"Welcome", 10, 5}, {"Menu", 5, 5},        {"QC", 20, 20},       {"RC", 80, 80},
    {"TB", 40, 40},     {"Amort", 50, 50},     {"LC", 110, 110},     {"FV", 140, 140},
    {"Depreciation", 150, 150}, {"ROR", 160, 160}, {"DCF", 170, 170}, {"pgCapRate", 190, 180},
};

// On each page, the Help button and the popup's Help command must both show the button topic. F1
// is pressed again before the popup command.
TEST_F(Help, F1AndTheHelpButtonShowThePagesContexts) {
  for (const ContextCase& c : kContexts) {
    SCOPED_TRACE(c.key);
    window->ShowPageByKey(c.key);
    pressF1();
    EXPECT_EQ(topic(), c.f1) << "F1";
    ASSERT_TRUE(viewer().isVisible());
    QTest::mouseClick(find<QToolButton>("btnHelp"), Qt::LeftButton);
    EXPECT_EQ(topic(), c.button) << "Help button";
    pressF1();
    find<QAction>("mnuPopHelp")->trigger();
    EXPECT_EQ(topic(), c.button) << "the popup's Help";
  }
}

// Collects the fixed contexts and both topics of each page, duplicates included. Every one must
// have a topic with a title, keywords and a worked example.
TEST_F(Help, EveryContextHasARealTopic) {
  std::vector<int> contexts = {kHelpMainWindowContext, kHelpPrintSetupContext, kHelpGlossaryContext,
                               kHelpOnHelpContext};
  for (const ContextCase& c : kContexts) contexts.insert(contexts.end(), {c.f1, c.button});
  for (int context : contexts) {
    const HelpTopic* t = FindHelpTopic(context);
    ASSERT_NE(t, nullptr) << context;
    EXPECT_FALSE(t->title.empty()) << context;
    EXPECT_FALSE(t->keywords.empty()) << context;
    EXPECT_NE(t->html.find("Example"), std::string_view::npos) << "topic " << context << " has a worked example";
  }
  // Page topics must list their fields. The main window's context and the Welcome page are
  // skipped.
  for (const ContextCase& c : kContexts) {
    if (c.f1 == kHelpMainWindowContext || c.key == std::string("Welcome")) continue;
    EXPECT_NE(FindHelpTopic(c.f1)->html.find("<li>"), std::string_view::npos)
        << "topic " << c.f1 << " explains the page's fields";
  }
}

TEST_F(Help, TopicLinksLeadToTopics) {
  // Captures the number in each href="topic:N" link.
  const QRegularExpression link("href=\"topic:(\\d+)\"");
  for (const HelpTopic& t : HelpTopics()) {
    // The size is passed explicitly because the topic's HTML is a string_view, which need not end
    // in a null character.
    const QString html = QString::fromUtf8(t.html.data(), qsizetype(t.html.size()));
    for (auto m = link.globalMatch(html); m.hasNext();) {
      const int target = m.next().captured(1).toInt();
      EXPECT_NE(FindHelpTopic(target), nullptr) << "topic " << t.context << " links to " << target;
    }
  }
}

// Context 40 is the "TB" page's topic, and the contents list marks it. Showing the contents
// unmarks the list. Search and Help on Help follow.
TEST_F(Help, MenuCommandsOfTheHelpViewer) {
  window->ShowHelpContext(40);
  auto* list = viewer().findChild<QListWidget*>("lstHelpContents");
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->currentItem(), nullptr);
  EXPECT_EQ(list->currentItem()->text(), "Tabulon Calculator") << "the list marks the topic on show";
  find<QAction>("MnuHelpContents")->trigger();
  EXPECT_EQ(topic(), kHelpContentsContext);
  EXPECT_EQ(list->currentRow(), -1) << "no topic marked while the contents are on show";
  EXPECT_TRUE(viewer().TopicText().contains("Loan Comparisons")) << "the contents list every topic";
  EXPECT_FALSE(viewer().SearchShown());

  find<QAction>("MnuHelpSearch")->trigger();
  EXPECT_TRUE(viewer().SearchShown());

  find<QAction>("MnuHelpHow")->trigger();
  EXPECT_EQ(topic(), kHelpOnHelpContext);

  for (const char* glossary : {"MnuHelpGlossary", "mnuPopGlossary", "mnuPopCalcsGlossary"}) {
    // Moves to Help on Help before each glossary command, so a command that did nothing would fail
    // the check.
    find<QAction>("MnuHelpHow")->trigger();
    find<QAction>(glossary)->trigger();
    EXPECT_EQ(topic(), kHelpGlossaryContext) << glossary;
  }
  // None of these commands may show a dialog.
  EXPECT_TRUE(dialogs.entries.empty());
}

// Lower-case "gloss" finds the glossary. "POINTS" finds a topic whose keywords hold "points".
// "zzz" matches nothing and leaves the topic as it was.
TEST_F(Help, KeywordSearchTypedIntoTheSearchField) {
  find<QAction>("MnuHelpSearch")->trigger();
  auto* edit = viewer().findChild<QLineEdit*>("edtHelpSearch");
  ASSERT_NE(edit, nullptr);
  QTest::keyClicks(edit, "gloss");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(topic(), kHelpGlossaryContext);

  edit->clear();
  QTest::keyClicks(edit, "POINTS");  // case does not matter
  QTest::keyClick(edit, Qt::Key_Return);
  const HelpTopic* t = FindHelpTopic(topic());
  ASSERT_NE(t, nullptr);
  EXPECT_NE(std::string(t->keywords).find("points"), std::string::npos);

  edit->clear();
  QTest::keyClicks(edit, "zzz");
  const int before = topic();
  EXPECT_FALSE(viewer().DisplaySelectedKeyword()) << "no keyword matches";
  EXPECT_EQ(topic(), before);
}

TEST_F(Help, AnUnknownContextShowsTheContents) {
  window->ShowHelpContext(4242);
  EXPECT_EQ(topic(), kHelpContentsContext);
}

TEST_F(Help, PrintSetupHasItsOwnContext) {
  // Runs while the Print Setup dialog is open. It finds the dialog's F1 shortcut and emits
  // `activated`, as a key press would.
  dialogs.inspect = [](QDialog& d) {
    auto* f1 = d.findChild<QShortcut*>();
    ASSERT_NE(f1, nullptr);
    EXPECT_EQ(f1->key(), QKeySequence(Qt::Key_F1));
    emit f1->activated();
  };
  find<QAction>("MnuFilePrintSetup")->trigger();
  EXPECT_EQ(topic(), kHelpPrintSetupContext);
}

TEST_F(Help, HelpWindowQuitsWithTheMainWindow) {
  window->ShowPageByKey("LC");
  pressF1();
  ASSERT_TRUE(viewer().isVisible());
  EXPECT_TRUE(viewer().isWindow()) << "a window of its own, not modal";
  EXPECT_FALSE(viewer().isModal());
  window->close();
  EXPECT_FALSE(viewer().isVisible());
}

// The help window opens centred over the main window, not over its menus at the
// screen's corner; moved by the user, it opens where it was left for the rest of the run.
TEST_F(Help, HelpWindowOpensOverTheMainWindowThenWhereTheUserLeftIt) {
  // After F1, the help window's centre must be within 2 pixels of the main window's centre. Its
  // top must also lie below the bottom edge of the menus, measured in screen coordinates.
  window->move(80, 70);
  window->ShowPageByKey("FV");
  pressF1();
  ASSERT_TRUE(viewer().isVisible());
  const QPoint centre = viewer().frameGeometry().center();
  EXPECT_LE((centre - window->frameGeometry().center()).manhattanLength(), 2)
      << "help centred at " << centre.x() << "," << centre.y();
  const QWidget* menus = window->menuWidget();
  EXPECT_GT(viewer().frameGeometry().top(), menus->mapToGlobal(QPoint(0, menus->height())).y())
      << "the main window's menus stay in sight";

  // After the user moves and closes it, the next F1 reopens the window at the same position. A
  // Contents command while it is open does not move it.
  const QPoint chosen(40, 60);
  viewer().move(chosen);
  viewer().close();
  window->ShowPageByKey("DCF");
  pressF1();
  ASSERT_TRUE(viewer().isVisible());
  EXPECT_EQ(topic(), 170);
  EXPECT_EQ(viewer().pos(), chosen);
  find<QAction>("MnuHelpContents")->trigger();  // open already: stays where it stands
  EXPECT_EQ(viewer().pos(), chosen);
}

// Help asked for from a modal window (the print preview's Help button, F1 in the printer
// set-up) is usable while that window stays open, and is the main window's again after it.
TEST_F(Help, HelpAskedForFromAModalWindowTakesClicksWhileItIsOpen) {
  // The click goes through the window handle, so modal blocking applies to it. A failed ASSERT
  // here returns only from the lambda.
  const auto clickContents = [this] {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer()));
    // Through the window system, where a window blocked by a modal one loses its clicks.
    const QPushButton* button = viewer().findChild<QPushButton*>("btnHelpContents");
    QTest::mouseClick(viewer().windowHandle(), Qt::LeftButton, {}, button->mapTo(&viewer(), button->rect().center()));
  };
  {
    // The dialog is destroyed at the closing brace, which ends its modality before the second
    // check.
    QDialog preview(window.get());
    preview.setWindowModality(Qt::ApplicationModal);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    window->ShowHelpContext(50);
    clickContents();
    EXPECT_EQ(topic(), kHelpContentsContext) << "the click reached the help window";
  }
  window->ShowHelpContext(50);
  clickContents();
  EXPECT_EQ(topic(), kHelpContentsContext) << "after the modal window has gone";
  window->close();
  EXPECT_FALSE(viewer().isVisible()) << "and it still quits with the main window";
}

// Help() stays null until help is asked for, and closing the main window with no viewer must pass
// without error.
TEST_F(Help, NoHelpWindowUntilHelpIsAskedFor) {
  EXPECT_EQ(window->Help(), nullptr);
  window->close();  // quitting a viewer never opened is harmless
}

}  // namespace
}  // namespace zeb::test
