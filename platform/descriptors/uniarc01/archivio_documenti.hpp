#pragma once
// Layout 34 of "UniArc01": the register of archived documents, one archive a year
// "<data root>/Base/ArcDoc<year>": one record per archived document (a book, a register, an
// invoice, a tax return) with its kind, number and date, its files, its archiving state and date,
// its subject, a unique identifier and its kind, number and subject in the document-archiving
// service. Keys: 0 kind, progressive; 1 kind, subject, document kind, progressive; 2 kind,
// document kind, subject, progressive; 3 kind, identifier, progressive; 4 kind, subject, file
// name, progressive; 5 kind, document kind, state, subject (duplicates).

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::uniarc01::archivio_documenti {

inline constexpr int LAYOUT = 34;
inline constexpr Campo ARCDOCTIPOR{"ARCDOCTIPOR", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo ARCDOCPROGR{"ARCDOCPROGR", 1, 4, TipoCampo::Long, 0};
inline constexpr Campo ARCDOCANNO{"ARCDOCANNO", 5, 4, TipoCampo::Long, 0};
inline constexpr Campo ARCDOCCODA{"ARCDOCCODA", 9, 4, TipoCampo::Long, 0};
inline constexpr Campo ARCDOCTIPODOC{"ARCDOCTIPODOC", 13, 4, TipoCampo::Testo, 0};
inline constexpr Campo ARCDOCDATAARC{"ARCDOCDATAARC", 17, 4, TipoCampo::Data, 0};
inline constexpr Campo ARCDOCSTATO{"ARCDOCSTATO", 21, 1, TipoCampo::Testo, 0};
inline constexpr Campo ARCDOCCOMPLETO{"ARCDOCCOMPLETO", 22, 1, TipoCampo::Testo, 0};
inline constexpr Campo ARCDOCIDENTIF{"ARCDOCIDENTIF", 23, 40, TipoCampo::Testo, 0};
inline constexpr Campo ARCDOCMESE{"ARCDOCMESE", 63, 4, TipoCampo::Long, 0};
inline constexpr Campo ARCDOCATTIVITA{"ARCDOCATTIVITA", 67, 2, TipoCampo::Testo, 0};
inline constexpr Campo ARCDOCFILIALE{"ARCDOCFILIALE", 69, 4, TipoCampo::Long, 0};
inline constexpr Campo ARCDOCCODNUMER{"ARCDOCCODNUMER", 73, 4, TipoCampo::Long, 0};
inline constexpr Campo ARCDOCDATAIN{"ARCDOCDATAIN", 77, 4, TipoCampo::Data, 0};
inline constexpr Campo ARCDOCDATAFIN{"ARCDOCDATAFIN", 81, 4, TipoCampo::Data, 0};
inline constexpr Campo ARCDOCANNOIMP{"ARCDOCANNOIMP", 85, 4, TipoCampo::Long, 0};
inline constexpr Campo ARCDOCCODICESOG{"ARCDOCCODICESOG", 89, 16, TipoCampo::Testo, 0};
inline constexpr Campo ARCDOCTRIM{"ARCDOCTRIM", 105, 4, TipoCampo::Long, 0};
inline constexpr Campo ARCDOCTIPOLOG{"ARCDOCTIPOLOG", 109, 10, TipoCampo::Testo, 0};
inline constexpr Campo ARCDOCPAGINA{"ARCDOCPAGINA", 119, 4, TipoCampo::Long, 0};
inline constexpr Campo ARCDOCELEMPROGR{"ARCDOCELEMPROGR", 123, 4, TipoCampo::Long, 0};
inline constexpr Campo ARCDOCQUAL{"ARCDOCQUAL", 127, 10, TipoCampo::Testo, 0};
inline constexpr Campo ARCDOCTIPOMOD{"ARCDOCTIPOMOD", 137, 10, TipoCampo::Testo, 0};
inline constexpr Campo ARCDOCNOMEFILE{"ARCDOCNOMEFILE", 147, 200, TipoCampo::Testo, 0};
inline constexpr Campo ARCDOCFILEXML{"ARCDOCFILEXML", 347, 200, TipoCampo::Testo, 0};
inline constexpr Campo ARCDOCDATAD{"ARCDOCDATAD", 547, 4, TipoCampo::Data, 0};
inline constexpr Campo ARCDOCNUMDOC{"ARCDOCNUMDOC", 551, 20, TipoCampo::Testo, 0};
inline constexpr Campo ARCDOCTDOCVN{"ARCDOCTDOCVN", 571, 4, TipoCampo::Long, 0};
inline constexpr Campo ARCDOCNDOCVN{"ARCDOCNDOCVN", 575, 4, TipoCampo::Long, 0};
inline constexpr Campo ARCDOCCOSSOGV{"ARCDOCCOSSOGV", 579, 20, TipoCampo::Testo, 0};
inline constexpr Campo ARCDOCIDSESSION{"ARCDOCIDSESSION", 599, 40, TipoCampo::Testo, 0};
inline constexpr Campo ARCDOCARCHPDF_A{"ARCDOCARCHPDF_A", 639, 1, TipoCampo::Testo, 0};
inline constexpr Campo ARCDOCANACF{"ARCDOCANACF", 640, 16, TipoCampo::Testo, 0};
inline constexpr Campo ARCDOCANAPIVA{"ARCDOCANAPIVA", 656, 28, TipoCampo::Testo, 0};
inline constexpr Campo ARCDOCANADENOM{"ARCDOCANADENOM", 684, 80, TipoCampo::Testo, 0};
inline constexpr Campo ARDOCSOGCENS{"ARDOCSOGCENS", 764, 1, TipoCampo::Testo, 0};
inline constexpr Campo campi[] = {ARCDOCTIPOR,     ARCDOCPROGR,   ARCDOCANNO,      ARCDOCCODA,
                                  ARCDOCTIPODOC,   ARCDOCDATAARC, ARCDOCSTATO,     ARCDOCCOMPLETO,
                                  ARCDOCIDENTIF,   ARCDOCMESE,    ARCDOCATTIVITA,  ARCDOCFILIALE,
                                  ARCDOCCODNUMER,  ARCDOCDATAIN,  ARCDOCDATAFIN,   ARCDOCANNOIMP,
                                  ARCDOCCODICESOG, ARCDOCTRIM,    ARCDOCTIPOLOG,   ARCDOCPAGINA,
                                  ARCDOCELEMPROGR, ARCDOCQUAL,    ARCDOCTIPOMOD,   ARCDOCNOMEFILE,
                                  ARCDOCFILEXML,   ARCDOCDATAD,   ARCDOCNUMDOC,    ARCDOCTDOCVN,
                                  ARCDOCNDOCVN,    ARCDOCCOSSOGV, ARCDOCIDSESSION, ARCDOCARCHPDF_A,
                                  ARCDOCANACF,     ARCDOCANAPIVA, ARCDOCANADENOM,  ARDOCSOGCENS};
inline constexpr ParteChiave tipo = parteTesto(ARCDOCTIPOR.offset, ARCDOCTIPOR.lunghezza);
inline constexpr ParteChiave progressivo = parteLong(ARCDOCPROGR.offset);
inline constexpr ParteChiave soggetto = parteLong(ARCDOCCODA.offset);
inline constexpr ParteChiave tipoDocumento =
    parteTesto(ARCDOCTIPODOC.offset, ARCDOCTIPODOC.lunghezza);
inline constexpr ParteChiave chiave0[] = {tipo, progressivo};
inline constexpr ParteChiave chiave1[] = {tipo, soggetto, tipoDocumento, progressivo};
inline constexpr ParteChiave chiave2[] = {tipo, tipoDocumento, soggetto, progressivo};
inline constexpr ParteChiave chiave3[] = {
    tipo, parteTesto(ARCDOCIDENTIF.offset, ARCDOCIDENTIF.lunghezza), progressivo};
inline constexpr ParteChiave chiave4[] = {
    tipo, soggetto, parteTesto(ARCDOCNOMEFILE.offset, ARCDOCNOMEFILE.lunghezza), progressivo};
inline constexpr ParteChiave chiave5[] = {
    tipo, tipoDocumento, parteTesto(ARCDOCSTATO.offset, ARCDOCSTATO.lunghezza), soggetto};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {false, chiave1}, {false, chiave2},
                                    {false, chiave3}, {false, chiave4}, {true, chiave5}};
inline constexpr Tracciato tracciato{"ArcDoc", 1024, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::uniarc01::archivio_documenti
