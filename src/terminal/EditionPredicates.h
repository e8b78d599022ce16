#pragma once
// The edition of this build. The same program is built as several editions, each for one
// terminal brand; the edition decides brand texts, file extensions and which models are
// offered. This build is the TAVIRO edition. The application object can answer these as
// its own by deriving from this class.

namespace td {

struct EditionPredicates {
    static constexpr bool IsTaviroEdition() { return true; }
    static constexpr bool IsVendraEdition() { return false; }
    // The all-in-one edition: it offers what every edition offers.
    static constexpr bool IsKdEdition() { return false; }
    static constexpr bool IsWyEdition() { return false; }
    static constexpr bool IsLrEdition() { return false; }
    static constexpr bool IsVonnEdition() { return false; }
    static constexpr bool IsKrtEdition() { return false; }
    static constexpr bool IsHnEdition() { return false; }
    static constexpr bool IsZevLineEdition() { return IsVendraEdition() || IsKdEdition(); }
};

} // namespace td
