#pragma once
// "PrgFat", layout 18: the register of electronic-invoice sendings, one archive for the whole
// installation under the data root's "Base" folder. Its rows: the sending progressive of a
// transmitter and year (kind "A", XML number 0), the document rows of each numbered XML file
// (section "A"), the notification rows of a file (section "N"); the recipient-address rows of
// layout 19 share the file and the six fields of key 0, at the same places and widths.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::uniarc01::prgfat {

// Key 0: kind, year, transmitter, XML number, section, position in the section.
inline constexpr Campo PRGFATTIPOREC{"PRGFATTIPOREC", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo PRGFATANNO{"PRGFATANNO", 1, 4, TipoCampo::Long, 0};
inline constexpr Campo PRGFATCODICE{"PRGFATCODICE", 5, 4, TipoCampo::Long, 0};
inline constexpr Campo PRGFATNUMXML{"PRGFATNUMXML", 9, 4, TipoCampo::Long, 0};
inline constexpr Campo PRGFATSEZXML{"PRGFATSEZXML", 13, 1, TipoCampo::Testo, 0};
inline constexpr Campo PRGFATNUMELEM{"PRGFATNUMELEM", 14, 4, TipoCampo::Long, 0};
// The document of the row.
inline constexpr Campo PRGFATNUMDOC{"PRGFATNUMDOC", 18, 4, TipoCampo::Long, 0};
inline constexpr Campo PRGFATDATDOCUM{"PRGFATDATDOCUM", 22, 4, TipoCampo::Data, 0};
// The last sending progressive handed out, on the progressive row.
inline constexpr Campo PRGFATPROGRE{"PRGFATPROGRE", 26, 5, TipoCampo::Testo, 0};
// The XML file's name; on a notification row, the notification file's name.
inline constexpr Campo PRGFATNOMEXML{"PRGFATNOMEXML", 31, 100, TipoCampo::Testo, 0};
// Supplier (cedente / prestatore) and customer (cessionario / committente).
inline constexpr Campo PRGFATCODCED{"PRGFATCODCED", 131, 4, TipoCampo::Long, 0};
inline constexpr Campo PRGFATRAGSOCCED{"PRGFATRAGSOCCED", 135, 80, TipoCampo::Testo, 0};
inline constexpr Campo PRGFATNOMECED{"PRGFATNOMECED", 215, 60, TipoCampo::Testo, 0};
inline constexpr Campo PRGFATCODCESL{"PRGFATCODCESL", 275, 4, TipoCampo::Long, 0};
inline constexpr Campo PRGFATRAGSOCCES{"PRGFATRAGSOCCES", 279, 80, TipoCampo::Testo, 0};
inline constexpr Campo PRGFATNOMECESS{"PRGFATNOMECESS", 359, 60, TipoCampo::Testo, 0};
// Origin, sending state, signature and type of the document.
inline constexpr Campo PRGFATPROVEN{"PRGFATPROVEN", 419, 1, TipoCampo::Testo, 0};
inline constexpr Campo PRGFATSTATOIN{"PRGFATSTATOIN", 420, 4, TipoCampo::Long, 0};
inline constexpr Campo PRGFATFIRMA{"PRGFATFIRMA", 424, 1, TipoCampo::Testo, 0};
inline constexpr Campo PRGFATTIPODOC{"PRGFATTIPODOC", 425, 1, TipoCampo::Testo, 0};
inline constexpr Campo PRGFATDATARIC{"PRGFATDATARIC", 426, 4, TipoCampo::Data, 0};
inline constexpr Campo PRGFATCODPEC{"PRGFATCODPEC", 430, 4, TipoCampo::Long, 0};
inline constexpr Campo PRGFATTOTDOC{"PRGFATTOTDOC", 434, 7, TipoCampo::Decimale, 5};
inline constexpr Campo PRGFATVERSIONE{"PRGFATVERSIONE", 441, 2, TipoCampo::Intero, 0};
// The source document in the invoicing procedure.
inline constexpr Campo PRGFATATTIVITA{"PRGFATATTIVITA", 443, 2, TipoCampo::Testo, 0};
inline constexpr Campo PRGFATCODFIL{"PRGFATCODFIL", 445, 4, TipoCampo::Long, 0};
inline constexpr Campo PRGFATCODNUM{"PRGFATCODNUM", 449, 4, TipoCampo::Long, 0};
inline constexpr Campo PRGFATTIPDOCFAT{"PRGFATTIPDOCFAT", 453, 2, TipoCampo::Testo, 0};
inline constexpr Campo PRGFATPREFISSO{"PRGFATPREFISSO", 455, 10, TipoCampo::Testo, 0};
inline constexpr Campo PRGFATALLEGATI{"PRGFATALLEGATI", 465, 1, TipoCampo::Testo, 0};
inline constexpr Campo PRGFATARCHIVIA{"PRGFATARCHIVIA", 466, 1, TipoCampo::Testo, 0};
inline constexpr Campo PRGFATMSGID{"PRGFATMSGID", 467, 100, TipoCampo::Testo, 0};
inline constexpr Campo PRGFATSEZIONALE{"PRGFATSEZIONALE", 567, 10, TipoCampo::Testo, 0};
inline constexpr Campo PRGFATRICHIESTA{"PRGFATRICHIESTA", 577, 1, TipoCampo::Testo, 0};
inline constexpr Campo PRGFATTIPOFIRMA{"PRGFATTIPOFIRMA", 578, 2, TipoCampo::Intero, 0};
// The document at the web service.
inline constexpr Campo PRGFATSTATOWEB{"PRGFATSTATOWEB", 580, 4, TipoCampo::Long, 0};
inline constexpr Campo PRGFATWEBID{"PRGFATWEBID", 584, 60, TipoCampo::Testo, 0};
inline constexpr Campo PRGFATDATAWEB{"PRGFATDATAWEB", 644, 4, TipoCampo::Data, 0};
inline constexpr Campo PRGFATSERVWEB{"PRGFATSERVWEB", 648, 4, TipoCampo::Long, 0};
// Format of the XML file: plain, enriched; the acquired file it came from.
inline constexpr Campo PRGFATFORMATO{"PRGFATFORMATO", 652, 2, TipoCampo::Intero, 0};
inline constexpr Campo PRGFATARRIC{"PRGFATARRIC", 654, 2, TipoCampo::Intero, 0};
inline constexpr Campo PRGFATNOMEACQ{"PRGFATNOMEACQ", 656, 100, TipoCampo::Testo, 0};
inline constexpr Campo PRGFATNDOCACQ{"PRGFATNDOCACQ", 756, 20, TipoCampo::Testo, 0};
inline constexpr Campo PRGFATAUTOFTNEG{"PRGFATAUTOFTNEG", 776, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {
    PRGFATTIPOREC,  PRGFATANNO,      PRGFATCODICE,    PRGFATNUMXML,    PRGFATSEZXML,
    PRGFATNUMELEM,  PRGFATNUMDOC,    PRGFATDATDOCUM,  PRGFATPROGRE,    PRGFATNOMEXML,
    PRGFATCODCED,   PRGFATRAGSOCCED, PRGFATNOMECED,   PRGFATCODCESL,   PRGFATRAGSOCCES,
    PRGFATNOMECESS, PRGFATPROVEN,    PRGFATSTATOIN,   PRGFATFIRMA,     PRGFATTIPODOC,
    PRGFATDATARIC,  PRGFATCODPEC,    PRGFATTOTDOC,    PRGFATVERSIONE,  PRGFATATTIVITA,
    PRGFATCODFIL,   PRGFATCODNUM,    PRGFATTIPDOCFAT, PRGFATPREFISSO,  PRGFATALLEGATI,
    PRGFATARCHIVIA, PRGFATMSGID,     PRGFATSEZIONALE, PRGFATRICHIESTA, PRGFATTIPOFIRMA,
    PRGFATSTATOWEB, PRGFATWEBID,     PRGFATDATAWEB,   PRGFATSERVWEB,   PRGFATFORMATO,
    PRGFATARRIC,    PRGFATNOMEACQ,   PRGFATNDOCACQ,   PRGFATAUTOFTNEG,
};

inline constexpr ParteChiave chiave0[] = {parteTesto(PRGFATTIPOREC.offset, PRGFATTIPOREC.lunghezza),
                                          parteLong(PRGFATANNO.offset),
                                          parteLong(PRGFATCODICE.offset),
                                          parteLong(PRGFATNUMXML.offset),
                                          parteTesto(PRGFATSEZXML.offset, PRGFATSEZXML.lunghezza),
                                          parteLong(PRGFATNUMELEM.offset)};
// Customer before supplier.
inline constexpr ParteChiave chiave1[] = {
    parteTesto(PRGFATTIPOREC.offset, PRGFATTIPOREC.lunghezza), parteLong(PRGFATANNO.offset),
    parteLong(PRGFATCODICE.offset), parteLong(PRGFATCODCESL.offset),
    parteLong(PRGFATCODCED.offset)};
// The acquired file's name before the year.
inline constexpr ParteChiave chiave2[] = {
    parteTesto(PRGFATTIPOREC.offset, PRGFATTIPOREC.lunghezza), parteLong(PRGFATCODICE.offset),
    parteTesto(PRGFATNOMEACQ.offset, PRGFATNOMEACQ.lunghezza), parteLong(PRGFATANNO.offset)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}, {true, chiave2}};

// The layout number of "UniArc01".
inline constexpr int LAYOUT = 18;
inline constexpr Tracciato tracciato{"PrgFat", 1024, campi, chiavi, LAYOUT, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::uniarc01::prgfat
