/*
 * Exercises the reader of text data files: numbers and fixed-width texts, read singly or with the
 * rest of the line dropped by the Readln forms. Errors take one of two paths. Unchecked, a bad
 * number or a missing file stays pending, and reads give 0 or an empty text until IOResult fetches
 * and clears the error. Checked, the same error is thrown as TextDateiFehler with file, line and
 * code.
 */
#include "platform/TextDatei.h"

#include <gtest/gtest.h>

#include <clocale>

#include "support/TestSupport.h"

using gw::TextDatei;

namespace {

// Reads from memory; the name serves the error reports, where a test below expects it back from
// e.file().
TextDatei FromText(std::string_view content) {
  TextDatei f;
  f.OpenText("test.txt", content);
  return f;
}

TEST(TextDatei, NumbersSkipBlanksAndLineEndsThenTheRestOfTheLine) {
  auto f = FromText("  12 the rest is ignored\r\n\r\n\t-7\n3.25 x\n+4\n");
  EXPECT_EQ(f.ReadlnInt(), 12);
  // The empty line where a number is expected shifts the reading on.
  EXPECT_EQ(f.ReadlnInt(), -7);
  EXPECT_FLOAT_EQ(f.ReadlnReal(), 3.25f);
  EXPECT_EQ(f.ReadlnInt(), 4);
  EXPECT_EQ(f.IOResult(), gw::IoOk);
}

TEST(TextDatei, TextFieldsTakeAtMostTheirWidthOfTheLine) {
  auto f = FromText("ABCDEFGHIJ\r\nshort\r\n  padded  \r\nnext\n");
  EXPECT_EQ(f.ReadlnText(4), "ABCD");  // the rest of the line is skipped
  EXPECT_EQ(f.ReadlnText(20), "short");  // never past the line end
  EXPECT_EQ(TextDatei::Trim(f.ReadlnText(20)), "padded");
  EXPECT_EQ(f.ReadlnText(20), "next");
}

TEST(TextDatei, ValuesOnOneLineAndTheLineCounter) {
  auto f = FromText("Hans           3 7 rest\nnext 1\n");
  // The field is 4 letters and 11 blanks. ReadText keeps the blanks and stops right behind them,
  // so the next read starts at the 3.
  EXPECT_EQ(f.ReadText(15), "Hans           ");
  EXPECT_EQ(f.ReadInt(), 3);
  EXPECT_EQ(f.ReadInt(), 7);
  // ReadInt stays on its line after the 7; SkipLine drops the remaining text and moves the counter
  // from 1 to 2.
  f.SkipLine();
  EXPECT_EQ(f.LineNumber(), 2);
  EXPECT_EQ(f.ReadlnText(4), "next");
}

TEST(TextDatei, EndOfFileReadsZeroAndEmptyWithoutError) {
  auto f = FromText("5\n");
  EXPECT_EQ(f.ReadlnInt(), 5);
  // A missing value looks like a stored 0 here; only Eof tells the two apart.
  EXPECT_EQ(f.ReadlnInt(), 0);
  EXPECT_EQ(f.ReadlnReal(), 0.0f);
  EXPECT_EQ(f.ReadlnText(10), "");
  EXPECT_TRUE(f.Eof());
  EXPECT_EQ(f.IOResult(), gw::IoOk);
}

TEST(TextDatei, SeekEofLooksPastBlanksAndLineEnds) {
  auto f = FromText("1\r\n  \r\n\t2 \r\n \r\n\r\n");
  EXPECT_FALSE(f.SeekEof());
  EXPECT_EQ(f.ReadlnInt(), 1);
  EXPECT_FALSE(f.SeekEof());  // only blank lines before the 2
  EXPECT_EQ(f.LineNumber(), 3);
  EXPECT_EQ(f.ReadlnInt(), 2);
  EXPECT_TRUE(f.SeekEof());  // nothing but blanks left
  TextDatei zu;
  // A reader that was never opened counts as being at its end.
  EXPECT_TRUE(zu.SeekEof());
}

TEST(TextDatei, MalformedNumbersGiveZeroAndLeaveTheErrorPendingUntilFetched) {
  // Overflow counts as malformed too: 99999999999 does not fit 32 bits, and 1e39 and -4e38 are
  // fine as doubles but beyond the float limit of about 3.4e38.
  struct Case {
    const char* token;
    bool as_int;
  } cases[] = {{"12abc", true}, {"3.5", true}, {"99999999999", true}, {"1,5", false},
               {"nan", false},  {"inf", false}, {"-", false},          {"1e", false},
               {"1e39", false},  {"-4e38", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.token);
    // The 5 and the 6 show whether a read during the pending error consumed anything: if it did,
    // the last read would give 6.
    auto f = FromText(std::string(c.token) + "\n5\n6\n");
    if (c.as_int)
      EXPECT_EQ(f.ReadlnInt(), 0);
    else
      EXPECT_EQ(f.ReadlnReal(), 0.0f);
    EXPECT_TRUE(f.ErrorPending());
    // While the error is pending nothing is read.
    EXPECT_EQ(f.ReadlnInt(), 0);
    // Fetching the code also clears it, so the second call reports IoOk and reading works again.
    EXPECT_EQ(f.IOResult(), gw::IoBadNumber);
    EXPECT_EQ(f.IOResult(), gw::IoOk);
    // The line skip of the failed read did not happen either: reading goes
    // on after the bad token.
    EXPECT_EQ(f.ReadlnInt(), 5);
  }
}

TEST(TextDatei, CheckedReadsReportTheFileAndTheLine) {
  auto f = FromText("1\n2\nzwei\n");
  f.SetChecked(true);
  EXPECT_EQ(f.ReadlnInt(), 1);
  EXPECT_EQ(f.ReadlnInt(), 2);
  try {
    f.ReadlnInt();
    FAIL() << "no error reported";
  } catch (const gw::TextDateiFehler& e) {
    EXPECT_EQ(e.line(), 3);
    EXPECT_EQ(e.code(), gw::IoBadNumber);
    EXPECT_EQ(e.file(), "test.txt");
  }
}

TEST(TextDatei, APendingErrorIsReportedByTheFirstCheckedRead) {
  auto f = FromText("1\nx\n3\n4\n");
  EXPECT_EQ(f.ReadlnInt(), 1);
  EXPECT_EQ(f.ReadlnInt(), 0);  // unchecked: pending
  // Stands outside the try block: switching must not throw by itself, the next read does.
  f.SetChecked(true);
  try {
    f.ReadlnInt();
    FAIL() << "no error reported";
  } catch (const gw::TextDateiFehler& e) {
    EXPECT_EQ(e.line(), 2);  // where it arose
  }
}

TEST(TextDatei, MissingFileIsPendingUncheckedAndThrowsChecked) {
  TextDatei f("/nonexistent/folder/file.txt");
  EXPECT_EQ(f.ReadlnInt(), 0);
  EXPECT_EQ(f.ReadlnText(5), "");
  EXPECT_EQ(f.IOResult(), gw::IoFileNotFound);
  EXPECT_THROW(TextDatei("/nonexistent/folder/file.txt", true), gw::TextDateiFehler);
}

TEST(TextDatei, DecimalPointIsAlwaysAPointWhateverTheLocale) {
  // A locale with a decimal comma, if the machine has one.
  for (const char* loc : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"}) {
    // A locale the machine lacks gives null and changes nothing; with none of them the test still
    // passes, but under the current locale.
    if (std::setlocale(LC_ALL, loc)) break;
  }
  auto f = FromText("1.5\n2,5\n");
  EXPECT_FLOAT_EQ(f.ReadlnReal(), 1.5f);
  EXPECT_EQ(f.ReadlnReal(), 0.0f);
  EXPECT_EQ(f.IOResult(), gw::IoBadNumber);
  // The locale is process-wide, so later tests would inherit it.
  std::setlocale(LC_ALL, "C");
}

TEST(TextDatei, ReadsRealFilesThroughTheFileLayer) {
  std::string dir = gwtest::MakeTempFolder("text");
  gwtest::WriteFile(dir + "Daten/Werte.TXT", "42\r\n");
  // Letter case and separators differ from the file as written, so the file layer has to match
  // both.
  TextDatei f(dir + "daten\\werte.txt");
  EXPECT_EQ(f.ReadlnInt(), 42);
  EXPECT_EQ(f.IOResult(), gw::IoOk);
}

TEST(ParseDouble, AcceptsTheFormsOfTheDataFiles) {
  struct Case {
    const char* s;
    double v;
  } cases[] = {{"0", 0}, {"-2.5", -2.5}, {"+3", 3}, {".5", 0.5}, {"5.", 5}, {"1e3", 1000}, {"-1.25E-2", -0.0125}};
  for (const auto& c : cases) {
    // No case expects -99, so a success that stores nothing is noticed.
    double v = -99;
    EXPECT_TRUE(gw::ParseDouble(c.s, v)) << c.s;
    EXPECT_DOUBLE_EQ(v, c.v) << c.s;
  }
}

}  // namespace
