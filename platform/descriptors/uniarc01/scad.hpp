/*
 * Describes one deadline record as compile-time constants: where each field lies, how it is
 * stored, which fields form each key, and one definition that ties them together. The fields come
 * first because the list campi and the key parts are built from them; the keys are then gathered
 * in chiavi, and tracciato takes both lists. A key part copies its field's offset, and for text
 * the length too, so a field that is moved here takes its keys with it. Nothing here opens or
 * reads an archive, and the closing assertion tests the finished definition during compilation.
 */
#pragma once
// Layout 8 of "UniArc01": the receivable and payable deadlines of one company, archive
// "<data root>/Cont/<company>/scad": progressive, side, subject and its ledger account, due date,
// nature and position, the document and its journal entries, the invoicing document, the effect
// and remittance list, the renewal and offset links, the banks, agents and amounts. Sixteen keys,
// the progressive last in each but keys 10, 14 and 15 (which admit duplicates):
//  0 progressive
//  1 subject type and code, journal activity and branch, document year and number, due date
//  2 due date, side
//  3 subject type, group, account, subject code, due date
//  4 journal entry of the deadline (year, number), due date
//  5 journal entry of the payment, due date
//  6 invoicing activity, branch, numbering, document date and number, invoicing type
//  7 side, effect year, payment type, effect number
//  8 document date, invoicing activity, branch, numbering, document number
//  9 journal entry of the effect, due date
// 10 subject type and code, position, due date
// 11 renewal link kind and deadline, due date
// 12 offset link kind and deadline, due date
// 13 subject type, journal activity and branch, document date and number, due date
// 14 invoicing type, activity, branch, numbering, document date, invoice number, due date
// 15 subject code, invoicing activity, branch, numbering, type, document date, invoice number,
//    due date

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::uniarc01::scad {

// scad.cpp passes this number when it registers the record, so a change here changes the
// registration as well.
inline constexpr int LAYOUT = 8;
// The fields are packed without gaps: each offset is the previous offset plus the previous length,
// as 0 + 4 = 4 for SCTIPO. Records are read by these numbers, so widening a field in the middle
// shifts all that follow, and records already stored would be read at the wrong places.
inline constexpr Campo SCNUMRE{"SCNUMRE", 0, 4, TipoCampo::Long, 0};
inline constexpr Campo SCTIPO{"SCTIPO", 4, 1, TipoCampo::Testo, 0};
inline constexpr Campo SCTCLI{"SCTCLI", 5, 1, TipoCampo::Testo, 0};
// Two one-byte marks come before this number, so it starts at byte 6, not on a multiple of four. A
// plain struct with the same members would normally be padded here; the record has to be read
// through the offsets instead.
inline constexpr Campo SCGRCONTO{"SCGRCONTO", 6, 4, TipoCampo::Long, 0};
inline constexpr Campo SCCOCONTO{"SCCOCONTO", 10, 4, TipoCampo::Long, 0};
inline constexpr Campo SCSTCONTO{"SCSTCONTO", 14, 4, TipoCampo::Long, 0};
// Part of every key but 0, 6, 7 and 8, so postponing a deadline moves the record in twelve orders
// at once.
inline constexpr Campo SCDTSCAD{"SCDTSCAD", 18, 4, TipoCampo::Data, 0};
inline constexpr Campo SCEFFPRE{"SCEFFPRE", 22, 1, TipoCampo::Testo, 0};
inline constexpr Campo SCFLAG{"SCFLAG", 23, 1, TipoCampo::Testo, 0};
// Being text, it sorts by character and not by value in keys 1, 6, 8 and 13: written left-aligned
// without padding, "10" comes before "9". Keys 14 and 15 use the numeric SCNUMFATT.
inline constexpr Campo SCNUMDOC{"SCNUMDOC", 24, 10, TipoCampo::Testo, 0};
inline constexpr Campo SCDTDOC{"SCDTDOC", 34, 4, TipoCampo::Data, 0};
inline constexpr Campo SCATT{"SCATT", 38, 3, TipoCampo::Testo, 0};
inline constexpr Campo SCFIL{"SCFIL", 41, 4, TipoCampo::Long, 0};
inline constexpr Campo SCZONA{"SCZONA", 45, 4, TipoCampo::Long, 0};
inline constexpr Campo SCDATADECOREFF{"SCDATADECOREFF", 49, 4, TipoCampo::Data, 0};
inline constexpr Campo SCTIPSCA{"SCTIPSCA", 53, 4, TipoCampo::Long, 0};
inline constexpr Campo SCANDO{"SCANDO", 57, 4, TipoCampo::Long, 0};
// Same length and decimals as SCIMPPAG_E and SCTOTDOCRIF, so the three amounts can be compared
// without rescaling.
inline constexpr Campo SCIMPSCA_E{"SCIMPSCA_E", 61, 7, TipoCampo::Decimale, 2};
inline constexpr Campo SCBANAZI{"SCBANAZI", 68, 4, TipoCampo::Long, 0};
inline constexpr Campo SCBANCLI{"SCBANCLI", 72, 4, TipoCampo::Long, 0};
// First of three pairs of year and number that lie one after the other: bytes 76 to 83 for the
// deadline's entry, 84 to 91 for the effect's, 92 to 99 for the payment's. Keys 4, 9 and 5 read
// them in that order.
inline constexpr Campo SCANNCON{"SCANNCON", 76, 4, TipoCampo::Long, 0};
inline constexpr Campo SCNRECON{"SCNRECON", 80, 4, TipoCampo::Long, 0};
inline constexpr Campo SCANPNEF{"SCANPNEF", 84, 4, TipoCampo::Long, 0};
inline constexpr Campo SCNUONEFF{"SCNUONEFF", 88, 4, TipoCampo::Long, 0};
inline constexpr Campo SCANNPAG{"SCANNPAG", 92, 4, TipoCampo::Long, 0};
inline constexpr Campo SCNUMPAG{"SCNUMPAG", 96, 4, TipoCampo::Long, 0};
inline constexpr Campo SCCATTFAT{"SCCATTFAT", 100, 3, TipoCampo::Testo, 0};
inline constexpr Campo SCCFILFAT{"SCCFILFAT", 103, 4, TipoCampo::Long, 0};
inline constexpr Campo SCCNUFAT{"SCCNUFAT", 107, 4, TipoCampo::Long, 0};
inline constexpr Campo SCTIPFAT{"SCTIPFAT", 111, 2, TipoCampo::Testo, 0};
inline constexpr Campo SCNUMFATT{"SCNUMFATT", 113, 4, TipoCampo::Long, 0};
inline constexpr Campo SCEFFANN{"SCEFFANN", 117, 4, TipoCampo::Long, 0};
inline constexpr Campo SCEFFNUM{"SCEFFNUM", 121, 4, TipoCampo::Long, 0};
// A link is a kind and a number that belong together, here with SCSCOLRIN and below as SCTCOLCOMP
// with SCSCOLCOMP. Keys 11 and 12 begin with the kind, so the number alone does not lead to a
// linked deadline.
inline constexpr Campo SCTCOLRIN{"SCTCOLRIN", 125, 1, TipoCampo::Testo, 0};
inline constexpr Campo SCSCOLRIN{"SCSCOLRIN", 126, 4, TipoCampo::Long, 0};
inline constexpr Campo SCTCOLCOMP{"SCTCOLCOMP", 130, 1, TipoCampo::Testo, 0};
inline constexpr Campo SCSCOLCOMP{"SCSCOLCOMP", 131, 4, TipoCampo::Long, 0};
inline constexpr Campo SCDTPAG{"SCDTPAG", 135, 4, TipoCampo::Data, 0};
inline constexpr Campo SCAGG{"SCAGG", 139, 4, TipoCampo::Long, 0};
inline constexpr Campo SCAGENTETIT{"SCAGENTETIT", 143, 4, TipoCampo::Long, 0};
inline constexpr Campo SCIMPPAG_E{"SCIMPPAG_E", 147, 7, TipoCampo::Decimale, 2};
inline constexpr Campo SCSTATOPERCONTO{"SCSTATOPERCONTO", 154, 1, TipoCampo::Testo, 0};
inline constexpr Campo SCTOTDOCRIF{"SCTOTDOCRIF", 155, 7, TipoCampo::Decimale, 2};
inline constexpr Campo SCEFFNRATA{"SCEFFNRATA", 162, 4, TipoCampo::Long, 0};
inline constexpr Campo SCEFFDT{"SCEFFDT", 166, 4, TipoCampo::Data, 0};
inline constexpr Campo SCEFFSTA{"SCEFFSTA", 170, 1, TipoCampo::Testo, 0};
inline constexpr Campo SCNUMDIS{"SCNUMDIS", 171, 4, TipoCampo::Long, 0};
inline constexpr Campo SCDTDIST{"SCDTDIST", 175, 4, TipoCampo::Data, 0};
inline constexpr Campo SCNOTE{"SCNOTE", 179, 60, TipoCampo::Testo, 0};
// The last field ends at 239 + 1 = 240, which leaves 16 of the 256 stored bytes for additions that
// need no longer record.
inline constexpr Campo SCEFFRAGGR{"SCEFFRAGGR", 239, 1, TipoCampo::Testo, 0};
// The fields in the order of their declaration and of their offsets. A constant declared above but
// left out here is not part of the definition, even when a key uses its offset.
inline constexpr Campo campi[] = {
    SCNUMRE,        SCTIPO,     SCTCLI,    SCGRCONTO,  SCCOCONTO,   SCSTCONTO,  SCDTSCAD,
    SCEFFPRE,       SCFLAG,     SCNUMDOC,  SCDTDOC,    SCATT,       SCFIL,      SCZONA,
    SCDATADECOREFF, SCTIPSCA,   SCANDO,    SCIMPSCA_E, SCBANAZI,    SCBANCLI,   SCANNCON,
    SCNRECON,       SCANPNEF,   SCNUONEFF, SCANNPAG,   SCNUMPAG,    SCCATTFAT,  SCCFILFAT,
    SCCNUFAT,       SCTIPFAT,   SCNUMFATT, SCEFFANN,   SCEFFNUM,    SCTCOLRIN,  SCSCOLRIN,
    SCTCOLCOMP,     SCSCOLCOMP, SCDTPAG,   SCAGG,      SCAGENTETIT, SCIMPPAG_E, SCSTATOPERCONTO,
    SCTOTDOCRIF,    SCEFFNRATA, SCEFFDT,   SCEFFSTA,   SCNUMDIS,    SCDTDIST,   SCNOTE,
    SCEFFRAGGR};
// One progressive stands for one record. The other unique keys rely on this: they end with the
// progressive, so two deadlines equal in everything else still get different keys.
inline constexpr ParteChiave chiave0[] = {parteLong(SCNUMRE.offset)};
// The parts add up to 1 + 4 + 3 + 4 + 4 + 10 + 4 + 4 = 34 bytes. The subject stands here without
// its ledger account, so deadlines of one subject under different accounts stay together; key 3
// separates them.
inline constexpr ParteChiave chiave1[] = {parteTesto(SCTCLI.offset, SCTCLI.lunghezza),
                                          parteLong(SCSTCONTO.offset),
                                          parteTesto(SCATT.offset, SCATT.lunghezza),
                                          parteLong(SCFIL.offset),
                                          parteLong(SCANDO.offset),
                                          parteTesto(SCNUMDOC.offset, SCNUMDOC.lunghezza),
                                          parteData(SCDTSCAD.offset),
                                          parteLong(SCNUMRE.offset)};
// The date comes before the side, so reading a range of dates meets both sides mixed; a reader
// that wants one side has to skip the other.
inline constexpr ParteChiave chiave2[] = {parteData(SCDTSCAD.offset),
                                          parteTesto(SCTIPO.offset, SCTIPO.lunghezza),
                                          parteLong(SCNUMRE.offset)};
// With the due date after the whole account, the deadlines of one subject lie together from the
// earliest to the latest.
inline constexpr ParteChiave chiave3[] = {parteTesto(SCTCLI.offset, SCTCLI.lunghezza),
                                          parteLong(SCGRCONTO.offset),
                                          parteLong(SCCOCONTO.offset),
                                          parteLong(SCSTCONTO.offset),
                                          parteData(SCDTSCAD.offset),
                                          parteLong(SCNUMRE.offset)};
inline constexpr ParteChiave chiave4[] = {parteLong(SCANNCON.offset), parteLong(SCNRECON.offset),
                                          parteData(SCDTSCAD.offset), parteLong(SCNUMRE.offset)};
inline constexpr ParteChiave chiave5[] = {parteLong(SCANNPAG.offset), parteLong(SCNUMPAG.offset),
                                          parteData(SCDTSCAD.offset), parteLong(SCNUMRE.offset)};
// Holds the fields of key 8 plus the invoicing type, but with the numbering before the date: this
// order follows one numbering through time, while key 8 puts all numberings of a day together.
inline constexpr ParteChiave chiave6[] = {parteTesto(SCCATTFAT.offset, SCCATTFAT.lunghezza),
                                          parteLong(SCCFILFAT.offset),
                                          parteLong(SCCNUFAT.offset),
                                          parteData(SCDTDOC.offset),
                                          parteTesto(SCNUMDOC.offset, SCNUMDOC.lunghezza),
                                          parteTesto(SCTIPFAT.offset, SCTIPFAT.lunghezza),
                                          parteLong(SCNUMRE.offset)};
// Several records may carry the same effect number, and only the progressive at the end keeps
// their keys apart.
inline constexpr ParteChiave chiave7[] = {parteTesto(SCTIPO.offset, SCTIPO.lunghezza),
                                          parteLong(SCEFFANN.offset), parteLong(SCTIPSCA.offset),
                                          parteLong(SCEFFNUM.offset), parteLong(SCNUMRE.offset)};
inline constexpr ParteChiave chiave8[] = {parteData(SCDTDOC.offset),
                                          parteTesto(SCCATTFAT.offset, SCCATTFAT.lunghezza),
                                          parteLong(SCCFILFAT.offset),
                                          parteLong(SCCNUFAT.offset),
                                          parteTesto(SCNUMDOC.offset, SCNUMDOC.lunghezza),
                                          parteLong(SCNUMRE.offset)};
inline constexpr ParteChiave chiave9[] = {parteLong(SCANPNEF.offset), parteLong(SCNUONEFF.offset),
                                          parteData(SCDTSCAD.offset), parteLong(SCNUMRE.offset)};
// Without the progressive, two deadlines of one subject with the same position and due date have
// equal keys. A reader that looks for one of them has to go on through the equal keys and compare
// SCNUMRE.
inline constexpr ParteChiave chiave10[] = {
    parteTesto(SCTCLI.offset, SCTCLI.lunghezza), parteLong(SCSTCONTO.offset),
    parteTesto(SCFLAG.offset, SCFLAG.lunghezza), parteData(SCDTSCAD.offset)};
inline constexpr ParteChiave chiave11[] = {parteTesto(SCTCOLRIN.offset, SCTCOLRIN.lunghezza),
                                           parteLong(SCSCOLRIN.offset), parteData(SCDTSCAD.offset),
                                           parteLong(SCNUMRE.offset)};
inline constexpr ParteChiave chiave12[] = {parteTesto(SCTCOLCOMP.offset, SCTCOLCOMP.lunghezza),
                                           parteLong(SCSCOLCOMP.offset), parteData(SCDTSCAD.offset),
                                           parteLong(SCNUMRE.offset)};
inline constexpr ParteChiave chiave13[] = {parteTesto(SCTCLI.offset, SCTCLI.lunghezza),
                                           parteTesto(SCATT.offset, SCATT.lunghezza),
                                           parteLong(SCFIL.offset),
                                           parteData(SCDTDOC.offset),
                                           parteTesto(SCNUMDOC.offset, SCNUMDOC.lunghezza),
                                           parteData(SCDTSCAD.offset),
                                           parteLong(SCNUMRE.offset)};
// Uses the numeric SCNUMFATT, so invoice 9 comes before invoice 10. Deadlines of one invoice that
// fall due on the same day share the key.
inline constexpr ParteChiave chiave14[] = {parteTesto(SCTIPFAT.offset, SCTIPFAT.lunghezza),
                                           parteTesto(SCCATTFAT.offset, SCCATTFAT.lunghezza),
                                           parteLong(SCCFILFAT.offset),
                                           parteLong(SCCNUFAT.offset),
                                           parteData(SCDTDOC.offset),
                                           parteLong(SCNUMFATT.offset),
                                           parteData(SCDTSCAD.offset)};
// Begins with the subject code and leaves out SCTCLI, so subjects of different types that have the
// same code are found side by side. Whoever reads along this key for one type has to test SCTCLI
// on each record.
inline constexpr ParteChiave chiave15[] = {parteLong(SCSTCONTO.offset),
                                           parteTesto(SCCATTFAT.offset, SCCATTFAT.lunghezza),
                                           parteLong(SCCFILFAT.offset),
                                           parteLong(SCCNUFAT.offset),
                                           parteTesto(SCTIPFAT.offset, SCTIPFAT.lunghezza),
                                           parteData(SCDTDOC.offset),
                                           parteLong(SCNUMFATT.offset),
                                           parteData(SCDTSCAD.offset)};
// A key's position in this list is its number, so a new key belongs at the end: inserted earlier,
// it would renumber those after it. The flag is true for the three keys that lack the progressive,
// since nothing else in them guarantees a difference.
inline constexpr Chiave chiavi[] = {
    {false, chiave0},  {false, chiave1},  {false, chiave2}, {false, chiave3},
    {false, chiave4},  {false, chiave5},  {false, chiave6}, {false, chiave7},
    {false, chiave8},  {false, chiave9},  {true, chiave10}, {false, chiave11},
    {false, chiave12}, {false, chiave13}, {true, chiave14}, {true, chiave15}};
inline constexpr Tracciato tracciato{"scad", 256, campi, chiavi, 0, ""};
// A definition that tracciatoValido rejects stops the compilation of each source that includes
// this header, before a record can be read or written with it.
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::uniarc01::scad
