/*
 * Posts the supplementary fund contributions of one payslip as DM10 items. The entry function
 * reads the fund named by the payslip, then the rate record of each contribution, and lets that
 * record's periodicity choose the path. Monthly rates post straight from the payslip, while other
 * rates start a scan that runs the same posting functions over the earlier payslips of the period
 * as well. Both paths end in one helper that builds the item, computes base by rate, decides
 * whether the worker is counted, and posts. Pay items mapped to another fund look up their own
 * fund and rate, so they do not depend on the rate records of the payslip's fund. The rounding
 * follows the currency setting of the shared run state.
 */
#include "filing_engine/posting/fondi_integrativi.hpp"

#include <array>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/covid_sospensione.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/tele_ril_busta.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/foncau.hpp"
#include "platform/descriptors/pag/fondo.hpp"
#include "platform/descriptors/pag/tcosol.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace fo = pds::fondo;
namespace fc = pds::foncau;
namespace ts = pds::tcosol;

using core::Dec;

// Size of the table and payslip images read here, and the least record length the payslip scan
// accepts from the archive.
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_DECIMALE = 7;
// Upper bound of the pay-item loops; a zero item code ends them earlier.
constexpr int NUMERO_VOCI = 40;

constexpr int CODICE_TABELLA_FONDI = 83;
constexpr int CODICE_TABELLA_ALIQUOTE = 65;
constexpr const char* PERCORSO_FONDI = "/usr/pag/base/fondo";
constexpr const char* PERCORSO_ALIQUOTE = "/usr/pag/base/tcosol";
constexpr const char* PERCORSO_FONDI_CAUSALI = "/usr/pag/base/foncau";

// Each entry must be exactly six characters, because inElenco compares six-character views and a
// shorter entry would not match. No class stands in both lists, so a pay item is posted either
// under the fund's own rate or through the map, not twice.
constexpr std::array<std::string_view, 5> CLASSI_FONDO = {"COAGFO", "COMIAN", "PRVPRE", "PRVBEN",
                                                          "VOLAZI"};
constexpr std::array<std::string_view, 6> CLASSI_FONDO_MAPPATE = {"2FPARC", "2FAARC", "2FPART",
                                                                  "2FAART", "2FPVAZ", "2FAVAZ"};

// The kinds of posting of a period scan.
enum TipoPeriodo { PRIMA_QUOTA = 1, SECONDA_QUOTA = 2, CAUSALI_FONDO = 3, CAUSALI_MAPPATE = 4 };

// Mapped pay items posted from a period scan: only those whose rate record is paid per period
// (the monthly ones were posted by their own payslip).
constexpr int MODO_MAPPATE_PERIODICHE = 1;

// Blanks and zero bytes both count as empty, since buffers here start zero-filled while code
// fields may hold blanks.
bool bianco(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}
template <std::size_t N>
bool inElenco(const char* classe, const std::array<std::string_view, N>& elenco) {
    // Takes six characters from the record without needing a terminator, so `classe` must point at
    // a field at least that long.
    const std::string_view valore(classe, 6);
    for (std::string_view c : elenco)
        if (valore == c) return true;
    return false;
}

bool leggiFondo(int codice, int sottocodice, char* fondo) {
    // The reader takes the sub-code before the code, the reverse of this function's own
    // parameters. Only a result of 1 counts as found.
    return labor::svc4::LeggiArchivioLire_Euro(sottocodice, codice, CODICE_TABELLA_FONDI,
                                               PERCORSO_FONDI, fondo, 1) == 1;
}
bool leggiAliquota(int chiave, char* tcosol) {
    // Key 0 means that no rate is named, and the archive is then not read. The buffer keeps its
    // former content in that case, so callers must not use it after false.
    return chiave != 0 && labor::svc4::LeggiArchivioLire_Euro(chiave, 0, CODICE_TABELLA_ALIQUOTE,
                                                              PERCORSO_ALIQUOTE, tcosol, 1) == 1;
}
bool mensile(const char* tcosol) {
    // Only the letter '1' is monthly; any other value, a blank included, sends the contribution
    // down the per-period path.
    return pds::lettera(tcosol, ts::TS_PERIODICITA) == '1';
}
bool conCodiceEAliquota(const char* tcosol) {
    // Both are needed to post: without a code there is nothing to declare under, and a zero rate
    // would give a zero contribution.
    return !bianco(pds::posto(tcosol, ts::TS_CODICE_DM10), 4) &&
           !pds::dec(tcosol, ts::TS_ALIQUOTA).zero();
}

