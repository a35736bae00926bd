#include "collab_payslip/interfaccia/salva_busta_sub.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/bus_causa_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/imposta/prestiti_sub.hpp"
#include "collab_payslip/interfaccia/conguaglio_precedente_sub.hpp"
#include "collab_payslip/interfaccia/riporto_no_tax_sub.hpp"
#include "collab_payslip/testata/caricamento_dati_sub.hpp"
#include "collab_payslip/testata/contratto_busta_sub.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/calctrace/archivio_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/home/tracciato_host_busta.hpp"
#include "platform/descriptors/home/varbu.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/sub/abuste.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/cbuste.hpp"
#include "platform/descriptors/sub/contratt.hpp"
#include "platform/descriptors/sub/dati_conguaglio.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/riporta_altri_dati.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace scb = pds::sub_cbuste;
namespace sc = pds::sub_dati_conguaglio;
namespace sd = pds::sub_dip;
namespace ns = pds::sub_numerica;
namespace co = pds::contratt;
namespace bh = pds::busta_host;

constexpr int ERRORE_RECORD_ESISTENTE = 140;
constexpr int ERRORE_RECORD_BLOCCATO = 141;
// The payslip key: the record letter, year, collaborator, month, kind and number.
constexpr std::size_t LUNGHEZZA_CHIAVE = 10;

std::span<char> tutto(char* r) {
    return {r, static_cast<std::size_t>(LUNGHEZZA_RECORD)};
}
std::span<const char> tutto(const char* r) {
    return {r, static_cast<std::size_t>(LUNGHEZZA_RECORD)};
}

void erroreArchivio(const char* formato, int errore) {
    char testo[200];
    std::snprintf(testo, sizeof testo, formato, errore);
    sbErroreSub(testo);
}

bool apri(isam::ArchivioAperto& a, const char* nome) {
    if (a) return true;
    char formato[80];
    std::snprintf(formato, sizeof formato, "Errore <%%d> in apertura archivio: %s", nome);
    erroreArchivio(formato, a.errore());
    return false;
}

// The record of `lettera` under the payslip's key in `nome`, read into `record`: 0, or the error.
int leggiCompagno(const char* nome, char lettera, const char* busta, char* record);

// A record of `lettera` under the payslip's key.
void chiaveDaBusta(char* record, char lettera, const char* busta) {
    record[0] = lettera;
    std::memcpy(record + 1, busta + 1, LUNGHEZZA_CHIAVE - 1);
}

// Added, or rewritten when one with its key exists: 0, or the error (shown with `etichetta`).
int aggiungiORiscrivi(isam::ArchivioAperto& a, const char* record, const char* etichetta) {
    int rc = a.aggiungi(tutto(record));
    if (rc == ERRORE_RECORD_ESISTENTE) rc = a.riscrivi(tutto(record));
    if (rc != 0) base::DisplayErrorMessage(5, etichetta, 0);
    return rc;
}

bool vuoto(char c) {
    return c == ' ' || c == '\0';
}

int annoData(int32_t giorno) {
    return core::dataDaNumero(giorno).anno;
}
int meseData(int32_t giorno) {
    return core::dataDaNumero(giorno).mese;
}

// Deletes the record of `lettera` under the payslip's key when it is there: 0 done or absent,
// else the error (shown with `etichetta`).
int cancellaSePresente(isam::ArchivioAperto& a, char lettera, const char* busta,
                       const char* etichetta) {
    std::vector<char> r(LUNGHEZZA_RECORD, '\0');
    chiaveDaBusta(r.data(), lettera, busta);
    int rc = a.leggiEsatto(r);
    if (rc == isam::ENOREC) return 0;
    if (rc == 0) rc = a.cancella(r);
    if (rc != 0) base::DisplayErrorMessage(12, etichetta, 0);
    return rc;
}

// The marks of the contract's months of the payslip's period: 0 nothing changed, -1 changed and
// rewritten, 1 failure (shown).
int marcaMesiContratto(const char* busta, int contratto, int rilascia) {
    isam::ArchivioAperto contratti("contratt", 'u', 'a');
    if (!apri(contratti, "contratt")) return 1;
    std::vector<char> c(static_cast<std::size_t>(contratti.lunghezzaRecord()), '\0');
    pds::setLettera(c.data(), co::CO_TIPO, 'A');
    pds::setIntero(c.data(), co::CO_ANNO, pds::intero(busta, sb::SB_ANNO_CONTRATTO));
    pds::setIntero(c.data(), co::CO_COLLABORATORE, pds::intero(busta, sb::SB_COLLABORATORE));
    pds::setIntero(c.data(), co::CO_NUMERO, contratto);
    if (const int rc = contratti.leggiEsatto(c); rc != 0) {
        if (rc == ERRORE_RECORD_BLOCCATO) {
            fnMessaggioSub(10, 15, 0, 12,
                           "Non  e'  stato  possibile   aggiornare   il   contratto\nin  quanto  "
                           " utilizzato   da   un'altra   manutenzione.\nSi  consiglia   di   "
                           "contrassegnare   manualmente   nel\ncontratto i mesi interessati "
                           "dalla presente busta paga.");
        } else if (rc == isam::ENOREC) {
            char testo[120];
            std::snprintf(testo, sizeof testo,
                          "Attenzione !! Cod.Contratto <%d> non e' piu' presente in archivio",
                          contratto);
            sbErroreSub(testo);
        } else {
            erroreArchivio("Errore <%d> in lettura archivio: contratt", rc);
        }
        return 1;
    }
    const int anno = pds::intero(busta, sb::SB_ANNO);
    const int32_t inizio = pds::data(busta, sb::SB_DATA_INIZIO);
    const int32_t fine = pds::data(busta, sb::SB_DATA_FINE);
    const int primo = annoData(inizio) < anno ? 1 : meseData(inizio);
    const int ultimo = annoData(fine) > anno ? 12 : meseData(fine);
    const char stato = pds::lettera(busta, sb::SB_STATO_PAGAMENTO);
    bool cambiato = false;
    for (int m = primo; m <= ultimo; ++m) {
        const char segno = pds::lettera(c.data(), co::CO_MESI, m - 1);
        char nuovo = segno;
        if (rilascia != 0 && (segno == 'E' || segno == 'P')) nuovo = 'X';
        if (rilascia == 0 && !vuoto(segno)) nuovo = stato;
        if (nuovo != segno) {
            pds::setLettera(c.data(), co::CO_MESI, nuovo, m - 1);
            cambiato = true;
        }
    }
    if (!cambiato) return 0;
    if (contratti.riscrivi(c) != 0) {
        erroreArchivio("Errore <%d> in aggiornamento archivio: contratt", contratti.errore());
        return 1;
    }
    return -1;
}

}  // namespace

