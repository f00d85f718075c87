// Reading of the line-oriented text data files, value by value:
//  - a number is taken after skipping blanks and line ends, as the run of
//    non-blank characters that follows; the "ln" forms then skip the rest of
//    the line, so an empty line where a number is expected shifts the reading
//    to the next line;
//  - a text field of width n takes at most n characters of the current line;
//  - at the end of the file numbers read as 0 and texts as empty, without error;
//  - the decimal point is always ".", whatever the process locale says.
//
// Errors (missing file, malformed number) follow the unchecked/checked rule of
// the data readers: unchecked, the value is 0 (or empty), the error stays
// pending and every further read returns 0 / empty until IOResult() fetches
// and clears it; checked, a read that fails or finds an error pending throws
// TextDateiFehler naming the file and the line.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gw {

// Error codes as the readers report them.
enum IoCode : int {
  IoOk = 0,
  IoFileNotFound = 2,
  IoReadPastEnd = 100,
  IoNotOpen = 103,
  IoBadNumber = 106,
};

class TextDateiFehler : public std::runtime_error {
 public:
  TextDateiFehler(const std::string& file, int line, int code, const std::string& what);
  const std::string& file() const { return file_; }
  int line() const { return line_; }
  int code() const { return code_; }

 private:
  std::string file_;
  int line_;
  int code_;
};

class TextDatei {
 public:
  TextDatei() = default;
  // Opens through the file layer.  A missing file leaves IoFileNotFound pending
  // (and throws when checked).
  explicit TextDatei(std::string_view path, bool checked = false);

  bool Open(std::string_view path);
  // Reads from memory (tests and generated data).
  void OpenText(std::string_view path_for_messages, std::string_view content);
  bool IsOpen() const { return open_; }
  void Close();

  void SetChecked(bool checked) { checked_ = checked; }
  bool Checked() const { return checked_; }

  // Returns the pending error code and clears it.
  int IOResult();
  bool ErrorPending() const { return pending_ != IoOk; }

  // Value reads that stay on the line after the value.
  std::int32_t ReadInt();
  std::int64_t ReadInt64();
  float ReadReal();
  double ReadDouble();
  // At most `width` characters of the current line (never past its end).
  std::string ReadText(std::size_t width);
  // The rest of the current line (all of it).
  std::string ReadRestOfLine();
  // Skips to the start of the next line.
  void SkipLine();

  // The same, followed by SkipLine.
  std::int32_t ReadlnInt();
  std::int64_t ReadlnInt64();
  float ReadlnReal();
  double ReadlnDouble();
  std::string ReadlnText(std::size_t width);
  std::string ReadlnLine() { return ReadlnText(static_cast<std::size_t>(-1)); }

  bool Eof() const;
  bool Eoln() const;
  // Skips blanks and line ends; true when nothing else is left in the file.
  // Readers that treat an early end as an error ask this before a value.
  bool SeekEof();
  // 1-based number of the line the next read starts in.
  int LineNumber() const { return line_; }
  const std::string& Path() const { return path_; }

  // Trims leading and trailing blanks (spaces and tabs).
  static std::string Trim(std::string_view s);

 private:
  bool Blocked();
  void Fail(int code, const std::string& what);
  std::string Token();
  void SkipBlanks();

  std::string path_;
  std::vector<char> data_;
  std::size_t pos_ = 0;
  int line_ = 1;
  bool open_ = false;
  bool checked_ = false;
  int pending_ = IoOk;
  int pending_line_ = 0;  // the line in which the pending error arose
};

// Reading of a file in which every value must be there (the readers of the
// airfields and of the models): the file is read checked, and the end of the
// file before a value is an error too (IoReadPastEnd), reported with the
// file, the line and the text given for a file that ends early.
class PflichtLeser {
 public:
  PflichtLeser(TextDatei& f, std::string zu_kurz) : f_(f), zu_kurz_(std::move(zu_kurz)) {}
  std::int32_t Int();
  float Real();
  std::int32_t IntLn();
  float RealLn();
  std::string TextLn(std::size_t width);
  // Two reals on one line (longitude, latitude), then the rest of the line.
  void Position(float& lon, float& lat);
  void Zeilenende() { f_.SkipLine(); }
  // Skips whole lines, each of which must be there.
  void Skip(int zeilen = 1);
  int Zeile() const { return f_.LineNumber(); }
  const std::string& Datei() const { return f_.Path(); }

 private:
  void Da();
  [[noreturn]] void Ende();
  TextDatei& f_;
  std::string zu_kurz_;
};

// Parsing of one number token ("." decimal point, optional sign and exponent).
bool ParseInt32(std::string_view s, std::int32_t& out);
bool ParseInt64(std::string_view s, std::int64_t& out);
bool ParseDouble(std::string_view s, double& out);

}  // namespace gw