// Base x rate %, rounded to the currency of the run.
Dec contributo(Dec base, const char* aliquota) {
    char campo[LUNGHEZZA_DECIMALE];
    // Multiplies before dividing, so only the last step can lose digits: a base of 1500.00 at 1.55
    // gives 2325.00, then 23.25. The result goes through the 7-byte field because the currency
    // rounding works in place on that form.
    Dec::dividi(base * Dec::carica(aliquota, LUNGHEZZA_DECIMALE), Dec::daIntero(100))
        .salva(campo, LUNGHEZZA_DECIMALE);
    labor::svc4::fnArrotondLire_EuroW32(campo, 0, statoCalcolo().gestioneEuro);
    return Dec::carica(campo, LUNGHEZZA_DECIMALE);
}

// Posts the code with the base and base x rate %, the payslip's days and hours, and the worker
// counted once per payslip of the run's month (and, with `esclusiRilevati`, only when the
// month's reconciliation does not hold the code yet).
VoceDM10 postaContributo(const char* parametri, const char* mtele, const char* busta,
                         const char* qualifica, const char* codice, Dec base, const char* aliquota,
                         bool esclusiRilevati) {
    VoceDM10 voce;
    sbInizializzaVoceDM10(&voce, parametri, mtele);
    voce.RecordQualifica = qualifica;
    // Exactly four characters are copied, so `codice` may point into a rate record and needs no
    // terminator.
    std::memcpy(voce.Codice, codice, 4);
    base.salva(voce.Imponibile, LUNGHEZZA_DECIMALE);
    contributo(base, aliquota).salva(voce.Importo, LUNGHEZZA_DECIMALE);
    sbImpostaGiorniImportoVoce(&voce, busta);
    // Only months are compared. In a scan from month 4 to 6 run for month 6, the payslips of
    // months 4 and 5 post base and amount but do not count the worker here; that of month 6 can.
    const bool meseCorrente = pds::intero(busta, bu::BU_MESE) == meseParametri(parametri);
    // The order of the tests matters: registering the code comes last, so it is skipped for a
    // payslip of another month or a code the reconciliation already holds. Moved forward, it would
    // register codes for which no worker was counted.
    if ((!esclusiRilevati ||
         fnLeggiTeleRilBusta(aziendaParametri(parametri), busta, codice) == 0) &&
        meseCorrente && fnRegistraCodicePostato(codice) == 0)
        voce.NumeroLavoratori = 1;
    // The item is handed back after posting because the Covid step reuses its amount, its
    // qualification record and its code record.
    fnPostaVoceDM10(&voce);
    return voce;
}

// A fund contribution; the first (`prima`) also tests the month's reconciliation. With a fund
// that asks for it, the Covid side posting follows.
void postaQuota(const char* parametri, const char* mtele, const char* busta, const char* codice,
                const char* aliquota, const char* qualifica, const char* fondo, bool prima) {
    const Dec importo = pds::dec(busta, prima ? bu::BU_FONDO : bu::BU_FONDO_2);
    // The entry function filters out only zero amounts of the current payslip; negative ones, and
    // those met during a period scan, are stopped here.
    if (importo.segno() <= 0) return;
    const VoceDM10 voce =
        postaContributo(parametri, mtele, busta, qualifica, codice, importo, aliquota, prima);
    // `!prima` lets the second contribution repeat under every debit code, while the first needs
    // the 'X' flag on the code record. A null fund skips the step.
    if (fondo != nullptr && pds::lettera(fondo, fo::FO_SOSPENSIONE_COVID) == 'S')
        sbPostaContributoSospensioneCovid(parametri, mtele, busta, voce, !prima);
}