int fnScriviRecordCausaliBustaSub(CalcoloBustaSubContext* ctx, int aggiorna) {
    std::vector<char> r(LUNGHEZZA_RECORD, '\0');
    sbRecordCausaliDaRigheSub(ctx, r.data());
    std::memcpy(pds::posto(r.data(), scb::SCB_RIGHE_NOTE), ctx->righeNote, sizeof ctx->righeNote);
    isam::ArchivioAperto cbuste("cbuste", 'u', 'a');
    if (!apri(cbuste, "cbuste")) return 1;
    if (aggiorna == 0) {
        if (aggiungiORiscrivi(cbuste, r.data(), "Record Causali") != 0) return 1;
        // The pay items' detail entered while the payslip was open goes with it; a detail that
        // cannot be stored fails the save. A stored payslip rewritten by a later one's
        // adjustment was never opened, so its stored detail stays as it is.
        return fnRegistraBusCausaBustaSub(pds::intero(ctx->ditta, pds::sub_ditte::DS_DITTA),
                                          ctx->busta) < 0
                   ? 1
                   : 0;
    }
    if (cbuste.riscrivi(r) != 0) {
        base::DisplayErrorMessage(5, "Record Causali", 0);
        return 1;
    }
    return 0;
}

int sbScriviCompagniBustaSub(CalcoloBustaSubContext* ctx, char* altriDati, int riscrivi) {
    isam::ArchivioAperto abuste("abuste", 'u', 'a');
    if (!apri(abuste, "abuste")) return 1;
    isam::ArchivioAperto rbuste("rbuste", 'u', 'a');
    if (!apri(rbuste, "rbuste")) return 1;
    chiaveDaBusta(ctx->datiRBuste, 'R', ctx->busta);
    chiaveDaBusta(altriDati, 'D', ctx->busta);
    chiaveDaBusta(ctx->datiConguaglio, 'E', ctx->busta);
    labor::files::fnLAVRiportaAltriDatiW32(ctx->busta, altriDati);
    struct Compagno {
        isam::ArchivioAperto* archivio;
        const char* record;
        const char* etichetta;
    };
    const Compagno compagni[] = {{&abuste, altriDati, "Record Altri Dati Busta"},
                                 {&abuste, ctx->datiConguaglio, "Record Dati Nuovo Conguaglio"},
                                 {&rbuste, ctx->datiRBuste, "Record Dati RBuste"}};
    int esito = 0;
    for (const Compagno& c : compagni) {
        int rc = 0;
        if (riscrivi != 0) {
            rc = c.archivio->riscrivi(tutto(c.record));
            if (rc != 0) base::DisplayErrorMessage(5, c.etichetta, 0);
        } else {
            rc = aggiungiORiscrivi(*c.archivio, c.record, c.etichetta);
        }
        // Every companion is tried; a failed one fails the save.
        if (rc != 0) esito = 1;
    }
    return esito;
}

int sbMarcaBustePrecedentiSub(CalcoloBustaSubContext* ctx) {
    const char* b = ctx->busta;
    isam::ArchivioAperto buste("buste", 'u', 'a');
    if (!apri(buste, "buste")) return 1;
    std::vector<char> r(LUNGHEZZA_RECORD, '\0');
    chiaveDaBusta(r.data(), 'B', b);
    pds::setIntero(r.data(), sb::SB_NUMERO, 0);
    const auto stessoMese = [&] { return std::memcmp(r.data(), b, LUNGHEZZA_CHIAVE - 2) == 0; };
    for (int rc = buste.leggiDaChiave(r); rc == 0 && stessoMese(); rc = buste.leggiSuccessivo(r)) {
        if (pds::intero(r.data(), sb::SB_NUMERO) >= pds::intero(b, sb::SB_NUMERO)) break;
        pds::setLettera(r.data(), sb::SB_RICALCOLABILE, 'N');
        if (buste.riscrivi(r) != 0) {
            erroreArchivio("Errore <%d> in aggornamento buste precedenti archivio: buste",
                           buste.errore());
            return 1;
        }
    }
    return 0;
}

