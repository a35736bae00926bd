/*
 * Keeps a keyed work archive of reduction rows and prints it grouped by INPS position. The archive
 * is created first, rows are then added from payslips, and the print reads them back in key order,
 * which is what makes the position breaks and totals work. The print line begins with the same
 * layout as the archive record, so a record is copied over it as a block and the print fields are
 * then completed. Output goes through callbacks that read the line held inside the print
 * structure, so its content must be ready before each call.
 */
#include "filing_engine/reliefs/stampa_arretrati_l207.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/cornice_stampa.hpp"
#include "filing_engine/archives/righe_stampa_arretrati.hpp"
#include "filing_engine/posting/file_quadratura_lavoratori.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/base/aritmetica.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/record_l207.hpp"
#include "platform/descriptors/home/riga_l207.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace rl = pds::record_l207;
namespace rg = pds::riga_l207;
namespace sp = pds::stampa_parametri;
using core::Dec;

constexpr int LD = 7;
constexpr const char* INPS = "/usr/pag/base/inps";
constexpr int TIPO_POSIZIONE_INPS = 'A';
constexpr int LUNGHEZZA_POSIZIONE_INPS = 2048;
// Payslip: key and INPS position.
// Employee master: surname and name.

constexpr int SEZIONE_POSIZIONE = 1;
// Section numbers passed to the section callback: the position section is issued once at the
// start, the heading at each new position, the row section per record and the totals at each
// position's end.
constexpr int SEZIONE_TESTATA = 2;
constexpr int SEZIONE_RIGA = 3;
constexpr int SEZIONE_TOTALI = 4;
// Goes to a different callback slot from the section numbers, so sharing the value 3 with the row
// section causes no clash.
constexpr int PARTE_FINE_POSIZIONE = 3;

constexpr const char* MESI[] = {"Gennaio",   "Febbraio", "Marzo",    "Aprile",
                                "Maggio",    "Giugno",   "Luglio",   "Agosto",
                                "Settembre", "Ottobre",  "Novembre", "Dicembre"};

// The empty work record: kind and names blank, numbers and amounts zero, the rest empty.
void azzeraRecord(char* r) {
    std::memset(r, 0, LUNGHEZZA_RECORD_L207);
    for (const pds::Campo& c : {rl::RL_TIPO, rl::RL_GENERE, rl::RL_COGNOME, rl::RL_NOME})
        pds::setTesto(r, c, "");
}

// The empty print line: the work record and the print fields.
void azzeraRiga(char* a) {
    std::memset(a, 0, LUNGHEZZA_RIGA_L207);
    azzeraRecord(a);
    for (const pds::Campo& c : {rg::RG_NOME_AZIENDA, rg::RG_MATRICOLA, rg::RG_PERIODO,
                                rg::RG_NOMINATIVO, rg::RG_CODICE_STAMPA})
        pds::setTesto(a, c, "");
}

std::string percorso(const char* nome) {
    return percorsoArchivioHome(nome);
}

}  // namespace

// Deletes an existing archive of that name before building, so a run starts from no rows. Returns
// 0 on success and a negative value on failure, a positive result of the build being turned into
// -1.
int fnCreaArchivioL207(const char* nome, int lunghezza) {
    const std::string p = percorso(nome);
    sbCancellaFileArchivio(p.c_str());
    isam::DescrizioneChiave chiave{};
    // The order of the parts is the print order. Position must stay directly after the type, or
    // the rows of one position would no longer be adjacent and its totals would be split.
    chiave.numeroParti = 7;
    chiave.parti[0] = pds::parteChiave(rl::RL_TIPO);
    chiave.parti[1] = pds::parteChiave(rl::RL_POSIZIONE);
    chiave.parti[2] = pds::parteChiave(rl::RL_DIPENDENTE);
    chiave.parti[3] = pds::parteChiave(rl::RL_ANNO);
    chiave.parti[4] = pds::parteChiave(rl::RL_MESE);
    chiave.parti[5] = pds::parteChiave(rl::RL_GENERE);
    chiave.parti[6] = pds::parteChiave(rl::RL_NUMERO);
    const int fatto = isam::ais_build(p.c_str(), lunghezza, 0, &chiave, 1, 'C');
    if (fatto != 0) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", isam::get_iserrno(), p);
        return fatto < 0 ? fatto : -1;
    }
    return 0;
}

// Opens the archive anew for each record. Returns 1 when written and 0 on failure, the reverse of
// fnCreaArchivioL207.
int fnScriviRecordL207(const char* nome, const char* record) {
    const std::string p = percorso(nome);
    isam::ArchivioAperto archivio(p, 'u', 'm');
    if (!archivio) return 0;
    return fnScriviRecord(archivio.handle(), record, p.c_str()) == 0 ? 0 : 1;
}

