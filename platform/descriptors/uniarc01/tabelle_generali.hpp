/*
 * Describes, as compile-time constants, the fixed-length records of several installation-wide
 * archives. In each namespace the fields give name, offset, length, type and decimals; the key
 * parts are built from those same field constants, so a key follows its field when an offset
 * changes; the tracciato then gathers fields and keys. A static_assert runs the validity check on
 * every tracciato, so a description that fails it stops the build. The namespaces share no data
 * with each other, and the numbers and tracciati are picked up by the registrations in
 * tabelle_generali.cpp.
 */
#pragma once
// Layout 22 of "UniArc01": the optional messages of the installation, archive
// "<data root>/Base/MsgOpz": one record per work area, user and message code, with the message's
// description, its type and the dates of deletion and restoration. Keys: 0 work area, user,
// code; 1 work area, user, description.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::uniarc01::messaggi_opzionali {

inline constexpr int LAYOUT = 22;
// Fields are packed one after another: 0 + 4 = 4 for the user, 4 + 10 = 14 for the code, and so on
// up to 106 + 4 = 110. Inserting or widening a field moves all those after it, and records already
// written would then be read at the wrong places.
inline constexpr Campo UNIMSGOLAVORO{"UNIMSGOLAVORO", 0, 4, TipoCampo::Long, 0};
inline constexpr Campo UNIMSGOUTENTE{"UNIMSGOUTENTE", 4, 10, TipoCampo::Testo, 0};
inline constexpr Campo UNIMSGOCODICE{"UNIMSGOCODICE", 14, 4, TipoCampo::Long, 0};
inline constexpr Campo UNIMSGODESCR{"UNIMSGODESCR", 18, 80, TipoCampo::Testo, 0};
inline constexpr Campo UNIMSGOTIPO{"UNIMSGOTIPO", 98, 4, TipoCampo::Long, 0};
inline constexpr Campo UNIMSGODATADEL{"UNIMSGODATADEL", 102, 4, TipoCampo::Data, 0};
inline constexpr Campo UNIMSGODATARIPR{"UNIMSGODATARIPR", 106, 4, TipoCampo::Data, 0};
inline constexpr Campo campi[] = {UNIMSGOLAVORO, UNIMSGOUTENTE,  UNIMSGOCODICE,  UNIMSGODESCR,
                                  UNIMSGOTIPO,   UNIMSGODATADEL, UNIMSGODATARIPR};
// The two leading parts are named once and used by both keys, so either order keeps the messages
// of one work area and user together.
inline constexpr ParteChiave lavoro = parteLong(UNIMSGOLAVORO.offset);
inline constexpr ParteChiave utente = parteTesto(UNIMSGOUTENTE.offset, UNIMSGOUTENTE.lunghezza);
inline constexpr ParteChiave chiave0[] = {lavoro, utente, parteLong(UNIMSGOCODICE.offset)};
// Leaves out the code, so it orders one user's messages by description, over its full 80
// characters.
inline constexpr ParteChiave chiave1[] = {lavoro, utente,
                                          parteTesto(UNIMSGODESCR.offset, UNIMSGODESCR.lunghezza)};