int fnBustaBasePrecedenteSub(isam::ArchivioAperto& buste, const char* busta,
                             std::vector<char>& r) {
    std::memcpy(r.data(), busta, LUNGHEZZA_CHIAVE);
    // Nothing at or after the key: the walk back starts from the archive's last record.
    int rc = buste.leggiDaChiave(r);
    if (rc == isam::ENOREC) rc = buste.leggiUltimo(r);
    // The collaborator's month: letter, year, collaborator and month of the key.
    constexpr std::size_t MESE = LUNGHEZZA_CHIAVE - 3;
    for (; rc == 0; rc = buste.leggiPrecedente(r)) {
        const int ordine = std::memcmp(r.data(), busta, MESE);
        if (ordine < 0) break;
        if (ordine > 0 || pds::lettera(r.data(), sb::SB_GENERE) != 'B' ||
            pds::intero(r.data(), sb::SB_NUMERO) >= pds::intero(busta, sb::SB_NUMERO))
            continue;
        return 0;
    }
    return rc == 0 || rc == isam::ENOCURR ? isam::ENOREC : rc;
}

int sbAggiornaMesiContrattoSub(CalcoloBustaSubContext* ctx, const char* busta, int rilascia) {
    const int contratto = pds::intero(busta, sb::SB_NUMERO_CONTRATTO);
    if (contratto == 0) return 0;  // a payslip outside any contract
    const int anno = pds::intero(busta, sb::SB_ANNO);
    const int32_t inizio = pds::data(busta, sb::SB_DATA_INIZIO);
    const int32_t fine = pds::data(busta, sb::SB_DATA_FINE);
    if (inizio == 0 || fine == 0) return 0;
    if ((annoData(inizio) < anno && annoData(fine) < anno) ||
        (annoData(inizio) > anno && annoData(fine) > anno))
        return 0;
    const int esito = marcaMesiContratto(busta, contratto, rilascia);
    if (esito != -1 || rilascia == 0) return esito == 1 ? 1 : 0;
    // The months released: the other base payslips of the month on the same contract mark
    // their months again.
    std::vector<std::vector<char>> altre;
    {
        isam::ArchivioAperto buste("buste", 'r', 'm');
        if (!apri(buste, "buste")) return 1;
        std::vector<char> r(LUNGHEZZA_RECORD, '\0');
        chiaveDaBusta(r.data(), 'B', busta);
        pds::setIntero(r.data(), sb::SB_NUMERO, 0);
        for (int rc = buste.leggiDaChiave(r);
             rc == 0 && std::memcmp(r.data(), busta, LUNGHEZZA_CHIAVE - 2) == 0;
             rc = buste.leggiSuccessivo(r))
            if (pds::intero(r.data(), sb::SB_NUMERO) != pds::intero(busta, sb::SB_NUMERO) &&
                pds::intero(r.data(), sb::SB_NUMERO_CONTRATTO) == contratto)
                altre.push_back(r);
    }
    for (const std::vector<char>& a : altre)
        if (sbAggiornaMesiContrattoSub(ctx, a.data(), 0) != 0) return 1;
    return 0;
}

int sbControllaCambioContrattoSub(CalcoloBustaSubContext* ctx, const char* busta) {
    std::vector<char> memorizzata(LUNGHEZZA_RECORD, '\0');
    {
        isam::ArchivioAperto buste("buste", 'r', 'm');
        if (!apri(buste, "buste")) return 1;
        std::memcpy(memorizzata.data(), busta, LUNGHEZZA_CHIAVE);
        if (buste.leggiEsatto(memorizzata) != 0) return 0;
    }
    if (pds::intero(memorizzata.data(), sb::SB_NUMERO_CONTRATTO) ==
        pds::intero(busta, sb::SB_NUMERO_CONTRATTO))
        return 0;
    return sbAggiornaMesiContrattoSub(ctx, memorizzata.data(), 1);
}

