#include "filing_engine/reliefs/stampa_arretrati_l207.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/driver/righe_stampa_arretrati.hpp"
#include "filing_engine/driver/stampe.hpp"
#include "filing_engine/reconciliation/file_quadratura_lavoratori.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/base/aritmetica.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace rl = record_l207;
namespace rg = riga_l207;
using core::Dec;

constexpr int LD = 7;
constexpr const char* INPS = "/usr/pag/base/inps";
constexpr int TIPO_POSIZIONE_INPS = 'A';
constexpr int LUNGHEZZA_POSIZIONE_INPS = 2048;
// Payslip: key and INPS position.
// Employee master: surname and name.

constexpr int SEZIONE_POSIZIONE = 1;
constexpr int SEZIONE_TESTATA = 2;
constexpr int SEZIONE_RIGA = 3;
constexpr int SEZIONE_TOTALI = 4;
constexpr int PARTE_FINE_POSIZIONE = 3;

constexpr const char* MESI[] = {"Gennaio",   "Febbraio", "Marzo",    "Aprile",
                                "Maggio",    "Giugno",   "Luglio",   "Agosto",
                                "Settembre", "Ottobre",  "Novembre", "Dicembre"};

int intero(const char* r, int o) {
    return core::caricaInt16(r + o);
}
void impostaIntero(char* r, int o, int v) {
    core::salvaInt16(r + o, static_cast<int16_t>(v));
}

// The empty work record: kind and names blank, numbers and amounts zero, the rest empty.
void azzeraRecord(char* r) {
    std::memset(r, 0, LUNGHEZZA_RECORD_L207);
    r[rl::TIPO] = ' ';
    r[rl::GENERE] = ' ';
    std::memset(r + rl::COGNOME, ' ', rl::LUNGHEZZA_NOME);
    std::memset(r + rl::NOME, ' ', rl::LUNGHEZZA_NOME);
}

// The empty print line: the work record and the print fields.
void azzeraRiga(char* a) {
    std::memset(a, 0, LUNGHEZZA_RIGA_L207);
    azzeraRecord(a);
    std::memset(a + rg::NOME_AZIENDA, ' ', rg::LUNGHEZZA_NOME_AZIENDA);
    std::memset(a + rg::MATRICOLA, ' ', pds::inps::IN_CODICE.lunghezza);
    std::memset(a + rg::PERIODO, ' ', rg::LUNGHEZZA_PERIODO);
    std::memset(a + rg::NOMINATIVO, ' ', rg::LUNGHEZZA_NOMINATIVO);
    std::memset(a + rg::CODICE_STAMPA, ' ', 4);
}

std::string percorso(const char* nome) {
    return percorsoArchivioHome(nome);
}

}  // namespace

int fnCreaArchivioL207(const char* nome, int lunghezza) {
    const std::string p = percorso(nome);
    sbCancellaFileArchivio(p.c_str());
    isam::DescrizioneChiave chiave{};
    chiave.numeroParti = 7;
    chiave.parti[0] = {isam::PARTE_CARATTERI, rl::TIPO, 1};
    chiave.parti[1] = {isam::PARTE_INTERO, rl::POSIZIONE, 2};
    chiave.parti[2] = {isam::PARTE_INTERO, rl::DIPENDENTE, 2};
    chiave.parti[3] = {isam::PARTE_INTERO, rl::ANNO, 2};
    chiave.parti[4] = {isam::PARTE_INTERO, rl::MESE, 2};
    chiave.parti[5] = {isam::PARTE_CARATTERI, rl::GENERE, 1};
    chiave.parti[6] = {isam::PARTE_INTERO, rl::NUMERO, 2};
    const int fatto = isam::ais_build(p.c_str(), lunghezza, 0, &chiave, 1, 'C');
    if (fatto != 0) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", isam::get_iserrno(), p);
        return fatto < 0 ? fatto : -1;
    }
    return 0;
}

int fnScriviRecordL207(const char* nome, const char* record) {
    const std::string p = percorso(nome);
    isam::ArchivioAperto archivio(p, 'u', 'm');
    if (!archivio) return 0;
    return fnScriviRecord(archivio.handle(), record, p.c_str()) == 0 ? 0 : 1;
}

void fnScriviRigaL207(const ContestoStampaL207& contesto, const char* dipendente, const char* busta,
                      const char* imponibile, const char* aliquota) {
    std::vector<char> r(LUNGHEZZA_RECORD_L207);
    azzeraRecord(r.data());
    r[rl::TIPO] = 'A';
    impostaIntero(r.data(), rl::POSIZIONE,
                  contesto.accentramento ? 1 : pds::intero(busta, pds::buste::BU_POSIZIONE_INPS));
    impostaIntero(r.data(), rl::DIPENDENTE, pds::intero(busta, pds::buste::BU_DIPENDENTE));
    impostaIntero(r.data(), rl::ANNO, pds::intero(busta, pds::buste::BU_ANNO));
    impostaIntero(r.data(), rl::MESE, pds::intero(busta, pds::buste::BU_MESE));
    r[rl::GENERE] = *pds::posto(busta, pds::buste::BU_GENERE);
    impostaIntero(r.data(), rl::NUMERO, pds::intero(busta, pds::buste::BU_NUMERO));
    std::memcpy(r.data() + rl::COGNOME, pds::posto(dipendente, pds::dip::DIP_COGNOME),
                rl::LUNGHEZZA_NOME);
    std::memcpy(r.data() + rl::NOME, pds::posto(dipendente, pds::dip::DIP_NOME),
                rl::LUNGHEZZA_NOME);
    std::memcpy(r.data() + rl::IMPONIBILE, imponibile, LD);
    std::memcpy(r.data() + rl::ALIQUOTA, aliquota, LD);
    char riduzione[LD];
    base::perc_dec(imponibile, aliquota, riduzione);
    arrotondatoValuta(Dec::carica(riduzione, LD)).salva(r.data() + rl::RIDUZIONE, LD);
    fnScriviRecordL207(contesto.nome, r.data());
}

