// The framework's string and text file.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

class CString {
 public:
  CString() = default;
  CString(const wchar_t* text) : text_(text ? text : L"") {}

  operator const wchar_t*() const { return text_.c_str(); }
  bool IsEmpty() const { return text_.empty(); }

  // Orders by 16-bit code unit.
  int Compare(const wchar_t* other) const { return text_.compare(other); }
  bool operator==(const CString& other) const = default;
  bool operator==(const wchar_t* other) const { return text_ == other; }

 private:
  std::wstring text_;
};

// Reads a text file in the ANSI code page, line by line.
class CStdioFile {
 public:
  bool Open(const wchar_t* path);
  // The next line without its line end; false at the end of the file.
  bool ReadString(CString& line);

 private:
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, std::fclose};
};