int fnRiportaDetrazioniSuDatiDipendenteSub(CalcoloBustaSubContext* ctx, char* busta) {
    const char tipo = pds::lettera(busta, sb::SB_TIPO_COLLABORATORE);
    const int mese = pds::intero(busta, sb::SB_MESE);
    const int meseConguaglio = pds::intero(ctx->ditta, pds::sub_ditte::DS_MESE_CONGUAGLIO);
    const bool conguaglioPrecedente = (mese == 1 || mese == 2) && mese == meseConguaglio &&
                                      pds::lettera(busta, sb::SB_FINE_COLLABORAZIONE) != 'S';
    const bool aggiornata = pds::lettera(busta, sb::SB_AGGIORNATA) == 'S';
    if (pds::lettera(busta, sb::SB_GENERE) != 'B' || aggiornata ||
        (pds::lettera(busta, sb::SB_CONGUAGLIO) == 'C' && !conguaglioPrecedente) ||
        ctx->codiceElaborazione == 2 || tipo == '2' || tipo == '4' || tipo == '7')
        return 0;
    const int anno = pds::intero(busta, sb::SB_ANNO);
    const int collaboratore = pds::intero(busta, sb::SB_COLLABORATORE);
    std::vector<char> n(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(n.data(), anno, collaboratore, 1, 0) != 0)
        return 1;
    const char* e = ctx->datiConguaglio;
    char* s = n.data();
    pds::setIntero(s, ns::NS_GIORNI_DETRAZIONE, pds::intero(busta, sb::SB_GIORNI_DETRAZIONE_ANNO));
    pds::setDec(s, ns::NS_DETRAZIONE_LAVORO, pds::dec(busta, sb::SB_DETRAZIONE_LAVORO_SPETTANTE));
    pds::setDec(s, ns::NS_DETRAZIONE_CONIUGE, pds::dec(e, sc::SC_DETRAZIONE_CONIUGE));
    pds::setDec(s, ns::NS_DETRAZIONE_FIGLIO_IN_LUOGO,
                pds::dec(e, sc::SC_DETRAZIONE_FIGLIO_IN_LUOGO));
    pds::setDec(s, ns::NS_DETRAZIONE_FIGLI, pds::dec(e, sc::SC_DETRAZIONE_FIGLI));
    pds::setDec(s, ns::NS_DETRAZIONE_ALTRI_FAMILIARI,
                pds::dec(e, sc::SC_DETRAZIONE_ALTRI_FAMILIARI));
    if (!vuoto(pds::lettera(busta, sb::SB_DETRAZIONE_MINIMA)))
        pds::setLettera(s, ns::NS_DETRAZIONE_MINIMA, pds::lettera(busta, sb::SB_DETRAZIONE_MINIMA));
    pds::setDec(s, ns::NS_BONUS_ANNUALE, pds::dec(e, sc::SC_BONUS_ANNUALE));
    pds::setDec(s, ns::NS_TRATTAMENTO_INTEGRATIVO, pds::dec(e, sc::SC_TRATTAMENTO_INTEGRATIVO));
    pds::setDec(s, ns::NS_ULTERIORE_DETRAZIONE, pds::dec(e, sc::SC_ULTERIORE_DETRAZIONE_ANNO));
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(s, anno, collaboratore, 3, 0) != 0)
        return 1;
    const char opzione = pds::lettera(busta, sb::SB_OPZIONE_REDDITO);
    if (pds::dec(busta, sb::SB_REDDITO_DETRAZIONI).zero() && opzione != 'N') return 0;
    std::vector<char> a(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(a.data(), anno, collaboratore, 1, 0) != 0)
        return 1;
    pds::setLettera(a.data(), sd::SD_OPZIONE_REDDITO, opzione);
    pds::setLettera(a.data(), sd::SD_USA_REDDITO_ANAGRAFICA, opzione == 'N' ? 'N' : 'S');
    pds::setDec(a.data(), sd::SD_REDDITO_DETRAZIONI, pds::dec(busta, sb::SB_REDDITO_DETRAZIONI));
    return labor::files::fnLAVAccessoAnagraficaDipendentiW32(a.data(), anno, collaboratore, 3, 0) !=
                   0
               ? 1
               : 0;
}

namespace {

// A row of one of `codici` with a positive amount.
bool rigaPositiva(const CalcoloBustaSubContext* ctx,
                  std::initializer_list<std::string_view> codici) {
    for (int k = 0; k < fnRigheInUsoSub(ctx); ++k)
        for (std::string_view c : codici)
            if (personalizzazioneE(ctx->righe[k], c) && importoRiga(ctx->righe[k]) > Dec{})
                return true;
    return false;
}

bool senzaAvvisi(const CalcoloBustaSubContext* ctx) {
    return pds::lettera(ctx->busta, sb::SB_AGGIORNATA) == 'S' ||
           pds::lettera(ctx->busta, sb::SB_SENZA_AVVISI) == 'S';
}

}  // namespace

void sbAvvisoRimborsoUDATTSub(CalcoloBustaSubContext* ctx) {
    if (senzaAvvisi(ctx) || !rigaPositiva(ctx, {"UDATT"})) return;
    fnMessaggioSub(12, 15, 0, 12,
                   "In presenza di una causale di Rimborso ulteriore detrazione famiglie "
                   "numerose, ricordarsi di effettuare il calcolo della capienza d'imposta, "
                   "poich\xe8 l'importo di quest'ultima deve essere erogato fino a capienza "
                   "dell'imposta complessiva del mese.");
}

void sbAvvisoRimborsiAssistenzaFiscaleSub(CalcoloBustaSubContext* ctx) {
    if (senzaAvvisi(ctx) ||
        !rigaPositiva(ctx, {"IRPVER", "IRPVEC", "ADDREG", "ADCREG", "ADDCOM", "AACOMD", "ADCCOM",
                            "AACOMC", "TASACC", "TASACO", "IMPVER", "IMPVEC", "CEDVER", "CEDVEC"}))
        return;
    fnMessaggioSub(12, 15, 0, 12,
                   "In presenza di una causale di Rimborso di crediti risultanti da operazioni di "
                   "assistenza fiscale, ricordarsi di effettuare il calcolo della capienza "
                   "d'imposta poich\xe9 l'importo di questi ultimi non possono essere erogati "
                   "utilizzando importi anticipati dal sostituto.");
}

namespace {

// A date as the caller's file shows it: "YYYYMMDD", or blanks for no date.
std::string testoData(int32_t giorno) {
    if (giorno <= 0) return std::string(8, ' ');
    char t[8];
    core::testoDaNumeroGiorno(giorno, t);
    return std::string(t, 8);
}

char stampabile(char c) {
    return c == '\0' ? ' ' : c;
}

}  // namespace

