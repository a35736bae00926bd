/*
 * Describes one record at compile time and holds no code that reads or writes it. Each Campo
 * constant fixes a name, an offset, a length, a type and a number of decimals; the key parts take
 * their places from those constants, so a moved field moves in its keys too. The campi and chiavi
 * arrays then feed tracciato, which is checked wherever the header is included. Offsets are plain
 * numbers: changing a length means recomputing those after it, and records already stored with the
 * old places would be misread.
 */
#pragma once
// Layout 1 of "UniArc01": the document links of the invoice-data communications, archives
// "<procedure folder>/<company>/LegCli" (customers) and "LegFor" (suppliers): one record per
// document of a subject (subject, progressive), with its aggregation, its registration data, its
// originating document, a linked document and that one's originating document, the amounts to
// communicate, the exclusion flags and reasons, 18 co-holders and the expense communications'
// codes. Keys: 0 subject, progressive; 1 the document; 2 the originating document and the kind;
// 3 subject, procedure, registration date; 4 subject, aggregation; 5 aggregation, procedure,
// registration date; 6 procedure, registration number and date.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::uniarc01::legami {

// legami.cpp registers the layout through this constant, so the number is not repeated there.
inline constexpr int LAYOUT = 1;
// The co-holder fields below are written out one by one, so changing this number alone neither
// adds nor removes a block.
inline constexpr int COINTESTATARI = 18;
// Leads keys 0 to 4, which therefore group records by subject; only keys 5 and 6 run across
// subjects.
inline constexpr Campo LEGCODICESOGGET{"LEGCODICESOGGET", 0, 4, TipoCampo::Long, 0};
// Unique within a subject, because key 0 is subject plus progressive and takes no duplicates. It
// also closes keys 3, 4 and 5, where it orders records that agree on the parts before it.
inline constexpr Campo LEGPROGRESSIVO{"LEGPROGRESSIVO", 4, 4, TipoCampo::Long, 0};
inline constexpr Campo LEGCODICEAGGR{"LEGCODICEAGGR", 8, 4, TipoCampo::Long, 0};
inline constexpr Campo LEGOPESCLUSO{"LEGOPESCLUSO", 12, 1, TipoCampo::Testo, 0};
// Last part of key 2, so the links to one originating document come out grouped by this character.
inline constexpr Campo LEGTIPODOC{"LEGTIPODOC", 13, 1, TipoCampo::Testo, 0};
inline constexpr Campo LEGNOTARIPIUFAT{"LEGNOTARIPIUFAT", 14, 1, TipoCampo::Testo, 0};
// The three one-character fields before it put this date at odd offset 15. Four-byte values here
// are not aligned, so an ordinary C++ struct laid over the record would not match; go through the
// offsets.
inline constexpr Campo LEGDATAREGISTR{"LEGDATAREGISTR", 15, 4, TipoCampo::Data, 0};
inline constexpr Campo LEGNUMEROREGIST{"LEGNUMEROREGIST", 19, 4, TipoCampo::Long, 0};
// Starts a run of seven fields, bytes 23 to 77, that identify the document in key 1 together with
// the subject and LEGPROCDOC. The originating document repeats the same seven shapes 141 bytes
// further on: LEGNUMDOC at 37 answers to LEGNUMDOCORI at 178.
inline constexpr Campo LEGATTDOC{"LEGATTDOC", 23, 2, TipoCampo::Testo, 0};
inline constexpr Campo LEGFILDOC{"LEGFILDOC", 25, 4, TipoCampo::Long, 0};
inline constexpr Campo LEGCDNDOC{"LEGCDNDOC", 29, 4, TipoCampo::Long, 0};
inline constexpr Campo LEGDATDOC{"LEGDATDOC", 33, 4, TipoCampo::Data, 0};
inline constexpr Campo LEGNUMDOC{"LEGNUMDOC", 37, 20, TipoCampo::Testo, 0};
inline constexpr Campo LEGTIPREGDOC{"LEGTIPREGDOC", 57, 1, TipoCampo::Testo, 0};
inline constexpr Campo LEGCHIAVEAGG{"LEGCHIAVEAGG", 58, 20, TipoCampo::Testo, 0};
// Stored after the document's fields but placed before them in keys 1 and 2, so key order is not
// record order. Every key except 0 and 4 uses it.
inline constexpr Campo LEGPROCDOC{"LEGPROCDOC", 78, 1, TipoCampo::Testo, 0};
inline constexpr Campo LEGINSMANIMPCOM{"LEGINSMANIMPCOM", 79, 1, TipoCampo::Testo, 0};
// First of five adjacent decimals of 8 bytes with two places each, filling bytes 80 to 119.
inline constexpr Campo LEGIMPORTODOV{"LEGIMPORTODOV", 80, 8, TipoCampo::Decimale, 2};
inline constexpr Campo LEGIMPOSTA{"LEGIMPOSTA", 88, 8, TipoCampo::Decimale, 2};
inline constexpr Campo LEGIMPORDOVNV{"LEGIMPORDOVNV", 96, 8, TipoCampo::Decimale, 2};
inline constexpr Campo LEGIMPOSTANV{"LEGIMPOSTANV", 104, 8, TipoCampo::Decimale, 2};
inline constexpr Campo LEGTOTALEDOC{"LEGTOTALEDOC", 112, 8, TipoCampo::Decimale, 2};
// Forty characters of text, whereas the code in the exclusion reasons table is a Long, so a reason
// needs converting between the two.
inline constexpr Campo LEGMOTIVIESCLUS{"LEGMOTIVIESCLUS", 120, 40, TipoCampo::Testo, 0};
inline constexpr Campo LEGSANMARINO{"LEGSANMARINO", 160, 1, TipoCampo::Testo, 0};
inline constexpr Campo LEGTURISMO{"LEGTURISMO", 161, 1, TipoCampo::Testo, 0};
inline constexpr Campo LEGLEASING{"LEGLEASING", 162, 1, TipoCampo::Testo, 0};
inline constexpr Campo LEGINSMANDOCORI{"LEGINSMANDOCORI", 163, 1, TipoCampo::Testo, 0};
// The originating document's run, bytes 164 to 218, has no procedure field of its own; key 2 takes
// LEGPROCDOC for it.
inline constexpr Campo LEGATTDOCORI{"LEGATTDOCORI", 164, 2, TipoCampo::Testo, 0};
inline constexpr Campo LEGFILDOCORI{"LEGFILDOCORI", 166, 4, TipoCampo::Long, 0};
inline constexpr Campo LEGCDNDOCORI{"LEGCDNDOCORI", 170, 4, TipoCampo::Long, 0};
inline constexpr Campo LEGDATDOCORI{"LEGDATDOCORI", 174, 4, TipoCampo::Data, 0};
inline constexpr Campo LEGNUMDOCORI{"LEGNUMDOCORI", 178, 20, TipoCampo::Testo, 0};
inline constexpr Campo LEGTIPREGDOCORI{"LEGTIPREGDOCORI", 198, 1, TipoCampo::Testo, 0};
inline constexpr Campo LEGCHIAVEAGGORI{"LEGCHIAVEAGGORI", 199, 20, TipoCampo::Testo, 0};
// The linked document has its own type and procedure characters ahead of the usual run, but no
// counterpart of LEGCHIAVEAGG. With a subject, its values can fill the first eight parts of key 1
// and not the ninth, so such a search may meet several records. No key is built on these fields
// themselves.
inline constexpr Campo LEGTIPODOCCOL{"LEGTIPODOCCOL", 219, 1, TipoCampo::Testo, 0};
inline constexpr Campo LEGPROCDOCCOL{"LEGPROCDOCCOL", 220, 1, TipoCampo::Testo, 0};
inline constexpr Campo LEGATTDOCCOL{"LEGATTDOCCOL", 221, 2, TipoCampo::Testo, 0};
inline constexpr Campo LEGFILDOCCOL{"LEGFILDOCCOL", 223, 4, TipoCampo::Long, 0};
inline constexpr Campo LEGCDNDOCCOL{"LEGCDNDOCCOL", 227, 4, TipoCampo::Long, 0};
inline constexpr Campo LEGDATDOCCOL{"LEGDATDOCCOL", 231, 4, TipoCampo::Data, 0};
inline constexpr Campo LEGNUMDOCCOL{"LEGNUMDOCCOL", 235, 20, TipoCampo::Testo, 0};
inline constexpr Campo LEGTIPREGDOCCOL{"LEGTIPREGDOCCOL", 255, 1, TipoCampo::Testo, 0};
// The linked document's originating document, bytes 256 to 290, carries neither a procedure nor an
// aggregation key field.
inline constexpr Campo LEGATTDOCCOLORI{"LEGATTDOCCOLORI", 256, 2, TipoCampo::Testo, 0};
inline constexpr Campo LEGFILDOCCOLORI{"LEGFILDOCCOLORI", 258, 4, TipoCampo::Long, 0};
inline constexpr Campo LEGCDNDOCCOLORI{"LEGCDNDOCCOLORI", 262, 4, TipoCampo::Long, 0};
inline constexpr Campo LEGDATDOCCOLORI{"LEGDATDOCCOLORI", 266, 4, TipoCampo::Data, 0};
inline constexpr Campo LEGNUMDOCCOLORI{"LEGNUMDOCCOLORI", 270, 20, TipoCampo::Testo, 0};
// Closes the group of fields ending in COLORI although its own name ends differently; code that
// composes field names from a suffix must treat it apart.
inline constexpr Campo LEGTIPREGDOCCOO{"LEGTIPREGDOCCOO", 290, 1, TipoCampo::Testo, 0};
// Co-holder blocks start here and repeat every 15 bytes: one character, a 2-byte integer, a 4-byte
// long and an 8-byte decimal. Block n starts at 291 + 15 * (n - 1), so block 4 starts at 336 and
// its percentage, 7 bytes in, is at 343.
inline constexpr Campo LEGTIPOCF1{"LEGTIPOCF1", 291, 1, TipoCampo::Testo, 0};
// Easily confused with LEGCODCF1 just below: this one is a 2-byte Intero, the other a 4-byte Long.
// Swapping them reads the wrong width at the wrong place.
inline constexpr Campo LEGCODICECF1{"LEGCODICECF1", 292, 2, TipoCampo::Intero, 0};
inline constexpr Campo LEGCODCF1{"LEGCODCF1", 294, 4, TipoCampo::Long, 0};
inline constexpr Campo LEGPERC1{"LEGPERC1", 298, 8, TipoCampo::Decimale, 2};
inline constexpr Campo LEGTIPOCF2{"LEGTIPOCF2", 306, 1, TipoCampo::Testo, 0};
inline constexpr Campo LEGCODICECF2{"LEGCODICECF2", 307, 2, TipoCampo::Intero, 0};
inline constexpr Campo LEGCODCF2{"LEGCODCF2", 309, 4, TipoCampo::Long, 0};
inline constexpr Campo LEGPERC2{"LEGPERC2", 313, 8, TipoCampo::Decimale, 2};
inline constexpr Campo LEGTIPOCF3{"LEGTIPOCF3", 321, 1, TipoCampo::Testo, 0};
inline constexpr Campo LEGCODICECF3{"LEGCODICECF3", 322, 2, TipoCampo::Intero, 0};
inline constexpr Campo LEGCODCF3{"LEGCODCF3", 324, 4, TipoCampo::Long, 0};
inline constexpr Campo LEGPERC3{"LEGPERC3", 328, 8, TipoCampo::Decimale, 2};
inline constexpr Campo LEGTIPOCF4{"LEGTIPOCF4", 336, 1, TipoCampo::Testo, 0};
inline constexpr Campo LEGCODICECF4{"LEGCODICECF4", 337, 2, TipoCampo::Intero, 0};
inline constexpr Campo LEGCODCF4{"LEGCODCF4", 339, 4, TipoCampo::Long, 0};
inline constexpr Campo LEGPERC4{"LEGPERC4", 343, 8, TipoCampo::Decimale, 2};
inline constexpr Campo LEGTIPOCF5{"LEGTIPOCF5", 351, 1, TipoCampo::Testo, 0};
inline constexpr Campo LEGCODICECF5{"LEGCODICECF5", 352, 2, TipoCampo::Intero, 0};
inline constexpr Campo LEGCODCF5{"LEGCODCF5", 354, 4, TipoCampo::Long, 0};
inline constexpr Campo LEGPERC5{"LEGPERC5", 358, 8, TipoCampo::Decimale, 2};
inline constexpr Campo LEGTIPOCF6{"LEGTIPOCF6", 366, 1, TipoCampo::Testo, 0};
inline constexpr Campo LEGCODICECF6{"LEGCODICECF6", 367, 2, TipoCampo::Intero, 0};
inline constexpr Campo LEGCODCF6{"LEGCODCF6", 369, 4, TipoCampo::Long, 0};
inline constexpr Campo LEGPERC6{"LEGPERC6", 373, 8, TipoCampo::Decimale, 2};
inline constexpr Campo LEGTIPOCF7{"LEGTIPOCF7", 381, 1, TipoCampo::Testo, 0};
inline constexpr Campo LEGCODICECF7{"LEGCODICECF7", 382, 2, TipoCampo::Intero, 0};
inline constexpr Campo LEGCODCF7{"LEGCODCF7", 384, 4, TipoCampo::Long, 0};
inline constexpr Campo LEGPERC7{"LEGPERC7", 388, 8, TipoCampo::Decimale, 2};
inline constexpr Campo LEGTIPOCF8{"LEGTIPOCF8", 396, 1, TipoCampo::Testo, 0};
inline constexpr Campo LEGCODICECF8{"LEGCODICECF8", 397, 2, TipoCampo::Intero, 0};
inline constexpr Campo LEGCODCF8{"LEGCODCF8", 399, 4, TipoCampo::Long, 0};
inline constexpr Campo LEGPERC8{"LEGPERC8", 403, 8, TipoCampo::Decimale, 2};
inline constexpr Campo LEGTIPOCF9{"LEGTIPOCF9", 411, 1, TipoCampo::Testo, 0};
inline constexpr Campo LEGCODICECF9{"LEGCODICECF9", 412, 2, TipoCampo::Intero, 0};
inline constexpr Campo LEGCODCF9{"LEGCODCF9", 414, 4, TipoCampo::Long, 0};
inline constexpr Campo LEGPERC9{"LEGPERC9", 418, 8, TipoCampo::Decimale, 2};
inline constexpr Campo LEGTIPOCF10{"LEGTIPOCF10", 426, 1, TipoCampo::Testo, 0};
inline constexpr Campo LEGCODICECF10{"LEGCODICECF10", 427, 2, TipoCampo::Intero, 0};
inline constexpr Campo LEGCODCF10{"LEGCODCF10", 429, 4, TipoCampo::Long, 0};
inline constexpr Campo LEGPERC10{"LEGPERC10", 433, 8, TipoCampo::Decimale, 2};
inline constexpr Campo LEGTIPOCF11{"LEGTIPOCF11", 441, 1, TipoCampo::Testo, 0};
inline constexpr Campo LEGCODICECF11{"LEGCODICECF11", 442, 2, TipoCampo::Intero, 0};
inline constexpr Campo LEGCODCF11{"LEGCODCF11", 444, 4, TipoCampo::Long, 0};
// From here to LEGPERC15 the value is not always a percentage, since one kind of school expense
// keeps amounts in these five fields. Code that adds up co-holders' shares must look at the
// record's expense kind first.
inline constexpr Campo LEGPERC11{"LEGPERC11", 448, 8, TipoCampo::Decimale, 2};
inline constexpr Campo LEGTIPOCF12{"LEGTIPOCF12", 456, 1, TipoCampo::Testo, 0};
inline constexpr Campo LEGCODICECF12{"LEGCODICECF12", 457, 2, TipoCampo::Intero, 0};
inline constexpr Campo LEGCODCF12{"LEGCODCF12", 459, 4, TipoCampo::Long, 0};
inline constexpr Campo LEGPERC12{"LEGPERC12", 463, 8, TipoCampo::Decimale, 2};
inline constexpr Campo LEGTIPOCF13{"LEGTIPOCF13", 471, 1, TipoCampo::Testo, 0};
inline constexpr Campo LEGCODICECF13{"LEGCODICECF13", 472, 2, TipoCampo::Intero, 0};
inline constexpr Campo LEGCODCF13{"LEGCODCF13", 474, 4, TipoCampo::Long, 0};
inline constexpr Campo LEGPERC13{"LEGPERC13", 478, 8, TipoCampo::Decimale, 2};
inline constexpr Campo LEGTIPOCF14{"LEGTIPOCF14", 486, 1, TipoCampo::Testo, 0};
inline constexpr Campo LEGCODICECF14{"LEGCODICECF14", 487, 2, TipoCampo::Intero, 0};
inline constexpr Campo LEGCODCF14{"LEGCODCF14", 489, 4, TipoCampo::Long, 0};
inline constexpr Campo LEGPERC14{"LEGPERC14", 493, 8, TipoCampo::Decimale, 2};
inline constexpr Campo LEGTIPOCF15{"LEGTIPOCF15", 501, 1, TipoCampo::Testo, 0};
inline constexpr Campo LEGCODICECF15{"LEGCODICECF15", 502, 2, TipoCampo::Intero, 0};
inline constexpr Campo LEGCODCF15{"LEGCODCF15", 504, 4, TipoCampo::Long, 0};
inline constexpr Campo LEGPERC15{"LEGPERC15", 508, 8, TipoCampo::Decimale, 2};
inline constexpr Campo LEGTIPOCF16{"LEGTIPOCF16", 516, 1, TipoCampo::Testo, 0};
inline constexpr Campo LEGCODICECF16{"LEGCODICECF16", 517, 2, TipoCampo::Intero, 0};
inline constexpr Campo LEGCODCF16{"LEGCODCF16", 519, 4, TipoCampo::Long, 0};
// First of the five values used by the other school expense kind. They are not evenly spaced: 523,
// 538 and 553 lie in co-holder blocks, then the run jumps to 632 and 640.
inline constexpr Campo LEGPERC16{"LEGPERC16", 523, 8, TipoCampo::Decimale, 2};
inline constexpr Campo LEGTIPOCF17{"LEGTIPOCF17", 531, 1, TipoCampo::Testo, 0};
inline constexpr Campo LEGCODICECF17{"LEGCODICECF17", 532, 2, TipoCampo::Intero, 0};
inline constexpr Campo LEGCODCF17{"LEGCODCF17", 534, 4, TipoCampo::Long, 0};
inline constexpr Campo LEGPERC17{"LEGPERC17", 538, 8, TipoCampo::Decimale, 2};
// Last block: 291 + 15 * 17 = 546, ending at byte 560. The next field follows at once, so there is
// no room for a nineteenth block here.
inline constexpr Campo LEGTIPOCF18{"LEGTIPOCF18", 546, 1, TipoCampo::Testo, 0};
inline constexpr Campo LEGCODICECF18{"LEGCODICECF18", 547, 2, TipoCampo::Intero, 0};
inline constexpr Campo LEGCODCF18{"LEGCODCF18", 549, 4, TipoCampo::Long, 0};
inline constexpr Campo LEGPERC18{"LEGPERC18", 553, 8, TipoCampo::Decimale, 2};
inline constexpr Campo LEGOPPOSIZIONE{"LEGOPPOSIZIONE", 561, 1, TipoCampo::Testo, 0};
inline constexpr Campo LEGPAGAMTSS{"LEGPAGAMTSS", 562, 1, TipoCampo::Testo, 0};
inline constexpr Campo LEGCFESTINTO{"LEGCFESTINTO", 563, 16, TipoCampo::Testo, 0};
inline constexpr Campo LEGESCLSF{"LEGESCLSF", 579, 1, TipoCampo::Testo, 0};
// This flag and the 40 characters after it have the same shapes as LEGOPESCLUSO and
// LEGMOTIVIESCLUS, but are stored separately; writing one pair leaves the other unchanged.
inline constexpr Campo LEGFTOPESCLUSO{"LEGFTOPESCLUSO", 580, 1, TipoCampo::Testo, 0};
inline constexpr Campo LEGFTMOTIVIESCL{"LEGFTMOTIVIESCL", 581, 40, TipoCampo::Testo, 0};
inline constexpr Campo LEGFTSEMPL{"LEGFTSEMPL", 621, 1, TipoCampo::Testo, 0};
inline constexpr Campo LEGASNIDOTIPO{"LEGASNIDOTIPO", 622, 1, TipoCampo::Testo, 0};
// No key includes this date or the number after it; keys 3, 5 and 6 use LEGDATAREGISTR, and key 6
// LEGNUMEROREGIST.
inline constexpr Campo LEGDATAREGORI{"LEGDATAREGORI", 623, 4, TipoCampo::Data, 0};
// Ends at byte 630. Byte 631 belongs to no field, as the next one starts at 632.
inline constexpr Campo LEGNUMEROREGORI{"LEGNUMEROREGORI", 627, 4, TipoCampo::Long, 0};
// Two percentages past the co-holders' own, and the nursery expenses: up to five payers' tax codes
// and amounts. The school expenses keep their amounts in the nursery amounts (kind 1) and in the
// percentages 11-15 (kind 3) and 16-20 (kind 2).
inline constexpr Campo LEGPERC19{"LEGPERC19", 632, 8, TipoCampo::Decimale, 2};
// The co-holder formula must stop at 18. For 19 it would give 298 + 15 * 18 = 568, inside
// LEGCFESTINTO, and for 20 it would give 583, inside LEGFTMOTIVIESCL.
inline constexpr Campo LEGPERC20{"LEGPERC20", 640, 8, TipoCampo::Decimale, 2};
// Codes and amounts are two parallel runs matched by number: code i is at 648 + 16 * (i - 1) and
// amount i at 728 + 8 * (i - 1). Payer 3 therefore has its code at 680 and its amount at 744.
inline constexpr Campo LEGASNIDOCF1{"LEGASNIDOCF1", 648, 16, TipoCampo::Testo, 0};
inline constexpr Campo LEGASNIDOCF2{"LEGASNIDOCF2", 664, 16, TipoCampo::Testo, 0};
inline constexpr Campo LEGASNIDOCF3{"LEGASNIDOCF3", 680, 16, TipoCampo::Testo, 0};
inline constexpr Campo LEGASNIDOCF4{"LEGASNIDOCF4", 696, 16, TipoCampo::Testo, 0};
inline constexpr Campo LEGASNIDOCF5{"LEGASNIDOCF5", 712, 16, TipoCampo::Testo, 0};
inline constexpr Campo LEGASNIDOQT1{"LEGASNIDOQT1", 728, 8, TipoCampo::Decimale, 2};
inline constexpr Campo LEGASNIDOQT2{"LEGASNIDOQT2", 736, 8, TipoCampo::Decimale, 2};
inline constexpr Campo LEGASNIDOQT3{"LEGASNIDOQT3", 744, 8, TipoCampo::Decimale, 2};
inline constexpr Campo LEGASNIDOQT4{"LEGASNIDOQT4", 752, 8, TipoCampo::Decimale, 2};
// Last field, ending at byte 767; with a record size of 1024, bytes 768 to 1023 are left
// unassigned.
inline constexpr Campo LEGASNIDOQT5{"LEGASNIDOQT5", 760, 8, TipoCampo::Decimale, 2};
// Lists the 142 fields in offset order. Defining a Campo above is not enough: one left out of this
// array does not become part of tracciato.
inline constexpr Campo campi[] = {
    LEGCODICESOGGET, LEGPROGRESSIVO,  LEGCODICEAGGR,   LEGOPESCLUSO,    LEGTIPODOC,
    LEGNOTARIPIUFAT, LEGDATAREGISTR,  LEGNUMEROREGIST, LEGATTDOC,       LEGFILDOC,
    LEGCDNDOC,       LEGDATDOC,       LEGNUMDOC,       LEGTIPREGDOC,    LEGCHIAVEAGG,
    LEGPROCDOC,      LEGINSMANIMPCOM, LEGIMPORTODOV,   LEGIMPOSTA,      LEGIMPORDOVNV,
    LEGIMPOSTANV,    LEGTOTALEDOC,    LEGMOTIVIESCLUS, LEGSANMARINO,    LEGTURISMO,
    LEGLEASING,      LEGINSMANDOCORI, LEGATTDOCORI,    LEGFILDOCORI,    LEGCDNDOCORI,
    LEGDATDOCORI,    LEGNUMDOCORI,    LEGTIPREGDOCORI, LEGCHIAVEAGGORI, LEGTIPODOCCOL,
    LEGPROCDOCCOL,   LEGATTDOCCOL,    LEGFILDOCCOL,    LEGCDNDOCCOL,    LEGDATDOCCOL,
    LEGNUMDOCCOL,    LEGTIPREGDOCCOL, LEGATTDOCCOLORI, LEGFILDOCCOLORI, LEGCDNDOCCOLORI,
    LEGDATDOCCOLORI, LEGNUMDOCCOLORI, LEGTIPREGDOCCOO, LEGTIPOCF1,      LEGCODICECF1,
    LEGCODCF1,       LEGPERC1,        LEGTIPOCF2,      LEGCODICECF2,    LEGCODCF2,
    LEGPERC2,        LEGTIPOCF3,      LEGCODICECF3,    LEGCODCF3,       LEGPERC3,
    LEGTIPOCF4,      LEGCODICECF4,    LEGCODCF4,       LEGPERC4,        LEGTIPOCF5,
    LEGCODICECF5,    LEGCODCF5,       LEGPERC5,        LEGTIPOCF6,      LEGCODICECF6,
    LEGCODCF6,       LEGPERC6,        LEGTIPOCF7,      LEGCODICECF7,    LEGCODCF7,
    LEGPERC7,        LEGTIPOCF8,      LEGCODICECF8,    LEGCODCF8,       LEGPERC8,
    LEGTIPOCF9,      LEGCODICECF9,    LEGCODCF9,       LEGPERC9,        LEGTIPOCF10,
    LEGCODICECF10,   LEGCODCF10,      LEGPERC10,       LEGTIPOCF11,     LEGCODICECF11,
    LEGCODCF11,      LEGPERC11,       LEGTIPOCF12,     LEGCODICECF12,   LEGCODCF12,
    LEGPERC12,       LEGTIPOCF13,     LEGCODICECF13,   LEGCODCF13,      LEGPERC13,
    LEGTIPOCF14,     LEGCODICECF14,   LEGCODCF14,      LEGPERC14,       LEGTIPOCF15,
    LEGCODICECF15,   LEGCODCF15,      LEGPERC15,       LEGTIPOCF16,     LEGCODICECF16,
    LEGCODCF16,      LEGPERC16,       LEGTIPOCF17,     LEGCODICECF17,   LEGCODCF17,
    LEGPERC17,       LEGTIPOCF18,     LEGCODICECF18,   LEGCODCF18,      LEGPERC18,
    LEGOPPOSIZIONE,  LEGPAGAMTSS,     LEGCFESTINTO,    LEGESCLSF,       LEGFTOPESCLUSO,
    LEGFTMOTIVIESCL, LEGFTSEMPL,      LEGASNIDOTIPO,   LEGDATAREGORI,   LEGNUMEROREGORI,
    LEGPERC19,       LEGPERC20,       LEGASNIDOCF1,    LEGASNIDOCF2,    LEGASNIDOCF3,
    LEGASNIDOCF4,    LEGASNIDOCF5,    LEGASNIDOQT1,    LEGASNIDOQT2,    LEGASNIDOQT3,
    LEGASNIDOQT4,    LEGASNIDOQT5};
