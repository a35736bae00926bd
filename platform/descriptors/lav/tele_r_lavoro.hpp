#pragma once
// tele_r_lavoro: the builders' work buffer of a worker's tele_r record (2,252 bytes): the record's
// stored 2,048 bytes and, at 2168-2251, event groups 11 and 12, which are stored in the worker's
// tele_r2 record at 351-434 and copied in and back. The buffer's own fields are those of tele_r;
// this layout adds the twelve event groups: five consecutive 7-byte amounts each and a further
// amount. The groups give bytes of the stored record a reading of their own, so they form a work
// layout apart. A work record only, not an archive.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tele_r_lavoro {

// Event group n (1 to 12): its five amounts (occurrences 0 to 4, 7 bytes apart).
inline constexpr Campo TRL_IMPORTI_GRUPPO_1{
    "TRL_IMPORTI_GRUPPO_1", 1511, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo TRL_IMPORTI_GRUPPO_2{
    "TRL_IMPORTI_GRUPPO_2", 1546, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo TRL_IMPORTI_GRUPPO_3{
    "TRL_IMPORTI_GRUPPO_3", 1694, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo TRL_IMPORTI_GRUPPO_4{
    "TRL_IMPORTI_GRUPPO_4", 1785, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo TRL_IMPORTI_GRUPPO_5{
    "TRL_IMPORTI_GRUPPO_5", 1828, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo TRL_IMPORTI_GRUPPO_6{
    "TRL_IMPORTI_GRUPPO_6", 1870, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo TRL_IMPORTI_GRUPPO_7{
    "TRL_IMPORTI_GRUPPO_7", 1912, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo TRL_IMPORTI_GRUPPO_8{
    "TRL_IMPORTI_GRUPPO_8", 1947, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo TRL_IMPORTI_GRUPPO_9{
    "TRL_IMPORTI_GRUPPO_9", 40, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo TRL_IMPORTI_GRUPPO_10{
    "TRL_IMPORTI_GRUPPO_10", 1982, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo TRL_IMPORTI_GRUPPO_11{
    "TRL_IMPORTI_GRUPPO_11", 2168, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo TRL_IMPORTI_GRUPPO_12{
    "TRL_IMPORTI_GRUPPO_12", 2203, 7, TipoCampo::Decimale, 5, "", 5, 7};
// Event group n (1 to 12): its further amount.
inline constexpr Campo TRL_ULTERIORE_GRUPPO_1{"TRL_ULTERIORE_GRUPPO_1", 1757, 7,
                                              TipoCampo::Decimale, 5};
inline constexpr Campo TRL_ULTERIORE_GRUPPO_2{"TRL_ULTERIORE_GRUPPO_2", 1764, 7,
                                              TipoCampo::Decimale, 5};
inline constexpr Campo TRL_ULTERIORE_GRUPPO_3{"TRL_ULTERIORE_GRUPPO_3", 1771, 7,
                                              TipoCampo::Decimale, 5};
inline constexpr Campo TRL_ULTERIORE_GRUPPO_4{"TRL_ULTERIORE_GRUPPO_4", 1820, 7,
                                              TipoCampo::Decimale, 5};
inline constexpr Campo TRL_ULTERIORE_GRUPPO_5{"TRL_ULTERIORE_GRUPPO_5", 1729, 7,
                                              TipoCampo::Decimale, 5};
inline constexpr Campo TRL_ULTERIORE_GRUPPO_6{"TRL_ULTERIORE_GRUPPO_6", 1736, 7,
                                              TipoCampo::Decimale, 5};
inline constexpr Campo TRL_ULTERIORE_GRUPPO_7{"TRL_ULTERIORE_GRUPPO_7", 1743, 7,
                                              TipoCampo::Decimale, 5};
inline constexpr Campo TRL_ULTERIORE_GRUPPO_8{"TRL_ULTERIORE_GRUPPO_8", 1863, 7,
                                              TipoCampo::Decimale, 5};
inline constexpr Campo TRL_ULTERIORE_GRUPPO_9{"TRL_ULTERIORE_GRUPPO_9", 1905, 7,
                                              TipoCampo::Decimale, 5};
inline constexpr Campo TRL_ULTERIORE_GRUPPO_10{"TRL_ULTERIORE_GRUPPO_10", 2036, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo TRL_ULTERIORE_GRUPPO_11{"TRL_ULTERIORE_GRUPPO_11", 2238, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo TRL_ULTERIORE_GRUPPO_12{"TRL_ULTERIORE_GRUPPO_12", 2245, 7,
                                               TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {
    TRL_IMPORTI_GRUPPO_1,    TRL_IMPORTI_GRUPPO_2,    TRL_IMPORTI_GRUPPO_3,
    TRL_IMPORTI_GRUPPO_4,    TRL_IMPORTI_GRUPPO_5,    TRL_IMPORTI_GRUPPO_6,
    TRL_IMPORTI_GRUPPO_7,    TRL_IMPORTI_GRUPPO_8,    TRL_IMPORTI_GRUPPO_9,
    TRL_IMPORTI_GRUPPO_10,   TRL_IMPORTI_GRUPPO_11,   TRL_IMPORTI_GRUPPO_12,
    TRL_ULTERIORE_GRUPPO_1,  TRL_ULTERIORE_GRUPPO_2,  TRL_ULTERIORE_GRUPPO_3,
    TRL_ULTERIORE_GRUPPO_4,  TRL_ULTERIORE_GRUPPO_5,  TRL_ULTERIORE_GRUPPO_6,
    TRL_ULTERIORE_GRUPPO_7,  TRL_ULTERIORE_GRUPPO_8,  TRL_ULTERIORE_GRUPPO_9,
    TRL_ULTERIORE_GRUPPO_10, TRL_ULTERIORE_GRUPPO_11, TRL_ULTERIORE_GRUPPO_12};

inline constexpr Tracciato tracciato{"tele_r_lavoro", 2252, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tele_r_lavoro