// The payslip's pay-item record; false when it cannot be read.
bool leggiVoci(const char* busta, std::vector<char>& voci) {
    // Resized and cleared at each call, so items of a payslip read before cannot remain behind a
    // shorter list.
    voci.assign(LUNGHEZZA_RECORD, 0);
    return labor::files::fnLAVLeggiRecordCausaleW32(busta, voci.data(), labor::files::MODO_LEGGI,
                                                    0) == 0;
}

// The mapped pay items of the payslip; see sbPostaCausaliFondoMappate. A period scan is started
// at most once for the payslip.
void postaCausaliMappate(const char* parametri, const char* mtele, const char* busta,
                         const char* qualifica, int modo) {
    std::vector<char> voci;
    if (!leggiVoci(busta, voci)) return;
    // These buffers are shared by all rounds of the loop. A failed lookup moves on to the next
    // item, so data left from an earlier item is not posted.
    std::vector<char> causa(LUNGHEZZA_RECORD, 0);
    std::vector<char> fondo(LUNGHEZZA_RECORD, 0);
    std::vector<char> tcosol(LUNGHEZZA_RECORD, 0);
    bool periodoPostato = false;
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codiceVoce = pds::intero(voci.data(), pds::cbuste::CB_CODICE, i);
        // The first zero code ends the list; positions after it are not examined.
        if (codiceVoce == 0) break;
        if (fnLeggiCausa(codiceVoce, causa.data()) != 1) continue;
        // Items with a DM10 code of their own are left out here, even when their class is in the
        // list.
        if (!inElenco(pds::posto(causa.data(), pds::causa::CA_CLASSE), CLASSI_FONDO_MAPPATE) ||
            !bianco(pds::posto(causa.data(), pds::causa::CA_CODICE_DM10), 4))
            continue;
        // Stands in for the head of a fund record: the map writes code and sub-code at their
        // places in that record, and the same descriptors read them back below. If those places
        // move, this size must follow.
        char chiave[5] = {};
        const int mappata =
            fnLeggiFondoCausale(pds::intero(busta, bu::BU_CODICE_FONDO),
                                pds::intero(busta, bu::BU_SOTTOCODICE_FONDO), codiceVoce, chiave);
        // 0 means not mapped and -1 that the map could not be opened; both only skip this item.
        if (mappata == 0 || mappata == -1) continue;
        if (!leggiFondo(pds::intero(chiave, fo::FO_CODICE), pds::intero(chiave, fo::FO_SOTTOCODICE),
                        fondo.data()))
            continue;
        // The second rate is tried only when the first key is zero. A non-zero first key whose
        // record cannot be read skips the item without falling back.
        int chiaveAliquota = pds::intero(fondo.data(), fo::FO_ALIQUOTA_PRIMA);
        if (chiaveAliquota == 0)
            chiaveAliquota = pds::intero(fondo.data(), fo::FO_ALIQUOTA_SECONDA);
        if (!leggiAliquota(chiaveAliquota, tcosol.data()) || !conCodiceEAliquota(tcosol.data()))
            continue;
        // Both pointers lead into `tcosol`, which the next item overwrites, so they hold only for
        // this round. The nested scan below has buffers of its own and leaves them intact.
        const char* codice = pds::posto(tcosol.data(), ts::TS_CODICE_DM10);
        const char* aliquota = pds::posto(tcosol.data(), ts::TS_ALIQUOTA);
        // Mode 0 posts whatever the periodicity. Mode -1 posts monthly rates now and leaves the
        // others to the scan. Mode 1, used inside the scan, takes only those others, so a monthly
        // item is not posted a second time.
        const bool postaOra = modo == 0 || (modo == -1 && mensile(tcosol.data())) ||
                              (modo == MODO_MAPPATE_PERIODICHE && !mensile(tcosol.data()));
        if (postaOra) {
            Dec base = pds::dec(voci.data(), pds::cbuste::CB_IMPORTO, i);
            // The base is the absolute amount: an item held as -120.50 is declared on 120.50.
            if (base.segno() < 0) base = -base;
            postaContributo(parametri, mtele, busta, qualifica, codice, base, aliquota, false);
        } else if (modo == -1 && !periodoPostato &&
                   fnBustaPostaPeriodo(busta, aziendaParametri(parametri))) {
            // The scan posts every periodic mapped item of the period's payslips at once.
            periodoPostato = true;
            // This item's rate record only fixes the period; code, rate and fund go unused for
            // this kind, since each item in the scan finds its own. The scan calls back with mode
            // 1, which cannot reach this branch, so the nesting stops at one level.
            sbPostaFondoPeriodo(parametri, mtele, CAUSALI_MAPPATE, busta, tcosol.data(), codice,
                                aliquota, fondo.data());
        }
    }
}

}  // namespace

