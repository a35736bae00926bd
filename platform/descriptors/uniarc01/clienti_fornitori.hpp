#pragma once
// Layouts 3 and 4 of "UniArc01": the customer and supplier accounts of a company, archive
// "<data root>/Cont/<company>/Ape", 512 bytes a record. Customers ("C", the euro form "D") and
// suppliers ("F", "G") share the archive: the record type begins every key. The two layouts carry
// the same fields at the same places.
//
// Keys: 0 type, group, account, code (one account); 1 type, surname or company name; 2 type,
// VAT number; 3 type, head-account group and account, code; 4 type, grouping code; 5 type,
// foreign country; 6 type, fiscal code. Keys 4 and 5 keep the numbers of the keys that follow;
// no operation of the classes reads by them.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::uniarc01::ape {

inline constexpr int LUNGHEZZA_RECORD = 512;
inline constexpr int LAYOUT_CLIENTI = 3;
inline constexpr int LAYOUT_FORNITORI = 4;

inline constexpr Campo CFTREC{"CFTREC", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFGRUPPO{"CFGRUPPO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo CFCONTO{"CFCONTO", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo CFCOD{"CFCOD", 5, 4, TipoCampo::Long, 0};
inline constexpr Campo CFNOME{"CFNOME", 9, 40, TipoCampo::Testo, 0};
inline constexpr Campo CFNOME2{"CFNOME2", 49, 30, TipoCampo::Testo, 0};
inline constexpr Campo CFPARIVA{"CFPARIVA", 79, 11, TipoCampo::Testo, 0};
inline constexpr Campo CFCOFIS{"CFCOFIS", 90, 16, TipoCampo::Testo, 0};
inline constexpr Campo CFIND{"CFIND", 106, 40, TipoCampo::Testo, 0};
inline constexpr Campo CFLOC{"CFLOC", 146, 30, TipoCampo::Testo, 0};
inline constexpr Campo CFCAP{"CFCAP", 176, 5, TipoCampo::Testo, 0};
inline constexpr Campo CFPROV{"CFPROV", 181, 2, TipoCampo::Testo, 0};
inline constexpr Campo CFCODISO{"CFCODISO", 183, 2, TipoCampo::Testo, 0};
inline constexpr Campo CCCONSUMFIN{"CCCONSUMFIN", 185, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFPERCIP{"CFPERCIP", 186, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFPRETEL{"CFPRETEL", 187, 5, TipoCampo::Testo, 0};
inline constexpr Campo CFNUMTEL{"CFNUMTEL", 192, 15, TipoCampo::Testo, 0};
inline constexpr Campo CFNUMCELL{"CFNUMCELL", 207, 15, TipoCampo::Testo, 0};
inline constexpr Campo CFPREFFAX{"CFPREFFAX", 222, 15, TipoCampo::Testo, 0};
inline constexpr Campo CFEMAIL{"CFEMAIL", 237, 50, TipoCampo::Testo, 0};
// The foreign country code and the CTI flag lie where the account views' hidden columns read
// them (287 and 291).
inline constexpr Campo CFSTATOESTERO{"CFSTATOESTERO", 287, 4, TipoCampo::Testo, 0};
inline constexpr Campo CFINCLEBL{"CFINCLEBL", 292, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFESCLECF{"CFESCLECF", 293, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFRIPORTOCTI{"CFRIPORTOCTI", 291, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFFLAGPF{"CFFLAGPF", 294, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFCODRAG{"CFCODRAG", 295, 5, TipoCampo::Testo, 0};
inline constexpr Campo CFCAPOGRUPPO{"CFCAPOGRUPPO", 300, 2, TipoCampo::Intero, 0};
inline constexpr Campo CFCAPOCONTO{"CFCAPOCONTO", 302, 2, TipoCampo::Intero, 0};
inline constexpr Campo CFCODIVAESTERO{"CFCODIVAESTERO", 304, 20, TipoCampo::Testo, 0};
inline constexpr Campo CFCODFISCESTERO{"CFCODFISCESTERO", 324, 20, TipoCampo::Testo, 0};
inline constexpr Campo CFSTATOFEDERATO{"CFSTATOFEDERATO", 344, 20, TipoCampo::Testo, 0};
inline constexpr Campo CFFLAGREG{"CFFLAGREG", 364, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFCODFATCON{"CFCODFATCON", 365, 10, TipoCampo::Testo, 0};
inline constexpr Campo CFFTIZIODOCRIEP{"CFFTIZIODOCRIEP", 375, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFFITTIZIOCARBU{"CFFITTIZIOCARBU", 376, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFCODCLIFIT{"CFCODCLIFIT", 377, 4, TipoCampo::Long, 0};
inline constexpr Campo CFINVIOEMAIL{"CFINVIOEMAIL", 381, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFSOGGARITACC{"CFSOGGARITACC", 382, 1, TipoCampo::Testo, 0};
inline constexpr Campo CFCONGRU{"CFCONGRU", 383, 2, TipoCampo::Intero, 0};
inline constexpr Campo CFCONCON{"CFCONCON", 385, 2, TipoCampo::Intero, 0};
inline constexpr Campo CFCONSOT{"CFCONSOT", 387, 4, TipoCampo::Long, 0};

inline constexpr Campo campi[] = {
    CFTREC,          CFGRUPPO,     CFCONTO,       CFCOD,           CFNOME,
    CFNOME2,         CFPARIVA,     CFCOFIS,       CFIND,           CFLOC,
    CFCAP,           CFPROV,       CFCODISO,      CCCONSUMFIN,     CFPERCIP,
    CFPRETEL,        CFNUMTEL,     CFNUMCELL,     CFPREFFAX,       CFEMAIL,
    CFSTATOESTERO,   CFINCLEBL,    CFESCLECF,     CFRIPORTOCTI,    CFFLAGPF,
    CFCODRAG,        CFCAPOGRUPPO, CFCAPOCONTO,   CFCODIVAESTERO,  CFCODFISCESTERO,
    CFSTATOFEDERATO, CFFLAGREG,    CFCODFATCON,   CFFTIZIODOCRIEP, CFFITTIZIOCARBU,
    CFCODCLIFIT,     CFINVIOEMAIL, CFSOGGARITACC, CFCONGRU,        CFCONCON,
    CFCONSOT,
};

inline constexpr ParteChiave tipo = parteTesto(CFTREC.offset, CFTREC.lunghezza);
inline constexpr ParteChiave chiave0[] = {tipo, parteIntero(CFGRUPPO.offset),
                                          parteIntero(CFCONTO.offset), parteLong(CFCOD.offset)};
inline constexpr ParteChiave chiave1[] = {tipo, parteTesto(CFNOME.offset, CFNOME.lunghezza)};
inline constexpr ParteChiave chiave2[] = {tipo, parteTesto(CFPARIVA.offset, CFPARIVA.lunghezza)};
inline constexpr ParteChiave chiave3[] = {tipo, parteIntero(CFCAPOGRUPPO.offset),
                                          parteIntero(CFCAPOCONTO.offset), parteLong(CFCOD.offset)};
inline constexpr ParteChiave chiave4[] = {tipo, parteTesto(CFCODRAG.offset, CFCODRAG.lunghezza)};
inline constexpr ParteChiave chiave5[] = {
    tipo, parteTesto(CFSTATOESTERO.offset, CFSTATOESTERO.lunghezza)};
inline constexpr ParteChiave chiave6[] = {tipo, parteTesto(CFCOFIS.offset, CFCOFIS.lunghezza)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}, {true, chiave2},
                                    {true, chiave3},  {true, chiave4}, {true, chiave5},
                                    {true, chiave6}};

inline constexpr Tracciato clienti{"ape_clienti", LUNGHEZZA_RECORD, campi, chiavi, 0, ""};
inline constexpr Tracciato fornitori{"ape_fornitori", LUNGHEZZA_RECORD, campi, chiavi, 0, ""};
static_assert(tracciatoValido(clienti));
static_assert(tracciatoValido(fornitori));

}  // namespace kal::pds::uniarc01::ape