int fnScriviFileDipeTmpSub(CalcoloBustaSubContext* ctx) {
    const std::string percorso = env::KalGetEnv32("HOME") + "/DIPE.TMP";
    std::FILE* f = std::fopen(percorso.c_str(), "wb");
    if (f == nullptr) {
        sbErroreSub("Errore in apertura file DIPE.TMP");
        return -1;
    }
    const char* a = ctx->anagrafica;
    const char* b = ctx->busta;
    const std::string cognome(pds::testo(a, sd::SD_COGNOME));
    const std::string nome(pds::testo(a, sd::SD_NOME));
    // The other kinds of payslip, and the two texts no step of the engine sets, go as blanks.
    const char flagDipeA = ' ', flagDipeB = ' ';
    const char* testoDipe = "";
    // The year-2000 tax refund item is not part of any payslip computed here.
    const char statoRestituzione2000 = 'N';
    std::fprintf(f, "%.4d%25.25s%25.25s%.4d%.2d%c%8.8s%.4d%.5d%.2d%c%-20.20s%c%.1d%c%.2d%8.8s",
                 pds::intero(a, sd::SD_CODICE), cognome.c_str(), nome.c_str(), ctx->anno, ctx->mese,
                 stampabile(ctx->tipoBusta),
                 testoData(core::caricaInt32(ctx->dataRetribuzione)).c_str(), ctx->codiceRif1,
                 ctx->codiceRif2, pds::intero(b, sb::SB_NUMERO), flagDipeA, testoDipe,
                 stampabile(ctx->tipoConguaglioCopia), ctx->dittaParam466,
                 stampabile(pds::lettera(b, sb::SB_GENERE)), pds::intero(b, sb::SB_NUMERO),
                 testoData(pds::data(b, sb::SB_DATA_CESSAZIONE)).c_str());
    std::fprintf(f, "%c%c%c%d%c%c%c", stampabile(ctx->flagHost2), stampabile(ctx->flagHost3),
                 stampabile(ctx->tipoConguaglio), ctx->giorniDetrazione, flagDipeB,
                 statoRestituzione2000, stampabile(pds::lettera(b, sb::SB_PRESENZA_219)));
    const bool scritto = std::ferror(f) == 0;
    if (std::fclose(f) != 0 || !scritto) {
        sbErroreSub("Errore in apertura file DIPE.TMP");
        return -1;
    }
    return 0;
}

int fnRegistraBustaPagaSub(CalcoloBustaSubContext* ctx, char* altriDati) {
    char* b = ctx->busta;
    pds::setLettera(b, sb::SB_REGISTRATA, '1');
    // The balances of the surtaxes, as the final completion works them.
    auto differenza = [](char* r, const pds::Campo& verso, const pds::Campo& meno,
                         const pds::Campo& piu) {
        pds::setDec(r, verso, pds::dec(r, piu) - pds::dec(r, meno));
    };
    differenza(b, sb::SB_SALDO_ADDIZIONALE_REGIONALE, sb::SB_ADDIZIONALE_REGIONALE_TRATTENUTA,
               sb::SB_ADDIZIONALE_REGIONALE_DOVUTA);
    differenza(b, sb::SB_SALDO_ADDIZIONALE_COMUNALE, sb::SB_ADDIZIONALE_COMUNALE_TRATTENUTA,
               sb::SB_ADDIZIONALE_COMUNALE_DOVUTA);
    namespace sa = pds::sub_abuste;
    differenza(altriDati, sa::SA_SALDO_REGIONALE, sa::SA_REGIONALE_TRATTENUTA,
               sa::SA_REGIONALE_DOVUTA);
    differenza(altriDati, sa::SA_SALDO_COMUNALE, sa::SA_COMUNALE_TRATTENUTA,
               sa::SA_COMUNALE_DOVUTA);
    if (sbControllaCambioContrattoSub(ctx, b) != 0) return 0;
    {
        isam::ArchivioAperto buste("buste", 'u', 'a');
        if (!apri(buste, "buste")) return 0;
        pds::setLettera(b, sb::SB_COLLABORATORE_CESSATO,
                        pds::lettera(b, sb::SB_TIPO_COLLABORATORE) == '5' ? 'S' : 'N');
        if (pds::lettera(b, sb::SB_RICALCOLABILE) == 'S' &&
            pds::dec(b, sb::SB_IMPONIBILE_ARROTONDATO).zero())
            pds::setDec(b, sb::SB_IMPONIBILE_NON_ARROTONDATO, Dec{});
        int rc = buste.aggiungi(tutto(b));
        if (rc == ERRORE_RECORD_ESISTENTE && ctx->modo == 0 && ctx->flagSalvataggio != 1) {
            fnMessaggioSub(10, 23, 0, 12,
                           "La busta \xe8 stata registrata da un altro utente.\nNon \xe8 "
                           "possibile effettuare la registrazione.");
            return 0;
        }
        if (rc == ERRORE_RECORD_ESISTENTE) rc = buste.riscrivi(tutto(b));
        if (rc != 0) {
            base::DisplayErrorMessage(5, "Busta Paga", 0);
            return 0;
        }
    }
    sbAvvisoRimborsoUDATTSub(ctx);
    sbAvvisoRimborsiAssistenzaFiscaleSub(ctx);
    // A companion, the contract or the company panel that cannot be written fails the save whole
    // (the change of the archives is then dropped), instead of leaving a payslip without them.
    if (fnScriviRecordCausaliBustaSub(ctx, 0) != 0) return 0;
    if (sbScriviCompagniBustaSub(ctx, altriDati, 0) != 0) return 0;
    const int anno = pds::intero(b, sb::SB_ANNO), mese = pds::intero(b, sb::SB_MESE);
    if (labor::files::fnPannelloAzienda_ScriviDataCalcoloW32(
            "B", pds::intero(ctx->ditta, pds::sub_ditte::DS_DITTA), anno, mese, mese) != 0) {
        sbErroreSub("Errore nella registrazione della data di calcolo sul pannello dell'azienda");
        return 0;
    }
    if (sbAggiornaMesiContrattoSub(ctx, b, 0) != 0) return 0;
    if (pds::intero(b, sb::SB_NUMERO) > 0 && sbMarcaBustePrecedentiSub(ctx) != 0) return 0;
    return 1;
}

