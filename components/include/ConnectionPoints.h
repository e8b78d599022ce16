#pragma once
// Connection points of the component runtime: an object that calls back interfaces its
// clients hand it answers IConnectionPointContainer, with one connection point for each
// such outgoing interface, found by the interface's id. A client advises its sink to the
// point and withdraws it with the cookie it got. The one outgoing interface served is
// IPropertyNotifySink, through which an object tells its container of property changes.
// Enumerating the points of a container or the sinks of a point is not served.

#include "ComBase.h"

#include <cstdint>

namespace td {

inline constexpr HRESULT CONNECT_E_NOCONNECTION = static_cast<HRESULT>(0x80040200);
inline constexpr HRESULT CONNECT_E_CANNOTCONNECT = static_cast<HRESULT>(0x80040202);

// Dispatch ids of property changes: one the sink cannot be told (several properties, or
// one without an id), and the standard BackColor property.
inline constexpr int32_t DISPID_UNKNOWN = -1;
inline constexpr int32_t DISPID_BACKCOLOR = -501;

class IPropertyNotifySink : public IUnknown {
public:
    // The property changed (DISPID_UNKNOWN: some properties did).
    virtual HRESULT OnChanged(int32_t dispid) = 0;
    // Asked before the property changes: S_OK lets it change, S_FALSE keeps it.
    virtual HRESULT OnRequestEdit(int32_t dispid) = 0;

protected:
    ~IPropertyNotifySink() = default;
};
inline constexpr IID IID_IPropertyNotifySink{0x9BFBBC02, 0xEFF1, 0x101A, {0x84, 0xED, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};

class IConnectionPointContainer;

class IConnectionPoint : public IUnknown {
public:
    virtual HRESULT GetConnectionInterface(IID* iid) = 0;
    virtual HRESULT GetConnectionPointContainer(IConnectionPointContainer** container) = 0;
    // Keeps sink (asked for the point's interface; CONNECT_E_CANNOTCONNECT without it) until
    // Unadvise with the cookie it gives.
    virtual HRESULT Advise(IUnknown* sink, uint32_t* cookie) = 0;
    // CONNECT_E_NOCONNECTION for a cookie no sink holds.
    virtual HRESULT Unadvise(uint32_t cookie) = 0;

protected:
    ~IConnectionPoint() = default;
};
inline constexpr IID IID_IConnectionPoint{0xB196B286, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};

class IConnectionPointContainer : public IUnknown {
public:
    // The point of the outgoing interface iid; CONNECT_E_NOCONNECTION when there is none.
    virtual HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** point) = 0;

protected:
    ~IConnectionPointContainer() = default;
};
inline constexpr IID IID_IConnectionPointContainer{0xB196B284, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};

} // namespace td
