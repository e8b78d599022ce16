#pragma once
// The process-wide switch of the containers' size accounting. Bulk work (reading a
// project) turns it off and recomputes the sizes once afterwards.

namespace td {

void SetSizeTracking(bool on);
bool IsSizeTracking();

// Sets size tracking for the life of a scope and restores the previous value on every
// way out.
class SizeTrackingScope {
public:
    explicit SizeTrackingScope(bool on) : m_previous(IsSizeTracking()) { SetSizeTracking(on); }
    ~SizeTrackingScope() { SetSizeTracking(m_previous); }
    SizeTrackingScope(const SizeTrackingScope&) = delete;
    SizeTrackingScope& operator=(const SizeTrackingScope&) = delete;

private:
    bool m_previous;
};

// The switch of the symbols' size computation: the project reader turns it off while the
// project adapts to its terminal, so the bitmaps are not measured twice.
void SetSymbolSizing(bool on);
bool IsSymbolSizing();

// Sets symbol sizing for the life of a scope and restores the previous value on every way
// out.
class SymbolSizingScope {
public:
    explicit SymbolSizingScope(bool on) : m_previous(IsSymbolSizing()) { SetSymbolSizing(on); }
    ~SymbolSizingScope() { SetSymbolSizing(m_previous); }
    SymbolSizingScope(const SymbolSizingScope&) = delete;
    SymbolSizingScope& operator=(const SymbolSizingScope&) = delete;

private:
    bool m_previous;
};

} // namespace td
