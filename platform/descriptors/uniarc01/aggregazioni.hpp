#pragma once
// Layout 0 of "UniArc01": the aggregations of the invoice-data communications, archives
// "<procedure folder>/<company>/AgrCli" (customers) and "AgrFor" (suppliers): record type "A",
// the aggregation code, the customer or supplier (0 for a general aggregation), the description,
// the mode ("S" calendar year, "P" several years) and the subject code the views show.
// Keys: 0 type, code; 1 type, subject, code; 2 type, description, subject, code.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::uniarc01::aggregazioni {

inline constexpr int LAYOUT = 0;
inline constexpr Campo AGRTIPORECORD{"AGRTIPORECORD", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo AGRCODICEAGGR{"AGRCODICEAGGR", 1, 4, TipoCampo::Long, 0};
inline constexpr Campo AGRCODICECLIFOR{"AGRCODICECLIFOR", 5, 4, TipoCampo::Long, 0};
inline constexpr Campo AGRDESCRIZAGGR{"AGRDESCRIZAGGR", 9, 60, TipoCampo::Testo, 0};
inline constexpr Campo AGRTIPOAGGREG{"AGRTIPOAGGREG", 69, 1, TipoCampo::Testo, 0};
inline constexpr Campo AGRCODCLIFORVIS{"AGRCODCLIFORVIS", 70, 4, TipoCampo::Long, 0};
inline constexpr Campo campi[] = {AGRTIPORECORD,  AGRCODICEAGGR, AGRCODICECLIFOR,
                                  AGRDESCRIZAGGR, AGRTIPOAGGREG, AGRCODCLIFORVIS};
inline constexpr ParteChiave tipo = parteTesto(AGRTIPORECORD.offset, AGRTIPORECORD.lunghezza);
inline constexpr ParteChiave codice = parteLong(AGRCODICEAGGR.offset);
inline constexpr ParteChiave soggetto = parteLong(AGRCODICECLIFOR.offset);
inline constexpr ParteChiave chiave0[] = {tipo, codice};
inline constexpr ParteChiave chiave1[] = {tipo, soggetto, codice};
inline constexpr ParteChiave chiave2[] = {
    tipo, parteTesto(AGRDESCRIZAGGR.offset, AGRDESCRIZAGGR.lunghezza), soggetto, codice};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {false, chiave1}, {false, chiave2}};
inline constexpr Tracciato tracciato{"aggregazioni", 128, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::uniarc01::aggregazioni
