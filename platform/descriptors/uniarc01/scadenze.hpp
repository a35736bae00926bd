/*
 * Lays out one accounting deadline as compile-time constants, from single fields to the finished
 * record definition. The field constants feed both the list campi and the thirteen keys, and
 * tracciato joins the two with the archive name, the stored length and the layout number. Some
 * fields are declared away from their neighbours in the record, so the offset, not the place in
 * the source, tells where a field lies. Two keys depend on such neighbours, because they cover two
 * adjacent fields with one part to stay within the limit of ten. The assertion at the end tests
 * the whole definition during compilation.
 */
#pragma once
// "CNTSCA", layout 25: the accounting deadlines and effects of one company, archive
// "Cont/<company>/CNTSCA": number and progressive, due date, side, position and nature, the
// account, the documents it comes from, payment, banks, effects and remittance lists, the subject
// and bank data that travel with it, the marks of the electronic bank files, the links to other
// deadlines and to prima-nota registrations.
//
// Keys, each ending with number and progressive:
//  0 number, progressive
//  1 account kind, group, account, subject, document year, fee-invoice type and sectional (side
//    by side in the record: one part), fee-invoice number, due date
//  2 account kind, group, account, subject, due date
//  3 side, closed, account kind, due date, group, account, subject
//  4 side, closed, account kind, group, account, subject, position, due date
//  5 side, closed, due date
//  6 remittance-list date and number, due date, effect number
//  7 side, effect year, payment type, effect number
//  8 automatic-generation link, due date
//  9 side, closed, position, due date
// 10 no order of its own: number and progressive again, duplicates allowed, so that keys 11 and
//    12 keep their numbers
// 11 account kind, group, account, subject, closed, document date, document number and
//    prima-nota activity (side by side: one part), prima-nota branch, due date, number; the
//    progressive does not fit the ten parts of a key, so the key allows duplicates and the
//    progressives of one number follow in the order they were written
// 12 document date, invoicing activity, branch and numbering code, document number, number,
//    progressive

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::uniarc01::scadenze {

// Used twice, by the definition at the end and by the registration in scadenze.cpp, so the two
// cannot come to differ.
inline constexpr int LAYOUT = 25;
// The number alone does not identify a record: several records may share it, and the progressive
// tells them apart. Code that keeps a reference to one deadline has to keep both values.
inline constexpr Campo CNTSCANUMRE{"CNTSCANUMRE", 0, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTSCAPROGRESS{"CNTSCAPROGRESS", 4, 4, TipoCampo::Long, 0};
// Part of every key but 0, 7, 10 and 12, so a new due date gives the record a new place in nine
// orders.
inline constexpr Campo CNTSCADTSCAD{"CNTSCADTSCAD", 8, 4, TipoCampo::Data, 0};
// Part of keys 3, 4, 5, 9 and 11. Closing a deadline therefore moves its record in those orders,
// and a loop that closes records while it reads along one of them changes the very order it is
// following.
inline constexpr Campo CNTSCSCADCHIUSA{"CNTSCSCADCHIUSA", 12, 1, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCAFLAG{"CNTSCAFLAG", 13, 1, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCAEFFPRE{"CNTSCAEFFPRE", 14, 1, TipoCampo::Testo, 0};
// Leads keys 3, 4, 5, 7 and 9, so a reader of those keys has to settle the side first; the keys
// that begin with the account kind do not hold it.
inline constexpr Campo CNTSCATIPO{"CNTSCATIPO", 15, 1, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCSCCONTAB{"CNTSCSCCONTAB", 16, 1, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCASCOLRIN{"CNTSCASCOLRIN", 17, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTSCAPROGCOL{"CNTSCAPROGCOL", 21, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTSCATCLI{"CNTSCATCLI", 25, 1, TipoCampo::Testo, 0};
// Group, account and subject lie side by side in bytes 26 to 37, and keys 1, 2, 3, 4 and 11 take
// them in this order. A subject code has its meaning under its group and account, so the three are
// set and compared together.
inline constexpr Campo CNTSCAGRUPPO{"CNTSCAGRUPPO", 26, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTSCACONTO{"CNTSCACONTO", 30, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTSCASTCONTO{"CNTSCASTCONTO", 34, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTSCAANDOC{"CNTSCAANDOC", 38, 4, TipoCampo::Long, 0};
// Byte 42, directly before CNTSCSEZIONALE at 43, which is declared further down. Key 1 reads both
// as one part, so no field may be put between them.
inline constexpr Campo CNTSCTIPDOC{"CNTSCTIPDOC", 42, 1, TipoCampo::Testo, 0};
// Ends at 45 + 10 = 55, exactly where CNTSCATTCNT begins. Key 11 covers the two with a single part
// of 12 bytes, so the number has to keep its full ten bytes: a shorter one must be filled up, or
// the activity would no longer start at its own offset.
inline constexpr Campo CNTSCANUDOC{"CNTSCANUDOC", 45, 10, TipoCampo::Testo, 0};
// Numeric, unlike the document number above, so key 1 puts 9 before 10 without any padding.
inline constexpr Campo CNTSCANUPAR{"CNTSCANUPAR", 57, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTSCADTDOC{"CNTSCADTDOC", 61, 4, TipoCampo::Data, 0};
// Declared after the document date but stored before it, at byte 55. It must stay right behind
// CNTSCANUDOC for key 11. It holds two characters, where SCATT of the scad record holds three, so
// a value copied from there has to fit.
inline constexpr Campo CNTSCATTCNT{"CNTSCATTCNT", 55, 2, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCFILCNT{"CNTSCFILCNT", 65, 4, TipoCampo::Long, 0};
// Stored at byte 43, between CNTSCTIPDOC and CNTSCANUDOC, although it is declared after fields
// that lie further on. Key 1 depends on that place.
inline constexpr Campo CNTSCSEZIONALE{"CNTSCSEZIONALE", 43, 2, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCATOTDOCRIF{"CNTSCATOTDOCRIF", 69, 7, TipoCampo::Decimale, 2};
inline constexpr Campo CNTSCACODPAG{"CNTSCACODPAG", 76, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTSCATIPSCA{"CNTSCATIPSCA", 80, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTSCAEFFNRATA{"CNTSCAEFFNRATA", 84, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTSCANUMDIS{"CNTSCANUMDIS", 88, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTSCADTDIST{"CNTSCADTDIST", 92, 4, TipoCampo::Data, 0};
inline constexpr Campo CNTSCAEFFDT{"CNTSCAEFFDT", 96, 4, TipoCampo::Data, 0};
// Key 7 puts the payment type between this year and the effect number, so a search by year and
// number alone cannot go straight to the effect; it needs the payment type as well.
inline constexpr Campo CNTSCAEFFANN{"CNTSCAEFFANN", 100, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTSCAEFFNUM{"CNTSCAEFFNUM", 104, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTSCAEFFSAL{"CNTSCAEFFSAL", 108, 1, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCASCEFFSTA{"CNTSCASCEFFSTA", 109, 1, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCRAGGRSCAD{"CNTSCRAGGRSCAD", 110, 1, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCRIBAELAB{"CNTSCRIBAELAB", 111, 1, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCDTPAGAM{"CNTSCDTPAGAM", 112, 4, TipoCampo::Data, 0};
// Seven bytes with two decimals, the format that CNTSCATOTDOCRIF, CNTSCATOTDOCPN and CNTSCAIMPPAG
// share, so these amounts compare without rescaling.
inline constexpr Campo CNTSCAIMPSCA{"CNTSCAIMPSCA", 116, 7, TipoCampo::Decimale, 2};
inline constexpr Campo CNTSCANOTE{"CNTSCANOTE", 123, 60, TipoCampo::Testo, 0};
// Key 8 begins with this number, so all deadlines that carry the same link are read together, by
// due date.
inline constexpr Campo CNTSCALEGAME{"CNTSCALEGAME", 183, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTSCDATDOPOTRA{"CNTSCDATDOPOTRA", 187, 4, TipoCampo::Data, 0};
inline constexpr Campo CNTSCOLDGRU1{"CNTSCOLDGRU1", 191, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTSCOLDCON1{"CNTSCOLDCON1", 195, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTSCOLDSOT1{"CNTSCOLDSOT1", 199, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTSCOLDGRU2{"CNTSCOLDGRU2", 203, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTSCOLDCCON2{"CNTSCOLDCCON2", 207, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTSCOLDSOT2{"CNTSCOLDSOT2", 211, 4, TipoCampo::Long, 0};
// Five characters of text here, while the scad record keeps SCZONA as a four-byte number. A zone
// passed between the two records has to be converted, not copied byte by byte.
inline constexpr Campo CNTSCZONA{"CNTSCZONA", 215, 5, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCAGG{"CNTSCAGG", 220, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTSCIMPDOCVAL{"CNTSCIMPDOCVAL", 224, 7, TipoCampo::Decimale, 2};
inline constexpr Campo CNTSCIMPRATVAL{"CNTSCIMPRATVAL", 231, 7, TipoCampo::Decimale, 2};
// As long as the two amounts before it, but with five decimals instead of two. The length does not
// show the difference: digits 108450 mean 1.08450 here and would mean 1,084.50 in an amount field.
inline constexpr Campo CNTSCVALCAMBIO{"CNTSCVALCAMBIO", 238, 7, TipoCampo::Decimale, 5};
inline constexpr Campo CNTSCAGENTETIT{"CNTSCAGENTETIT", 245, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTSCCODAPPALTO{"CNTSCCODAPPALTO", 249, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTSCPROVEN{"CNTSCPROVEN", 253, 1, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCTIPFAT{"CNTSCTIPFAT", 254, 2, TipoCampo::Testo, 0};
// Two characters, against three for SCCATTFAT in the scad record. Key 12 takes it with its own
// length, so it does not run on into the branch number that follows.
inline constexpr Campo CNTSCATTFAT{"CNTSCATTFAT", 256, 2, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCFILFAT{"CNTSCFILFAT", 258, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTSCCNUFAT{"CNTSCCNUFAT", 262, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTSCNUMEROFAT{"CNTSCNUMEROFAT", 266, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTSCANUMRINNOV{"CNTSCANUMRINNOV", 270, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTSCARICORS{"CNTSCARICORS", 274, 1, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCACCAZIE{"CNTSCACCAZIE", 275, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTSCACCSOGG{"CNTSCACCSOGG", 279, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTSCABANAZI{"CNTSCABANAZI", 283, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTSCABANCLI{"CNTSCABANCLI", 287, 4, TipoCampo::Long, 0};
// From here on the record mostly holds descriptions and personal and bank data as text of its own.
// A change made later to the subject or the bank elsewhere does not reach a stored deadline by
// itself; the record has to be written again.
inline constexpr Campo CNTSCDESPAG{"CNTSCDESPAG", 291, 40, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCDESTIPO{"CNTSCDESTIPO", 331, 40, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCDESBANSTU{"CNTSCDESBANSTU", 371, 40, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCDESBANCLI{"CNTSCDESBANCLI", 411, 40, TipoCampo::Testo, 0};
// The bank details of one side fill bytes 451 to 625, and those of the other begin at 966 with the
// fields ending in CLI or SOGG. The lengths match in many places, so a mix-up of the two sets
// would not show as an error of size.
inline constexpr Campo CNTSCABIBAAZIE{"CNTSCABIBAAZIE", 451, 5, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCCABBAAZIE{"CNTSCCABBAAZIE", 456, 5, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCCCBAAZIE{"CNTSCCCBAAZIE", 461, 12, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCSIABAAZIE{"CNTSCSIABAAZIE", 473, 5, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCAOPEBAAZIE{"CNTSCAOPEBAAZIE", 478, 1, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCAFIRBAAZIE{"CNTSCAFIRBAAZIE", 479, 30, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCADIPAZIE{"CNTSCADIPAZIE", 509, 40, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCINDBAAZIE{"CNTSCINDBAAZIE", 549, 40, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCCAPBAAZIE{"CNTSCCAPBAAZIE", 589, 5, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCLUOGBAAZIE{"CNTSCLUOGBAAZIE", 594, 30, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCPRBAAZIE{"CNTSCPRBAAZIE", 624, 2, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCAFORMTBON{"CNTSCAFORMTBON", 626, 1, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCAFORMTRID{"CNTSCAFORMTRID", 627, 1, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCRAGSOCCLI{"CNTSCRAGSOCCLI", 628, 40, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCNOMECLI{"CNTSCNOMECLI", 668, 40, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCINDCLI{"CNTSCINDCLI", 708, 40, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCCAPCLI{"CNTSCCAPCLI", 748, 5, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCLUOGCLI{"CNTSCLUOGCLI", 753, 30, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCPRCLI{"CNTSCPRCLI", 783, 2, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCCODRAGCLI{"CNTSCCODRAGCLI", 785, 5, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCCFISCCLI{"CNTSCCFISCCLI", 790, 16, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCPIVACLI{"CNTSCPIVACLI", 806, 20, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCATELCLI{"CNTSCATELCLI", 826, 20, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCAFAXCLI{"CNTSCAFAXCLI", 846, 20, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCAREFCLI{"CNTSCAREFCLI", 866, 40, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCAEMAILCLI{"CNTSCAEMAILCLI", 906, 60, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCABIBACLI{"CNTSCABIBACLI", 966, 5, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCCABBACLI{"CNTSCCABBACLI", 971, 5, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCCCBASOGG{"CNTSCCCBASOGG", 976, 12, TipoCampo::Testo, 0};
// Wide enough for the 34 characters that the IBAN standard allows at most, as is CNTSCAIBANBANAZ;
// shorter national forms leave the end of the field unused.
inline constexpr Campo CNTSCIBANSOGG{"CNTSCIBANSOGG", 988, 34, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCINDBACLI{"CNTSCINDBACLI", 1022, 40, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCCAPBACLI{"CNTSCCAPBACLI", 1062, 5, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCLUOGBACLI{"CNTSCLUOGBACLI", 1067, 30, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCPRBACLI{"CNTSCPRBACLI", 1097, 2, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCADTMANDCLI{"CNTSCADTMANDCLI", 1099, 4, TipoCampo::Data, 0};
inline constexpr Campo CNTIPOOPERAZIO{"CNTIPOOPERAZIO", 1103, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTDATASCADNEW{"CNTDATASCADNEW", 1107, 4, TipoCampo::Data, 0};
inline constexpr Campo CNTSCAPNANNO{"CNTSCAPNANNO", 1111, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTSCAPNNURE{"CNTSCAPNNURE", 1115, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTSCAPNRIRE{"CNTSCAPNRIRE", 1119, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTSCATOTDOCPN{"CNTSCATOTDOCPN", 1123, 7, TipoCampo::Decimale, 2};
inline constexpr Campo CNTSCANUMPROT{"CNTSCANUMPROT", 1130, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTSCAZONADESC{"CNTSCAZONADESC", 1134, 40, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCAAGENDESC{"CNTSCAAGENDESC", 1174, 40, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCAIMPPAG{"CNTSCAIMPPAG", 1214, 7, TipoCampo::Decimale, 2};
inline constexpr Campo CNTSCADTRIN{"CNTSCADTRIN", 1221, 4, TipoCampo::Data, 0};
inline constexpr Campo CNTSCADESAPPALT{"CNTSCADESAPPALT", 1225, 40, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCAFFCIG{"CNTSCAFFCIG", 1265, 15, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCAFFCUP{"CNTSCAFFCUP", 1280, 15, TipoCampo::Testo, 0};
// The IBAN of the other side, stored far from the bank details it belongs with, which end at byte
// 625.
inline constexpr Campo CNTSCAIBANBANAZ{"CNTSCAIBANBANAZ", 1295, 34, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCADESCCONTO{"CNTSCADESCCONTO", 1329, 40, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCAPRONOTA{"CNTSCAPRONOTA", 1369, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTSCANUMNOTA{"CNTSCANUMNOTA", 1373, 4, TipoCampo::Long, 0};
inline constexpr Campo CNTSCAUTOFTNEG{"CNTSCAUTOFTNEG", 1377, 1, TipoCampo::Testo, 0};
inline constexpr Campo CNTSCATPMAND{"CNTSCATPMAND", 1378, 1, TipoCampo::Testo, 0};
// A further field would start at 1,379 + 4 = 1,383. There are 1,536 - 1,383 = 153 bytes to spare,
// so additions at the end change neither the stored length nor the offsets in use.
inline constexpr Campo CNTSCADTMAND{"CNTSCADTMAND", 1379, 4, TipoCampo::Data, 0};
// Follows the order of declaration, which is not the order of the offsets: CNTSCATTCNT at 55 comes
// after CNTSCADTDOC at 61. Code that goes through this list has to use each field's own offset and
// must not add up the lengths.
inline constexpr Campo campi[] = {
    CNTSCANUMRE,     CNTSCAPROGRESS, CNTSCADTSCAD,    CNTSCSCADCHIUSA, CNTSCAFLAG,
    CNTSCAEFFPRE,    CNTSCATIPO,     CNTSCSCCONTAB,   CNTSCASCOLRIN,   CNTSCAPROGCOL,
    CNTSCATCLI,      CNTSCAGRUPPO,   CNTSCACONTO,     CNTSCASTCONTO,   CNTSCAANDOC,
    CNTSCTIPDOC,     CNTSCANUDOC,    CNTSCANUPAR,     CNTSCADTDOC,     CNTSCATTCNT,
    CNTSCFILCNT,     CNTSCSEZIONALE, CNTSCATOTDOCRIF, CNTSCACODPAG,    CNTSCATIPSCA,
    CNTSCAEFFNRATA,  CNTSCANUMDIS,   CNTSCADTDIST,    CNTSCAEFFDT,     CNTSCAEFFANN,
    CNTSCAEFFNUM,    CNTSCAEFFSAL,   CNTSCASCEFFSTA,  CNTSCRAGGRSCAD,  CNTSCRIBAELAB,
    CNTSCDTPAGAM,    CNTSCAIMPSCA,   CNTSCANOTE,      CNTSCALEGAME,    CNTSCDATDOPOTRA,
    CNTSCOLDGRU1,    CNTSCOLDCON1,   CNTSCOLDSOT1,    CNTSCOLDGRU2,    CNTSCOLDCCON2,
    CNTSCOLDSOT2,    CNTSCZONA,      CNTSCAGG,        CNTSCIMPDOCVAL,  CNTSCIMPRATVAL,
    CNTSCVALCAMBIO,  CNTSCAGENTETIT, CNTSCCODAPPALTO, CNTSCPROVEN,     CNTSCTIPFAT,
    CNTSCATTFAT,     CNTSCFILFAT,    CNTSCCNUFAT,     CNTSCNUMEROFAT,  CNTSCANUMRINNOV,
    CNTSCARICORS,    CNTSCACCAZIE,   CNTSCACCSOGG,    CNTSCABANAZI,    CNTSCABANCLI,
    CNTSCDESPAG,     CNTSCDESTIPO,   CNTSCDESBANSTU,  CNTSCDESBANCLI,  CNTSCABIBAAZIE,
    CNTSCCABBAAZIE,  CNTSCCCBAAZIE,  CNTSCSIABAAZIE,  CNTSCAOPEBAAZIE, CNTSCAFIRBAAZIE,
    CNTSCADIPAZIE,   CNTSCINDBAAZIE, CNTSCCAPBAAZIE,  CNTSCLUOGBAAZIE, CNTSCPRBAAZIE,
    CNTSCAFORMTBON,  CNTSCAFORMTRID, CNTSCRAGSOCCLI,  CNTSCNOMECLI,    CNTSCINDCLI,
    CNTSCCAPCLI,     CNTSCLUOGCLI,   CNTSCPRCLI,      CNTSCCODRAGCLI,  CNTSCCFISCCLI,
    CNTSCPIVACLI,    CNTSCATELCLI,   CNTSCAFAXCLI,    CNTSCAREFCLI,    CNTSCAEMAILCLI,
    CNTSCABIBACLI,   CNTSCCABBACLI,  CNTSCCCBASOGG,   CNTSCIBANSOGG,   CNTSCINDBACLI,
    CNTSCCAPBACLI,   CNTSCLUOGBACLI, CNTSCPRBACLI,    CNTSCADTMANDCLI, CNTIPOOPERAZIO,
    CNTDATASCADNEW,  CNTSCAPNANNO,   CNTSCAPNNURE,    CNTSCAPNRIRE,    CNTSCATOTDOCPN,
    CNTSCANUMPROT,   CNTSCAZONADESC, CNTSCAAGENDESC,  CNTSCAIMPPAG,    CNTSCADTRIN,
    CNTSCADESAPPALT, CNTSCAFFCIG,    CNTSCAFFCUP,     CNTSCAIBANBANAZ, CNTSCADESCCONTO,
    CNTSCAPRONOTA,   CNTSCANUMNOTA,  CNTSCAUTOFTNEG,  CNTSCATPMAND,    CNTSCADTMAND};
// Refuses a second record with the same number and progressive. The other unique keys end with
// this pair and are unique for the same reason.
inline constexpr ParteChiave chiave0[] = {parteLong(CNTSCANUMRE.offset),
                                          parteLong(CNTSCAPROGRESS.offset)};
// Exactly ten parts, and only because type and sectional count as one: a text part that starts at
// byte 42 and is 1 + 2 = 3 bytes long, up to byte 44. As two parts they would make eleven, one
// more than a key can take.
inline constexpr ParteChiave chiave1[] = {
    parteTesto(CNTSCATCLI.offset, CNTSCATCLI.lunghezza),
    parteLong(CNTSCAGRUPPO.offset),
    parteLong(CNTSCACONTO.offset),
    parteLong(CNTSCASTCONTO.offset),
    parteLong(CNTSCAANDOC.offset),
    parteTesto(CNTSCTIPDOC.offset, CNTSCTIPDOC.lunghezza + CNTSCSEZIONALE.lunghezza),
    parteLong(CNTSCANUPAR.offset),
    parteData(CNTSCADTSCAD.offset),
    parteLong(CNTSCANUMRE.offset),
    parteLong(CNTSCAPROGRESS.offset)};
// Key 1 without the document: all deadlines of one subject in order of date, whichever document
// they come from.
inline constexpr ParteChiave chiave2[] = {parteTesto(CNTSCATCLI.offset, CNTSCATCLI.lunghezza),
                                          parteLong(CNTSCAGRUPPO.offset),
                                          parteLong(CNTSCACONTO.offset),
                                          parteLong(CNTSCASTCONTO.offset),
                                          parteData(CNTSCADTSCAD.offset),
                                          parteLong(CNTSCANUMRE.offset),
                                          parteLong(CNTSCAPROGRESS.offset)};
// The due date stands before group, account and subject, so this order lists the open or closed
// deadlines of one account kind by day. Key 4 has the account first and suits the reading of one
// subject.
inline constexpr ParteChiave chiave3[] = {
    parteTesto(CNTSCATIPO.offset, CNTSCATIPO.lunghezza),
    parteTesto(CNTSCSCADCHIUSA.offset, CNTSCSCADCHIUSA.lunghezza),
    parteTesto(CNTSCATCLI.offset, CNTSCATCLI.lunghezza),
    parteData(CNTSCADTSCAD.offset),
    parteLong(CNTSCAGRUPPO.offset),
    parteLong(CNTSCACONTO.offset),
    parteLong(CNTSCASTCONTO.offset),
    parteLong(CNTSCANUMRE.offset),
    parteLong(CNTSCAPROGRESS.offset)};
// Also at the limit of ten parts, so nothing can be added without giving up one of these. Within a
// subject the position is compared before the date, and dates start again from the earliest at
// each new position.
inline constexpr ParteChiave chiave4[] = {
    parteTesto(CNTSCATIPO.offset, CNTSCATIPO.lunghezza),
    parteTesto(CNTSCSCADCHIUSA.offset, CNTSCSCADCHIUSA.lunghezza),
    parteTesto(CNTSCATCLI.offset, CNTSCATCLI.lunghezza),
    parteLong(CNTSCAGRUPPO.offset),
    parteLong(CNTSCACONTO.offset),
    parteLong(CNTSCASTCONTO.offset),
    parteTesto(CNTSCAFLAG.offset, CNTSCAFLAG.lunghezza),
    parteData(CNTSCADTSCAD.offset),
    parteLong(CNTSCANUMRE.offset),
    parteLong(CNTSCAPROGRESS.offset)};
// The account kind is absent, so customers and suppliers would come mixed within one side; the
// order depends on date alone once side and state are fixed.
inline constexpr ParteChiave chiave5[] = {
    parteTesto(CNTSCATIPO.offset, CNTSCATIPO.lunghezza),
    parteTesto(CNTSCSCADCHIUSA.offset, CNTSCSCADCHIUSA.lunghezza), parteData(CNTSCADTSCAD.offset),
    parteLong(CNTSCANUMRE.offset), parteLong(CNTSCAPROGRESS.offset)};
// The date of the list comes before its number, so a search by list number needs the date too.
// Within a list the effects follow by due date and then by effect number.
inline constexpr ParteChiave chiave6[] = {
    parteData(CNTSCADTDIST.offset), parteLong(CNTSCANUMDIS.offset),
    parteData(CNTSCADTSCAD.offset), parteLong(CNTSCAEFFNUM.offset),
    parteLong(CNTSCANUMRE.offset),  parteLong(CNTSCAPROGRESS.offset)};
// Records that share an effect number lie next to each other, so reading on while the first four
// parts stay equal collects the whole effect.
inline constexpr ParteChiave chiave7[] = {parteTesto(CNTSCATIPO.offset, CNTSCATIPO.lunghezza),
                                          parteLong(CNTSCAEFFANN.offset),
                                          parteLong(CNTSCATIPSCA.offset),
                                          parteLong(CNTSCAEFFNUM.offset),
                                          parteLong(CNTSCANUMRE.offset),
                                          parteLong(CNTSCAPROGRESS.offset)};
inline constexpr ParteChiave chiave8[] = {
    parteLong(CNTSCALEGAME.offset), parteData(CNTSCADTSCAD.offset), parteLong(CNTSCANUMRE.offset),
    parteLong(CNTSCAPROGRESS.offset)};
// Key 5 with the position placed before the due date, for reading one position at a time without
// skipping the others.
inline constexpr ParteChiave chiave9[] = {
    parteTesto(CNTSCATIPO.offset, CNTSCATIPO.lunghezza),
    parteTesto(CNTSCSCADCHIUSA.offset, CNTSCSCADCHIUSA.lunghezza),
    parteTesto(CNTSCAFLAG.offset, CNTSCAFLAG.lunghezza),
    parteData(CNTSCADTSCAD.offset),
    parteLong(CNTSCANUMRE.offset),
    parteLong(CNTSCAPROGRESS.offset)};
// The same two fields as key 0. Since key 0 admits each pair once, equal keys do not occur here in
// spite of the flag in chiavi.
inline constexpr ParteChiave chiave10[] = {parteLong(CNTSCANUMRE.offset),
                                           parteLong(CNTSCAPROGRESS.offset)};
// The document part starts at byte 45 and takes 10 + 2 = 12 bytes, number and activity, so both
// must be filled in for a search that goes beyond the date. Even so, ten parts are used up by the
// number, and two progressives of the same number can have equal keys; a reader tells them apart
// by CNTSCAPROGRESS.
inline constexpr ParteChiave chiave11[] = {
    parteTesto(CNTSCATCLI.offset, CNTSCATCLI.lunghezza),
    parteLong(CNTSCAGRUPPO.offset),
    parteLong(CNTSCACONTO.offset),
    parteLong(CNTSCASTCONTO.offset),
    parteTesto(CNTSCSCADCHIUSA.offset, CNTSCSCADCHIUSA.lunghezza),
    parteData(CNTSCADTDOC.offset),
    parteTesto(CNTSCANUDOC.offset, CNTSCANUDOC.lunghezza + CNTSCATTCNT.lunghezza),
    parteLong(CNTSCFILCNT.offset),
    parteData(CNTSCADTSCAD.offset),
    parteLong(CNTSCANUMRE.offset)};
// The document number is taken with its ten bytes alone, without the activity behind it that key
// 11 includes: here the invoicing activity, a different field, stands before the number.
inline constexpr ParteChiave chiave12[] = {parteData(CNTSCADTDOC.offset),
                                           parteTesto(CNTSCATTFAT.offset, CNTSCATTFAT.lunghezza),
                                           parteLong(CNTSCFILFAT.offset),
                                           parteLong(CNTSCCNUFAT.offset),
                                           parteTesto(CNTSCANUDOC.offset, CNTSCANUDOC.lunghezza),
                                           parteLong(CNTSCANUMRE.offset),
                                           parteLong(CNTSCAPROGRESS.offset)};
// Programs choose a key by its position in this list, so entries are neither removed nor
// reordered. The flag is true for 10 and 11 only; setting 11 to false would refuse the second
// instalment of a number whenever all ten parts are equal.
inline constexpr Chiave chiavi[] = {
    {false, chiave0}, {false, chiave1}, {false, chiave2}, {false, chiave3}, {false, chiave4},
    {false, chiave5}, {false, chiave6}, {false, chiave7}, {false, chiave8}, {false, chiave9},
    {true, chiave10}, {true, chiave11}, {false, chiave12}};

// Stored length: the fields end at byte 1,383; the rest is reserved.
inline constexpr Tracciato tracciato{"CNTSCA", 1536, campi, chiavi, LAYOUT, ""};
// Evaluated during compilation, so an edit to a field or key that tracciatoValido does not accept
// shows up as a build error and not as a misread record.
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::uniarc01::scadenze
