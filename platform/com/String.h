// The framework's string and text file.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

class CString {
 public:
  CString() = default;
  CString(const wchar_t* text) : text_(text ? text : L"") {}

  operator const wchar_t*() const { return text_.c_str(); }
  bool IsEmpty() const { return text_.empty(); }

  // Orders by 16-bit code unit.
  int Compare(const wchar_t* other) const { return text_.compare(other); }
  int CompareNoCase(const wchar_t* other) const { return _wcsicmp(text_.c_str(), other); }
  bool operator==(const CString& other) const = default;
  bool operator==(const wchar_t* other) const { return text_ == other; }

 private:
  std::wstring text_;
};

class CStringArray {
 public:
  int GetSize() const { return static_cast<int>(texts_.size()); }
  const CString& operator[](int index) const { return texts_.at(index); }
  void Add(const CString& text) { texts_.push_back(text); }

 private:
  std::vector<CString> texts_;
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
