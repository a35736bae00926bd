#pragma once
// riga_causale_busta: one row (368 bytes) of the caller's grid of 40 pay-item rows of a payslip
// (`RigaCausale` of the `TabellaRigheCausali`). The grid crosses the library boundary, so the row's
// offsets are fixed; its 32-bit words are little-endian (read with the payslip engine's word
// routines), its dates 4-byte day numbers and its amounts 7-byte decimals. A row is filled from a
// pay-item definition of "/usr/pag/base/causa": the fields named after a definition byte carry
// that byte, and their meaning lies with the pay-item computation.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::riga_causale_busta {

// 'T' header item, 'C' ordinary item, 0 in a free row.
inline constexpr Campo RCB_TIPO{"RCB_TIPO", 0, 1, TipoCampo::Testo, 0};
// The definition's kind letter ('P' a percentage item).
inline constexpr Campo RCB_TIPO_CALCOLO{"RCB_TIPO_CALCOLO", 1, 1, TipoCampo::Testo, 0};
// Days or hours, percentage, unit value and the amount with its sign.
inline constexpr Campo RCB_ORE{"RCB_ORE", 2, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RCB_PERCENTUALE{"RCB_PERCENTUALE", 9, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RCB_IMPORTO_UNITARIO{"RCB_IMPORTO_UNITARIO", 16, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RCB_IMPORTO{"RCB_IMPORTO", 23, 7, TipoCampo::Decimale, 5};
// The byte value 1 when the amount was fixed by entry or by the engine.
inline constexpr Campo RCB_BLOCCATA{"RCB_BLOCCATA", 30, 1, TipoCampo::Testo, 0};
inline constexpr Campo RCB_DESCRIZIONE{"RCB_DESCRIZIONE", 31, 25, TipoCampo::Testo, 0};
// 'G' daily, 'H' hourly, 'M' monthly.
inline constexpr Campo RCB_UNITA{"RCB_UNITA", 57, 1, TipoCampo::Testo, 0};
// The fourteen percentage columns of the pay base.
inline constexpr Campo RCB_PERCENTUALI_PAGA{
    "RCB_PERCENTUALI_PAGA", 58, 7, TipoCampo::Decimale, 5, "", 14, 7};
// '+' earning, '-' deduction.
inline constexpr Campo RCB_SEGNO{"RCB_SEGNO", 156, 1, TipoCampo::Testo, 0};
inline constexpr Campo RCB_DIVISORE{"RCB_DIVISORE", 157, 7, TipoCampo::Decimale, 5};
// The tax subjection code.
inline constexpr Campo RCB_CODICE_FISCALE{"RCB_CODICE_FISCALE", 164, 1, TipoCampo::Testo, 0};
inline constexpr Campo RCB_PERCENTUALE_FISCALE{"RCB_PERCENTUALE_FISCALE", 165, 7,
                                               TipoCampo::Decimale, 5};
// The tax limit per unit of tax subjection '3'.
inline constexpr Campo RCB_LIMITE_FISCALE{"RCB_LIMITE_FISCALE", 172, 7, TipoCampo::Decimale, 5};
// The contribution subjection code, the value after it and its limit per unit.
inline constexpr Campo RCB_CODICE_PREVIDENZIALE{"RCB_CODICE_PREVIDENZIALE", 179, 1,
                                                TipoCampo::Testo, 0};
inline constexpr Campo RCB_PERCENTUALE_DETRATTA{"RCB_PERCENTUALE_DETRATTA", 180, 7,
                                                TipoCampo::Decimale, 5};
inline constexpr Campo RCB_LIMITE_PREVIDENZIALE{"RCB_LIMITE_PREVIDENZIALE", 187, 7,
                                                TipoCampo::Decimale, 5};
// The building-fund subjection code and the two values after it.
inline constexpr Campo RCB_CODICE_CASSA_EDILE{"RCB_CODICE_CASSA_EDILE", 194, 1, TipoCampo::Testo,
                                              0};
inline constexpr Campo RCB_ALIQUOTA_CASSA_EDILE{"RCB_ALIQUOTA_CASSA_EDILE", 195, 7,
                                                TipoCampo::Decimale, 5};
inline constexpr Campo RCB_VALORE_202{"RCB_VALORE_202", 202, 7, TipoCampo::Decimale, 5};
// The severance-pay subjection code ('1' whole amount, '2' by percentage).
inline constexpr Campo RCB_CODICE_TFR{"RCB_CODICE_TFR", 209, 1, TipoCampo::Testo, 0};
inline constexpr Campo RCB_PARTE_RIPARTO{"RCB_PARTE_RIPARTO", 210, 1, TipoCampo::Testo, 0};
inline constexpr Campo RCB_MAGGIORAZIONE{"RCB_MAGGIORAZIONE", 211, 1, TipoCampo::Testo, 0};
// The absence class of the holiday and leave ledger: '1', '5', '6' holiday; '2', '7', '8' leave;
// '3' other absence; '0' none.
inline constexpr Campo RCB_CLASSE_ASSENZA{"RCB_CLASSE_ASSENZA", 212, 1, TipoCampo::Testo, 0};
inline constexpr Campo RCB_BYTE_213{"RCB_BYTE_213", 213, 1, TipoCampo::Testo, 0};
inline constexpr Campo RCB_BYTE_214{"RCB_BYTE_214", 214, 1, TipoCampo::Testo, 0};
inline constexpr Campo RCB_BYTE_215{"RCB_BYTE_215", 215, 1, TipoCampo::Testo, 0};
// '4' ends the parental-leave handling of the fill.
inline constexpr Campo RCB_CATEGORIA{"RCB_CATEGORIA", 216, 1, TipoCampo::Testo, 0};
// Exposure of days and hours: '1' contractual, '2' worked, '0' none.
inline constexpr Campo RCB_ESPOSIZIONE{"RCB_ESPOSIZIONE", 217, 1, TipoCampo::Testo, 0};
inline constexpr Campo RCB_BYTE_218{"RCB_BYTE_218", 218, 1, TipoCampo::Testo, 0};
inline constexpr Campo RCB_TIPO_VALORIZZAZIONE{"RCB_TIPO_VALORIZZAZIONE", 220, 1, TipoCampo::Testo,
                                               0};
// The six-letter personalisation code.
inline constexpr Campo RCB_PERSONALIZZAZIONE{"RCB_PERSONALIZZAZIONE", 221, 6, TipoCampo::Testo, 0};
inline constexpr Campo RCB_VALORE_228{"RCB_VALORE_228", 228, 7, TipoCampo::Decimale, 5};
// Kinds of the tax and contribution limits: 'E' exempt up to the limit, 'L' taxed up to it.
inline constexpr Campo RCB_TIPO_LIMITE_FISCALE{"RCB_TIPO_LIMITE_FISCALE", 235, 1, TipoCampo::Testo,
                                               0};
inline constexpr Campo RCB_TIPO_LIMITE_PREVIDENZIALE{"RCB_TIPO_LIMITE_PREVIDENZIALE", 236, 1,
                                                     TipoCampo::Testo, 0};
// The limit of contribution subjection '8'.
inline constexpr Campo RCB_LIMITE_PREVIDENZIALE_8{"RCB_LIMITE_PREVIDENZIALE_8", 237, 7,
                                                  TipoCampo::Decimale, 5};
// Four work amounts of the computation (zero in a fresh row).
inline constexpr Campo RCB_LAVORO{"RCB_LAVORO", 244, 7, TipoCampo::Decimale, 5, "", 4, 7};
// The limit of tax subjection '9'.
inline constexpr Campo RCB_LIMITE_FISCALE_9{"RCB_LIMITE_FISCALE_9", 272, 7, TipoCampo::Decimale, 5};
// Blank as a rule; 'Y' or 'X' as the code that created the row sets it.
inline constexpr Campo RCB_FORZATURA{"RCB_FORZATURA", 279, 1, TipoCampo::Testo, 0};
inline constexpr Campo RCB_VALE_PER_MENSILITA{"RCB_VALE_PER_MENSILITA", 280, 1, TipoCampo::Testo,
                                              0};
// The pay-item code (a little-endian word); 0 = free row.
inline constexpr Campo RCB_CODICE{"RCB_CODICE", 284, 4, TipoCampo::Long, 0};
// Words carried from the definition's integers at 261 and 263, and its ten at 389-407.
inline constexpr Campo RCB_MESE_RIFERIMENTO{"RCB_MESE_RIFERIMENTO", 288, 4, TipoCampo::Long, 0};
inline constexpr Campo RCB_ANNO_RIFERIMENTO{"RCB_ANNO_RIFERIMENTO", 292, 4, TipoCampo::Long, 0};
inline constexpr Campo RCB_PAROLE_DEFINIZIONE{
    "RCB_PAROLE_DEFINIZIONE", 296, 4, TipoCampo::Long, 0, "", 10, 4};
// The linked triple (home-work items, recovery items).
inline constexpr Campo RCB_TERNA{"RCB_TERNA", 336, 4, TipoCampo::Long, 0, "", 3, 4};
inline constexpr Campo RCB_BYTE_348{"RCB_BYTE_348", 348, 1, TipoCampo::Testo, 0};
// The period the row refers to.
inline constexpr Campo RCB_DATA_INIZIO{"RCB_DATA_INIZIO", 349, 4, TipoCampo::Data, 0};
inline constexpr Campo RCB_DATA_FINE{"RCB_DATA_FINE", 353, 4, TipoCampo::Data, 0};
// 'S' or 'N'.
inline constexpr Campo RCB_FLAG_PERIODO{"RCB_FLAG_PERIODO", 357, 1, TipoCampo::Testo, 0};
inline constexpr Campo RCB_BYTE_358{"RCB_BYTE_358", 358, 1, TipoCampo::Testo, 0};
// Blank; the recovery items set 'E', '+' or '-'.
inline constexpr Campo RCB_SEGNO_RECUPERO{"RCB_SEGNO_RECUPERO", 359, 1, TipoCampo::Testo, 0};
inline constexpr Campo RCB_LAVORO_360{"RCB_LAVORO_360", 360, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RCB_BYTE_367{"RCB_BYTE_367", 367, 1, TipoCampo::Testo, 0};

// The number an ASTFR row carries in its text (up to 12 characters), over the pay percentage
// columns that such a row does not use.
inline constexpr Campo RCB_TESTO_134{"RCB_TESTO_134", 134, 12, TipoCampo::Testo, 0,
                                     "RCB_PERCENTUALI_PAGA"};

inline constexpr Campo campi[] = {RCB_TIPO,
                                  RCB_TIPO_CALCOLO,
                                  RCB_ORE,
                                  RCB_PERCENTUALE,
                                  RCB_IMPORTO_UNITARIO,
                                  RCB_IMPORTO,
                                  RCB_BLOCCATA,
                                  RCB_DESCRIZIONE,
                                  RCB_UNITA,
                                  RCB_PERCENTUALI_PAGA,
                                  RCB_SEGNO,
                                  RCB_DIVISORE,
                                  RCB_CODICE_FISCALE,
                                  RCB_PERCENTUALE_FISCALE,
                                  RCB_LIMITE_FISCALE,
                                  RCB_CODICE_PREVIDENZIALE,
                                  RCB_PERCENTUALE_DETRATTA,
                                  RCB_LIMITE_PREVIDENZIALE,
                                  RCB_CODICE_CASSA_EDILE,
                                  RCB_ALIQUOTA_CASSA_EDILE,
                                  RCB_VALORE_202,
                                  RCB_CODICE_TFR,
                                  RCB_PARTE_RIPARTO,
                                  RCB_MAGGIORAZIONE,
                                  RCB_CLASSE_ASSENZA,
                                  RCB_BYTE_213,
                                  RCB_BYTE_214,
                                  RCB_BYTE_215,
                                  RCB_CATEGORIA,
                                  RCB_ESPOSIZIONE,
                                  RCB_BYTE_218,
                                  RCB_TIPO_VALORIZZAZIONE,
                                  RCB_PERSONALIZZAZIONE,
                                  RCB_VALORE_228,
                                  RCB_TIPO_LIMITE_FISCALE,
                                  RCB_TIPO_LIMITE_PREVIDENZIALE,
                                  RCB_LIMITE_PREVIDENZIALE_8,
                                  RCB_LAVORO,
                                  RCB_LIMITE_FISCALE_9,
                                  RCB_FORZATURA,
                                  RCB_VALE_PER_MENSILITA,
                                  RCB_CODICE,
                                  RCB_MESE_RIFERIMENTO,
                                  RCB_ANNO_RIFERIMENTO,
                                  RCB_PAROLE_DEFINIZIONE,
                                  RCB_TERNA,
                                  RCB_BYTE_348,
                                  RCB_DATA_INIZIO,
                                  RCB_DATA_FINE,
                                  RCB_FLAG_PERIODO,
                                  RCB_BYTE_358,
                                  RCB_SEGNO_RECUPERO,
                                  RCB_LAVORO_360,
                                  RCB_BYTE_367,
                                  RCB_TESTO_134};

inline constexpr Tracciato tracciato{"riga_causale_busta", 368, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::riga_causale_busta
