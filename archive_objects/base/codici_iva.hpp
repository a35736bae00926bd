#pragma once
// The code converters of the VAT tables: the VAT codes' kind, category, operation kind, optional
// regime and nature, and the operation kinds of the flat-rate table. Every
// converter compares exactly and never fails: a code outside its table reads as 0, a value outside
// it gives the empty text.

#include <cstdint>
#include <string>
#include <string_view>

namespace kal::archivi {

// Operation kind of a flat-rate row, one bit per kind: "1" 1 (businesses under the flat-rate
// scheme), "2" 2 (professionals), "3" 4, "4" 8, "5" 16, "6" 32, "7" 64, "8" 128, "9" 256 (the
// flat-rate scheme of law 190/2014), "A" 512, "B" 1024.
int32_t fnEnumTipologiaOperazioneForfFromValue(std::string_view codice);
std::string fnValueTipologiaOperazioneForfFromEnum(int32_t valore);
std::string fnDescrizioneTipologiaOperazioneForf(int32_t valore);

// Kind of a VAT code: stored 0 -> 1 (not carried to the VAT closing and return), 1 -> 2 (carried).
int32_t fnEnumTipoIvaCivaFromValue(int32_t valore);
int32_t fnValueTipoIvaCivaFromEnum(int32_t tipo);
std::string fnDescrizioneTipoIvaCiva(int32_t tipo, bool abbreviata = false, bool maiuscole = false);

// Category of a VAT code: stored 0..13 -> 2 to that power (1 no particular computation, 8 the
// withholding tax, 1024 the ENASARCO withholding, ...); 1 and anything else store 0.
int32_t fnEnumCategoriaCivaFromValue(int32_t valore);
int32_t fnValueCategoriaCivaFromEnum(int32_t categoria);
std::string fnDescrizioneCategoriaCiva(int32_t categoria, bool abbreviata = false,
                                       bool maiuscole = false);

// Operation kind of a VAT code: stored 0 reads 64 (taxable) when the code has a rate, else 1
// (not subject); 1..6 read 2 not taxable, 4 exempt, 8 zero rate, 16 VAT not shown, 32 VAT
// included, 128 excluded under article 15. Both 1 and 64 store 0.
int32_t fnEnumTipologiaOperazioniCivaFromValue(int32_t valore, bool conAliquota);
int32_t fnValueTipologiaOperazioniCivaFromEnum(int32_t tipologia);
std::string fnDescrizioneTipologiaOperazioniCiva(int32_t tipologia, bool abbreviata = false,
                                                 bool maiuscole = false);

// Optional VAT regime: stored "1" -> 2 (IOSS), "2" -> 1 (OSS).
int32_t fnEnumTipoRegimeOpzionaleFromValue(std::string_view codice);
std::string fnValueTipoRegimeOpzionaleFromEnum(int32_t regime);
std::string fnDescrizioneTipoRegimeOpzionale(int32_t regime, bool maiuscole = false);

// VAT nature: "N1" 1 (excluded under article 15), "N2" 2 (not subject), "N3" 4 (not taxable),
// "N4" 8 (exempt), "N5" 16 (margin scheme), "N6" 32 (reverse charge), "N7" 64 (VAT of another EU
// state); 0 no nature.
int32_t fnEnumNaturaIvaFromValue(std::string_view codice);
std::string fnValueNaturaIvaFromEnum(int32_t natura);
std::string fnDescrizioneNaturaIva(int32_t natura);

}  // namespace kal::archivi
