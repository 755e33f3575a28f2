/*
 * Answers a property palette's questions about one entity: categories, names, value lists, whether
 * a property is editable or shown, and the elements of an expanded property. A call looks at the
 * class's description first, mostly at the row of the dispid, and turns to the host's AcOpm
 * functions or a plain status when the description has no answer. The work runs inside ComCall,
 * and Subject opens the entity when a step wants it. Two things outlast a call in Memory: the
 * record ids behind an offered list, which GetPredefinedValue needs from an earlier
 * GetPredefinedStrings, and the group last read or written.
 */
#include "common/PaletteHandlers.h"

#include "com/Module.h"
#include "common/Display.h"

namespace orvane {
namespace {

// Settles a question that the description leaves open. askHost runs for kHost alone; kUntouched
// reports S_OK and leaves the caller's out values as they were, and anything else is E_NOTIMPL.
template <class AskHost>
HRESULT FallBack(Fallback fallback, AskHost askHost) {
  if (fallback == Fallback::kHost) return askHost();
  return fallback == Fallback::kUntouched ? S_OK : E_NOTIMPL;
}

HINSTANCE GetResourceInstance() { return g_module.GetResourceInstance(); }

// Both answer S_FALSE, with nothing written, for any dispid but the shadow display's.
HRESULT GetShadowTypeStrings(DISPID dispid, CALPOLESTR* texts, CADWORD* cookies) {
  return dispid == dispid::kShadowType ? HandOut(ShadowTypeTexts.Entries(), texts, cookies) : S_FALSE;
}

// The cookie is resolved by the same ShadowTypeTexts that supplied the entries, so nothing has to
// be remembered between the two calls.
HRESULT GetShadowTypeValue(DISPID dispid, DWORD cookie, VARIANT* value) {
  return dispid == dispid::kShadowType ? ShadowTypeTexts.Pick(cookie, value) : S_FALSE;
}

}  // namespace

// The entity that one query is about. It is opened at most once, when first wanted, and closed with the query.
class PaletteHandlers::Subject {
 public:
  // The lock receives the entity's id for writing and a null id for reading. Nothing is opened
  // yet, so a failure to open shows up in OpenIf.
  explicit Subject(const PaletteHandlers& handlers, AcDb::OpenMode mode = AcDb::kForRead)
      : handlers_(handlers), mode_(mode), lock_(mode == AcDb::kForWrite ? handlers.EntityId() : AcDbObjectId()) {}

  // False if the entity is wanted and cannot be opened.
  bool OpenIf(bool wanted) {
    // True does not promise an entity: if it was not wanted, Entity() may still be null. Once
    // open, it is kept, so a query can call this again at each step that might need it.
    if (!wanted || Entity()) return true;
    AcDbObject* object = nullptr;
    acdbOpenAcDbObject(object, handlers_.EntityId(), mode_, handlers_.Description().entityClass);
    // The pointer takes over the open object and closes it when the query ends, on early returns
    // too.
    entity_.acquire(static_cast<AcDbEntity*>(object));
    return object != nullptr;
  }

  AcDbEntity* Entity() const { return entity_.object(); }