// imponibile and aliquota are stored decimals of LD bytes and are copied as they are, without
// conversion.
void fnScriviRigaL207(const ContestoStampaL207& contesto, const char* dipendente, const char* busta,
                      const char* imponibile, const char* aliquota) {
    std::vector<char> r(LUNGHEZZA_RECORD_L207);
    azzeraRecord(r.data());
    pds::setTesto(r.data(), rl::RL_TIPO, "A");
    // With accentramento all rows go under position 1, so the print shows a single group with a
    // single total.
    pds::setIntero(r.data(), rl::RL_POSIZIONE,
                   contesto.accentramento ? 1 : pds::intero(busta, pds::buste::BU_POSIZIONE_INPS));
    pds::setIntero(r.data(), rl::RL_DIPENDENTE, pds::intero(busta, pds::buste::BU_DIPENDENTE));
    pds::setIntero(r.data(), rl::RL_ANNO, pds::intero(busta, pds::buste::BU_ANNO));
    pds::setIntero(r.data(), rl::RL_MESE, pds::intero(busta, pds::buste::BU_MESE));
    *pds::posto(r.data(), rl::RL_GENERE) = *pds::posto(busta, pds::buste::BU_GENERE);
    pds::setIntero(r.data(), rl::RL_NUMERO, pds::intero(busta, pds::buste::BU_NUMERO));
    std::memcpy(pds::posto(r.data(), rl::RL_COGNOME), pds::posto(dipendente, pds::dip::DIP_COGNOME),
                rl::RL_COGNOME.lunghezza);
    std::memcpy(pds::posto(r.data(), rl::RL_NOME), pds::posto(dipendente, pds::dip::DIP_NOME),
                rl::RL_NOME.lunghezza);
    std::memcpy(pds::posto(r.data(), rl::RL_IMPONIBILE), imponibile, LD);
    std::memcpy(pds::posto(r.data(), rl::RL_ALIQUOTA), aliquota, LD);
    char riduzione[LD];
    base::perc_dec(imponibile, aliquota, riduzione);
    // Rounded before it is stored, so the printed total is the sum of the rounded rows: 10.01 and
    // 10.02 give 20.03.
    pds::setDec(r.data(), rl::RL_RIDUZIONE, arrotondatoValuta(Dec::carica(riduzione, LD)));
    fnScriviRecordL207(contesto.nome, r.data());
}

void sbImpostaPosizioneL207(char* riga, int azienda, int posizione) {
    pds::setIntero(riga, rl::RL_POSIZIONE, posizione);
    // Blanked before the lookup: if the position is not found, the code of the previous one must
    // not remain on the line.
    std::memset(pds::posto(riga, rg::RG_MATRICOLA), ' ', pds::inps::IN_CODICE.lunghezza);
    std::vector<char> p(LUNGHEZZA_POSIZIONE_INPS, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(posizione, azienda, TIPO_POSIZIONE_INPS, INPS, p.data(),
                                            0) > 0)
        std::memcpy(pds::posto(riga, rg::RG_MATRICOLA), pds::posto(p.data(), pds::inps::IN_CODICE),
                    pds::inps::IN_CODICE.lunghezza);
}

// Expects the record already copied into the line, and fills the print fields around it. The
// sources are read from record, the results written to riga.
void sbCompletaRigaL207(const char* opzioni, const char* recordAzienda, char* riga,
                        const char* record) {
    const int azienda = pds::intero(recordAzienda, pds::ditte::DT_DITTA);
    pds::setIntero(riga, rg::RG_AZIENDA, azienda);
    pds::setTesto(riga, rg::RG_NOME_AZIENDA, "");
    sbNomeAziendaRigaStampa(recordAzienda, pds::posto(riga, rg::RG_NOME_AZIENDA));
    sbImpostaPosizioneL207(riga, azienda, pds::intero(record, rl::RL_POSIZIONE));
    const int mese = pds::intero(record, rl::RL_MESE);
    char periodo[64];
    // Month 3, kind B and number 1 give "Marzo B1". A month outside 1 to 12 leaves the name empty
    // instead of reading past the table.
    std::snprintf(periodo, sizeof periodo, "%s %c%d", mese >= 1 && mese <= 12 ? MESI[mese - 1] : "",
                  *pds::posto(record, rl::RL_GENERE), pds::intero(record, rl::RL_NUMERO));
    pds::setTesto(riga, rg::RG_PERIODO, periodo);
    base::FieldCat(pds::posto(record, rl::RL_COGNOME), rl::RL_COGNOME.lunghezza,
                   pds::posto(record, rl::RL_NOME), rl::RL_NOME.lunghezza,
                   pds::posto(riga, rg::RG_NOMINATIVO), rg::RG_NOMINATIVO.lunghezza);
    std::memcpy(pds::posto(riga, rg::RG_CODICE_STAMPA),
                pds::posto(opzioni, pds::parametri::PAR_CODICE_STAMPA_L207),
                rg::RG_CODICE_STAMPA.lunghezza);
}

