/*
 * Keeps the strings in one vector whose order is the positions callers see. Callers count from 1
 * while the vector and the private search count from 0, so the methods shift by one on the way in
 * and out. Add and InsertString convert the key and search for it before storing, which is what
 * keeps the strings unique, and Load goes through Add for the same reason. Changes mark the
 * collection dirty; InitNew and Load reset that mark last, since they work through Clear and Add.
 * Enumerators read the live vector, not a copy.
 */
#pragma once
// A collection of unique strings for a component class T with a collection interface
// Interface (of interface id interfaceId) of the members of IJQOpenCatalogueStrings: exact (case-sensitive) uniqueness, positions from 1, insertion and
// removal by position, lookup, an enumerator, and persistence in a property bag under
// "NoOfStrings" and "String1" to "StringN". Strings arrive wide and are kept in the 8-bit
// code page 1252. T names its class id (T::kClassId) and its interface's type description
// (T::kInterfaceInfo).

#include "ComRuntime.h"
#include "IJQCatalogue.h"
#include "platform/CodePage.h"

#include <algorithm>
#include <string>
#include <vector>

namespace td::objshelf {

template <class T, class Interface, const IID& interfaceId>
class CJQStringCollectionImpl : public Interface {
public:
    HRESULT GetTypeInfoCount(uint32_t* count) override
    {
        if (!count)
            return E_POINTER;
        *count = 1;
        return S_OK;
    }
    HRESULT GetTypeInfo(uint32_t index, const TypeInfo** info) override
    {
        if (!info)
            return E_POINTER;
        // GetTypeInfoCount reports one description, so 0 is the only valid index.
        if (index != 0)
            return E_INVALIDARG;
        *info = &T::kInterfaceInfo;
        return S_OK;
    }

    HRESULT get__NewEnum(IUnknown** enumerator) override
    {
        if (!enumerator)
            return E_POINTER;
        *enumerator = new Enumerator(*this, 0);
        return S_OK;
    }
    HRESULT get_Item(int32_t index, std::u16string* value) override
    {
        if (!value)
            return E_POINTER;
        // The empty test must stand beside the range test: with no strings, index 0 passes the
        // comparison and would read element 0 of an empty vector. Indexes below 1 are raised to 1,
        // so with three strings 0 and -5 both give the first, 3 gives the last and 4 fails.
        if (m_strings.empty() || index > int32_t(m_strings.size()))
            return E_FAIL;
        *value = AnsiToWide(m_strings[size_t(std::max(index, 1) - 1)]);
        return S_OK;
    }
    HRESULT get_Count(int32_t* count) override
    {
        if (!count)
            return E_POINTER;
        *count = int32_t(m_strings.size());
        return S_OK;
    }
    HRESULT Add(const std::u16string& key) override
    {
        // The search runs on the converted text, so two wide keys that convert to the same 8-bit
        // text count as duplicates. A duplicate fails and leaves both the strings and the dirty
        // flag untouched.
        const std::string text = WideToAnsi(key);
        if (position(text) >= 0)
            return E_FAIL;
        m_strings.push_back(text);
        m_dirty = true;
        return S_OK;
    }
    HRESULT Remove(int32_t index) override
    {
        // Unlike get_Item, this does not raise low indexes to 1: a removal needs an exact
        // position, otherwise erase would get an iterator outside the vector.
        if (index < 1 || index > int32_t(m_strings.size()))
            return E_INVALIDARG;
        m_strings.erase(m_strings.begin() + (index - 1));
        m_dirty = true;
        return S_OK;
    }
    HRESULT Clear() override
    {
        // Clearing an empty collection changes nothing, so it does not make it dirty. The test has
        // to come before the strings are gone.
        if (!m_strings.empty())
            m_dirty = true;
        m_strings.clear();
        return S_OK;
    }
    HRESULT FindString(const std::u16string& key, int32_t* index) override
    {
        // position gives -1 for a missing string, which becomes index 0 with S_FALSE; the third
        // string is found at 2 and reported as 3. S_FALSE is a success code, so callers must
        // compare with S_OK or look at the index.
        if (!index)
            return E_POINTER;
        *index = position(WideToAnsi(key)) + 1;
        return *index > 0 ? S_OK : S_FALSE;
    }
    HRESULT InsertString(const std::u16string& key, int32_t index) override
    {
        // The new string goes before the one now at index: C inserted at 2 into A, B gives A, C,
        // B. The index must name an existing string, so an empty collection accepts none and
        // appending is left to Add.
        if (index < 1 || index > int32_t(m_strings.size()))
            return E_INVALIDARG;
        const std::string text = WideToAnsi(key);
        if (position(text) >= 0)
            return E_FAIL;
        m_strings.insert(m_strings.begin() + (index - 1), text);
        m_dirty = true;
        return S_OK;
    }

