// What a class tells the Properties palette: its rows, in the order of its property map, and its settings.
//
//   {2, kData, L"柱子高度"},
//   {6, kData, L"截面深", ShownWhen(IsRectangle)},
//   {14, kMisc, L"材料", kMaterials, EditableUnless(&TDbColumn::IsShortColumn)},
//
// After its dispid and category a row takes, in any order: a name or NamedBy; a list (Choices, kTextStyles,
// kDimStyles, kLinetypes, ListedBy); a rule for showing and one for editing; ExpandedAs. The functions in a row take
// the open entity, or nothing if they need none.
#pragma once

#include <memory>

#include "common/Categories.h"
#include "common/Choices.h"
#include "common/SymbolTables.h"

namespace orvane {

// ---- Settings: what a class answers where its rows are silent.

enum class Fallback {
  kHost,            // the host's palette function over the property map
  kNotImplemented,  // E_NOTIMPL
  kUntouched,       // S_OK with nothing written
};

enum class Opens {
  kWhenNeeded,   // only for a row whose function takes the entity
  kAfterCommon,  // for every dispid but those with a common name, or the hidden shadow display and material
  kFirst,        // for every dispid
};

// Editable or ShowProperty.
struct FlagQuery {
  Fallback otherwise = Fallback::kHost;
  Opens opens = Opens::kWhenNeeded;
  HRESULT unopenable = E_NOTIMPL;
  bool hidesShadowAndMaterial = false;
};

inline constexpr FlagQuery PropertyQueryNotImplemented{.otherwise = Fallback::kNotImplemented};
inline constexpr FlagQuery ElementQueryIgnored{.otherwise = Fallback::kUntouched};
inline constexpr FlagQuery HideShadowAndMaterial{.otherwise = Fallback::kNotImplemented,
                                                 .hidesShadowAndMaterial = true};

// GetPredefinedStrings and GetPredefinedValue.
struct ListQuery {
  Fallback otherwise = Fallback::kHost;
  HRESULT unopenable = E_ACCESSDENIED;
  bool offersShadowTypes = true;
};

inline constexpr ListQuery DefaultGetPredefinedStrings{.otherwise = Fallback::kNotImplemented};

// The five operations of the expander, for a dispid that is not expanded.
inline constexpr Fallback ElementValueNotImplemented = Fallback::kNotImplemented;
inline constexpr Fallback ElementValueIgnored = Fallback::kUntouched;

struct PaletteSettings {
  bool namesCategories = true;       // false: S_FALSE for every category, which leaves its name to the host
  Opens names = Opens::kWhenNeeded;  // GetDisplayName; an entity that cannot be opened is E_ACCESSDENIED
  ListQuery lists{};
  FlagQuery editable = PropertyQueryNotImplemented;
  FlagQuery shown = PropertyQueryNotImplemented;
  Fallback elements = ElementValueNotImplemented;
};

// ---- What a row can be given.

// A rule's answer. Without one, the query goes on to its fallback.
using Answer = std::optional<bool>;

template <class Test>
struct ShownWhen {
  Test test;
};

template <class Test>
struct EditableWhen {
  Test test;
};

constexpr auto ShownUnless(auto test) { return ShownWhen{std::not_fn(test)}; }
constexpr auto EditableUnless(auto test) { return EditableWhen{std::not_fn(test)}; }

inline constexpr ShownWhen kHidden{[] { return false; }};
inline constexpr EditableWhen kReadOnly{[] { return false; }};

// A test that can only say no: when it passes, the fallback answers.
constexpr auto OrFallback(auto test) {
  return [test](auto& entity) { return std::invoke(test, entity) ? Answer() : Answer(false); };
}

// The function gives a text that outlives the call.
template <class Function>
struct NamedBy {
  Function name;
};

// The function gives Choices, or a vector of texts whose cookies are their positions.
template <class Function>
struct ListedBy {
  Function list;
};

// Shows a property as equal groups of numbers. `Groups` has:
//   std::vector<std::wstring> Texts()              the names of the elements of one group
//   int Count(entity)                              the number of groups
//   double Get(entity, int group, int element)     or a Result<double>
//   Check(entity, group, element, double)          optional: why a write would fail or be ignored; asked first
//   Set(entity, int group, int element, double)    a rule; the write has been announced
//   Mark(entity, int group)                        optional: runs after each read
template <class Groups>
struct ExpandedAs {
  Groups groups;
};

// The getter of a property whose values go out through the expander alone. It has no need of the entity.
inline HRESULT EmptyPropertyAccessor(VARIANT* value) {
  if (!value) return E_POINTER;
  VariantInit(value);
  return S_OK;
}

// ---- The description, with the entity's type taken out so that one set of handlers serves every class.

// A function of the open entity, or of nothing.
template <class Value>
struct EntityFunction {
  template <class Entity, class Function>
  static EntityFunction Over(Function function) {
    if constexpr (std::is_invocable_v<Function>) {
      return {[function](AcDbEntity*) { return Value(function()); }, false};
    } else {
      return {[function](AcDbEntity* entity) { return Value(std::invoke(function, static_cast<Entity&>(*entity))); },
              true};
    }
  }

  explicit operator bool() const { return call != nullptr; }

  std::function<Value(AcDbEntity*)> call;
  bool needsEntity = false;
};

// A value list as it stands at one moment.
class ValueList {
 public:
  explicit ValueList(const Choices& choices) : choices_(choices) {}
  explicit ValueList(std::vector<std::wstring> texts) : texts_(std::move(texts)) {}

