#pragma once
// dmag_evf: the agricultural workers' event records, in the company's labour folder
// "/usr/lav/<company>/dmag_evf". No kind: the key begins with year and month.

#include <utility>

#include "platform/descriptors/lav/exdmag.hpp"
#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::dmag_evf {

inline constexpr Campo EVF_ANNO{"EVF_ANNO", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo EVF_MESE{"EVF_MESE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo EVF_POSIZIONE{"EVF_POSIZIONE", 4, 10, TipoCampo::Testo, 0};
inline constexpr Campo EVF_LAVORATORE{"EVF_LAVORATORE", 14, 16, TipoCampo::Testo, 0};
inline constexpr Campo EVF_PROGRESSIVO{"EVF_PROGRESSIVO", 30, 2, TipoCampo::Intero, 0};
inline constexpr Campo EVF_PROGRESSIVO_2{"EVF_PROGRESSIVO_2", 32, 2, TipoCampo::Intero, 0};
inline constexpr Campo EVF_PROGRESSIVO_3{"EVF_PROGRESSIVO_3", 34, 2, TipoCampo::Intero, 0};
// The event's period and its daily lost pay.
inline constexpr Campo EVF_DAT_DAL{"EVF_DAT_DAL", 36, 4, TipoCampo::Data, 0};
inline constexpr Campo EVF_DAT_AL{"EVF_DAT_AL", 40, 4, TipoCampo::Data, 0};
// The event's days and hours, and its amount rounded to the currency.
inline constexpr Campo EVF_EVE_GG{"EVF_EVE_GG", 44, 7, TipoCampo::Decimale, 5};
inline constexpr Campo EVF_EVE_HH{"EVF_EVE_HH", 51, 7, TipoCampo::Decimale, 5};
inline constexpr Campo EVF_IMPORTO{"EVF_IMPORTO", 58, 7, TipoCampo::Decimale, 5};
inline constexpr Campo EVF_RETRPERSGG{"EVF_RETRPERSGG", 65, 7, TipoCampo::Decimale, 5};
// The CISOA ticket and authorisation number, the previous month's daily pay and days worked, and
// the pay cadence ("G" daily, "M" monthly).
inline constexpr Campo EVF_TICKCISOA{"EVF_TICKCISOA", 72, 40, TipoCampo::Testo, 0};
inline constexpr Campo EVF_NAUTCISOA{"EVF_NAUTCISOA", 112, 10, TipoCampo::Testo, 0};
inline constexpr Campo EVF_RETGGMPREC{"EVF_RETGGMPREC", 122, 7, TipoCampo::Decimale, 5};
inline constexpr Campo EVF_GGLAVMPREC{"EVF_GGLAVMPREC", 129, 2, TipoCampo::Intero, 0};
inline constexpr Campo EVF_CADRETR{"EVF_CADRETR", 131, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {
    EVF_ANNO,          EVF_MESE,       EVF_POSIZIONE,    EVF_LAVORATORE, EVF_PROGRESSIVO,
    EVF_PROGRESSIVO_2, EVF_DAT_DAL,    EVF_DAT_AL,       EVF_EVE_GG,     EVF_EVE_HH,
    EVF_IMPORTO,       EVF_RETRPERSGG, EVF_TICKCISOA,    EVF_NAUTCISOA,  EVF_RETGGMPREC,
    EVF_GGLAVMPREC,    EVF_CADRETR,    EVF_PROGRESSIVO_3};

inline constexpr ParteChiave chiave0[] = {parteIntero(0),     parteIntero(2),  parteTesto(4, 10),
                                          parteTesto(14, 16), parteIntero(30), parteIntero(32),
                                          parteIntero(34)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"dmag_evf", 2048, campi, chiavi, 33, "lav"};
static_assert(tracciatoValido(tracciato));

// The key of an element's figurative events: each event key field with the field of the element
// row (exdmag) it copies.
inline constexpr std::pair<const Campo*, const Campo*> CHIAVE_EVENTO_ELEMENTO[] = {
    {&EVF_ANNO, &exdmag::EXD_ANNO},
    {&EVF_MESE, &exdmag::EXD_MESE},
    {&EVF_POSIZIONE, &exdmag::EXD_POSIZIONE},
    {&EVF_LAVORATORE, &exdmag::EXD_LAVORATORE},
    {&EVF_PROGRESSIVO, &exdmag::EXD_PROGRESSIVO},
    {&EVF_PROGRESSIVO_2, &exdmag::EXD_PROGRESSIVO_2}};

}  // namespace kal::pds::dmag_evf