    // --- Persistence in a property bag (not offered through QueryInterface) ---
    HRESULT GetClassID(CLSID* clsid)
    {
        if (!clsid)
            return E_POINTER;
        *clsid = T::kClassId;
        return S_OK;
    }
    HRESULT InitNew()
    {
        // Clear marks a filled collection dirty, so the flag is reset after it, not before.
        const HRESULT result = Clear();
        m_dirty = false;
        return result;
    }
    // Adds every "String<i>" that reads as a string; the first failure of a read or an
    // addition is the result, and the rest is still read.
    HRESULT Load(IPropertyBag* bag, IErrorLog* log)
    {
        if (!bag)
            return E_POINTER;
        // Loading replaces the old content instead of adding to it; otherwise strings already held
        // would make Add fail as duplicates.
        HRESULT result = Clear();
        int32_t count = 0;
        if (SUCCEEDED(result)) {
            VARIANT value;
            result = bag->Read(u"NoOfStrings", &value, log);
            VARIANT number;
            if (SUCCEEDED(result))
                result = VariantChangeType(number, value, VT_I4);
            // A count that is missing or cannot be converted becomes 0, so the loop does not run
            // and the failure is returned with an empty collection.
            count = SUCCEEDED(result) ? int32_t(number.integer) : 0;
        }
        for (int32_t i = 1; i <= count; ++i) {
            VARIANT value;
            HRESULT step = bag->Read(u"String" + Number(i), &value, log);
            // A value of another type is passed over without an error. Example: with a count of 3
            // and String2 equal to String1, Add refuses the second, the third is still added, and
            // Load returns E_FAIL with two strings held.
            if (SUCCEEDED(step) && value.vt == VT_BSTR)
                step = Add(value.text);
            if (SUCCEEDED(result) && FAILED(step))
                result = step;
        }
        // Each successful Add has set the flag, although the content came from the bag.
        m_dirty = false;
        return result;
    }
    HRESULT Save(IPropertyBag* bag, bool /*clearDirty*/, bool /*saveAll*/)
    {
        if (!bag)
            return E_POINTER;
        VARIANT count = VARIANT::I4(int32_t(m_strings.size()));
        HRESULT result = bag->Write(u"NoOfStrings", &count);
        // Names run from 1 to the count, as Load expects them. The first failed write ends the
        // loop and is the result.
        for (size_t i = 0; SUCCEEDED(result) && i < m_strings.size(); ++i) {
            VARIANT value = VARIANT::Bstr(AnsiToWide(m_strings[i]));
            result = bag->Write(u"String" + Number(int32_t(i + 1)), &value);
        }
        m_dirty = false;
        return result;
    }
    HRESULT Load(IPropertyBag2* bag, IErrorLog* log)
    {
        ComPtr<IPropertyBag> plain;
        // A null bag gives E_POINTER without being called. The pointer type of plain selects the
        // other overload, and plain holds the interface until that call returns.
        const HRESULT result = bag ? bag->QueryInterface(IID_IPropertyBag, plain.PutVoid()) : E_POINTER;
        return FAILED(result) ? result : Load(plain.Get(), log);
    }
    HRESULT Save(IPropertyBag2* bag, bool clearDirty, bool saveAll)
    {
        ComPtr<IPropertyBag> plain;
        const HRESULT result = bag ? bag->QueryInterface(IID_IPropertyBag, plain.PutVoid()) : E_POINTER;
        return FAILED(result) ? result : Save(plain.Get(), clearDirty, saveAll);
    }
    // Both answers are success codes, so SUCCEEDED cannot tell them apart: S_OK means changed,
    // S_FALSE unchanged.
    HRESULT IsDirty() const { return m_dirty ? S_OK : S_FALSE; }

protected:
    CJQStringCollectionImpl() = default;
    // Protected and not virtual: nobody can delete the object through this base, so deletion stays
    // with the derived class's Release.
    ~CJQStringCollectionImpl() = default;

