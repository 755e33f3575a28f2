// The kernel's string and its container library.
#pragma once

#include <memory>
#include <utility>

#include "com/String.h"

class TWCString : public CString {
 public:
  using CString::CString;
};

// A sequence with a cursor. The cursor's index is -1 while it stands on no element.
template <class T>
class TTable {
 public:
  TTable() = default;
  TTable(const TTable&) = delete;
  TTable& operator=(const TTable&) = delete;
  virtual ~TTable() = default;

  long GetLength() const { return length_; }
  long GetLastIndex() const { return length_ - 1; }
  long GetCur() const { return current_; }
  bool IsValidIndex(long index) const { return index >= 0 && index < length_; }
  bool IsBegin() const { return current_ < 0; }
  bool IsOut() const { return !IsValidIndex(current_); }

  virtual T& GetCurData() = 0;
  virtual void MoveTo(long index) = 0;
  virtual long AddTail(const T& value) = 0;

  // Outside the table this is an empty value.
  T& operator[](long index) {
    MoveTo(index);
    return GetCurData();
  }

  TTable& operator<<(const T& value) {
    AddTail(value);
    return *this;
  }

  // The first position of `value` in [from, to], or -1. A `to` of -1 is the last position.
  long Find(const T& value, long from, long to) {
    for (long index = from; index <= (to < 0 ? GetLastIndex() : to); ++index) {
      if ((*this)[index] == value) return index;
    }
    return -1;
  }

 protected:
  long current_ = -1;
  long length_ = 0;
};

template <class T>
struct TListNode {
  virtual ~TListNode() = default;

  T value{};
  TListNode* next = nullptr;
};

// A ring of nodes through a sentinel. A derived class makes the nodes, the sentinel included.
template <class T>
class TList : public TTable<T> {
 public:
  T& GetCurData() override { return cursor_->value; }
  TListNode<T>* GetCurPos() const { return cursor_; }

  void MoveToFirst() {
    cursor_ = sentinel_;
    MoveToNext();
  }

  void MoveToLast() {
    cursor_ = tail_;
    this->current_ = this->GetLastIndex();
  }

  void MoveToNext() {
    const long next = cursor_ == sentinel_ ? 0 : this->current_ + 1;
    cursor_ = cursor_->next;
    this->current_ = cursor_ == sentinel_ ? -1 : next;
  }

  long AddTail(const T& value) override {
    MoveToLast();
    InsertAfterCur(value);
    return this->GetLastIndex();
  }

  // The nodes after `position` leave the list without being freed. The cursor goes to the new tail.
  void DetachAfter(long position) {
    this->MoveTo(position);
    DetachAfterCur();
  }

  virtual TListNode<T>* InsertAfterCur(const T& value) = 0;
  virtual void DetachAfterCur() = 0;

 protected:
  TListNode<T>* sentinel_ = nullptr;
  TListNode<T>* tail_ = nullptr;
  TListNode<T>* cursor_ = nullptr;
};

// An open chain of pointers that owns what they point to. Access by index walks from the cursor.
template <class T>
class TDPtrList {
 public:
  TDPtrList() = default;
  TDPtrList(const TDPtrList&) = delete;
  TDPtrList& operator=(const TDPtrList&) = delete;
  ~TDPtrList() { RemoveAll(); }

  int Length() const { return length_; }

  // Null outside the list. Otherwise the cursor stays on the element.
  T* operator[](int index) const {
    if (index < 0 || index >= length_) return nullptr;
    if (!cursor_ || (index == 0 && current_ == length_ - 1)) Place(head_, 0);
    if (index == length_ - 1 && current_ == 0) Place(tail_, index);
    while (current_ > index) Place(cursor_->previous, current_ - 1);
    while (current_ < index) Place(cursor_->next, current_ + 1);
    return cursor_->data.get();
  }

  // Takes the pointer. It goes before the cursor, or after the tail when there is no cursor.
  void Append(T* data) {
    std::unique_ptr<T> owned(data);
    auto* node = new TDPtrListNode{std::move(owned), cursor_ ? cursor_->previous : tail_, cursor_};
    (node->previous ? node->previous->next : head_) = node;
    (node->next ? node->next->previous : tail_) = node;
    ++length_;
    ++current_;
  }

  void RemoveAll() {
    while (head_) delete std::exchange(head_, head_->next);
    tail_ = nullptr;
    length_ = 0;
    Place(nullptr, 0);
  }

 private:
  struct TDPtrListNode {
    std::unique_ptr<T> data;
    TDPtrListNode* previous;
    TDPtrListNode* next;
  };

  void Place(TDPtrListNode* cursor, int index) const {
    cursor_ = cursor;
    current_ = index;
  }

  int length_ = 0;
  mutable int current_ = 0;
  mutable TDPtrListNode* cursor_ = nullptr;
  TDPtrListNode* head_ = nullptr;
  TDPtrListNode* tail_ = nullptr;
};
