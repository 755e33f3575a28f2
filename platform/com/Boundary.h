// The edge between C++ and COM.
#pragma once

#include <ole2.h>

#include <new>

// Runs the body of a COM method. No exception gets past it.
template <class Body>
HRESULT ComCall(Body&& body) noexcept {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_UNEXPECTED;
  }
}

// Leaves error information for the caller and returns `result`. Its source is the ProgID of `clsid`, if any.
HRESULT ReportError(const CLSID& clsid, const wchar_t* description, const IID& iid, HRESULT result) noexcept;

struct TaskMemoryDeleter {
  void operator()(void* memory) const { CoTaskMemFree(memory); }
};

#define RETURN_IF_FAILED(expression)                                           \
  do {                                                                         \
    if (const HRESULT result_ = (expression); FAILED(result_)) return result_; \
  } while (false)
