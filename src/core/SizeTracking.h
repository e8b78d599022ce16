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

} // namespace td
