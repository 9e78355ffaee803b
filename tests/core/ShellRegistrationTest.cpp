// The desktop registration texts: the program path in an Exec line, and the default
// application line in a mimeapps.list the user may already have, and how much of an
// earlier registration is still ours to take back.
#include <gtest/gtest.h>

#include "document/ShellRegistration.h"

namespace zeb {
namespace {

struct ExecCase {
  const char* name;
  const char* path;
  const char* arg;  // nullptr: no Exec line can name it
};

class ExecArgumentTest : public ::testing::TestWithParam<ExecCase> {};

// When the case has no expected argument, ExecArgument must return std::nullopt. Otherwise
// ASSERT_TRUE stops the test before the empty optional would be dereferenced on the next
// comparison.
TEST_P(ExecArgumentTest, QuotesByTheDesktopEntryRules) {
  const auto arg = ExecArgument(GetParam().path);
  if (!GetParam().arg) {
    EXPECT_EQ(arg, std::nullopt);
  } else {
    ASSERT_TRUE(arg.has_value());
    EXPECT_EQ(*arg, GetParam().arg);
  }
}

// The cases trace the quoting. A path with no blank or reserved character passes as it is, and so
// do bytes above ASCII. A blank, a single quote or a percent sign wraps the path in double quotes,
// and a percent is doubled to %%. A double quote, dollar or backquote first gets one backslash
// inside the quotes, and then every backslash is doubled again. So one backslash in the path ends
// as four in the Exec text, which the C++ literal shows as eight. A relative path, an empty path
// or a line break gives no argument at all.
INSTANTIATE_TEST_SUITE_P(
    Paths, ExecArgumentTest,
    ::testing::Values(ExecCase{"plain", "/opt/zeb/zebcalc", "/opt/zeb/zebcalc"},
                      ExecCase{"blank", "/home/ann/My Apps/zebcalc", "\"/home/ann/My Apps/zebcalc\""},
                      ExecCase{"double_quote", "/a\"b/zebcalc", "\"/a\\\\\"b/zebcalc\""},
                      ExecCase{"dollar_and_backquote", "/a$b`c/z", "\"/a\\\\$b\\\\`c/z\""},
                      ExecCase{"backslash", "/a\\b/z", "\"/a\\\\\\\\b/z\""},
                      ExecCase{"single_quote", "/Ann's/z", "\"/Ann's/z\""},
                      ExecCase{"percent", "/100%/z", "\"/100%%/z\""},
                      ExecCase{"non_ascii", "/home/j\xC3\xB6rg/z", "/home/j\xC3\xB6rg/z"},
                      ExecCase{"relative", "bin/zebcalc", nullptr},
                      ExecCase{"empty", "", nullptr},
                      ExecCase{"line_break", "/a\nb/z", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// DesktopEntryFor rewrites only the TryExec and Exec lines. Name, MimeType and the trailing %f
// stay as they were. TryExec takes the bare path with each backslash doubled once and no quotes:
// one backslash becomes two. Exec takes the full ExecArgument form, so the same backslash becomes
// four inside double quotes, and the blank in the path quotes only the Exec value. A relative path
// gives std::nullopt for the whole entry, because no Exec line can name it.
TEST(DesktopEntry, ExecAndTryExecNameTheRunningProgram) {
  const std::string entry = "[Desktop Entry]\nName=Z\nTryExec=zebcalc\nExec=zebcalc %f\nMimeType=application/x-dmw;\n";
  EXPECT_EQ(DesktopEntryFor(entry, "/opt/My Apps/zebcalc"),
            "[Desktop Entry]\nName=Z\nTryExec=/opt/My Apps/zebcalc\nExec=\"/opt/My Apps/zebcalc\" %f\n"
            "MimeType=application/x-dmw;\n");
  EXPECT_EQ(DesktopEntryFor(entry, "/a\\b/z"),
            "[Desktop Entry]\nName=Z\nTryExec=/a\\\\b/z\nExec=\"/a\\\\\\\\b/z\" %f\nMimeType=application/x-dmw;\n");
  EXPECT_EQ(DesktopEntryFor(entry, "relative/zebcalc"), std::nullopt);
}

// One mimeapps.list case: the text before the call and the text the call must return. The name
// becomes the gtest parameter suffix.
struct ListCase {
  const char* name;
  const char* before;
  const char* after;
};

class DefaultApplication : public ::testing::TestWithParam<ListCase> {};

TEST_P(DefaultApplication, SetsOurLineAndKeepsTheRest) {
  // WithDefaultApplication sets the application/x-dmw line to zebcalc.desktop in [Default
  // Applications] and must leave every other line as it was.
  EXPECT_EQ(WithDefaultApplication(GetParam().before, "application/x-dmw", "zebcalc.desktop"), GetParam().after);
}

// The cases show where the line goes. An empty file gets a new section holding only our line. An
// existing line for the type is replaced where it stands, keeping the lines after it in order. An
// already right line leaves the text unchanged. A new line goes at the end of [Default
// Applications], before the next section header. With no such section, a blank line and a new
// section are appended after the others. A last line without a line break gets one before our line
// is added.
INSTANTIATE_TEST_SUITE_P(
    Lists, DefaultApplication,
    ::testing::Values(
        ListCase{"no_file", "", "[Default Applications]\napplication/x-dmw=zebcalc.desktop;\n"},
        ListCase{"other_defaults_kept", "[Default Applications]\ntext/plain=gedit.desktop;\n",
                 "[Default Applications]\ntext/plain=gedit.desktop;\napplication/x-dmw=zebcalc.desktop;\n"},
        ListCase{"our_line_replaced",
                 "[Default Applications]\napplication/x-dmw=old.desktop;\ntext/plain=gedit.desktop;\n",
                 "[Default Applications]\napplication/x-dmw=zebcalc.desktop;\ntext/plain=gedit.desktop;\n"},
        ListCase{"already_right", "[Default Applications]\napplication/x-dmw=zebcalc.desktop;\n",
                 "[Default Applications]\napplication/x-dmw=zebcalc.desktop;\n"},
        ListCase{"before_the_next_section",
                 "[Default Applications]\ntext/plain=a.desktop;\n[Added Associations]\nimage/png=b.desktop;\n",
                 "[Default Applications]\ntext/plain=a.desktop;\napplication/x-dmw=zebcalc.desktop;\n"
                 "[Added Associations]\nimage/png=b.desktop;\n"},
        ListCase{"other_sections_only", "[Added Associations]\napplication/x-dmw=b.desktop;\n",
                 "[Added Associations]\napplication/x-dmw=b.desktop;\n\n[Default Applications]\n"
                 "application/x-dmw=zebcalc.desktop;\n"},
        ListCase{"last_line_without_line_break", "[Default Applications]\ntext/plain=a.desktop;",
                 "[Default Applications]\ntext/plain=a.desktop;\napplication/x-dmw=zebcalc.desktop;\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// One read-back case: the desktop entry text found on disk, and whether IsDesktopEntryFrom must
// count it as one it wrote.
struct OwnEntryCase {
  const char* name;
  const char* written;
  bool ours;
};

class OwnDesktopEntry : public ::testing::TestWithParam<OwnEntryCase> {};

TEST_P(OwnDesktopEntry, OnlyAnEntryAsWeWroteItIsOurs) {
  // This template is the installed entry with a bare program name. A written entry counts as ours
  // only when it is this template with TryExec and Exec rewritten for one same absolute path, in
  // exactly the escaping DesktopEntryFor produces.
  const char* entry = "[Desktop Entry]\nName=Z\nTryExec=zebcalc\nExec=zebcalc %f\n";
  EXPECT_EQ(IsDesktopEntryFrom(GetParam().written, entry), GetParam().ours);
}

// Two cases are ours: a plain path, and a path with a blank and a backslash in the written
// escaping. Every change makes an entry not ours: an added NoDisplay line, a changed Name, Exec
// and TryExec naming different paths, and a TryExec using the \s escape instead of the written
// form. So are the unrewritten template, an entry without TryExec, and an empty text.
INSTANTIATE_TEST_SUITE_P(
    Entries, OwnDesktopEntry,
    ::testing::Values(
        OwnEntryCase{"as_written", "[Desktop Entry]\nName=Z\nTryExec=/opt/zeb/zebcalc\nExec=/opt/zeb/zebcalc %f\n", true},
        OwnEntryCase{"as_written_quoted_with_backslash",
                     "[Desktop Entry]\nName=Z\nTryExec=/My Apps/a\\\\b/z\nExec=\"/My Apps/a\\\\\\\\b/z\" %f\n", true},
        OwnEntryCase{"hidden_by_a_menu_editor",
                     "[Desktop Entry]\nName=Z\nTryExec=/opt/zeb/zebcalc\nExec=/opt/zeb/zebcalc %f\nNoDisplay=true\n", false},
        OwnEntryCase{"renamed_by_hand", "[Desktop Entry]\nName=Mine\nTryExec=/opt/zeb/zebcalc\nExec=/opt/zeb/zebcalc %f\n",
                     false},
        OwnEntryCase{"exec_and_try_exec_disagree",
                     "[Desktop Entry]\nName=Z\nTryExec=/opt/zeb/zebcalc\nExec=/usr/bin/zebcalc %f\n", false},
        OwnEntryCase{"another_escape", "[Desktop Entry]\nName=Z\nTryExec=/My\\sApps/z\nExec=\"/My Apps/z\" %f\n", false},
        OwnEntryCase{"the_installed_entry", "[Desktop Entry]\nName=Z\nTryExec=zebcalc\nExec=zebcalc %f\n", false},
        OwnEntryCase{"no_try_exec", "[Desktop Entry]\nName=Z\nExec=/opt/zeb/zebcalc %f\n", false},
        OwnEntryCase{"empty", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

class NoDefaultApplication : public ::testing::TestWithParam<ListCase> {};

TEST_P(NoDefaultApplication, TakesOurLineOnly) {
  // WithoutDefaultApplication removes only a [Default Applications] line whose value names
  // zebcalc.desktop alone for the type.
  EXPECT_EQ(WithoutDefaultApplication(GetParam().before, "application/x-dmw", "zebcalc.desktop"), GetParam().after);
}

// The cases: an empty text stays empty, and our line alone leaves the bare section header. In
// others_kept our line is removed even without its trailing semicolon, and the last line gains a
// line break. Another program's choice is kept. A value listing another desktop file after ours is
// kept whole. The same line under [Added Associations] is not a default and is kept.
INSTANTIATE_TEST_SUITE_P(
    Lists, NoDefaultApplication,
    ::testing::Values(
        ListCase{"no_file", "", ""},
        ListCase{"ours_alone", "[Default Applications]\napplication/x-dmw=zebcalc.desktop;\n", "[Default Applications]\n"},
        ListCase{"others_kept",
                 "[Default Applications]\ntext/plain=gedit.desktop;\napplication/x-dmw=zebcalc.desktop\n"
                 "image/png=eog.desktop;",
                 "[Default Applications]\ntext/plain=gedit.desktop;\nimage/png=eog.desktop;\n"},
        ListCase{"another_program_chosen", "[Default Applications]\napplication/x-dmw=other.desktop;\n",
                 "[Default Applications]\napplication/x-dmw=other.desktop;\n"},
        ListCase{"a_list_with_others", "[Default Applications]\napplication/x-dmw=zebcalc.desktop;other.desktop;\n",
                 "[Default Applications]\napplication/x-dmw=zebcalc.desktop;other.desktop;\n"},
        ListCase{"an_added_association_is_not_a_default",
                 "[Added Associations]\napplication/x-dmw=zebcalc.desktop;\n",
                 "[Added Associations]\napplication/x-dmw=zebcalc.desktop;\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zeb
