#pragma once
// Layout 21 of "UniArc01": the customer and supplier master data of a company, archive
// "<data root>/Cont/<company>/CFAna", and their dated variations, "CFAnaV", 1,280 bytes a record.
// The record type ("C" customer, "F" supplier) begins every key.
//
// Keys of the master data: 0 type, code (one subject); 1 type, surname in upper case; 2 type,
// VAT number; 3 type, head-account group and account, code; 4 type, fiscal code; 5 type,
// invoicing link code; 6 type, grouping code (no operation of the class reads by it); 7 type,
// bar code; 8 type, VAT number, fiscal code. The CTI flag, the residence and the VAT holder lie
// where the master-data views' hidden columns read them (441, 620 and 621). The variations have one
// key: type, code, date of the variation (one variation a day).

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::uniarc01::cfana {

inline constexpr int LUNGHEZZA_RECORD = 1280;
inline constexpr int LAYOUT = 21;

inline constexpr Campo CFANATREC{"CFANATREC", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFANACOD{"CFANACOD", 1, 4, TipoCampo::Long, 0};
inline constexpr Campo CFANACOGNOME{"CFANACOGNOME", 5, 40, TipoCampo::Testo, 0};
inline constexpr Campo CFANANOME{"CFANANOME", 45, 30, TipoCampo::Testo, 0};
inline constexpr Campo CFANAPARIVA{"CFANAPARIVA", 75, 11, TipoCampo::Testo, 0};
inline constexpr Campo CFANACOFIS{"CFANACOFIS", 86, 16, TipoCampo::Testo, 0};
inline constexpr Campo CFANAIND{"CFANAIND", 102, 40, TipoCampo::Testo, 0};
inline constexpr Campo CFANALOC{"CFANALOC", 142, 30, TipoCampo::Testo, 0};
inline constexpr Campo CFANACODISO{"CFANACODISO", 172, 2, TipoCampo::Testo, 0};
inline constexpr Campo CFANACONSUMFIN{"CFANACONSUMFIN", 174, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFANAPERCIP{"CFANAPERCIP", 175, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFANACAP{"CFANACAP", 176, 5, TipoCampo::Testo, 0};
inline constexpr Campo CFANAPROV{"CFANAPROV", 181, 2, TipoCampo::Testo, 0};
inline constexpr Campo CFANANUMCELL{"CFANANUMCELL", 183, 15, TipoCampo::Testo, 0};
inline constexpr Campo CFANAEMAIL{"CFANAEMAIL", 198, 60, TipoCampo::Testo, 0};
inline constexpr Campo CFANAEMAILPEC{"CFANAEMAILPEC", 258, 60, TipoCampo::Testo, 0};
inline constexpr Campo CFANANUMTEL{"CFANANUMTEL", 318, 15, TipoCampo::Testo, 0};
inline constexpr Campo CFANAPREFFAX{"CFANAPREFFAX", 333, 15, TipoCampo::Testo, 0};
inline constexpr Campo CFANASTATOESTER{"CFANASTATOESTER", 348, 3, TipoCampo::Testo, 0};
inline constexpr Campo CFANAINCLEBL{"CFANAINCLEBL", 351, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFANARIPORTOCTI{"CFANARIPORTOCTI", 441, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFANAFLAGPF{"CFANAFLAGPF", 442, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFANACODRAG{"CFANACODRAG", 443, 6, TipoCampo::Testo, 0};
inline constexpr Campo CFANACAPOGRUPPO{"CFANACAPOGRUPPO", 449, 2, TipoCampo::Intero, 0};
inline constexpr Campo CFANACAPOCONTO{"CFANACAPOCONTO", 451, 2, TipoCampo::Intero, 0};
inline constexpr Campo CFANASTATOFEDER{"CFANASTATOFEDER", 453, 30, TipoCampo::Testo, 0};
inline constexpr Campo CFANADESCDISO{"CFANADESCDISO", 622, 30, TipoCampo::Testo, 0};
inline constexpr Campo CFANADESCODR{"CFANADESCODR", 652, 40, TipoCampo::Testo, 0};
inline constexpr Campo CFANADESCRPAESE{"CFANADESCRPAESE", 692, 50, TipoCampo::Testo, 0};
inline constexpr Campo CFANAFLAGREG{"CFANAFLAGREG", 483, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFANACODFATCON{"CFANACODFATCON", 484, 4, TipoCampo::Long, 0};
inline constexpr Campo CFANACODCLIFIT{"CFANACODCLIFIT", 488, 4, TipoCampo::Long, 0};
inline constexpr Campo CFANADATANAS{"CFANADATANAS", 492, 4, TipoCampo::Data, 0};
inline constexpr Campo CFANASESSONAS{"CFANASESSONAS", 496, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFANACOMUNENAS{"CFANACOMUNENAS", 497, 30, TipoCampo::Testo, 0};
inline constexpr Campo CFANAPROVNAS{"CFANAPROVNAS", 527, 2, TipoCampo::Testo, 0};
inline constexpr Campo CFANALENREC{"CFANALENREC", 529, 2, TipoCampo::Intero, 0};
inline constexpr Campo CFANADATAVAR{"CFANADATAVAR", 531, 4, TipoCampo::Data, 0};
inline constexpr Campo CFANARESIDENTE{"CFANARESIDENTE", 620, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFANATIPOSOGG{"CFANATIPOSOGG", 621, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFANANATURA{"CFANANATURA", 742, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFANAFITTDIEP{"CFANAFITTDIEP", 743, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFANAFITTCARB{"CFANAFITTCARB", 744, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFANAINVIAMAIL{"CFANAINVIAMAIL", 745, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFANADATAULTVAR{"CFANADATAULTVAR", 746, 4, TipoCampo::Data, 0};
inline constexpr Campo CFANARITENUTA{"CFANARITENUTA", 750, 4, TipoCampo::Long, 0};
inline constexpr Campo CFANARITENUTA2{"CFANARITENUTA2", 754, 4, TipoCampo::Long, 0};
inline constexpr Campo CFANACOGNUP{"CFANACOGNUP", 758, 40, TipoCampo::Testo, 0};
inline constexpr Campo CFANABARCODE{"CFANABARCODE", 798, 20, TipoCampo::Testo, 0};
inline constexpr Campo CFANACODISOSEDE{"CFANACODISOSEDE", 818, 2, TipoCampo::Testo, 0};
inline constexpr Campo CFANAREFERENTE{"CFANAREFERENTE", 820, 40, TipoCampo::Testo, 0};
inline constexpr Campo CFANASOGGARITEN{"CFANASOGGARITEN", 860, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFANADISMESSO{"CFANADISMESSO", 861, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFANADESCDISOSE{"CFANADESCDISOSE", 862, 30, TipoCampo::Testo, 0};
inline constexpr Campo CFANADICINT{"CFANADICINT", 892, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFANAESCLUDIIFT{"CFANAESCLUDIIFT", 893, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFANAACRICERCA{"CFANAACRICERCA", 894, 40, TipoCampo::Testo, 0};
inline constexpr Campo CFANAGRUPPOFLT{"CFANAGRUPPOFLT", 934, 4, TipoCampo::Long, 0};
inline constexpr Campo CFANACONTOFLT{"CFANACONTOFLT", 938, 4, TipoCampo::Long, 0};
inline constexpr Campo CFANAESLTRANS{"CFANAESLTRANS", 942, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFANADESCAGE{"CFANADESCAGE", 943, 40, TipoCampo::Testo, 0};
inline constexpr Campo CFANADATAMOD{"CFANADATAMOD", 983, 4, TipoCampo::Data, 0};
inline constexpr Campo CFANAORAMOD{"CFANAORAMOD", 987, 4, TipoCampo::Testo, 0};
inline constexpr Campo CFANADESRIT1{"CFANADESRIT1", 991, 40, TipoCampo::Testo, 0};
inline constexpr Campo CFANADESRIT2{"CFANADESRIT2", 1031, 40, TipoCampo::Testo, 0};
// The rest of the stored record, kept free: the fields appended at run time begin after it.
inline constexpr Campo CFANARISERVATO{"CFANARISERVATO", 1071, 209, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {
    CFANATREC,       CFANACOD,        CFANACOGNOME,   CFANANOME,       CFANAPARIVA,
    CFANACOFIS,      CFANAIND,        CFANALOC,       CFANACODISO,     CFANACONSUMFIN,
    CFANAPERCIP,     CFANACAP,        CFANAPROV,      CFANANUMCELL,    CFANAEMAIL,
    CFANAEMAILPEC,   CFANANUMTEL,     CFANAPREFFAX,   CFANASTATOESTER, CFANAINCLEBL,
    CFANARIPORTOCTI, CFANAFLAGPF,     CFANACODRAG,    CFANACAPOGRUPPO, CFANACAPOCONTO,
    CFANASTATOFEDER, CFANADESCDISO,   CFANADESCODR,   CFANADESCRPAESE, CFANAFLAGREG,
    CFANACODFATCON,  CFANACODCLIFIT,  CFANADATANAS,   CFANASESSONAS,   CFANACOMUNENAS,
    CFANAPROVNAS,    CFANALENREC,     CFANADATAVAR,   CFANARESIDENTE,  CFANATIPOSOGG,
    CFANANATURA,     CFANAFITTDIEP,   CFANAFITTCARB,  CFANAINVIAMAIL,  CFANADATAULTVAR,
    CFANARITENUTA,   CFANARITENUTA2,  CFANACOGNUP,    CFANABARCODE,    CFANACODISOSEDE,
    CFANAREFERENTE,  CFANASOGGARITEN, CFANADISMESSO,  CFANADESCDISOSE, CFANADICINT,
    CFANAESCLUDIIFT, CFANAACRICERCA,  CFANAGRUPPOFLT, CFANACONTOFLT,   CFANAESLTRANS,
    CFANADESCAGE,    CFANADATAMOD,    CFANAORAMOD,    CFANADESRIT1,    CFANADESRIT2,
    CFANARISERVATO};

inline constexpr ParteChiave tipo = parteTesto(CFANATREC.offset, CFANATREC.lunghezza);
inline constexpr ParteChiave chiave0[] = {tipo, parteLong(CFANACOD.offset)};
inline constexpr ParteChiave chiave1[] = {tipo,
                                          parteTesto(CFANACOGNUP.offset, CFANACOGNUP.lunghezza)};
inline constexpr ParteChiave chiave2[] = {tipo,
                                          parteTesto(CFANAPARIVA.offset, CFANAPARIVA.lunghezza)};
inline constexpr ParteChiave chiave3[] = {tipo, parteIntero(CFANACAPOGRUPPO.offset),
                                          parteIntero(CFANACAPOCONTO.offset),
                                          parteLong(CFANACOD.offset)};
inline constexpr ParteChiave chiave4[] = {tipo,
                                          parteTesto(CFANACOFIS.offset, CFANACOFIS.lunghezza)};
inline constexpr ParteChiave chiave5[] = {tipo, parteLong(CFANACODFATCON.offset)};
inline constexpr ParteChiave chiave6[] = {tipo,
                                          parteTesto(CFANACODRAG.offset, CFANACODRAG.lunghezza)};
inline constexpr ParteChiave chiave7[] = {tipo,
                                          parteTesto(CFANABARCODE.offset, CFANABARCODE.lunghezza)};
inline constexpr ParteChiave chiave8[] = {tipo,
                                          parteTesto(CFANAPARIVA.offset, CFANAPARIVA.lunghezza),
                                          parteTesto(CFANACOFIS.offset, CFANACOFIS.lunghezza)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}, {true, chiave2},
                                    {true, chiave3},  {true, chiave4}, {true, chiave5},
                                    {true, chiave6},  {true, chiave7}, {true, chiave8}};
inline constexpr ParteChiave chiaveVariazioni0[] = {tipo, parteLong(CFANACOD.offset),
                                                    parteData(CFANADATAVAR.offset)};
inline constexpr Chiave chiaviVariazioni[] = {{false, chiaveVariazioni0}};

inline constexpr Tracciato anagrafiche{"cfana", LUNGHEZZA_RECORD, campi, chiavi, 0, ""};
inline constexpr Tracciato variazioni{"cfanav", LUNGHEZZA_RECORD, campi, chiaviVariazioni, 0, ""};
static_assert(tracciatoValido(anagrafiche));
static_assert(tracciatoValido(variazioni));

}  // namespace kal::pds::uniarc01::cfana