    // The collection's interface for IUnknown, IDispatch and interfaceId; null otherwise.
    Interface* collectionInterface(const IID& iid)
    {
        // Adds no reference; the calling QueryInterface does that once for whichever interface it
        // found.
        return iid == IID_IUnknown || iid == IID_IDispatch || iid == interfaceId ? this : nullptr;
    }

private:
    // Walks the collection by position, so that strings removed meanwhile end the walk
    // early instead of leaving it on freed memory; it holds a reference on the collection.
    class Enumerator final : public IEnumVARIANT {
    public:
        Enumerator(CJQStringCollectionImpl& collection, size_t position)
            : m_collection(&collection), m_owner(static_cast<Interface*>(&collection)), m_position(position)
        {
        }

        HRESULT QueryInterface(const IID& iid, void** object) override
        {
            if (!object)
                return E_POINTER;
            if (!(iid == IID_IUnknown || iid == IID_IEnumVARIANT)) {
                *object = nullptr;
                return E_NOINTERFACE;
            }
            *object = static_cast<IEnumVARIANT*>(this);
            AddRef();
            return S_OK;
        }
        uint32_t AddRef() override { return m_refs.Add(); }
        uint32_t Release() override
        {
            const uint32_t count = m_refs.Drop();
            if (count == 0)
                delete this;
            return count;
        }

        HRESULT Next(uint32_t count, VARIANT* values, uint32_t* fetched) override
        {
            if (!values && count > 0)
                return E_POINTER;
            const std::vector<std::string>& strings = m_collection->m_strings;
            uint32_t taken = 0;
            // The size is checked anew on each call, as the collection may have changed in
            // between. With three strings, position 1 and count 5, it fills two values, reports 2
            // and returns S_FALSE; the remaining values are not touched.
            for (; taken < count && m_position < strings.size(); ++taken)
                values[taken] = VARIANT::Bstr(AnsiToWide(strings[m_position++]));
            if (fetched)
                *fetched = taken;
            return taken == count ? S_OK : S_FALSE;
        }
        HRESULT Skip(uint32_t count) override
        {
            // The position may pass the end, and Next then delivers nothing. From position 1 of
            // three strings, Skip(2) reaches 3 and returns S_OK, while Skip(3) reaches 4 and
            // returns S_FALSE.
            m_position += count;
            return m_position <= m_collection->m_strings.size() ? S_OK : S_FALSE;
        }
        HRESULT Reset() override
        {
            m_position = 0;
            return S_OK;
        }
        HRESULT Clone(IEnumVARIANT** clone) override
        {
            // The clone starts at the current position and then moves on its own, over the same
            // live collection.
            if (!clone)
                return E_POINTER;
            *clone = new Enumerator(*m_collection, m_position);
            return S_OK;
        }

    private:
        // Points to the same object as m_owner: this one gives access to the private strings, the
        // other keeps them alive.
        CJQStringCollectionImpl* m_collection;
        ComPtr<Interface> m_owner;
        size_t m_position;
        com::RefCount m_refs;
        com::ModuleObject m_counted;
    };

    static std::u16string Number(int32_t value)
    {
        // Decimal digits are ASCII, so widening them one by one gives valid UTF-16: 12 becomes
        // "12".
        const std::string digits = std::to_string(value);
        return std::u16string(digits.begin(), digits.end());
    }

    // Compares exactly, from the front, and returns a position from 0, or -1 when the text is
    // absent.
    int position(const std::string& text) const
    {
        const auto found = std::find(m_strings.begin(), m_strings.end(), text);
        return found == m_strings.end() ? -1 : int(found - m_strings.begin());
    }

    // No two elements are equal; whatever adds to the vector must call position first.
    std::vector<std::string> m_strings;
    bool m_dirty = false;
};

} // namespace td::objshelf