// Positions on the first month's key and reads forward. Records of the wrong kind or without
// adjustment data are skipped, while one beyond the employee, year or period ends the walk.
int fnScansionaBustePeriodo(const char* busta, int azienda, int primoMese, int ultimoMese,
                            bool mostraErrore, const VisitaBustaPeriodo& visita) {
    char percorso[64];
    // The company number is padded to four digits: company 12 gives /usr/pag/0012/buste.
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/buste", azienda);
    isam::ArchivioAperto buste(percorso, 'r', 'm');
    if (!buste) {
        if (mostraErrore) {
            char riga[400];
            std::snprintf(riga, sizeof riga, "Azienda: %d - Errore <%d> in apertura archivio: %s",
                          azienda, buste.errore(), percorso);
            base::errdisp(99, riga);
        }
        return 0;
    }
    const std::size_t lunghezza = static_cast<std::size_t>(buste.lunghezzaRecord());
    // A shorter record would let the field descriptors read past the buffer. This case returns 0
    // without a message, even with `mostraErrore`.
    if (lunghezza < static_cast<std::size_t>(LUNGHEZZA_RECORD)) return 0;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    // Sized by the archive, not by the constant, because the file's records may be longer than
    // 2,048 bytes.
    std::vector<char> r(lunghezza, ' ');
    // Kind 'A' with number 0 is the lowest start among the two kinds wanted, so the first month's
    // payslips of both lie ahead of it.
    impostaChiaveBusta(r.data(), anno, dipendente, primoMese, 'A', 0);
    std::vector<char> conguaglio(LUNGHEZZA_RECORD, 0);
    std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, 0);
    // Any non-zero result ends the loop, whether the end of the archive or a read error, and the
    // function still returns 1.
    for (int rc = buste.leggiDaChiave(r); rc == 0; rc = buste.leggiSuccessivo(r)) {
        if (pds::lettera(r, bu::BU_TIPO) != 'B' || pds::intero(r.data(), bu::BU_ANNO) != anno)
            break;
        const char genere = pds::lettera(r, bu::BU_GENERE);
        if (genere != 'A' && genere != 'B') continue;
        const int mese = pds::intero(r.data(), bu::BU_MESE);
        // With months 4 to 6, a payslip of month 7 ends the scan, as does the next employee's.
        // This test depends on the payslips being read in key order.
        if (mese < primoMese || mese > ultimoMese ||
            pds::intero(r.data(), bu::BU_DIPENDENTE) != dipendente)
            break;
        if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(r.data(), conguaglio.data(),
                                                             labor::files::MODO_LEGGI, 0) != 0)
            continue;
        // Cleared for each payslip so that nothing from the previous month's qualification stays
        // in the rebuilt record.
        std::fill(qualifica.begin(), qualifica.end(), 0);
        fnPreparaDatiQualifica(r.data(), conguaglio.data(), qualifica.data());
        // The three pointers are valid only during the call, because the next round reuses the
        // buffers; a visitor that needs the data later must copy it.
        visita(r.data(), conguaglio.data(), qualifica.data());
    }
    return 1;
}

