#pragma once
// The pay-item rows of the context as the calculation reads them: the row's item code (0 a free
// row, which ends every walk), its personalisation, its subjections and its amounts; and the row
// operations every step of the pay items uses: a row filled from its definition ("/usr/sub/base/
// causa"), cleared, the table compacted, the rows of a personalisation removed, a definition read
// by personalisation, and the amount of a personalisation item set.

#include <span>
#include <string_view>

#include "collab_payslip/contesto/contesto_sub.hpp"

namespace kal::collab {

// The row's item code: a 32-bit word of the host's table.
int codiceRiga(const CalcoloBustaSubContext* ctx, int k);
// The number of rows in use: the rows before the first free one.
int fnRigheInUsoSub(const CalcoloBustaSubContext* ctx);
bool personalizzazioneE(const char* riga, std::string_view testo);
bool personalizzazioneInizia(const char* riga, std::string_view inizio);
char assoggettamentoFiscale(const char* riga);
char assoggettamentoPrevidenziale(const char* riga);
Dec importoRiga(const char* riga);

// Code, type 'C', calculation kind, unit and description of row n from the definition, then the
// rest of the definition's columns (`fnCaricaRigaCausaleSub`).
void sbIntestaRigaCausaleSub(CalcoloBustaSubContext* ctx, int n, const char* definizione);
// The definition's columns of row n (sign, subjections and their percentages and limits by the
// currency, the exposure marks, the personalisation, the twelve words); code, type, description,
// unit and the four amounts are the caller's.
void fnCaricaRigaCausaleSub(CalcoloBustaSubContext* ctx, int n, const char* definizione);
// Row n cleared (every byte zero, its decimals zero, its personalisation blank); no compaction.
void fnEliminaRigaCausaleSub(CalcoloBustaSubContext* ctx, int n);
// The rows in use first, header rows ('T') before pay items ('C'), each kind in its order.
int sbCompattaRigheCausaliSub(CalcoloBustaSubContext* ctx);
// Removes the rows whose personalisation begins with `codice` (of the sign given, when given),
// compacting when one went.
void sbEliminaRighePersonalizzazioneSub(CalcoloBustaSubContext* ctx, std::string_view codice);
void sbEliminaRighePersonalizzazioneTipoSub(CalcoloBustaSubContext* ctx, std::string_view codice,
                                            char segno);
// The first definition of a personalisation (of that sign), into `definizione` (2,048 bytes): 1
// found, 0 not found (told) or the definitions cannot be opened (told).
int fnLeggiCausalePersonalizzazioneSub(std::string_view codice, char* definizione);
int fnLeggiCausalePersonalizzazioneTipoSub(std::string_view codice, char segno, char* definizione);
// The first definition of a personalisation with sign '+' whose category is '3' (the item's
// alternative definition) with `alternativa`, or is not '3' without: 1 found, 0 not found or the
// definitions cannot be opened (both told).
int fnLeggiCausaleSospesaSub(std::string_view codice, bool alternativa, char* definizione);
// The definition of an item code into `definizione` (the definitions' record length), its amounts
// in the payslip's currency: true when found.
bool fnLeggiCausaleCodiceSub(int codice, char* definizione);
// Tells the user why no definition of a personalisation was found.
void sbSegnalaPersonalizzazioneAssenteSub(std::string_view codice);
// Sets the row of a personalisation and sign to the amount (a '-' item's amount negated in the
// caller's buffer); a zero amount, or a row whose amount was fixed, only compacts.
void fnImpostaImportoCausaleSub(CalcoloBustaSubContext* ctx, std::string_view codice, char segno,
                                Dec& importo);
// The first free row, or -1 when all 40 are in use.
int fnPrimaRigaLiberaSub(const CalcoloBustaSubContext* ctx);
// Sets the row of a personalisation (the first free row when there is none) afresh from the
// personalisation's definition with the amount rounded, negated for a '-' item, and fixed; the
// rows compacted. Nothing is set when the personalisation has no definition.
void fnImpostaRigaCausaleSub(CalcoloBustaSubContext* ctx, Dec importo, std::string_view codice);
// Sets the row of a personalisation and sign (the first free row when there is none) afresh
// from the definition of that personalisation and sign, as `fnImpostaRigaCausaleSub` does.
void fnImpostaRigaImportoSegnoSub(CalcoloBustaSubContext* ctx, Dec importo, std::string_view codice,
                                  char segno);
// Visitor of a stored payslip's pay items: the item's definition and its stored amount.
using VisitatoreCausaleRegistrata = void (*)(const char* definizione, Dec importo, void* dati);
// Hands each pay item of a stored payslip (its "cbuste" record in the current folder) to `voce`:
// false when the record or the definition of one of its items cannot be read (that item is
// passed over).
bool sbScorriCausaliBustaRegistrataSub(const char* busta, VisitatoreCausaleRegistrata voce,
                                       void* dati);
// The same over a pay-item record already read (`causali`, the layout of "cbuste").
bool sbScorriRecordCausaliSub(const char* causali, VisitatoreCausaleRegistrata voce, void* dati);
// Adds into `totale` the amounts of a stored payslip's pay items (its "cbuste" record in the
// current folder) whose personalisation is one of `classi`, each made positive when `assoluti`:
// false when the record or the definition of one of its items cannot be read. With a sign other
// than blank only the items whose definition carries that sign count.
bool fnImportoCausaliBustaRegistrataSub(const char* busta,
                                        std::span<const std::string_view> classi,
                                        bool assoluti, Dec& totale, char segno = ' ');
// The pay-item record 'C' of "cbuste" (2,048 bytes) from the payslip's key and its forty rows:
// code, row type, quantity, percentage, unit amount, amount and the fixed mark of each; the
// note lines are left to the caller.
void sbRecordCausaliDaRigheSub(const CalcoloBustaSubContext* ctx, char* record);
// The same over a pay-item record already read.
bool fnImportoRecordCausaliSub(const char* causali, std::span<const std::string_view> classi,
                               bool assoluti, Dec& totale, char segno = ' ');

}  // namespace kal::collab