int fnSalvaBustaPagaSub(CalcoloBustaSubContext* ctx, const char* hostRecord) {
    // The note lines the caller typed, in its first operation buffer (a pay-item record).
    const char* op = pds::host_busta::host::operazione(hostRecord);
    std::memcpy(ctx->righeNote,
                pds::posto(pds::posto(op, pds::busta_host_operazione::BHO_BUFFER_1),
                           pds::cbuste::CB_RIGHE_NOTE),
                sizeof ctx->righeNote);
    char* b = ctx->busta;
    if (ctx->modo != 0) {
        // An opened payslip keeps the mark the stored one has at +222; it must still be there.
        std::vector<char> memorizzata(LUNGHEZZA_RECORD, '\0');
        if (leggiCompagno("buste", 'B', b, memorizzata.data()) != 0) {
            sbRifiutaCalcoloSub(ctx, "La busta aperta del collaboratore non risulta in archivio");
            return 0;
        }
        pds::setLettera(b, sb::SB_CAMPO_ARCHIVIATO_222,
                        pds::lettera(memorizzata.data(), sb::SB_CAMPO_ARCHIVIATO_222));
    }
    if (pds::lettera(ctx->datiConguaglio, sc::SC_CESSATO_RICHIESTO) == 'S')
        pds::setLettera(ctx->datiConguaglio, sc::SC_CESSATO_SEGNATO, 'X');
    sbArrotondaTotaliBustaSub(ctx);
    // Up to 2006 the payslip carries its No Tax deductions onto the numeric sheet, from 2007 its
    // deductions from tax.
    if (pds::intero(b, sb::SB_ANNO) < 2007) {
        if (fnAggiornaNumericaBustaSub(ctx, b) != 0 ||
            fnRiportaNoTaxFamilySuNumericaSub(ctx) != 0) {
            sbErroreSub(
                "Errore nel riporto delle deduzioni No Tax sulla scheda numerica del "
                "collaboratore");
            return 0;
        }
    } else if (fnRiportaDetrazioniSuDatiDipendenteSub(ctx, b) != 0) {
        sbErroreSub("Errore nel riporto delle detrazioni sulla scheda numerica del collaboratore");
        return 0;
    }
    if (fnRegistraBustaPagaSub(ctx, ctx->altriDati) == 0) return 0;
    // The caller reads DIPE.TMP after a new payslip only.
    if (ctx->modo != 0) return -1;
    return fnScriviFileDipeTmpSub(ctx) == 0 ? -1 : 0;
}

namespace {

// The five records of the payslip. 0 done, 1 an archive could not be opened or a record could
// not be deleted.
int eliminaTutto(CalcoloBustaSubContext* ctx, const char* busta) {
    int esito = 0;
    {
        isam::ArchivioAperto buste("buste", 'u', 'm');
        if (!apri(buste, "buste")) return 1;
        if (cancellaSePresente(buste, 'B', busta, "Cancellazione Record Busta") != 0) esito = 1;
    }
    if (sbAggiornaMesiContrattoSub(ctx, busta, 1) != 0) esito = 1;
    {
        isam::ArchivioAperto cbuste("cbuste", 'u', 'm');
        if (!apri(cbuste, "cbuste")) return 1;
        if (cancellaSePresente(cbuste, 'C', busta, "Cancellazione Record Causali") != 0) esito = 1;
    }
    {
        isam::ArchivioAperto abuste("abuste", 'u', 'm');
        if (!apri(abuste, "abuste")) return 1;
        if (cancellaSePresente(abuste, 'D', busta, "Cancellazione Record Dati Busta") != 0)
            esito = 1;
        if (cancellaSePresente(abuste, 'E', busta, "Cancellazione Record Dati Nuovo Conguaglio") !=
            0)
            esito = 1;
    }
    {
        isam::ArchivioAperto rbuste("rbuste", 'u', 'm');
        if (!apri(rbuste, "rbuste")) return 1;
        if (cancellaSePresente(rbuste, 'R', busta, "Cancellazione Record Dati RBuste") != 0)
            esito = 1;
    }
    return esito;
}

// Gives the previous payslip of the month back its open state. 0 done or nothing to do, 1 failure.
int sbRiapriBustaPrecedenteSub(CalcoloBustaSubContext* ctx, const char* busta) {
    if (ctx->codiceElaborazione == 1 || pds::intero(busta, sb::SB_NUMERO) == 0) return 0;
    isam::ArchivioAperto buste("buste", 'u', 'a');
    if (!apri(buste, "buste")) return 1;
    std::vector<char> r(LUNGHEZZA_RECORD, '\0');
    if (fnBustaBasePrecedenteSub(buste, busta, r) != 0) return 0;
    pds::setLettera(r.data(), sb::SB_108, ' ');
    if (buste.riscrivi(r) != 0) {
        base::DisplayErrorMessage(12, "Scrittura Busta Paga", 0);
        return 1;
    }
    return 0;
}

// The stronger confirmation of deleting a payslip already carried onto the numeric sheet: -1
// confirmed, 0 not.
int fnConfermaCancellazioneAggiornataSub(CalcoloBustaSubContext* ctx) {
    const char* b = ctx->busta;
    if (pds::lettera(b, sb::SB_CONGUAGLIO) == 'C' &&
        pds::lettera(b, sb::SB_FINE_COLLABORAZIONE) == 'S')
        fnMessaggioSub(12, 21, 0, 12,
                       "Il contratto associato alla Busta, \xe8 stato posto nella condizione di "
                       "<Chiuso>.\nCancellando la Busta gi\xe0 aggiornata, esso verr\xe0 "
                       "nuovamente aperto.");
    return fnMessaggioSub(9, 23, 0, 140,
                          "Busta gi\xe0 aggiornata sulla scheda numerica del collaboratore!\nDopo "
                          "aver cancellato la busta \xe8 obbligatorio eseguire la ricostruzione "
                          "delle schede numeriche per salvaguardare la correttezza dei "
                          "progressivi numerici.\n\nConferma cancellazione?") == 0
               ? -1
               : 0;
}

}  // namespace