// The only key without duplicates, so this pair identifies a single record.
inline constexpr ParteChiave chiave0[] = {parteLong(LEGCODICESOGGET.offset),
                                          parteLong(LEGPROGRESSIVO.offset)};
// Nine parts that together spell out the document. Duplicates are accepted, so a match on the
// whole key may still be one of several records.
inline constexpr ParteChiave chiave1[] = {parteLong(LEGCODICESOGGET.offset),
                                          parteTesto(LEGPROCDOC.offset, LEGPROCDOC.lunghezza),
                                          parteTesto(LEGATTDOC.offset, LEGATTDOC.lunghezza),
                                          parteLong(LEGFILDOC.offset),
                                          parteLong(LEGCDNDOC.offset),
                                          parteData(LEGDATDOC.offset),
                                          parteTesto(LEGNUMDOC.offset, LEGNUMDOC.lunghezza),
                                          parteTesto(LEGTIPREGDOC.offset, LEGTIPREGDOC.lunghezza),
                                          parteTesto(LEGCHIAVEAGG.offset, LEGCHIAVEAGG.lunghezza)};
// Mirrors key 1 with the originating document's fields, then adds LEGTIPODOC as a tenth part.
inline constexpr ParteChiave chiave2[] = {
    parteLong(LEGCODICESOGGET.offset),
    parteTesto(LEGPROCDOC.offset, LEGPROCDOC.lunghezza),
    parteTesto(LEGATTDOCORI.offset, LEGATTDOCORI.lunghezza),
    parteLong(LEGFILDOCORI.offset),
    parteLong(LEGCDNDOCORI.offset),
    parteData(LEGDATDOCORI.offset),
    parteTesto(LEGNUMDOCORI.offset, LEGNUMDOCORI.lunghezza),
    parteTesto(LEGTIPREGDOCORI.offset, LEGTIPREGDOCORI.lunghezza),
    parteTesto(LEGCHIAVEAGGORI.offset, LEGCHIAVEAGGORI.lunghezza),
    parteTesto(LEGTIPODOC.offset, LEGTIPODOC.lunghezza)};
