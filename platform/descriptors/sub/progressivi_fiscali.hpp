#pragma once
// sub_progressivi_fiscali: the totals record ('T', the year and the collaborator) of the archive
// of a collaborator's fiscal progressives that the caller names (2,048 bytes, keyed as the
// payslips). Its payslip records carry the payslip's own fields at their places in the payslip
// layout (sub_buste); the totals record the year's figures from outside the payslips: the earlier
// employments' taxable, tax and other figures, and the numeric sheet's previous December.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::sub_progressivi_fiscali {

inline constexpr Campo PF_TIPO{"PF_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo PF_ANNO{"PF_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo PF_COLLABORATORE{"PF_COLLABORATORE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo PF_IMPONIBILE_RAPPORTI_PRECEDENTI{"PF_IMPONIBILE_RAPPORTI_PRECEDENTI", 24,
                                                         7, TipoCampo::Decimale, 5};
inline constexpr Campo PF_RITENUTE_RAPPORTI_PRECEDENTI{"PF_RITENUTE_RAPPORTI_PRECEDENTI", 31, 7,
                                                       TipoCampo::Decimale, 5};
inline constexpr Campo PF_ALTRI_RAPPORTI_PRECEDENTI{"PF_ALTRI_RAPPORTI_PRECEDENTI", 38, 7,
                                                    TipoCampo::Decimale, 5};
inline constexpr Campo PF_IMPONIBILE_DICEMBRE_PRECEDENTE{"PF_IMPONIBILE_DICEMBRE_PRECEDENTE", 45,
                                                         7, TipoCampo::Decimale, 5};
inline constexpr Campo PF_RITENUTE_DICEMBRE_PRECEDENTE{"PF_RITENUTE_DICEMBRE_PRECEDENTE", 52, 7,
                                                       TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {PF_TIPO,
                                  PF_ANNO,
                                  PF_COLLABORATORE,
                                  PF_IMPONIBILE_RAPPORTI_PRECEDENTI,
                                  PF_RITENUTE_RAPPORTI_PRECEDENTI,
                                  PF_ALTRI_RAPPORTI_PRECEDENTI,
                                  PF_IMPONIBILE_DICEMBRE_PRECEDENTE,
                                  PF_RITENUTE_DICEMBRE_PRECEDENTE};

inline constexpr Tracciato tracciato{"sub_progressivi_fiscali", 2048, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::sub_progressivi_fiscali