int fnCancellaBustaSub(CalcoloBustaSubContext* ctx) {
    const std::vector<char> copia(ctx->busta, ctx->busta + LUNGHEZZA_RECORD);
    const char* b = copia.data();
    if (pds::lettera(b, sb::SB_AGGIORNATA) == 'S') {
        const bool differito = pds::lettera(b, sb::SB_CONGUAGLIO) == 'C' &&
                               pds::lettera(b, sb::SB_FINE_COLLABORAZIONE) == 'S';
        if (fnConfermaCancellazioneAggiornataSub(ctx) != -1) return 0;
        // The contract the adjustment at the end of the collaboration closed is opened again
        // first: when "contratt" cannot be updated the payslip stays, with its contract closed.
        if (differito && fnRiapriContrattoSub(ctx, b) != 0) return 0;
        if (fnCancellaPrestitiBustaSub(b) != 0) return 0;
        // Every record of the payslip that is there goes, then the contract's months.
        if (eliminaTutto(ctx, b) != 0) return 0;
        std::memcpy(ctx->busta, b, LUNGHEZZA_RECORD);
        if (sbRiapriBustaPrecedenteSub(ctx, b) != 0) return 0;
        return -1;
    }
    const bool principale = pds::lettera(b, sb::SB_GENERE) == 'B' &&
                            pds::lettera(b, sb::SB_108) != 'S' &&
                            pds::intero(b, sb::SB_NUMERO) == 0;
    const bool spostaConguaglio =
        !principale &&
        ((pds::lettera(b, sb::SB_CONGUAGLIO_RICHIESTO) == 'S' &&
          pds::lettera(b, sb::SB_GENERE) == 'B' && pds::lettera(b, sb::SB_108) != 'S') ||
         ctx->codiceElaborazione == 1) &&
        (pds::intero(b, sb::SB_NUMERO) > 0 || ctx->codiceElaborazione == 1);
    if (fnMessaggioSub(9, 23, 0, 140, "Conferma cancellazione?") != 0) return 0;
    if (fnCancellaPrestitiBustaSub(b) != 0) return 0;
    if (fnCaricaDatiCalcoloSub(ctx, pds::intero(b, sb::SB_ANNO), ctx->altriDati) != 0) return 0;
    if (eliminaTutto(ctx, b) != 0) return 0;
    std::memcpy(ctx->busta, b, LUNGHEZZA_RECORD);
    // The month's adjustment goes back to the earlier payslip, computed again without this one.
    if (spostaConguaglio && fnSpostaConguaglioBustaPrecedenteSub(ctx, ctx->altriDati) != 0)
        return 0;
    if (!principale && sbRiapriBustaPrecedenteSub(ctx, b) != 0) return 0;
    return -1;
}

namespace {

std::string percorsoVarbu() {
    return env::KalGetEnv32("HOME") + "/varbu";
}

// The record of `lettera` under the payslip's key in `nome`, read into `record`: 0, or the error.
int leggiCompagno(const char* nome, char lettera, const char* busta, char* record) {
    isam::ArchivioAperto a(nome, 'r', 'm');
    if (!a) return a.errore();
    std::vector<char> r(LUNGHEZZA_RECORD, '\0');
    chiaveDaBusta(r.data(), lettera, busta);
    const int rc = a.leggiEsatto(r);
    if (rc == 0) std::memcpy(record, r.data(), LUNGHEZZA_RECORD);
    return rc;
}

// The copy of `lettera` read from the variation archive into `record`: 0, or the error (shown).
int leggiCopia(isam::ArchivioAperto& varbu, char lettera, const char* busta, char* record) {
    std::vector<char> r(static_cast<std::size_t>(pds::varbu::tracciato.lunghezza), '\0');
    chiaveDaBusta(r.data(), lettera, busta);
    const int rc = varbu.leggiEsatto(r);
    if (rc != 0) {
        erroreArchivio("Errore <%d> in lettura archivio: varbu", rc);
        return rc;
    }
    std::memcpy(record, r.data(), LUNGHEZZA_RECORD);
    return 0;
}

}  // namespace