// Reads a subject's records for one procedure in order of registration date; the progressive
// settles the order within a day.
inline constexpr ParteChiave chiave3[] = {
    parteLong(LEGCODICESOGGET.offset), parteTesto(LEGPROCDOC.offset, LEGPROCDOC.lunghezza),
    parteData(LEGDATAREGISTR.offset), parteLong(LEGPROGRESSIVO.offset)};
// Gathers the records of one aggregation within a subject, in order of progressive.
inline constexpr ParteChiave chiave4[] = {parteLong(LEGCODICESOGGET.offset),
                                          parteLong(LEGCODICEAGGR.offset),
                                          parteLong(LEGPROGRESSIVO.offset)};
// Begins with the aggregation and leaves out the subject, so records of different subjects can
// agree even on the progressive.
inline constexpr ParteChiave chiave5[] = {
    parteLong(LEGCODICEAGGR.offset), parteTesto(LEGPROCDOC.offset, LEGPROCDOC.lunghezza),
    parteData(LEGDATAREGISTR.offset), parteLong(LEGPROGRESSIVO.offset)};
// The number comes before the date, so this key finds a known registration but does not list a
// procedure's registrations by date.
inline constexpr ParteChiave chiave6[] = {parteTesto(LEGPROCDOC.offset, LEGPROCDOC.lunghezza),
                                          parteLong(LEGNUMEROREGIST.offset),
                                          parteData(LEGDATAREGISTR.offset)};
// The position in this array is the key's number, so inserting or reordering entries renumbers the
// keys for callers. The flag states whether duplicates are accepted: false for key 0 only.
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}, {true, chiave2},
                                    {true, chiave3},  {true, chiave4}, {true, chiave5},
                                    {true, chiave6}};
// The name is that of neither archive, because LegCli and LegFor share this one description.
inline constexpr Tracciato tracciato{"legami", 1024, campi, chiavi, 0, ""};
// Runs at compile time: a description that tracciatoValido rejects stops the build of every source
// including this header.
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::uniarc01::legami
