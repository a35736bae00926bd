#pragma once
// Fields of the payslip ("buste") and of its S data ("sbuste") that only the building workers'
// fund calculation reads and writes, kept in a header of their own so that the archives' main
// headers (read by most of the suite) stay as they are. They lie in bytes no field of those
// headers covers.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::buste {

// The sickness gratuity of the month and the hours the fund's gratuity and provision bases were
// computed on.
inline constexpr Campo BU_GRATIFICA_MALATTIA_CE{"BU_GRATIFICA_MALATTIA_CE", 1789, 7,
                                                TipoCampo::Decimale, 5};
inline constexpr Campo BU_ORE_CASSA_EDILE{"BU_ORE_CASSA_EDILE", 1840, 7, TipoCampo::Decimale, 5};

}  // namespace kal::pds::buste

namespace kal::pds::sbuste {

// Under the new fund calculation: the company fund contribution that counts as taxable income,
// the notional pay of the RETFIG items, its provision and the second notional total.
inline constexpr Campo SB_CONTRIBUTO_AZIENDA_IRPEF_CE{"SB_CONTRIBUTO_AZIENDA_IRPEF_CE", 505, 7,
                                                      TipoCampo::Decimale, 5};
inline constexpr Campo SB_IMPONIBILE_VIRTUALE_CE{"SB_IMPONIBILE_VIRTUALE_CE", 512, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo SB_ACCANTONAMENTO_VIRTUALE_CE{"SB_ACCANTONAMENTO_VIRTUALE_CE", 519, 7,
                                                     TipoCampo::Decimale, 5};
inline constexpr Campo SB_IMPONIBILE_VIRTUALE_CE_2{"SB_IMPONIBILE_VIRTUALE_CE_2", 526, 7,
                                                   TipoCampo::Decimale, 5};
// The construction workers' health fund: the payslip's hours counted for the fund and the hours
// charged (the monthly minimum of hours is shared among the month's payslips).
inline constexpr Campo SB_ORE_FONDO_SANITARIO{"SB_ORE_FONDO_SANITARIO", 363, 7, TipoCampo::Decimale,
                                              5};
inline constexpr Campo SB_ORE_ADDEBITATE_FONDO_SANITARIO{"SB_ORE_ADDEBITATE_FONDO_SANITARIO", 370,
                                                         7, TipoCampo::Decimale, 5};

}  // namespace kal::pds::sbuste

namespace kal::pds::dip {

// The monthly hours that value a sickness waiting day of the building fund (0: five sixths of
// the daily hours, or the fund table's hours).
// 'S': a month without hours worked owes no health-fund minimum when its absences are covered.
inline constexpr Campo DIP_ESENTE_MINIMO_FONDO_SANITARIO{"DIP_ESENTE_MINIMO_FONDO_SANITARIO", 2012,
                                                         1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_ORE_CARENZA_CASSA_EDILE{"DIP_ORE_CARENZA_CASSA_EDILE", 677, 7,
                                                   TipoCampo::Decimale, 5};

}  // namespace kal::pds::dip

namespace kal::pds::tabco {

// The INPS indemnity record (kind '3', level 'I'): '2' when the additional-pay header items
// that value a sickness day are those of the additional pays only.
inline constexpr Campo TC_MENSILITA_CARENZA{"TC_MENSILITA_CARENZA", 466, 1, TipoCampo::Testo, 0};

}  // namespace kal::pds::tabco