int fnSalvaVariazioneBustaSub(CalcoloBustaSubContext* ctx) {
    char* b = ctx->busta;
    isam::ArchivioAperto varbu(percorsoVarbu(), 'u', 'a');
    if (!varbu) {
        erroreArchivio("Errore <%d> in apertura file: varbu", varbu.errore());
        return 1;
    }
    pds::setIntero(b, sb::SB_CODICE_ELABORAZIONE, ctx->codiceElaborazione);
    const auto scrivi = [&](const char* record) {
        std::vector<char> r(static_cast<std::size_t>(pds::varbu::tracciato.lunghezza), '\0');
        std::memcpy(r.data(), record, LUNGHEZZA_RECORD);
        int rc = varbu.aggiungi(r);
        if (rc != 0) rc = varbu.riscrivi(r);
        if (rc != 0) erroreArchivio("Errore <%d> in scrittura file: varbu", rc);
        return rc == 0;
    };
    if (!scrivi(b)) return 1;
    struct Compagno {
        const char* archivio;
        char lettera;
    };
    for (const Compagno c : {Compagno{"cbuste", 'C'}, Compagno{"abuste", 'D'},
                             Compagno{"abuste", 'E'}, Compagno{"rbuste", 'R'}}) {
        if (const int rc = leggiCompagno(c.archivio, c.lettera, b, ctx->recordScambio); rc != 0) {
            char formato[80];
            std::snprintf(formato, sizeof formato, "Errore <%%d> in lettura file: %s", c.archivio);
            erroreArchivio(formato, rc);
            return 1;
        }
        if (!scrivi(ctx->recordScambio)) return 1;
    }
    return 0;
}

int fnRipristinaVariazioneBustaSub(CalcoloBustaSubContext* ctx, char* altriDati) {
    isam::ArchivioAperto varbu(percorsoVarbu(), 'r', 'm');
    if (!apri(varbu, "varbu")) return 1;
    std::vector<char> copia(LUNGHEZZA_RECORD, '\0');
    if (leggiCopia(varbu, 'B', ctx->busta, copia.data()) != 0) return 1;
    std::memcpy(ctx->busta, copia.data(), LUNGHEZZA_RECORD);
    struct Ripristino {
        const char* archivio;
        char lettera;
        char* verso;
    };
    const Ripristino ripristini[] = {{"buste", 'B', ctx->busta},
                                     {"cbuste", 'C', ctx->recordScambio},
                                     {"abuste", 'D', altriDati},
                                     {"abuste", 'E', ctx->datiConguaglio},
                                     {"rbuste", 'R', ctx->datiRBuste}};
    for (const Ripristino& r : ripristini) {
        if (r.lettera != 'B' && leggiCopia(varbu, r.lettera, ctx->busta, r.verso) != 0) return 1;
        isam::ArchivioAperto a(r.archivio, 'u', 'a');
        if (!apri(a, r.archivio)) return 1;
        if (a.riscrivi(tutto(r.verso)) != 0) {
            char formato[80];
            std::snprintf(formato, sizeof formato, "Errore <%%d> in aggiornamento archivio: %s",
                          r.archivio);
            erroreArchivio(formato, a.errore());
            return 1;
        }
    }
    return 0;
}

int fnAnnullaModificheBustaSub(CalcoloBustaSubContext* ctx, char* altriDati) {
    const char* b = ctx->busta;
    const bool successiva = pds::intero(b, sb::SB_NUMERO) > 0 || ctx->codiceElaborazione == 1;
    if (ctx->modo == 0) {
        if (successiva && sbRiapriBustaPrecedenteSub(ctx, b) != 0) return 1;
        if (fnCancellaPrestitiBustaSub(b) != 0) return 1;
        // The adjustment this payslip took from the earlier one of the month goes back to it.
        if (successiva &&
            (pds::lettera(b, sb::SB_CONGUAGLIO) == 'C' || ctx->codiceElaborazione == 1))
            return fnSpostaConguaglioBustaPrecedenteSub(ctx, altriDati);
        return 0;
    }
    if (fnRipristinaVariazioneBustaSub(ctx, altriDati) != 0) return 1;
    calclog::restore_db_log(ctx->log, ctx->busta);
    return 0;
}

int fnEliminaBustaSub(CalcoloBustaSubContext* ctx) {
    const char* b = ctx->busta;
    const auto mancante = [](int errore) {
        erroreArchivio("Errore <%d> in lettura archivio(TEMPORANEO): buste", errore);
        return 1;
    };
    std::vector<char> r(LUNGHEZZA_RECORD, '\0');
    {
        isam::ArchivioAperto buste("buste", 'u', 'a');
        if (!apri(buste, "buste")) return 1;
        chiaveDaBusta(r.data(), 'B', b);
        if (const int rc = buste.leggiEsatto(r); rc != 0) return mancante(rc);
        if (buste.cancella(r) != 0) {
            base::DisplayErrorMessage(12, "Cancellazione Record Busta", 0);
            return 1;
        }
    }
    {
        isam::ArchivioAperto cbuste("cbuste", 'u', 'a');
        if (!apri(cbuste, "cbuste")) return 1;
        chiaveDaBusta(r.data(), 'C', b);
        if (const int rc = cbuste.leggiEsatto(r); rc != 0) return mancante(rc);
        if (cbuste.cancella(r) != 0) {
            base::DisplayErrorMessage(12, "Cancellazione Record Causali", 0);
            return 1;
        }
    }
    {
        isam::ArchivioAperto abuste("abuste", 'u', 'a');
        if (!apri(abuste, "abuste")) return 1;
        if (cancellaSePresente(abuste, 'D', b, "Cancellazione Record Dati Busta") != 0 ||
            cancellaSePresente(abuste, 'E', b, "Cancellazione Record Dati Nuovo Conguaglio") != 0)
            return 1;
    }
    {
        isam::ArchivioAperto rbuste("rbuste", 'u', 'a');
        if (!apri(rbuste, "rbuste")) return 1;
        if (cancellaSePresente(rbuste, 'R', b, "Cancellazione Record Dati RBuste") != 0) return 1;
    }
    return sbAggiornaMesiContrattoSub(ctx, b, 1);
}

}  // namespace kal::collab