void sbPostaContributoSospensioneCovid(const char* parametri, const char* mtele, const char* busta,
                                       const VoceDM10& voce, bool ogniDebito) {
    if (fnTestSospensioneCovidDipendente(
            FLAG_SOSPENSIONE_COVID, pds::intero(busta, bu::BU_ANNO),
            pds::intero(busta, bu::BU_MESE), pds::intero(busta, bu::BU_DIPENDENTE),
            aziendaParametri(parametri), pds::posto(mtele, pds::mtele::MT_POSIZIONE)) != 1)
        return;
    // The minus sign holds for every code whose type is not 'D'.
    char segno = '-';
    if (pds::inizia(voce.RecordCodice, pds::codm10::CDM_TIPO, "D")) {
        // A first contribution under a debit code without 'X' stops here, while a second one
        // arrives with `ogniDebito` set and is posted with '+'.
        if (!ogniDebito && *pds::posto(voce.RecordCodice, pds::codm10::CDM_FLAG_IMPORTO) != 'X')
            return;
        segno = '+';
    }
    fnPostaVoceCodicePosizione(parametri, mtele, voce.RecordQualifica, voce.Importo,
                               pds::intero(busta, bu::BU_POSIZIONE_INPS), segno);
}

bool fnBustaPostaPeriodo(const char* busta, int azienda) {
    // One payslip has to stand for the whole month. If a month's 'A' payslip and its base 'B'
    // payslip both started the scan, every payslip of the period would be posted twice.
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    if (genere == 'B') return pds::intero(busta, bu::BU_NUMERO) == 0;
    return genere == 'A' && fnEsisteBustaBaseAzienda(busta, azienda) == 0;
}

