#pragma once
// causa: the pay-item table of the payroll area, "/usr/pag/base/causa": the record kind (a blank)
// at 0 and the item code (2-byte integer) at 1, the key of the table reads.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::causa {

inline constexpr Campo CA_TIPO{"CA_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo CA_CODICE{"CA_CODICE", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo CA_DESCRIZIONE{"CA_DESCRIZIONE", 3, 30, TipoCampo::Testo, 0};
inline constexpr Campo CA_CODICE_DM10_NUMERICO{"CA_CODICE_DM10_NUMERICO", 55, 2, TipoCampo::Intero,
                                               0};
inline constexpr Campo CA_CODICE_DM10{"CA_CODICE_DM10", 57, 4, TipoCampo::Testo, 0};
// The percentage of the amount that rule '4' takes off.
inline constexpr Campo CA_PERCENTUALE_DETRATTA{"CA_PERCENTUALE_DETRATTA", 94, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo CA_CLASSE{"CA_CLASSE", 133, 6, TipoCampo::Testo, 0};
// Rule '8': the fixed amount and its mode ('E' the amount above it, 'L' the fixed amount itself).
inline constexpr Campo CA_IMPORTO_FISSO{"CA_IMPORTO_FISSO", 521, 7, TipoCampo::Decimale, 5};
inline constexpr Campo CA_MODO_FISSO{"CA_MODO_FISSO", 571, 1, TipoCampo::Testo, 0};
// Kind of the item ('F', 'V' or 'S'), by which the entertainment totals of tele_p sort its amount.
inline constexpr Campo CA_TIPO_VOCE{"CA_TIPO_VOCE", 1900, 1, TipoCampo::Testo, 0};
// '1': the item is ordinary pay, counted in the previous month's pay of a leave statement. The
// place of this byte was chosen here.
inline constexpr Campo CA_RETRIBUZIONE_ORDINARIA{"CA_RETRIBUZIONE_ORDINARIA", 1950, 1,
                                                 TipoCampo::Testo, 0};
// Unit of the quantity: 'H' hours, 'G' days, 'M'.
inline constexpr Campo CA_UNITA{"CA_UNITA", 77, 1, TipoCampo::Testo, 0};
// '1': the item's amount is liable to contributions.
inline constexpr Campo CA_ASSOGGETTATA{"CA_ASSOGGETTATA", 93, 1, TipoCampo::Testo, 0};
// Contribution liability of the item (its rule character): '0' not liable, '1' liable, '2' half,
// '3' less the item's rate; '7' also keeps the item out.
inline constexpr Campo CA_ASSOGGETTAMENTO{"CA_ASSOGGETTAMENTO", 93, 1,
                                          TipoCampo::Testo,     0,  "CA_ASSOGGETTATA"};
// The item's building-fund class character and the fund's own rate of the item.
inline constexpr Campo CA_CLASSE_CASSA_EDILE{"CA_CLASSE_CASSA_EDILE", 108, 1, TipoCampo::Testo, 0};
inline constexpr Campo CA_ALIQUOTA_CASSA_EDILE{"CA_ALIQUOTA_CASSA_EDILE", 109, 7,
                                               TipoCampo::Decimale, 5};
// 'S': the item's total carries its percentage supplement.
inline constexpr Campo CA_MAGGIORAZIONE{"CA_MAGGIORAZIONE", 125, 1, TipoCampo::Testo, 0};
// Group digit of an item without a class ('0' none; '1' to '8').
inline constexpr Campo CA_GRUPPO{"CA_GRUPPO", 126, 1, TipoCampo::Testo, 0};
// '4': Covid or category-4 leave.
inline constexpr Campo CA_CATEGORIA{"CA_CATEGORIA", 129, 1, TipoCampo::Testo, 0};
// Fourteen percentages; from the fifth (167) those of the first ten pay components of type 'T'.
inline constexpr Campo CA_PERCENTUALE{"CA_PERCENTUALE", 139, 7, TipoCampo::Decimale, 5, "", 14, 7};
// The percentages of the four pay components of the payslip (122, 136, 129, 143), read over the
// bytes of the fourteen above.
inline constexpr Campo CA_PERCENTUALE_COMPONENTE{
    "CA_PERCENTUALE_COMPONENTE", 155, 7, TipoCampo::Decimale, 5, "CA_PERCENTUALE", 4, 7};
inline constexpr Campo CA_MESE_RIFERIMENTO{"CA_MESE_RIFERIMENTO", 261, 2, TipoCampo::Intero, 0};
inline constexpr Campo CA_ANNO_RIFERIMENTO{"CA_ANNO_RIFERIMENTO", 263, 2, TipoCampo::Intero, 0};
// Rate applied to the item's amount (per cent).
inline constexpr Campo CA_ALIQUOTA{"CA_ALIQUOTA", 416, 7, TipoCampo::Decimale, 5};
// The rate per unit of quantity that a quantity-based halving code takes off the amount.
inline constexpr Campo CA_ALIQUOTA_QUANTITA{"CA_ALIQUOTA_QUANTITA", 507, 7, TipoCampo::Decimale, 5};
// '2': an item of the RIPEN kind whose rate is carried into the UniEmens-CIG element.
inline constexpr Campo CA_TIPO_RIPEN{"CA_TIPO_RIPEN", 556, 1, TipoCampo::Testo, 0};
// The union of a union-dues item (class TRSIN).
inline constexpr Campo CA_SINDACATO{"CA_SINDACATO", 563, 2, TipoCampo::Intero, 0};
// 'S' marks the item: a body item of the monthly solidarity totals, an item of the FSTA base.
inline constexpr Campo CA_575{"CA_575", 575, 1, TipoCampo::Testo, 0};
// 'S': the host asks the item's dates and quantity when the payslip's items are prepared. Outside
// the field list, so that an empty definition keeps its zero.
inline constexpr Campo CA_RICHIESTA_PREPARAZIONE{"CA_RICHIESTA_PREPARAZIONE", 576, 1,
                                                 TipoCampo::Testo, 0};

// The liable-item kind: 'A' or 'T', the two totals of the liable items of a worker's month.
inline constexpr Campo CA_GENERE_ASSOGGETTAMENTO{"CA_GENERE_ASSOGGETTAMENTO", 577, 1,
                                                 TipoCampo::Testo, 0};

// The fields a pay-item row is filled from. The definition's kind letter ('P' a percentage item)
// stands at 131: the code takes bytes 1-2 of this archive's key, so the letter lives in the byte
// the rows do not carry.
inline constexpr Campo CA_TIPO_CALCOLO{"CA_TIPO_CALCOLO", 131, 1, TipoCampo::Testo, 0};
inline constexpr Campo CA_PERCENTUALE_PROPOSTA{"CA_PERCENTUALE_PROPOSTA", 33, 7, TipoCampo::Decimale,
                                               5};
inline constexpr Campo CA_UNITARIO_LIRE{"CA_UNITARIO_LIRE", 40, 7, TipoCampo::Decimale, 5};
// '+' earning, '-' deduction, and the value carried after it.
inline constexpr Campo CA_SEGNO{"CA_SEGNO", 47, 1, TipoCampo::Testo, 0};
inline constexpr Campo CA_DIVISORE{"CA_DIVISORE", 48, 7, TipoCampo::Decimale, 5};
// The tax subjection code, the value after it and the lire limit per unit.
inline constexpr Campo CA_CODICE_FISCALE{"CA_CODICE_FISCALE", 78, 1, TipoCampo::Testo, 0};
inline constexpr Campo CA_PERCENTUALE_FISCALE{"CA_PERCENTUALE_FISCALE", 79, 7, TipoCampo::Decimale,
                                              5};
inline constexpr Campo CA_LIMITE_FISCALE_LIRE{"CA_LIMITE_FISCALE_LIRE", 86, 7, TipoCampo::Decimale,
                                              5};
inline constexpr Campo CA_LIMITE_PREVIDENZIALE_LIRE{"CA_LIMITE_PREVIDENZIALE_LIRE", 101, 7,
                                                    TipoCampo::Decimale, 5};
inline constexpr Campo CA_VALORE_116{"CA_VALORE_116", 116, 7, TipoCampo::Decimale, 5};
// The severance-pay subjection code and the bytes after it (126 is the absence class, CA_GRUPPO).
inline constexpr Campo CA_CODICE_TFR{"CA_CODICE_TFR", 123, 1, TipoCampo::Testo, 0};
inline constexpr Campo CA_PARTE_RIPARTO{"CA_PARTE_RIPARTO", 124, 1, TipoCampo::Testo, 0};
inline constexpr Campo CA_BYTE_127{"CA_BYTE_127", 127, 1, TipoCampo::Testo, 0};
inline constexpr Campo CA_BYTE_128{"CA_BYTE_128", 128, 1, TipoCampo::Testo, 0};
inline constexpr Campo CA_BYTE_130{"CA_BYTE_130", 130, 1, TipoCampo::Testo, 0};
inline constexpr Campo CA_TIPO_VALORIZZAZIONE{"CA_TIPO_VALORIZZAZIONE", 132, 1, TipoCampo::Testo,
                                              0};
// Ten integers carried into the row's words, and a value carried into row byte 228.
inline constexpr Campo CA_CAUSALI_RIFERIMENTO{
    "CA_CAUSALI_RIFERIMENTO", 389, 2, TipoCampo::Intero, 0, "", 10, 2};
inline constexpr Campo CA_VALORE_409{"CA_VALORE_409", 409, 7, TipoCampo::Decimale, 5};
// The two amounts in lire and in euro, the euro unit value and the euro limits.
inline constexpr Campo CA_IMPORTO_479{"CA_IMPORTO_479", 479, 7, TipoCampo::Decimale, 5};
inline constexpr Campo CA_IMPORTO_FISSO_LIRE{"CA_IMPORTO_FISSO_LIRE", 486, 7, TipoCampo::Decimale,
                                             5};
inline constexpr Campo CA_UNITARIO_EURO{"CA_UNITARIO_EURO", 493, 7, TipoCampo::Decimale, 5};
inline constexpr Campo CA_LIMITE_FISCALE_EURO{"CA_LIMITE_FISCALE_EURO", 500, 7, TipoCampo::Decimale,
                                              5};
inline constexpr Campo CA_IMPORTO_514{"CA_IMPORTO_514", 514, 7, TipoCampo::Decimale, 5};
inline constexpr Campo CA_VALE_PER_MENSILITA{"CA_VALE_PER_MENSILITA", 551, 1, TipoCampo::Testo, 0};
// Exposure of days and hours: '1' contractual, '2' worked.
inline constexpr Campo CA_ESPOSIZIONE{"CA_ESPOSIZIONE", 556, 1, TipoCampo::Testo, 0,
                                      "CA_TIPO_RIPEN"};
// The payslip kinds the item may stand on ('1' to '7').
inline constexpr Campo CA_TIPO_BUSTA{"CA_TIPO_BUSTA", 557, 1, TipoCampo::Testo, 0};
inline constexpr Campo CA_TIPO_LIMITE_FISCALE{"CA_TIPO_LIMITE_FISCALE", 570, 1, TipoCampo::Testo, 0};
inline constexpr Campo CA_BYTE_574{"CA_BYTE_574", 574, 1, TipoCampo::Testo, 0};
inline constexpr Campo CA_BYTE_579{"CA_BYTE_579", 579, 1, TipoCampo::Testo, 0};

// 'X': the item pays an additional contractual element (what earlier payslips paid of an element
// is the total of these items). Out of the field list, so that an empty record keeps its zero byte.
inline constexpr Campo CA_ELEMENTO_AGGIUNTIVO{"CA_ELEMENTO_AGGIUNTIVO", 587, 1, TipoCampo::Testo, 0};

// The class of contribution relief of the item's amount: 'A' or 'T' (second-level pay subject to
// the relief). Out of the field list, so that an empty record keeps its zero byte.
inline constexpr Campo CA_CLASSE_SGRAVIO{"CA_CLASSE_SGRAVIO", 561, 1, TipoCampo::Testo, 0};

// '1': the item's amount counts in the conventional pay of the supplementary pension funds.
inline constexpr Campo CA_FONDO_PENSIONE{"CA_FONDO_PENSIONE", 573, 1, TipoCampo::Testo, 0};

// The formula of an item valued by formula: operands are field codes of "formule" and "Cn", the
// n-th item of the reference list at 389; operators "%", "/", "*", "-", "+" and parentheses.
inline constexpr Campo CA_FORMULA{"CA_FORMULA", 265, 124, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {
    CA_TIPO, CA_CODICE, CA_DESCRIZIONE, CA_CODICE_DM10_NUMERICO, CA_CODICE_DM10,
    CA_PERCENTUALE_DETRATTA, CA_CLASSE, CA_UNITA, CA_ASSOGGETTATA, CA_ASSOGGETTAMENTO,
    CA_CLASSE_CASSA_EDILE, CA_ALIQUOTA_CASSA_EDILE, CA_MAGGIORAZIONE, CA_GRUPPO, CA_CATEGORIA,
    CA_PERCENTUALE, CA_PERCENTUALE_COMPONENTE, CA_MESE_RIFERIMENTO, CA_ANNO_RIFERIMENTO,
    CA_ALIQUOTA, CA_ALIQUOTA_QUANTITA, CA_IMPORTO_FISSO, CA_TIPO_RIPEN, CA_MODO_FISSO, CA_SINDACATO,
    CA_575, CA_GENERE_ASSOGGETTAMENTO, CA_TIPO_VOCE, CA_TIPO_CALCOLO, CA_PERCENTUALE_PROPOSTA,
    CA_UNITARIO_LIRE, CA_SEGNO, CA_DIVISORE, CA_CODICE_FISCALE, CA_PERCENTUALE_FISCALE,
    CA_LIMITE_FISCALE_LIRE, CA_LIMITE_PREVIDENZIALE_LIRE, CA_VALORE_116, CA_CODICE_TFR,
    CA_PARTE_RIPARTO, CA_BYTE_127, CA_BYTE_128, CA_BYTE_130, CA_TIPO_VALORIZZAZIONE,
    CA_CAUSALI_RIFERIMENTO, CA_VALORE_409, CA_IMPORTO_479, CA_IMPORTO_FISSO_LIRE, CA_UNITARIO_EURO,
    CA_LIMITE_FISCALE_EURO, CA_IMPORTO_514, CA_VALE_PER_MENSILITA, CA_ESPOSIZIONE, CA_TIPO_BUSTA,
    CA_TIPO_LIMITE_FISCALE, CA_BYTE_574, CA_BYTE_579, CA_RETRIBUZIONE_ORDINARIA,
    // the supplementary pension funds
    CA_FONDO_PENSIONE,
    // the formula of a formula-valued item
    CA_FORMULA};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
// Key 1: the personalisation followed by the code (the suite's key number 3 of the table), for the
// readers by personalisation.
inline constexpr ParteChiave chiave1[] = {parteTesto(133, 6), parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {false, chiave1}};
// The key number of the readers by personalisation.
inline constexpr int CHIAVE_PERSONALIZZAZIONE = 1;

inline constexpr Tracciato tracciato{"causa", 2048, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));


// How the item enters the bases of the bilateral bodies and assistance funds ('1' to '4').
// Outside the field list.
inline constexpr Campo CA_ASSOGGETTAMENTO_ENTI{"CA_ASSOGGETTAMENTO_ENTI", 585, 1, TipoCampo::Testo,
                                               0};

// Which loans the item's amount counts for, as a correction of the net: '1' every loan type, '2'
// type 2 only, '3' types 3 and 4. Outside the field list.
inline constexpr Campo CA_RILEVANZA_PRESTITI{"CA_RILEVANZA_PRESTITI", 584, 1, TipoCampo::Testo, 0};

// 'S': the item pays its hours as time worked: an attendance event that names it counts its hours
// among the hours worked of the INAIL paid hours. No record description gives this flag's
// position; byte 578 is the catalogue's choice. Outside the field list.
inline constexpr Campo CA_RETRIBUITA_COME_LAVORO{"CA_RETRIBUITA_COME_LAVORO", 578, 1,
                                                 TipoCampo::Testo, 0};

}  // namespace kal::pds::causa