  std::vector<ListEntry> Entries() const { return choices_ ? choices_->Entries() : Numbered(texts_); }
  HRESULT Pick(DWORD cookie, VARIANT* value) const {
    if (choices_) return choices_->Pick(cookie, value);
    return cookie < texts_.size() ? HandOut(texts_[cookie], value) : E_INVALIDARG;
  }

 private:
  std::optional<Choices> choices_;
  std::vector<std::wstring> texts_;
};

struct Expansion {
  std::vector<std::wstring> texts;
  std::function<int(AcDbEntity&)> count;
  std::function<Result<double>(AcDbEntity&, int group, int element)> get;
  std::function<HRESULT(AcDbEntity&, int group, int element, double value)> check;  // before a write is announced
  std::function<HRESULT(AcDbEntity&, int group, int element, double value)> set;
  std::function<void(AcDbEntity&, int group)> mark;
};

struct RowDescription {
  RowDescription(DISPID dispid, Category category);
  RowDescription(const RowDescription&);
  ~RowDescription();

  void SetName(const wchar_t* text);
  void SetList(const Choices& choices);

  DISPID dispid;
  Category category;
  EntityFunction<const wchar_t*> name;
  EntityFunction<ValueList> list;
  const RecordList* records = nullptr;
  EntityFunction<Answer> shown;
  EntityFunction<Answer> editable;
  std::shared_ptr<const Expansion> expansion;
};

class PaletteDescription {
 public:
  PaletteDescription(const AcRxClass* entityClass, const PaletteSettings& settings);

  // A dispid may have two rows, to stand twice in the map. The first of them speaks for it.
  void Add(const RowDescription& row);
  // For a dispid without a row, a row that says nothing.
  const RowDescription& Row(DISPID dispid) const;
  PropertyMap Map() const { return map_.data(); }
  bool ExpandsAnything() const;

  const AcRxClass* entityClass;
  PaletteSettings settings;
  EntityFunction<const wchar_t*> typeName;

 private:
  std::vector<RowDescription> rows_;
  std::vector<ACAD_OPMPROPMAP_ENTRY> map_{{}};
};

// ---- What a class writes.

template <class Entity>
class PaletteRow : public RowDescription {
 public:
  template <class... Options>
  PaletteRow(DISPID dispid, Category category, const Options&... options) : RowDescription(dispid, category) {
    (Take(options), ...);
  }

 private:
  template <class Value, class Function>
  static void Assign(EntityFunction<Value>& slot, const Function& function) {
    slot = EntityFunction<Value>::template Over<Entity>(function);
  }

  void Take(const wchar_t* text) { SetName(text); }
  void Take(const Choices& choices) { SetList(choices); }
  void Take(const RecordList& table) { records = &table; }
  template <class Function>
  void Take(const NamedBy<Function>& option) {
    Assign(name, option.name);
  }
  template <class Function>
  void Take(const ListedBy<Function>& option) {
    Assign(list, option.list);
  }
  template <class Test>
  void Take(const ShownWhen<Test>& option) {
    Assign(shown, option.test);
  }
  template <class Test>
  void Take(const EditableWhen<Test>& option) {
    Assign(editable, option.test);
  }

  template <class Groups>
  void Take(const ExpandedAs<Groups>& option) {
    const Groups& groups = option.groups;
    expansion = std::make_shared<Expansion>(
        groups.Texts(), [groups](AcDbEntity& entity) { return groups.Count(static_cast<Entity&>(entity)); },
        [groups](AcDbEntity& entity, int group, int element) {
          return groups.Get(static_cast<Entity&>(entity), group, element);
        },
        [groups]([[maybe_unused]] AcDbEntity& entity, [[maybe_unused]] int group, [[maybe_unused]] int element,
                 [[maybe_unused]] double value) {
          if constexpr (requires(Entity & typed) { groups.Check(typed, 0, 0, 0.0); }) {
            return groups.Check(static_cast<Entity&>(entity), group, element, value);
          }
          return S_OK;
        },
        [groups](AcDbEntity& entity, int group, int element, double value) {
          return Perform([&] { return groups.Set(static_cast<Entity&>(entity), group, element, value); });
        },
        [groups]([[maybe_unused]] AcDbEntity& entity, [[maybe_unused]] int group) {
          if constexpr (requires(Entity & typed) { groups.Mark(typed, 0); }) {
            groups.Mark(static_cast<Entity&>(entity), group);
          }
        });
  }
};

// Rows in map order. A family and its members join theirs with +.
template <class Entity>
class PaletteRows : public std::vector<RowDescription> {
 public:
  PaletteRows(std::initializer_list<PaletteRow<Entity>> rows) : vector(rows.begin(), rows.end()) {}

  friend PaletteRows operator+(PaletteRows first, const PaletteRows& second) {
    std::ranges::copy(second, std::back_inserter(first));
    return first;
  }
};

template <class Entity>
class PaletteOf : public PaletteDescription {
 public:
  // The type name is a text, or a function of the entity that gives one.
  template <class TypeName>
  PaletteOf(TypeName name, const PaletteRows<Entity>& rows, const PaletteSettings& settings = {})
      : PaletteDescription(Entity::desc(), settings) {
    if constexpr (std::is_convertible_v<TypeName, const wchar_t*>) {
      typeName = EntityFunction<const wchar_t*>::Over<Entity>([name] { return name; });
    } else {
      typeName = EntityFunction<const wchar_t*>::Over<Entity>(name);
    }
    for (const RowDescription& row : rows) Add(row);
  }
};

}  // namespace orvane
