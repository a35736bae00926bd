#pragma once
// The L.190/2014 exemption print of one company: the header record, the gathering of the
// exemptions of the declaration months of the options' range into the work archive HOME/eso190st
// (worker by worker, then the company items "L903", "L906" and "L553") and the print of the
// archive in one of its two layouts, record type 98.

namespace kal::filing {

constexpr int TIPO_RECORD_ESONERO_190 = 98;
constexpr int LUNGHEZZA_RIGA_ESONERO_190 = 2048;

// Layouts of the print.
constexpr int PROSPETTO_LAVORATORI = 1;
constexpr int PROSPETTO_RIEPILOGO = 2;

// The company step: header record, gathering and, when it gave anything but 0, the print in
// layout `prospetto` closed by page part 1 and an advance. The gathering's result: the sum of its
// steps, negative when an archive did not open or a selected worker has no tax code.
int fnStampaEsonero190Azienda(char* stampa, const char* recordAzienda, int prospetto);

// Gathers the exemptions of the company's "DC" declaration records from the options' month and
// year up to the last month (335) and year (352), of the INPS position filter when set and of
// the tax code when given (16 characters; null: every worker). 1 something written, 0 nothing, -1
// when mtele or tele_rv did not open (shown).
int fnCaricaEsonero190(char* stampa, const char* recordAzienda, const char* codiceFiscale);

// Gathers the company items "L903", "L906" and "L553" of tele_da for each declaration period and
// INPS position of the same range. 1 something written, 0 nothing, -1 when mtele did not open
// (shown).
int fnCaricaEsoneroCodiciTeleDA(char* stampa, const char* recordAzienda);

}  // namespace kal::filing
