#pragma once
// The project's two language change flags: the language structure changed (kind 0) and
// the language texts changed (kind 1). Views refresh and texts are re-laid only when the
// flag of their kind was set, and testing a flag clears it.

namespace td {

class CLangChange {
public:
    virtual ~CLangChange() = default;

    // Kind 0 the structure, 1 the texts, 2 both.
    void SetChanged(int kind)
    {
        if (kind == 0 || kind == 2)
            m_structure = true;
        if (kind == 1 || kind == 2)
            m_texts = true;
    }
    // The flag of kind 0 or 1, cleared; false for any other kind.
    bool TestAndReset(int kind)
    {
        bool* flag = kind == 0 ? &m_structure : kind == 1 ? &m_texts : nullptr;
        if (!flag)
            return false;
        const bool was = *flag;
        *flag = false;
        return was;
    }

private:
    bool m_structure = true;
    bool m_texts = true;
};

} // namespace td
