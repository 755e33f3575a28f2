#pragma once

#include "kernel/Containers.h"

// A circular, doubly linked list with a sentinel node and a cursor. The kernel declares it but does not export it.
template <class T>
class TDualPtrList : public TList<T> {
  using Node = TListNode<T>;
  using TList<T>::sentinel_, TList<T>::tail_, TList<T>::cursor_, TList<T>::current_, TList<T>::length_;

 public:
  TDualPtrList() {
    sentinel_ = cursor_ = new TDualListNode;
    CloseAt(sentinel_);
  }

  ~TDualPtrList() override {
    TDualPtrList::RemoveAll();
    delete sentinel_;
  }

  // Outside the list, the cursor goes to the sentinel.
  void MoveTo(long index) override {
    if (!this->IsValidIndex(index)) return Place(sentinel_, -1);
    if (index == 0) return this->MoveToFirst();
    if (index == this->GetLastIndex()) return this->MoveToLast();
    Place(GetNodeAt(index), index);
  }

  void MoveToPrev() { Place(Previous(cursor_), cursor_ == sentinel_ ? length_ - 1 : current_ - 1); }

  // Walks from the cursor, which stays. The positions -1 and length give the sentinel.
  Node* GetNodeAt(long index) const {
    Node* node = cursor_;
    for (long position = current_; position < index; ++position) node = node->next;
    for (long position = current_; position > index; --position) node = Previous(node);
    return node;
  }

  // The element before one of this list's elements; null for null and for the first.
  const T* GetPrev(const T* element) const {
    for (Node* node = sentinel_->next; node != sentinel_ && node->next != sentinel_; node = node->next) {
      if (&node->next->value == element) return &node->value;
    }
    return nullptr;
  }

  // The cursor moves to the new element.
  Node* InsertAfterCur(const T& value) override {
    auto created = std::make_unique<TDualListNode>();
    created->value = value;
    Node* node = created.release();
    Link(node, cursor_->next);
    Link(cursor_, node);
    if (cursor_ == tail_) tail_ = node;
    ++length_;
    Place(node, current_ + 1);
    return node;
  }

  // The cursor steps back.
  void RemoveCur() {
    if (cursor_ == sentinel_) return;
    const std::unique_ptr<Node> removed(cursor_);
    MoveToPrev();
    Link(cursor_, removed->next);
    if (removed.get() == tail_) tail_ = cursor_;
    --length_;
  }

  void RemoveAll() {
    this->MoveToLast();
    while (length_ > 0) RemoveCur();
  }

  // The list ends at the cursor. The nodes after it are not freed.
  void DetachAfterCur() override {
    CloseAt(cursor_);
    length_ = current_ + 1;
  }

  // Moves the source's nodes from a position on to the end of this list, and returns this list's length.
  long AppendFrom(TDualPtrList& source, long from) {
    if (!source.IsValidIndex(from)) return length_;
    source.MoveTo(from);
    Node* first = source.GetCurPos();
    source.MoveToLast();
    Node* last = source.GetCurPos();
    const long moved = source.GetLength() - from;
    source.DetachAfter(from - 1);
    Link(tail_, first);
    CloseAt(last);
    return length_ += moved;
  }

  // The cursor stays on its element.
  void Reverse() {
    Node* node = sentinel_;
    do {
      std::swap(node->next, Previous(node));
      node = Previous(node);
    } while (node != sentinel_);
    tail_ = Previous(sentinel_);
    if (cursor_ != sentinel_) current_ = length_ - 1 - current_;
  }

  // Turns the list so that the element at `from` stands at `to`. The cursor goes to the new first element.
  void Rotate(long from, long to) {
    if (from == to || length_ == 0) return;
    Node* first = GetNodeAt(((from - to) % length_ + length_) % length_);
    Link(tail_, sentinel_->next);
    Node* last = Previous(first);
    Link(sentinel_, first);
    CloseAt(last);
    Place(first, 0);
  }

  // A stable insertion sort. An element follows another when `compare` of the two is above 0.
  template <class Compare>
  void Sort(Compare compare) {
    for (long index = 1; index < length_; ++index) {
      MoveTo(index);
      const T key = cursor_->value;
      if (compare(Previous(cursor_)->value, key) <= 0) continue;
      RemoveCur();
      while (!this->IsBegin() && compare(cursor_->value, key) > 0) MoveToPrev();
      InsertAfterCur(key);
    }
  }

  void Sort(bool ascending) {
    Sort([ascending](const T& left, const T& right) { return ascending ? left.Compare(right) : right.Compare(left); });
  }

 private:
  struct TDualListNode : Node {
    Node* previous = nullptr;
  };

  static Node*& Previous(Node* node) { return static_cast<TDualListNode*>(node)->previous; }

  static void Link(Node* before, Node* after) {
    before->next = after;
    Previous(after) = before;
  }

  void CloseAt(Node* tail) {
    tail_ = tail;
    Link(tail, sentinel_);
  }

  void Place(Node* cursor, long index) {
    cursor_ = cursor;
    current_ = index;
  }
};
