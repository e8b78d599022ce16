#pragma once
// The process-wide switch of the system blocks' default contents: while it is off, a
// system block the block list makes stays empty. The project reader turns it off, so that
// the blocks of a file are made exactly as the file holds them and the defaults leave
// nothing behind (library texts of their key labels in a multi-language project).

namespace td {

void SetSystemBlockDefaults(bool on);
bool AreSystemBlockDefaultsOn();

// Sets the switch for the life of a scope and restores the previous value on every way out.
class SystemBlockDefaultsScope {
public:
    explicit SystemBlockDefaultsScope(bool on) : m_previous(AreSystemBlockDefaultsOn()) { SetSystemBlockDefaults(on); }
    ~SystemBlockDefaultsScope() { SetSystemBlockDefaults(m_previous); }
    SystemBlockDefaultsScope(const SystemBlockDefaultsScope&) = delete;
    SystemBlockDefaultsScope& operator=(const SystemBlockDefaultsScope&) = delete;

private:
    bool m_previous;
};

} // namespace td