// The flag tells whether a key admits duplicates. Two codes of the same user may carry the same
// description, so key 1 admits them, while key 0 identifies one record.
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}};
// The fields end at byte 110, which leaves 18 of the 128 free at the end.
inline constexpr Tracciato tracciato{"msgopz", 128, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::uniarc01::messaggi_opzionali

// Layout 17 of "UniArc01": the general coded tables ("<data root>/Base/TabGen", and the units of
// measure in "<data root>/Base/Unita"): a two-letter table code, a year, a numeric and an
// alphanumeric code, a description, and two fields the views' filter record carries (the table
// and the year shown). Keys: 0 table, year, numeric code; 1 table, year, alphanumeric code.
namespace kal::pds::uniarc01::tabelle_generali {

inline constexpr int LAYOUT = 17;
// The table code leads the record and both keys, so many small tables live in one archive without
// mixing: rows of one table and year are adjacent in either order.
inline constexpr Campo TABGENTIPOREC{"TABGENTIPOREC", 0, 2, TipoCampo::Testo, 0};
inline constexpr Campo TABGENANNO{"TABGENANNO", 2, 4, TipoCampo::Long, 0};
inline constexpr Campo TABGENCODICE{"TABGENCODICE", 6, 4, TipoCampo::Long, 0};
// Text, unlike the numeric code before it: "007" and "7" are different values here, while as a
// Long both would be 7.
inline constexpr Campo TABGENCODALFA{"TABGENCODALFA", 10, 10, TipoCampo::Testo, 0};
inline constexpr Campo TABGENDESCRIZ{"TABGENDESCRIZ", 20, 80, TipoCampo::Testo, 0};
// This field and the next belong to no key. They repeat the types and lengths of TABGENTIPOREC and
// TABGENANNO, 2 characters and a Long, so a table and year fit in them unchanged.
inline constexpr Campo TABGENFILTROTAB{"TABGENFILTROTAB", 100, 2, TipoCampo::Testo, 0};
inline constexpr Campo TABGENFILTROANN{"TABGENFILTROANN", 102, 4, TipoCampo::Long, 0};
inline constexpr Campo campi[] = {TABGENTIPOREC, TABGENANNO,      TABGENCODICE,   TABGENCODALFA,
                                  TABGENDESCRIZ, TABGENFILTROTAB, TABGENFILTROANN};
inline constexpr ParteChiave tabella = parteTesto(TABGENTIPOREC.offset, TABGENTIPOREC.lunghezza);
inline constexpr ParteChiave anno = parteLong(TABGENANNO.offset);
inline constexpr ParteChiave chiave0[] = {tabella, anno, parteLong(TABGENCODICE.offset)};
// The parts need not be adjacent: this key takes bytes 0 to 5 for table and year, skips the
// numeric code at 6 to 9 and goes on with bytes 10 to 19.
inline constexpr ParteChiave chiave1[] = {
    tabella, anno, parteTesto(TABGENCODALFA.offset, TABGENCODALFA.lunghezza)};
// Only the numeric code is unique within a table and year; rows may share an alphanumeric code, so
// a search by key 1 can meet more than one.
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}};
inline constexpr Tracciato tracciato{"tabgen", 128, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::uniarc01::tabelle_generali

// Layout 28 of "UniArc01": the configured folder paths of the installation, archive
// "<data root>/Base/XmlCfg": type "A" (two characters, so that other kinds may sort between the
// paths and the search key "B"), a progressive number, a description, the path and its user.
// Key 0: type, number.
namespace kal::pds::uniarc01::percorsi_cartelle {

inline constexpr int LAYOUT = 28;
// With two characters a kind such as "AB" sorts after "A" and before "B"; with one character
// nothing could stand between them.
inline constexpr Campo XMLCFGTIPOREC{"XMLCFGTIPOREC", 0, 2, TipoCampo::Testo, 0};
inline constexpr Campo XMLCFGPROGRESS{"XMLCFGPROGRESS", 2, 4, TipoCampo::Long, 0};
inline constexpr Campo XMLCFGDESCRIZ{"XMLCFGDESCRIZ", 6, 60, TipoCampo::Testo, 0};
// At most 255 characters of path fit. This field takes most of the record, which ends at 321 + 20
// = 341, beyond the 128 that the two layouts above use.
inline constexpr Campo XMLCFGPATH{"XMLCFGPATH", 66, 255, TipoCampo::Testo, 0};
inline constexpr Campo XMLCFGUTENTE{"XMLCFGUTENTE", 321, 20, TipoCampo::Testo, 0};
inline constexpr Campo campi[] = {XMLCFGTIPOREC, XMLCFGPROGRESS, XMLCFGDESCRIZ, XMLCFGPATH,
                                  XMLCFGUTENTE};
// Within one type the paths come in the order of their progressive number; neither description nor
// user can be searched by key.
inline constexpr ParteChiave chiave0[] = {parteTesto(XMLCFGTIPOREC.offset, XMLCFGTIPOREC.lunghezza),
                                          parteLong(XMLCFGPROGRESS.offset)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};
inline constexpr Tracciato tracciato{"xmlcfg", 384, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::uniarc01::percorsi_cartelle

// Layouts 32 and 35 of "UniArc01": the accounts through which the accounting side reaches the
// web service (type "W", layout 32) and the document-archiving service (type "T", layout 35),
// archive "<data root>/Base/TabConf". Passwords are kept only in the form the service library
// enciphers. Keys of both: 0 type, code; 1 type, description.
namespace kal::pds::uniarc01::configurazione_servizi {

inline constexpr int LAYOUT_WEB = 32;
inline constexpr int LAYOUT_ARCHIVIAZIONE = 35;
// The first three fields, bytes 0 to 64, are common to both layouts. A reader can therefore look
// at the type before knowing which of the two descriptions applies to the rest of the record.
inline constexpr Campo CAWTIPOREC{"CAWTIPOREC", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo CAWCODICE{"CAWCODICE", 1, 4, TipoCampo::Long, 0};
inline constexpr Campo CAWDESCR{"CAWDESCR", 5, 60, TipoCampo::Testo, 0};
inline constexpr Campo CAWNOMEUTENTE{"CAWNOMEUTENTE", 65, 60, TipoCampo::Testo, 0};
// Here 50 characters, from 125 to 174, against the 60 of UCLPWDAPI at the same offset: the two are
// not interchangeable.
inline constexpr Campo CAWPASSWORD{"CAWPASSWORD", 125, 50, TipoCampo::Testo, 0};
inline constexpr Campo CAWPROXY{"CAWPROXY", 175, 1, TipoCampo::Testo, 0};
inline constexpr Campo CAWSERVWEB{"CAWSERVWEB", 176, 1, TipoCampo::Testo, 0};
inline constexpr Campo campiWeb[] = {CAWTIPOREC,  CAWCODICE, CAWDESCR,  CAWNOMEUTENTE,
                                     CAWPASSWORD, CAWPROXY,  CAWSERVWEB};
// From here the archiving layout uses the same bytes as the web one for other fields. UCLPWDAPI,
// for example, covers 125 to 184 and so includes the places of CAWPROXY (175) and CAWSERVWEB
// (176). Writing a record of one type through the other type's fields would overwrite its data.
inline constexpr Campo UCLUTENTEAPI{"UCLUTENTEAPI", 65, 60, TipoCampo::Testo, 0};
inline constexpr Campo UCLPWDAPI{"UCLPWDAPI", 125, 60, TipoCampo::Testo, 0};
inline constexpr Campo UCLUTENTEPORT{"UCLUTENTEPORT", 185, 60, TipoCampo::Testo, 0};
inline constexpr Campo UCLPWDPORT{"UCLPWDPORT", 245, 60, TipoCampo::Testo, 0};
inline constexpr Campo UCLARCHDOC{"UCLARCHDOC", 305, 60, TipoCampo::Testo, 0};
inline constexpr Campo UCLUTENTEGEST{"UCLUTENTEGEST", 365, 30, TipoCampo::Testo, 0};
inline constexpr Campo UCLURLSERVENT{"UCLURLSERVENT", 395, 128, TipoCampo::Testo, 0};
inline constexpr Campo UCLCONFPROXY{"UCLCONFPROXY", 523, 1, TipoCampo::Testo, 0};
inline constexpr Campo UCLCODUTENTE{"UCLCODUTENTE", 524, 30, TipoCampo::Testo, 0};
// Begins with the shared CAW fields rather than copies of them, so the common head cannot drift
// apart between the two layouts.
inline constexpr Campo campiArchiviazione[] = {
    CAWTIPOREC, CAWCODICE,  CAWDESCR,      UCLUTENTEAPI,  UCLPWDAPI,    UCLUTENTEPORT,
    UCLPWDPORT, UCLARCHDOC, UCLUTENTEGEST, UCLURLSERVENT, UCLCONFPROXY, UCLCODUTENTE};
inline constexpr ParteChiave tipo = parteTesto(CAWTIPOREC.offset, CAWTIPOREC.lunghezza);
inline constexpr ParteChiave chiave0[] = {tipo, parteLong(CAWCODICE.offset)};
inline constexpr ParteChiave chiave1[] = {tipo, parteTesto(CAWDESCR.offset, CAWDESCR.lunghezza)};
// One set of keys serves both layouts because its parts lie wholly in the common head. The type
// comes first in each key, so accounts of type "T" and "W" form separate runs even though they
// share an archive.
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}};
// Both descriptions must give the same length, 640, as they describe records of one archive. The
// web fields end at 177 and the archiving ones at 554, so the longer layout governs.
inline constexpr Tracciato tracciatoWeb{"tabconf_w", 640, campiWeb, chiavi, 0, ""};
inline constexpr Tracciato tracciatoArchiviazione{"tabconf_t", 640, campiArchiviazione,
                                                  chiavi,      0,   ""};
static_assert(tracciatoValido(tracciatoWeb));
static_assert(tracciatoValido(tracciatoArchiviazione));

}  // namespace kal::pds::uniarc01::configurazione_servizi

// Layout 20 of "UniArc01": the data-import definitions of the accounting side, archive
// "<data root>/Base/SpeAcq": per module and definition code, the definition's own record ("A"),
// its association ("S") and identifier ("I") records, told apart by file, data type, field,
// progressive and sub-progressive. Key 0 those eight parts.
namespace kal::pds::uniarc01::definizioni_acquisizione {

inline constexpr int LAYOUT = 20;
// The first eight fields are the key, in the same order, and fill bytes 0 to 34: 10 + 4 + 1 + 5 ×
// 4 = 35. The data proper starts at 35 with the description.
inline constexpr Campo SPEACQMODULO{"SPEACQMODULO", 0, 10, TipoCampo::Testo, 0};
inline constexpr Campo SPEACQCODSPECIF{"SPEACQCODSPECIF", 10, 4, TipoCampo::Long, 0};
// As the third key part it orders the records of a definition by kind: "A" first, then "I", then
// "S". Reading on from module and code thus meets the definition's own record before its details.
inline constexpr Campo SPEACQTIPOREC{"SPEACQTIPOREC", 14, 1, TipoCampo::Testo, 0};
// A Long at an odd offset: the record has no alignment gaps, so an ordinary struct with these
// members would not match it.
inline constexpr Campo SPEACQCODFILE{"SPEACQCODFILE", 15, 4, TipoCampo::Long, 0};
inline constexpr Campo SPEACQCODTIPODA{"SPEACQCODTIPODA", 19, 4, TipoCampo::Long, 0};
inline constexpr Campo SPEACQCODICEFLD{"SPEACQCODICEFLD", 23, 4, TipoCampo::Long, 0};
inline constexpr Campo SPAACQPROGRES{"SPAACQPROGRES", 27, 4, TipoCampo::Long, 0};
inline constexpr Campo SPAACQSUBPROGR{"SPAACQSUBPROGR", 31, 4, TipoCampo::Long, 0};
inline constexpr Campo SPEACQDESCRIZIO{"SPEACQDESCRIZIO", 35, 60, TipoCampo::Testo, 0};
inline constexpr Campo SPEACQTIPOFILE{"SPEACQTIPOFILE", 95, 1, TipoCampo::Testo, 0};
inline constexpr Campo SPEACQDELIMITAT{"SPEACQDELIMITAT", 96, 5, TipoCampo::Testo, 0};
inline constexpr Campo SPEACQTIPODELIM{"SPEACQTIPODELIM", 101, 1, TipoCampo::Testo, 0};
inline constexpr Campo SPEACQPRIMARIGA{"SPEACQPRIMARIGA", 102, 4, TipoCampo::Long, 0};
inline constexpr Campo SPEACQMULTILINE{"SPEACQMULTILINE", 106, 1, TipoCampo::Testo, 0};
inline constexpr Campo SPEACQNUMRIGHE{"SPEACQNUMRIGHE", 107, 4, TipoCampo::Long, 0};
inline constexpr Campo SPEACQNUMRIGA{"SPEACQNUMRIGA", 111, 4, TipoCampo::Long, 0};
inline constexpr Campo SPEACQNUMPOSIZ{"SPEACQNUMPOSIZ", 115, 4, TipoCampo::Long, 0};
inline constexpr Campo SPEACQLUNGHEZZA{"SPEACQLUNGHEZZA", 119, 4, TipoCampo::Long, 0};
inline constexpr Campo SPEACQCOLON{"SPEACQCOLON", 123, 10, TipoCampo::Testo, 0};
inline constexpr Campo SPEACQIDEN{"SPEACQIDEN", 133, 60, TipoCampo::Testo, 0};
inline constexpr Campo SPEACQPOSIDEN{"SPEACQPOSIDEN", 193, 4, TipoCampo::Long, 0};
inline constexpr Campo SPEACQLENIDEN{"SPEACQLENIDEN", 197, 4, TipoCampo::Long, 0};
inline constexpr Campo SPEACQTIPIDEN{"SPEACQTIPIDEN", 201, 1, TipoCampo::Testo, 0};
inline constexpr Campo SPEACQTESTO{"SPEACQTESTO", 202, 255, TipoCampo::Testo, 0};
inline constexpr Campo SPEACQNUMREG{"SPEACQNUMREG", 457, 4, TipoCampo::Long, 0};
inline constexpr Campo SPEACQFORMATO{"SPEACQFORMATO", 461, 4, TipoCampo::Long, 0};
inline constexpr Campo SPEACQOPER{"SPEACQOPER", 465, 10, TipoCampo::Testo, 0};
// The one decimal field of this layout: 8 bytes with 2 decimals, where the other fields give 0 as
// their last value.
inline constexpr Campo SPEACQIMPOPER{"SPEACQIMPOPER", 475, 8, TipoCampo::Decimale, 2};
inline constexpr Campo SPEACQVALVASTRA{"SPEACQVALVASTRA", 483, 60, TipoCampo::Testo, 0};
inline constexpr Campo SPEACQMACRO{"SPEACQMACRO", 543, 30, TipoCampo::Testo, 0};
inline constexpr Campo SPEACQTIPO{"SPEACQTIPO", 573, 4, TipoCampo::Long, 0};
inline constexpr Campo SPEACQTIPOVASTR{"SPEACQTIPOVASTR", 577, 4, TipoCampo::Long, 0};
inline constexpr Campo SPEACQLENBYTE{"SPEACQLENBYTE", 581, 4, TipoCampo::Long, 0};
inline constexpr Campo SPEACQLENBYTEVA{"SPEACQLENBYTEVA", 585, 4, TipoCampo::Long, 0};
inline constexpr Campo SPEACQLELL{"SPEACQLELL", 589, 4, TipoCampo::Long, 0};
inline constexpr Campo SPEACQOBBLIG{"SPEACQOBBLIG", 593, 1, TipoCampo::Testo, 0};
inline constexpr Campo SPEACQDECIMALI{"SPEACQDECIMALI", 594, 4, TipoCampo::Long, 0};
inline constexpr Campo SPEACQPROPRIETA{"SPEACQPROPRIETA", 598, 4, TipoCampo::Long, 0};
inline constexpr Campo SPEACQASSOC{"SPEACQASSOC", 602, 1, TipoCampo::Testo, 0};
inline constexpr Campo SPEACQALTERN{"SPEACQALTERN", 603, 1, TipoCampo::Testo, 0};
inline constexpr Campo SPEACQRECDATATY{"SPEACQRECDATATY", 604, 4, TipoCampo::Long, 0};
inline constexpr Campo SPEACQPDSDATATY{"SPEACQPDSDATATY", 608, 30, TipoCampo::Testo, 0};
inline constexpr Campo SPEACQRAGGRUP{"SPEACQRAGGRUP", 638, 4, TipoCampo::Long, 0};
inline constexpr Campo SPEACQVISIBLE{"SPEACQVISIBLE", 642, 1, TipoCampo::Testo, 0};
inline constexpr Campo SPEACQMULTIFILE{"SPEACQMULTIFILE", 643, 1, TipoCampo::Testo, 0};
inline constexpr Campo SPEACQTIPOVERT{"SPEACQTIPOVERT", 644, 4, TipoCampo::Long, 0};
// A field takes part in the tracciato only if it is listed here; declaring the constant is not
// enough. The list follows the offsets, which makes a missing entry easier to spot.
inline constexpr Campo campi[] = {
    SPEACQMODULO,    SPEACQCODSPECIF, SPEACQTIPOREC,   SPEACQCODFILE,   SPEACQCODTIPODA,
    SPEACQCODICEFLD, SPAACQPROGRES,   SPAACQSUBPROGR,  SPEACQDESCRIZIO, SPEACQTIPOFILE,
    SPEACQDELIMITAT, SPEACQTIPODELIM, SPEACQPRIMARIGA, SPEACQMULTILINE, SPEACQNUMRIGHE,
    SPEACQNUMRIGA,   SPEACQNUMPOSIZ,  SPEACQLUNGHEZZA, SPEACQCOLON,     SPEACQIDEN,
    SPEACQPOSIDEN,   SPEACQLENIDEN,   SPEACQTIPIDEN,   SPEACQTESTO,     SPEACQNUMREG,
    SPEACQFORMATO,   SPEACQOPER,      SPEACQIMPOPER,   SPEACQVALVASTRA, SPEACQMACRO,
    SPEACQTIPO,      SPEACQTIPOVASTR, SPEACQLENBYTE,   SPEACQLENBYTEVA, SPEACQLELL,
    SPEACQOBBLIG,    SPEACQDECIMALI,  SPEACQPROPRIETA, SPEACQASSOC,     SPEACQALTERN,
    SPEACQRECDATATY, SPEACQPDSDATATY, SPEACQRAGGRUP,   SPEACQVISIBLE,   SPEACQMULTIFILE,
    SPEACQTIPOVERT};
// All eight parts are needed to name one record. Leading parts alone select a group: module and
// code give a whole definition, and adding type "I" narrows it to the identifier records.
inline constexpr ParteChiave chiave0[] = {parteTesto(SPEACQMODULO.offset, SPEACQMODULO.lunghezza),
                                          parteLong(SPEACQCODSPECIF.offset),
                                          parteTesto(SPEACQTIPOREC.offset, SPEACQTIPOREC.lunghezza),
                                          parteLong(SPEACQCODFILE.offset),
                                          parteLong(SPEACQCODTIPODA.offset),
                                          parteLong(SPEACQCODICEFLD.offset),
                                          parteLong(SPAACQPROGRES.offset),
                                          parteLong(SPAACQSUBPROGR.offset)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};
// The last field ends at 644 + 4 = 648, so 120 bytes of the 768 remain free.
inline constexpr Tracciato tracciato{"speacq", 768, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::uniarc01::definizioni_acquisizione