void sbPostaContributiFondo(const char* parametri, const char* mtele, const char* busta,
                            const char* qualifica) {
    std::vector<char> salvato(LUNGHEZZA_RECORD, 0);
    // Starts as a record with a blank code and a zero rate, so the pay-item block below is skipped
    // when neither rate record can be read.
    std::memset(pds::posto(salvato.data(), ts::TS_CODICE_DM10), ' ', 4);
    const int codiceFondo = pds::intero(busta, bu::BU_CODICE_FONDO);
    const int sottocodice = pds::intero(busta, bu::BU_SOTTOCODICE_FONDO);
    // Without a full fund key nothing is posted, mapped pay items included, since their lookup
    // also starts from this key.
    if (codiceFondo == 0 || sottocodice == 0) return;
    std::vector<char> fondo(LUNGHEZZA_RECORD, 0);
    if (!leggiFondo(codiceFondo, sottocodice, fondo.data())) return;
    const int azienda = aziendaParametri(parametri);
    std::vector<char> tcosol(LUNGHEZZA_RECORD, 0);

    // The fund's two contributions, each under its own rate record.
    const struct {
        // References to the field descriptors, so one loop body serves both contributions and only
        // the field places differ.
        const pds::Campo& aliquota;  // the fund's rate record
        const pds::Campo& importo;   // the payslip's contribution
        TipoPeriodo tipo;
    } quote[] = {{fo::FO_ALIQUOTA_PRIMA, bu::BU_FONDO, PRIMA_QUOTA},
                 {fo::FO_ALIQUOTA_SECONDA, bu::BU_FONDO_2, SECONDA_QUOTA}};
    for (const auto& q : quote) {
        if (!leggiAliquota(pds::intero(fondo.data(), q.aliquota), tcosol.data())) continue;
        // The first rate record read for the first contribution is kept as it is. The second
        // replaces it only when the kept one has both a blank code and a zero rate.
        const bool primoSalvato =
            q.tipo == PRIMA_QUOTA || (bianco(pds::posto(salvato.data(), ts::TS_CODICE_DM10), 4) &&
                                      pds::dec(salvato.data(), ts::TS_ALIQUOTA).zero());
        // Kept before the amount is tested, so the fund-class pay items can still be posted when
        // the payslip carries no contribution of its own.
        if (primoSalvato) salvato = tcosol;
        if (pds::dec(busta, q.importo).zero()) continue;
        const char* codice = pds::posto(tcosol.data(), ts::TS_CODICE_DM10);
        const char* aliquota = pds::posto(tcosol.data(), ts::TS_ALIQUOTA);
        if (mensile(tcosol.data())) {
            if (q.tipo == PRIMA_QUOTA)
                sbPostaPrimaQuotaFondo(parametri, mtele, busta, codice, aliquota, qualifica,
                                       fondo.data());
            else
                sbPostaSecondaQuotaFondo(parametri, mtele, busta, codice, aliquota, qualifica,
                                         fondo.data());
        } else if (fnBustaPostaPeriodo(busta, azienda)) {
            // The loop's kind goes along so that the scan calls the matching posting function for
            // each payslip.
            sbPostaFondoPeriodo(parametri, mtele, q.tipo, busta, tcosol.data(), codice, aliquota,
                                fondo.data());
        }
    }

    // The fund-class pay items, under the first rate record found.
    if (conCodiceEAliquota(salvato.data())) {
        const char* codice = pds::posto(salvato.data(), ts::TS_CODICE_DM10);
        const char* aliquota = pds::posto(salvato.data(), ts::TS_ALIQUOTA);
        if (mensile(salvato.data()))
            sbPostaCausaliFondo(parametri, mtele, busta, codice, aliquota, qualifica);
        else if (fnBustaPostaPeriodo(busta, azienda))
            sbPostaFondoPeriodo(parametri, mtele, CAUSALI_FONDO, busta, salvato.data(), codice,
                                aliquota, fondo.data());
    }

    // Runs whatever the fund's own rates gave, because each mapped item brings its own rate
    // record; -1 leaves the timing to that record.
    sbPostaCausaliFondoMappate(parametri, mtele, busta, qualifica, -1);
}

void sbPostaPrimaQuotaFondo(const char* parametri, const char* mtele, const char* busta,
                            const char* codice, const char* aliquota, const char* qualifica,
                            const char* fondo) {
    postaQuota(parametri, mtele, busta, codice, aliquota, qualifica, fondo, true);
}

void sbPostaSecondaQuotaFondo(const char* parametri, const char* mtele, const char* busta,
                              const char* codice, const char* aliquota, const char* qualifica,
                              const char* fondo) {
    postaQuota(parametri, mtele, busta, codice, aliquota, qualifica, fondo, false);
}

void sbPostaCausaliFondo(const char* parametri, const char* mtele, const char* busta,
                         const char* codice, const char* aliquota, const char* qualifica) {
    // Tested before reading the pay items, because the period scan also calls this function for
    // each payslip.
    if (bianco(codice, 4)) return;
    std::vector<char> voci;
    if (!leggiVoci(busta, voci)) return;
    std::vector<char> causa(LUNGHEZZA_RECORD, 0);
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codiceVoce = pds::intero(voci.data(), pds::cbuste::CB_CODICE, i);
        if (codiceVoce == 0) break;
        if (fnLeggiCausa(codiceVoce, causa.data()) != 1) continue;
        if (!inElenco(pds::posto(causa.data(), pds::causa::CA_CLASSE), CLASSI_FONDO) ||
            !bianco(pds::posto(causa.data(), pds::causa::CA_CODICE_DM10), 4))
            continue;
        Dec base = pds::dec(voci.data(), pds::cbuste::CB_IMPORTO, i);
        if (base.segno() < 0) base = -base;
        // Each matching item is posted and rounded by itself: items of 100.00 and 50.00 at 2 per
        // cent give 2.00 and 1.00, not one contribution on 150.00.
        postaContributo(parametri, mtele, busta, qualifica, codice, base, aliquota, false);
    }
}

