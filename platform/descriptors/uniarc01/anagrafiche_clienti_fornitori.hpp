#pragma once
// Layout 21 of "UniArc01": the customer and supplier master data of a company, archive
// "<data root>/Cont/<company>/CFAna", and their dated variations, "CFAnaV", 1,280 bytes a record.
// The record type ("C" customer, "F" supplier) begins every key.
//
// Keys of the master data: 0 type, code (one subject); 1 type, surname in upper case; 2 type,
// VAT number; 3 type, head-account group and account, code; 4 type, fiscal code; 5 type,
// invoicing link code; 6 type, grouping code (no operation of the class reads by it); 7 type,
// bar code; 8 type, VAT number, fiscal code. The variations have one key: type, code, date of the
// variation (one variation a day).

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
inline constexpr Campo CFANARIPORTOCTI{"CFANARIPORTOCTI", 352, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFANAFLAGPF{"CFANAFLAGPF", 353, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFANACODRAG{"CFANACODRAG", 354, 6, TipoCampo::Testo, 0};
inline constexpr Campo CFANACAPOGRUPPO{"CFANACAPOGRUPPO", 360, 2, TipoCampo::Intero, 0};
inline constexpr Campo CFANACAPOCONTO{"CFANACAPOCONTO", 362, 2, TipoCampo::Intero, 0};
inline constexpr Campo CFANASTATOFEDER{"CFANASTATOFEDER", 364, 30, TipoCampo::Testo, 0};
inline constexpr Campo CFANADESCDISO{"CFANADESCDISO", 394, 30, TipoCampo::Testo, 0};
inline constexpr Campo CFANADESCODR{"CFANADESCODR", 424, 40, TipoCampo::Testo, 0};
inline constexpr Campo CFANADESCRPAESE{"CFANADESCRPAESE", 464, 50, TipoCampo::Testo, 0};
inline constexpr Campo CFANAFLAGREG{"CFANAFLAGREG", 514, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFANACODFATCON{"CFANACODFATCON", 515, 4, TipoCampo::Long, 0};
inline constexpr Campo CFANACODCLIFIT{"CFANACODCLIFIT", 519, 4, TipoCampo::Long, 0};
inline constexpr Campo CFANADATANAS{"CFANADATANAS", 523, 4, TipoCampo::Data, 0};
inline constexpr Campo CFANASESSONAS{"CFANASESSONAS", 527, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFANACOMUNENAS{"CFANACOMUNENAS", 528, 30, TipoCampo::Testo, 0};
inline constexpr Campo CFANAPROVNAS{"CFANAPROVNAS", 558, 2, TipoCampo::Testo, 0};
inline constexpr Campo CFANALENREC{"CFANALENREC", 560, 2, TipoCampo::Intero, 0};
inline constexpr Campo CFANADATAVAR{"CFANADATAVAR", 562, 4, TipoCampo::Data, 0};
inline constexpr Campo CFANARESIDENTE{"CFANARESIDENTE", 566, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFANATIPOSOGG{"CFANATIPOSOGG", 567, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFANANATURA{"CFANANATURA", 568, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFANAFITTDIEP{"CFANAFITTDIEP", 569, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFANAFITTCARB{"CFANAFITTCARB", 570, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFANAINVIAMAIL{"CFANAINVIAMAIL", 571, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFANADATAULTVAR{"CFANADATAULTVAR", 572, 4, TipoCampo::Data, 0};
inline constexpr Campo CFANARITENUTA{"CFANARITENUTA", 576, 4, TipoCampo::Long, 0};
inline constexpr Campo CFANARITENUTA2{"CFANARITENUTA2", 580, 4, TipoCampo::Long, 0};
inline constexpr Campo CFANACOGNUP{"CFANACOGNUP", 584, 40, TipoCampo::Testo, 0};
inline constexpr Campo CFANABARCODE{"CFANABARCODE", 624, 20, TipoCampo::Testo, 0};
inline constexpr Campo CFANACODISOSEDE{"CFANACODISOSEDE", 644, 2, TipoCampo::Testo, 0};
inline constexpr Campo CFANAREFERENTE{"CFANAREFERENTE", 646, 40, TipoCampo::Testo, 0};
inline constexpr Campo CFANASOGGARITEN{"CFANASOGGARITEN", 686, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFANADISMESSO{"CFANADISMESSO", 687, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFANADESCDISOSE{"CFANADESCDISOSE", 688, 30, TipoCampo::Testo, 0};
inline constexpr Campo CFANADICINT{"CFANADICINT", 718, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFANAESCLUDIIFT{"CFANAESCLUDIIFT", 719, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFANAACRICERCA{"CFANAACRICERCA", 720, 40, TipoCampo::Testo, 0};
inline constexpr Campo CFANAGRUPPOFLT{"CFANAGRUPPOFLT", 760, 4, TipoCampo::Long, 0};
inline constexpr Campo CFANACONTOFLT{"CFANACONTOFLT", 764, 4, TipoCampo::Long, 0};
inline constexpr Campo CFANAESLTRANS{"CFANAESLTRANS", 768, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFANADESCAGE{"CFANADESCAGE", 769, 40, TipoCampo::Testo, 0};
inline constexpr Campo CFANADATAMOD{"CFANADATAMOD", 809, 4, TipoCampo::Data, 0};
inline constexpr Campo CFANAORAMOD{"CFANAORAMOD", 813, 4, TipoCampo::Testo, 0};
inline constexpr Campo CFANADESRIT1{"CFANADESRIT1", 817, 40, TipoCampo::Testo, 0};
inline constexpr Campo CFANADESRIT2{"CFANADESRIT2", 857, 40, TipoCampo::Testo, 0};
// The rest of the stored record, kept free: the fields appended at run time begin after it.
inline constexpr Campo CFANARISERVATO{"CFANARISERVATO", 897, 383, TipoCampo::Testo, 0};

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
