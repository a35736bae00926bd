#pragma once
// sub_abuste: the other data of a collaborators' payslip ('D' and the payslip's key,
// "/usr/sub/<company>/abuste", 2,048 bytes) that the entertainment declaration of the
// collaborators' payroll reads: the total pay, the reduction of the deduction, the amount shared
// over the bands and the three contribution bands, each with its base and two amounts.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::sub_abuste {

inline constexpr int NUMERO_FASCE = 3;

inline constexpr Campo SA_TIPO{"SA_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo SA_TOTALE{"SA_TOTALE", 66, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SA_206{"SA_206", 206, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SA_DEDUZIONE{"SA_DEDUZIONE", 481, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SA_DA_RIPARTIRE{"SA_DA_RIPARTIRE", 914, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SA_BASE_FASCIA{"SA_BASE_FASCIA", 1329, 7, TipoCampo::Decimale, 5, "",
                                      NUMERO_FASCE,     7};
inline constexpr Campo SA_PRIMO_IMPORTO_FASCIA{
    "SA_PRIMO_IMPORTO_FASCIA", 1350, 7, TipoCampo::Decimale, 5, "", NUMERO_FASCE, 7};
inline constexpr Campo SA_SECONDO_IMPORTO_FASCIA{
    "SA_SECONDO_IMPORTO_FASCIA", 1371, 7, TipoCampo::Decimale, 5, "", NUMERO_FASCE, 7};

inline constexpr Campo campi[] = {SA_TIPO,
                                  SA_TOTALE,
                                  SA_206,
                                  SA_DEDUZIONE,
                                  SA_DA_RIPARTIRE,
                                  SA_BASE_FASCIA,
                                  SA_PRIMO_IMPORTO_FASCIA,
                                  SA_SECONDO_IMPORTO_FASCIA};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1),   parteIntero(3),
                                          parteIntero(5),   parteTesto(7, 1), parteIntero(8)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};
inline constexpr Tracciato tracciato{"sub_abuste", 2048, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::sub_abuste