void fnStampaArchivioL207(char* stampa, const char* nome, const char* opzioni,
                          const char* recordAzienda, uint32_t finestra) {
    (void)finestra;
    // The line is built in place inside the print structure; no separate copy is passed to the
    // callbacks.
    char* a = pds::posto(stampa, sp::SP_AREA_TESTO);
    azzeraRiga(a);
    // Comes before the archive is opened, so this initial call is made even when there is nothing
    // to print.
    fnImpostaRecordStampa(stampa, TIPO_RECORD_ARRETRATI_L207, true, LUNGHEZZA_RIGA_L207);
    isam::ArchivioAperto archivio(percorso(nome), 'r', 'm');
    if (!archivio) return;
    const auto riga = [&] {
        fnImpostaRecordStampa(stampa, TIPO_RECORD_ARRETRATI_L207, false, LUNGHEZZA_RIGA_L207);
    };
    const auto sezione = [&](int n) { fnChiamaCallbackStampa(stampa, SLOT_SEZIONE, n); };
    // Overwrites the record part and then completes the print fields; the totals are set
    // separately by the loop.
    const auto copiaCompleta = [&](const char* r) {
        std::memcpy(a, r, LUNGHEZZA_RECORD_L207);
        sbCompletaRigaL207(opzioni, recordAzienda, a, r);
    };
    const int azienda = pds::intero(recordAzienda, pds::ditte::DT_DITTA);
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    // copiaCompleta reads a full record's length from this buffer, so an archive with shorter
    // records is refused.
    if (r.size() < static_cast<std::size_t>(LUNGHEZZA_RECORD_L207)) return;
    azzeraRecord(r.data());
    // An otherwise empty key of type "A" starts the read at the beginning of that type; the loop
    // ends at the first record of another type or at the first failed read.
    pds::setTesto(r.data(), rl::RL_TIPO, "A");
    int precedente = 0, righe = 0;
    Dec totaleImponibile, totaleRiduzione;
    for (int rc = archivio.leggiDaChiave(r); rc == 0 && pds::inizia(r.data(), rl::RL_TIPO, "A");
         rc = archivio.leggiSuccessivo(r)) {
        const int posizione = pds::intero(r.data(), rl::RL_POSIZIONE);
        if (precedente == 0) {
            copiaCompleta(r.data());
            riga();
            sezione(SEZIONE_POSIZIONE);
            sezione(SEZIONE_TESTATA);
        } else if (posizione != precedente) {
            // The line still holds the last row and the final totals of the old position, so the
            // totals section must be issued before sbImpostaPosizioneL207 changes the position.
            // The sums are cleared afterwards for the new group.
            riga();
            sezione(SEZIONE_TOTALI);
            fnChiamaCallbackStampa(stampa, SLOT_PARTE_PAGINA, PARTE_FINE_POSIZIONE);
            sbImpostaPosizioneL207(a, azienda, posizione);
            riga();
            sezione(SEZIONE_TESTATA);
            totaleImponibile = Dec{};
            totaleRiduzione = Dec{};
        }
        precedente = posizione;
        copiaCompleta(r.data());
        // The row section sees the totals before this row, and the line is updated right after it.
        // With rows of 100 and 200 the second is issued with 100, and the line then holds 300 for
        // the totals section.
        pds::setDec(a, rg::RG_TOTALE_IMPONIBILE, totaleImponibile);
        pds::setDec(a, rg::RG_TOTALE_RIDUZIONE, totaleRiduzione);
        riga();
        sezione(SEZIONE_RIGA);
        totaleImponibile += pds::dec(r.data(), rl::RL_IMPONIBILE);
        totaleRiduzione += pds::dec(r.data(), rl::RL_RIDUZIONE);
        pds::setDec(a, rg::RG_TOTALE_IMPONIBILE, totaleImponibile);
        pds::setDec(a, rg::RG_TOTALE_RIDUZIONE, totaleRiduzione);
        ++righe;
    }
    // A change of position closes the previous group, but the last group has no successor and is
    // closed here. With no rows, none of these callbacks is made.
    if (righe > 0) {
        riga();
        sezione(SEZIONE_TOTALI);
        fnChiamaCallbackStampa(stampa, SLOT_PARTE_PAGINA, PARTE_FINE_POSIZIONE);
        fnChiamaCallbackStampa(stampa, SLOT_AVANZA_STAMPA, 0);
    }
}

}  // namespace kal::filing
