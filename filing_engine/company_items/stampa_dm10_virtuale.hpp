#pragma once
// The virtual DM10 print: for each INPS position of a company and month, the contribution summary
// in the shape of the old monthly DM10 form. The workers and the reconciliation lines of the
// position are summed into the work archive HOME\dm10vir, one record per side, code and rate;
// the print pairs the debit and credit records line by line in key order, with the company's
// address block in the heading. Records go to the report as record types 3 and 14 of the text
// area of the print record.

#include "platform/descriptors/home/dm10vir.hpp"

namespace kal::filing {

constexpr int TIPO_RECORD_DM10_TESTATA = 3;
constexpr int TIPO_RECORD_DM10_RIGA = 14;

// The work record of HOME\dm10vir.
constexpr int LUNGHEZZA_RECORD_DM10_VIRTUALE = pds::dm10vir::tracciato.lunghezza;

// One company (at 111 of the options): the number of positions printed; -1 when the work archive
// cannot be created; 0 when atele does not open (shown).
int fnStampaDm10VirtualeAzienda(char* stampa, const char* recordAzienda);

// An empty HOME\dm10vir open for update: its handle, or -1 (shown).
int fnCreaArchivioDm10Vir();

// Adds the workers of the atele record's position (their tele_r "RC" records of the month) to
// the work archive: the number of workers added, -1 when mtele or tele_r does not open (shown).
int fnCaricaDm10VirDaDipendenti(char* stampa, const char* atele, int fd);

// Adds the company's reconciliation lines of the position, the pay-data pseudo-codes excepted:
// the number of lines added.
int fnCaricaDm10VirDaQuadratura(char* stampa, const char* atele, int fd);

// Adds one worker (mtele "DC" and tele_r "RC" records) or one reconciliation work line to the
// work archive.
void sbScriviRigaDm10Virtuale(char* stampa, int fd, const char* atele, const char* mtele,
                              const char* teleR, const char* riga);

// The description (60 characters) of a worker category letter from "/usr/base/tqual". 0 found,
// 1 otherwise.
int fnLeggiDescrizioneQualifica(char lettera, char* descrizione);

// The lines of one position from the work archive: the number printed.
int fnStampaPosizioneDm10Virtuale(char* stampa, const char* recordAzienda, const char* atele);

// The number of work records of a side (blank: all).
int fnContaRecordDm10VirLato(char lato);

// The n-th (from 1) work record of a side into `record`, or a record beginning with "$".
void sbLeggiRecordDm10VirLato(char* record, char lato, int ordinale);

// One line of the print from a debit and a credit record (a record beginning with "$" is none).
void sbStampaRigaDm10Virtuale(char* stampa, const char* dare, const char* avere);

// The company's address block and tax identifier in the text area.
void sbImpostaIndirizzoAzienda(char* stampa);

// The studio's record of `chiave` (4 characters) from "/usr/base/studio": 0 found, 1 otherwise.
int fnVerificaPersonalizzazioneStudio(const char* chiave, char* record);

// 0 when the company's second address is to be used (the studio asks for it and the company has
// one), 1 when not, -1 when the studio record is missing (shown).
int fnUsaSedeLegaleDaStudio(int azienda);

}  // namespace kal::filing
