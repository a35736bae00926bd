#pragma once
// Layout 24 of "UniArc01": the register of a company's electronic-invoice XML files, archive
// "<data root>/Cont/<company>/XmlFIL": one row per XML file with its name, its progressive in the
// register, its year and side (customers' issued invoices, suppliers' received ones), the
// document's number, date and total, the counterpart, the accounting registration and the file's
// signature, version, format and transmission format. Keys: 0 kind, progressive, section, number
// in the section; 1 kind, file name, then key 0's; 2 kind, year, side, then key 0's; 3
// registration year and number (duplicates).

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::uniarc01::file_xml {

inline constexpr int LAYOUT = 24;
inline constexpr Campo XMLFILTIPOREC{"XMLFILTIPOREC", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo XMLFILPROGXML{"XMLFILPROGXML", 1, 4, TipoCampo::Long, 0};
inline constexpr Campo XMLFILSEZXML{"XMLFILSEZXML", 5, 1, TipoCampo::Testo, 0};
inline constexpr Campo XMLFILNUMELEM{"XMLFILNUMELEM", 6, 4, TipoCampo::Long, 0};
inline constexpr Campo XMLFILNOMEXML{"XMLFILNOMEXML", 10, 100, TipoCampo::Testo, 0};
inline constexpr Campo XMLFILANNO{"XMLFILANNO", 110, 4, TipoCampo::Long, 0};
inline constexpr Campo XMLFILTIPOCLFO{"XMLFILTIPOCLFO", 114, 1, TipoCampo::Testo, 0};
inline constexpr Campo XMLFILPROVEN{"XMLFILPROVEN", 115, 4, TipoCampo::Long, 0};
inline constexpr Campo XMLFILNUMDOCUM{"XMLFILNUMDOCUM", 119, 20, TipoCampo::Testo, 0};
inline constexpr Campo XMLFILDATDOCUM{"XMLFILDATDOCUM", 139, 4, TipoCampo::Data, 0};
inline constexpr Campo XMLFILTOTDOC{"XMLFILTOTDOC", 143, 8, TipoCampo::Decimale, 2};
inline constexpr Campo XMLFILCODFISCF{"XMLFILCODFISCF", 151, 16, TipoCampo::Testo, 0};
inline constexpr Campo XMLFILPARIVACF{"XMLFILPARIVACF", 167, 28, TipoCampo::Testo, 0};
inline constexpr Campo XMLFILRAGSOCCF{"XMLFILRAGSOCCF", 195, 80, TipoCampo::Testo, 0};
inline constexpr Campo XMLFILNOMECF{"XMLFILNOMECF", 275, 60, TipoCampo::Testo, 0};
inline constexpr Campo XMLFILANNOREG{"XMLFILANNOREG", 335, 4, TipoCampo::Long, 0};
inline constexpr Campo XMLFILNUMREG{"XMLFILNUMREG", 339, 4, TipoCampo::Long, 0};
inline constexpr Campo XMLFILTIPOFIRMA{"XMLFILTIPOFIRMA", 343, 2, TipoCampo::Intero, 0};
inline constexpr Campo XMLFILVERSIONE{"XMLFILVERSIONE", 345, 4, TipoCampo::Long, 0};
inline constexpr Campo XMLFILFORMATO{"XMLFILFORMATO", 349, 4, TipoCampo::Long, 0};
inline constexpr Campo XMLFILFORMTRASM{"XMLFILFORMTRASM", 353, 5, TipoCampo::Testo, 0};
inline constexpr Campo campi[] = {
    XMLFILTIPOREC,  XMLFILPROGXML,  XMLFILSEZXML,   XMLFILNUMELEM,  XMLFILNOMEXML, XMLFILANNO,
    XMLFILTIPOCLFO, XMLFILPROVEN,   XMLFILNUMDOCUM, XMLFILDATDOCUM, XMLFILTOTDOC,  XMLFILCODFISCF,
    XMLFILPARIVACF, XMLFILRAGSOCCF, XMLFILNOMECF,   XMLFILANNOREG,  XMLFILNUMREG,  XMLFILTIPOFIRMA,
    XMLFILVERSIONE, XMLFILFORMATO,  XMLFILFORMTRASM};
inline constexpr ParteChiave tipo = parteTesto(XMLFILTIPOREC.offset, XMLFILTIPOREC.lunghezza);
inline constexpr ParteChiave progressivo = parteLong(XMLFILPROGXML.offset);
inline constexpr ParteChiave sezione = parteTesto(XMLFILSEZXML.offset, XMLFILSEZXML.lunghezza);
inline constexpr ParteChiave elemento = parteLong(XMLFILNUMELEM.offset);
inline constexpr ParteChiave chiave0[] = {tipo, progressivo, sezione, elemento};
inline constexpr ParteChiave chiave1[] = {tipo,
                                          parteTesto(XMLFILNOMEXML.offset, XMLFILNOMEXML.lunghezza),
                                          progressivo, sezione, elemento};
inline constexpr ParteChiave chiave2[] = {
    tipo,
    parteLong(XMLFILANNO.offset),
    parteTesto(XMLFILTIPOCLFO.offset, XMLFILTIPOCLFO.lunghezza),
    progressivo,
    sezione,
    elemento};
inline constexpr ParteChiave chiave3[] = {parteLong(XMLFILANNOREG.offset),
                                          parteLong(XMLFILNUMREG.offset)};
inline constexpr Chiave chiavi[] = {
    {false, chiave0}, {false, chiave1}, {false, chiave2}, {true, chiave3}};
inline constexpr Tracciato tracciato{"XmlFIL", 512, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::uniarc01::file_xml