 private:
  const PaletteHandlers& handlers_;
  AcDb::OpenMode mode_;
  // Declared before entity_, because members are destroyed in reverse order: the entity is closed
  // while the lock is still held.
  AcAxDocLock lock_;
  AcDbObjectPointer<AcDbEntity> entity_;
};

PaletteHandlers::Memory& PaletteHandlers::Remember() {
  if (!memory_) memory_ = std::make_unique<Memory>();
  return *memory_;
}

// ---- Categories and names

STDMETHODIMP PaletteHandlers::MapPropertyToCategory(DISPID dispid, PROPCAT* category) {
  if (!category) return E_POINTER;
  return ComCall([&] { return AcOpmMapPropertyToCategory(Self(), Description().Map(), dispid, category); });
}

STDMETHODIMP PaletteHandlers::GetCategoryName(PROPCAT category, LCID locale, BSTR* name) {
  if (!name) return E_POINTER;
  return ComCall([&] {
    if (!Description().settings.namesCategories) return S_FALSE;
    // Only S_FALSE passes the question on to the host. A failure ends the call here, just as a
    // name that was found does.
    if (const HRESULT common = GetCommonCategoryName(category, name); common != S_FALSE) return common;
    return AcOpmGetCategoryName(Self(), GetResourceInstance(), Description().Map(), category, locale, name);
  });
}

STDMETHODIMP PaletteHandlers::GetDisplayString(DISPID dispid, BSTR* text) {
  if (!text) return E_POINTER;
  return ComCall([&] { return AcOpmGetDisplayString(Self(), Description().Map(), dispid, text); });
}

STDMETHODIMP PaletteHandlers::MapPropertyToPage(DISPID dispid, CLSID* page) {
  if (!page) return E_POINTER;
  return ComCall([&] { return AcOpmMapPropertyToPage(Self(), Description().Map(), dispid, page); });
}

// Tries the common names, then the row's own name, then the host. The settings decide whether the
// entity must open before the first step, before the second, or just for a rule that needs it, and
// so which dispids still get a name when it cannot be opened.
STDMETHODIMP PaletteHandlers::GetDisplayName(DISPID dispid, BSTR* name) {
  if (!name) return E_POINTER;
  return ComCall([&] {
    const PaletteDescription& palette = Description();
    Subject subject(*this);
    if (!subject.OpenIf(palette.settings.names == Opens::kFirst || palette.typeName.needsEntity)) return E_ACCESSDENIED;
    // Entity() is null here if neither the settings nor typeName asked for it.
    const HRESULT common = GetCommonDisplayName(dispid, name, palette.typeName.call(subject.Entity()));
    if (common != S_FALSE) return common;

    const auto& own = palette.Row(dispid).name;
    if (!subject.OpenIf(palette.settings.names == Opens::kAfterCommon || own.needsEntity)) return E_ACCESSDENIED;
    if (own) return HandOut(own.call(subject.Entity()), name);
    return AcOpmGetDisplayName(Self(), GetResourceInstance(), palette.Map(), dispid, name);
  });
}

// ---- Value lists

STDMETHODIMP PaletteHandlers::GetPredefinedStrings(DISPID dispid, CALPOLESTR* texts, CADWORD* cookies) {
  if (!texts || !cookies) return E_POINTER;
  return ComCall([&] {
    const ListQuery& query = Description().settings.lists;
    if (query.offersShadowTypes) {
      if (const HRESULT shadow = GetShadowTypeStrings(dispid, texts, cookies); shadow != S_FALSE) return shadow;
    }
    const RowDescription& row = Description().Row(dispid);
    // The list function stores the ids under the row's RecordList, so rows that share one table
    // also share the ids offered last.
    if (row.records) return row.records->list(texts, cookies, Remember().offered[row.records]);
    Subject subject(*this);
    if (!subject.OpenIf(row.list.needsEntity)) return query.unopenable;
    if (row.list) return HandOut(row.list.call(subject.Entity()).Entries(), texts, cookies);
    return FallBack(query.otherwise, [&] {
      return AcOpmGetPredefinedStrings(Self(), GetResourceInstance(), Description().Map(), dispid, texts, cookies);
    });
  });
}

STDMETHODIMP PaletteHandlers::GetPredefinedValue(DISPID dispid, DWORD cookie, VARIANT* value) {
  if (!value) return E_POINTER;
  return ComCall([&] {
    const ListQuery& query = Description().settings.lists;
    if (query.offersShadowTypes) {
      if (const HRESULT shadow = GetShadowTypeValue(dispid, cookie, value); shadow != S_FALSE) return shadow;
    }
    const RowDescription& row = Description().Row(dispid);
    if (row.records) {
      // If this list was never offered, the lookup makes an empty one and every cookie fails the
      // range check below. With three ids, cookies 0 to 2 are accepted and 3 gives E_FAIL.
      const PredefinedIdList& ids = Remember().offered[row.records];
      return cookie < ids.size() ? row.records->pick(ids[cookie], value) : E_FAIL;
    }
    Subject subject(*this);
    if (!subject.OpenIf(row.list.needsEntity)) return query.unopenable;
    // Unlike a record list, this one is built anew for each call, so its cookies must mean the
    // same in both calls.
    if (row.list) return row.list.call(subject.Entity()).Pick(cookie, value);
    return FallBack(query.otherwise,
                    [&] { return AcOpmGetPredefinedValue(Self(), Description().Map(), dispid, cookie, value); });
  });
}

// ---- Editable and shown

HRESULT PaletteHandlers::AnswerFlag(FlagQuery PaletteSettings::*which, EntityFunction<Answer> RowDescription::*rules,
                                    HostFlagFunction host, DISPID dispid, BOOL* flag) noexcept {
  if (!flag) return E_POINTER;
  return ComCall([&] {
    // The two member pointers select the setting and the row's rule, which lets Editable and
    // ShowProperty share this one path.
    const FlagQuery& query = Description().settings.*which;
    Subject subject(*this);
    if (!subject.OpenIf(query.opens == Opens::kFirst)) return query.unopenable;

    // This false stands for the shadow display and the material when the setting hides them: they
    // get FALSE without a look at their row. With kFirst the entity must still have opened before
    // that.
    Answer answer = false;
    if (!query.hidesShadowAndMaterial || (dispid != dispid::kShadowType && dispid != dispid::kMaterial)) {
      const EntityFunction<Answer>& rule = Description().Row(dispid).*rules;
      if (!subject.OpenIf(query.opens == Opens::kAfterCommon || rule.needsEntity)) return query.unopenable;
      answer = rule ? rule.call(subject.Entity()) : Answer();
    }
    // An empty answer means that there is no rule or that the rule left the matter open. That
    // differs from an answer of false, which is written to the flag.
    if (!answer) return FallBack(query.otherwise, [&] { return host(Self(), Description().Map(), dispid, flag); });
    *flag = *answer;
    return S_OK;
  });
}

STDMETHODIMP PaletteHandlers::Editable(DISPID dispid, BOOL* editable) {
  return AnswerFlag(&PaletteSettings::editable, &RowDescription::editable, AcOpmEditable, dispid, editable);
}

STDMETHODIMP PaletteHandlers::ShowProperty(DISPID dispid, BOOL* show) {
  return AnswerFlag(&PaletteSettings::shown, &RowDescription::shown, AcOpmShowProperty, dispid, show);
}

// ---- The expander

int PaletteHandlers::CurrentGroup(DISPID dispid) const noexcept {
  // The check with contains keeps the index operator from inserting an entry, so this allocates
  // nothing.
  return memory_ && memory_->currentGroups.contains(dispid) ? memory_->currentGroups[dispid] : 0;
}

template <class Visit>
HRESULT PaletteHandlers::WithExpansion(DISPID dispid, Visit visit) noexcept {
  return ComCall([&] {
    // Hands the row's expansion to the visitor. For a row without one, S_OK or E_NOTIMPL comes
    // from the settings, and the visitor does not run.
    if (const auto& expansion = Description().Row(dispid).expansion) return visit(*expansion);
    return Description().settings.elements == Fallback::kUntouched ? S_OK : E_NOTIMPL;
  });
}

// A class that expands anything opens its entity before it looks at the dispid.
template <class Visit>
HRESULT PaletteHandlers::WithElement(DISPID dispid, DWORD cookie, AcDb::OpenMode mode, Visit visit) noexcept {
  return ComCall([&] {
    // With nothing to expand in the whole class, the call gets its plain status without opening
    // the entity.
    if (!Description().ExpandsAnything()) return WithExpansion(dispid, [](const Expansion&) { return S_OK; });
    Subject subject(*this, mode);
    if (!subject.OpenIf(true)) return E_ACCESSDENIED;
    return WithExpansion(dispid, [&](const Expansion& expansion) {
      const size_t size = expansion.texts.size();
      // A cookie counts through all elements, group by group. With three texts, cookie 7 is group
      // 2, element 1, and needs a count of at least 3. The comparison is by value across signed
      // and unsigned types, so a count of 0 refuses every cookie.
      if (std::cmp_greater_equal(cookie / size, expansion.count(*subject.Entity()))) return E_INVALIDARG;
      const int group = static_cast<int>(cookie / size);
      // The map entry is made before the visit, so an allocation that throws does so before
      // anything is read or set. The reference stays valid, since std::map does not move its
      // elements.
      int& current = Remember().currentGroups[dispid];
      // Only a failure leaves here. A visit that ends in S_FALSE, as for an ignored write, still
      // makes its group the current one and is reported as S_OK.
      RETURN_IF_FAILED(visit(expansion, *subject.Entity(), group, static_cast<int>(cookie % size)));
      current = group;
      return S_OK;
    });
  });
}

STDMETHODIMP PaletteHandlers::GetElementValue(DISPID dispid, DWORD cookie, VARIANT* value) {
  if (!value) return E_POINTER;
  return WithElement(dispid, cookie, AcDb::kForRead,
                     [&](const Expansion& expansion, AcDbEntity& entity, int group, int element) {
                       const auto [number, status] = expansion.get(entity, group, element);
                       RETURN_IF_FAILED(status);
                       RETURN_IF_FAILED(HandOut(number, value));
                       // Marks the group only after its value has been handed out, so a failed
                       // read leaves no mark.
                       expansion.mark(entity, group);
                       return S_OK;
                     });
}

STDMETHODIMP PaletteHandlers::SetElementValue(DISPID dispid, DWORD cookie, VARIANT value) {
  return WithElement(dispid, cookie, AcDb::kForWrite,
                     [&](const Expansion& expansion, AcDbEntity& entity, int group, int element) {
                       const auto [number, status] = ToNumber(value);
                       RETURN_IF_FAILED(status);
                       // The check comes before assertWriteEnabled, so a refused or ignored value
                       // leaves before the entity is marked as modified.
                       RETURN_UNLESS_OK(expansion.check(entity, group, element, number));
                       entity.assertWriteEnabled();
                       return expansion.set(entity, group, element, number);
                     });
}

STDMETHODIMP PaletteHandlers::GetElementStrings(DISPID dispid, CALPOLESTR* texts, CADWORD* cookies) {
  if (!texts || !cookies) return E_POINTER;
  // The texts are those of a single group, numbered from 0; they serve for each group, and the
  // entity is not needed for them.
  return WithExpansion(dispid,
                       [&](const Expansion& expansion) { return HandOut(Numbered(expansion.texts), texts, cookies); });
}

STDMETHODIMP PaletteHandlers::GetElementGrouping(DISPID dispid, short* size) {
  if (!size) return E_POINTER;
  // This size must stay equal to the divisor that WithElement applies to cookies, or values would
  // land in the wrong group.
  return WithExpansion(dispid, [&](const Expansion& expansion) {
    *size = static_cast<short>(expansion.texts.size());
    return S_OK;
  });
}

STDMETHODIMP PaletteHandlers::GetGroupCount(DISPID dispid, long* count) {
  if (!count) return E_POINTER;
  return WithExpansion(dispid, [&](const Expansion& expansion) {
    // Opened inside the visitor, so a dispid without an expansion is answered even if the entity
    // cannot be opened.
    Subject subject(*this);
    if (!subject.OpenIf(true)) return E_ACCESSDENIED;
    *count = expansion.count(*subject.Entity());
    return S_OK;
  });
}

}  // namespace orvane