int fnLeggiFondoCausale(int fondo, int sottocodice, int causale, char* chiaveFondo) {
    // Opened anew at each call, that is, once for each mapped-class item examined.
    isam::ArchivioAperto archivio(PERCORSO_FONDI_CAUSALI, 'r', 'm');
    if (!archivio) return -1;
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), 0);
    // A record shorter than the layout could not hold the fields set below, so it is reported like
    // a missing mapping.
    if (r.size() < static_cast<std::size_t>(fc::tracciato.lunghezza)) return 0;
    pds::setLettera(r, fc::FC_TIPO, 'A');
    pds::setIntero(r.data(), fc::FC_FONDO, fondo);
    pds::setIntero(r.data(), fc::FC_SOTTOCODICE, sottocodice);
    pds::setIntero(r.data(), fc::FC_CAUSALE, causale);
    // The buffer carries the key in and the record found out. On any failure `chiaveFondo` is left
    // untouched, so callers must test the result before using it.
    if (archivio.leggiEsatto(r) != 0) return 0;
    // The fund's key: code and sub-code in the places of the fund record.
    pds::setIntero(chiaveFondo, pds::fondo::FO_CODICE, pds::intero(r.data(), fc::FC_FONDO_MAPPATO));
    pds::setIntero(chiaveFondo, pds::fondo::FO_SOTTOCODICE,
                   pds::intero(r.data(), fc::FC_SOTTOCODICE_MAPPATO));
    return pds::intero(r.data(), fc::FC_MAPPATA);
}

void sbPostaCausaliFondoMappate(const char* parametri, const char* mtele, const char* busta,
                                const char* qualifica, int modo) {
    postaCausaliMappate(parametri, mtele, busta, qualifica, modo);
}

void sbPostaFondoPeriodo(const char* parametri, const char* mtele, int tipo, const char* busta,
                         const char* tcosol, const char* codice, const char* aliquota,
                         const char* fondo) {
    const int mese = pds::intero(busta, bu::BU_MESE);
    int primoMese = 0;
    // Outside a payment month nothing is posted. Otherwise this call also supplies the first month
    // of the period.
    if (fnPeriodoContributo(tcosol, mese, &primoMese) == 0) return;
    // Both ends are included: a first month of 4 and a payslip of month 6 post months 4, 5 and 6.
    // The result is ignored, so if the archive cannot be opened the message is the only sign.
    fnScansionaBustePeriodo(
        busta, aziendaParametri(parametri), primoMese, mese, true,
        [&](const char* bustaPeriodo, const char* /*nuovoConguaglio*/, const char* qualifica) {
            switch (tipo) {
                case PRIMA_QUOTA:
                    // Code, rate and fund are those of the payment month for every payslip
                    // scanned; only the payslip and its qualification change.
                    sbPostaPrimaQuotaFondo(parametri, mtele, bustaPeriodo, codice, aliquota,
                                           qualifica, fondo);
                    break;
                case SECONDA_QUOTA:
                    sbPostaSecondaQuotaFondo(parametri, mtele, bustaPeriodo, codice, aliquota,
                                             qualifica, fondo);
                    break;
                case CAUSALI_FONDO:
                    sbPostaCausaliFondo(parametri, mtele, bustaPeriodo, codice, aliquota,
                                        qualifica);
                    break;
                case CAUSALI_MAPPATE:
                    // Only the payslip and qualification are passed on, because each mapped item
                    // finds its own code and rate.
                    postaCausaliMappate(parametri, mtele, bustaPeriodo, qualifica,
                                        MODO_MAPPATE_PERIODICHE);
                    break;
                default:
                    break;
            }
        });
}

}  // namespace kal::filing
