#pragma once
// dinps: the INPS data of the year, "/usr/pag/base/dinps": the record kind 'A' at 0 and the year
// (2-byte integer) at 1.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::dinps {

inline constexpr Campo DI_TIPO{"DI_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo DI_ANNO{"DI_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo DI_ALIQUOTA{"DI_ALIQUOTA", 26, 7, TipoCampo::Decimale, 5};
// The ASpI end-of-employment contribution of the year: the rate (percent) on the yearly amount,
// the rate of the collective dismissals (termination code "1Q"), the yearly amount, and 2 when
// the months before the hiring are cleared from the months counted.
inline constexpr Campo DI_ALIQUOTA_ASPI{"DI_ALIQUOTA_ASPI", 3, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DI_ALIQUOTA_ASPI_1Q{"DI_ALIQUOTA_ASPI_1Q", 10, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DI_IMPORTO_ANNUO_ASPI{"DI_IMPORTO_ANNUO_ASPI", 17, 7, TipoCampo::Decimale,
                                             5};
inline constexpr Campo DI_MESI_PRIMA_ASSUNZIONE_ASPI{"DI_MESI_PRIMA_ASSUNZIONE_ASPI", 24, 2,
                                                     TipoCampo::Intero, 0};
inline constexpr Campo DI_CODICE_IMPORTO{"DI_CODICE_IMPORTO", 33, 4, TipoCampo::Testo, 0};
inline constexpr Campo DI_CODICE_IMPORTO_2{"DI_CODICE_IMPORTO_2", 37, 4, TipoCampo::Testo, 0};
inline constexpr Campo DI_ALIQUOTA_BUSTA{"DI_ALIQUOTA_BUSTA", 100, 7, TipoCampo::Decimale, 5};
// The codes of the payslip's INPS data: base, debit and credit, for qualifications of kind "D2"
// (121, 125, 129) and for the others (133, 137, 141).
inline constexpr Campo DI_CODICE_D2{"DI_CODICE_D2", 121, 4, TipoCampo::Testo, 0, "", 3, 4};
inline constexpr Campo DI_CODICE{"DI_CODICE", 133, 4, TipoCampo::Testo, 0, "", 3, 4};

// The INPS value of the year at 41 and six pairs of values (100 and 166 + 7 x entry); the first
// pairs lie over the codes above: out of the checked list.
inline constexpr Campo DI_VALORE_41{"DI_VALORE_41", 41, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DI_COPPIA_A{"DI_COPPIA_A", 100, 7, TipoCampo::Decimale, 5, "", 6, 7};
inline constexpr Campo DI_COPPIA_B{"DI_COPPIA_B", 166, 7, TipoCampo::Decimale, 5, "", 6, 7};

// The pension ceiling of art. 2 L.335/95 for the year (119,650.00 in 2024) and the first band
// of pensionable pay above which the employee owes the additional 1 % IVS contribution, yearly
// (55,008.00 in 2024) and monthly (4,584.00 in 2024).
inline constexpr Campo DI_MASSIMALE_L335{"DI_MASSIMALE_L335", 48, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DI_PRIMA_FASCIA_ANNUA{"DI_PRIMA_FASCIA_ANNUA", 55, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DI_PRIMA_FASCIA_MENSILE{"DI_PRIMA_FASCIA_MENSILE", 62, 7,
                                               TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {
    DI_TIPO,           DI_ANNO,      DI_ALIQUOTA, DI_CODICE_IMPORTO, DI_CODICE_IMPORTO_2,
    DI_ALIQUOTA_BUSTA, DI_CODICE_D2, DI_CODICE, DI_MASSIMALE_L335, DI_PRIMA_FASCIA_ANNUA,
    DI_PRIMA_FASCIA_MENSILE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"dinps", 2048, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::dinps