void sbImpostaPosizioneL207(char* riga, int azienda, int posizione) {
    impostaIntero(riga, rl::POSIZIONE, posizione);
    std::memset(riga + rg::MATRICOLA, ' ', pds::inps::IN_CODICE.lunghezza);
    std::vector<char> p(LUNGHEZZA_POSIZIONE_INPS, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(posizione, azienda, TIPO_POSIZIONE_INPS, INPS, p.data(),
                                            0) > 0)
        std::memcpy(riga + rg::MATRICOLA, pds::posto(p.data(), pds::inps::IN_CODICE),
                    pds::inps::IN_CODICE.lunghezza);
}

void sbCompletaRigaL207(const char* opzioni, const char* recordAzienda, char* riga,
                        const char* record) {
    const int azienda = pds::intero(recordAzienda, pds::ditte::DT_DITTA);
    impostaIntero(riga, rg::AZIENDA, azienda);
    std::memset(riga + rg::NOME_AZIENDA, ' ', rg::LUNGHEZZA_NOME_AZIENDA);
    sbNomeAziendaRigaStampa(recordAzienda, riga + rg::NOME_AZIENDA);
    sbImpostaPosizioneL207(riga, azienda, intero(record, rl::POSIZIONE));
    const int mese = intero(record, rl::MESE);
    char periodo[64];
    std::snprintf(periodo, sizeof periodo, "%s %c%d", mese >= 1 && mese <= 12 ? MESI[mese - 1] : "",
                  record[rl::GENERE], intero(record, rl::NUMERO));
    std::memset(riga + rg::PERIODO, ' ', rg::LUNGHEZZA_PERIODO);
    std::memcpy(riga + rg::PERIODO, periodo,
                std::min<std::size_t>(std::strlen(periodo), rg::LUNGHEZZA_PERIODO));
    base::FieldCat(record + rl::COGNOME, rl::LUNGHEZZA_NOME, record + rl::NOME, rl::LUNGHEZZA_NOME,
                   riga + rg::NOMINATIVO, rg::LUNGHEZZA_NOMINATIVO);
    std::memcpy(riga + rg::CODICE_STAMPA, opzioni + OPZ_CODICE_STAMPA_L207, 4);
}

void fnStampaArchivioL207(char* stampa, const char* nome, const char* opzioni,
                          const char* recordAzienda, uint32_t finestra) {
    (void)finestra;
    char* a = stampa + STP_AREA_TESTO;
    azzeraRiga(a);
    fnImpostaRecordStampa(stampa, TIPO_RECORD_ARRETRATI_L207, true, LUNGHEZZA_RIGA_L207);
    isam::ArchivioAperto archivio(percorso(nome), 'r', 'm');
    if (!archivio) return;
    const auto riga = [&] {
        fnImpostaRecordStampa(stampa, TIPO_RECORD_ARRETRATI_L207, false, LUNGHEZZA_RIGA_L207);
    };
    const auto sezione = [&](int n) { fnChiamaCallbackStampa(stampa, SLOT_SEZIONE, n); };
    const auto copiaCompleta = [&](const char* r) {
        std::memcpy(a, r, LUNGHEZZA_RECORD_L207);
        sbCompletaRigaL207(opzioni, recordAzienda, a, r);
    };
    const int azienda = pds::intero(recordAzienda, pds::ditte::DT_DITTA);
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    if (r.size() < static_cast<std::size_t>(LUNGHEZZA_RECORD_L207)) return;
    azzeraRecord(r.data());
    r[rl::TIPO] = 'A';
    int precedente = 0, righe = 0;
    Dec totaleImponibile, totaleRiduzione;
    for (int rc = archivio.leggiDaChiave(r); rc == 0 && r[rl::TIPO] == 'A';
         rc = archivio.leggiSuccessivo(r)) {
        const int posizione = intero(r.data(), rl::POSIZIONE);
        if (precedente == 0) {
            copiaCompleta(r.data());
            riga();
            sezione(SEZIONE_POSIZIONE);
            sezione(SEZIONE_TESTATA);
        } else if (posizione != precedente) {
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
        campi::salvaDecimale(a, rg::TOTALE_IMPONIBILE, totaleImponibile);
        campi::salvaDecimale(a, rg::TOTALE_RIDUZIONE, totaleRiduzione);
        riga();
        sezione(SEZIONE_RIGA);
        totaleImponibile += campi::decimale(r.data(), rl::IMPONIBILE);
        totaleRiduzione += campi::decimale(r.data(), rl::RIDUZIONE);
        campi::salvaDecimale(a, rg::TOTALE_IMPONIBILE, totaleImponibile);
        campi::salvaDecimale(a, rg::TOTALE_RIDUZIONE, totaleRiduzione);
        ++righe;
    }
    if (righe > 0) {
        riga();
        sezione(SEZIONE_TOTALI);
        fnChiamaCallbackStampa(stampa, SLOT_PARTE_PAGINA, PARTE_FINE_POSIZIONE);
        fnChiamaCallbackStampa(stampa, SLOT_AVANZA_STAMPA, 0);
    }
}

}  // namespace kal::filing
