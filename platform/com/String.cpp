#include "com/String.h"

#include <windows.h>

bool CStdioFile::Open(const wchar_t* path) {
  file_.reset(_wfopen(path, L"rt"));
  return file_ != nullptr;
}

bool CStdioFile::ReadString(CString& line) {
  std::string bytes;
  int byte = std::fgetc(file_.get());
  if (byte == EOF) return false;
  for (; byte != EOF && byte != '\n'; byte = std::fgetc(file_.get())) bytes.push_back(static_cast<char>(byte));

  std::wstring text(bytes.size(), L'\0');
  const int size = static_cast<int>(bytes.size());
  MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, text.data(), size);
  line = text.c_str();
  return true;
}
