#include "filing_engine/employees/elabora_eventi_cig.hpp"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/cig/contributo_addizionale.hpp"
#include "filing_engine/cig/eventi_cig_giornalieri.hpp"
#include "filing_engine/cig/eventi_cig_mese.hpp"
#include "filing_engine/cig/indice_evcig.hpp"
#include "filing_engine/employees/denuncia_ultima_busta.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/stessa_denuncia_codici.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace ec = pds::evcig;
namespace lf = labor::files;

namespace mt = pds::mtele;

constexpr int LUNGHEZZA_CHIAVE_BUSTA = 10;
constexpr int LUNGHEZZA_RECORD_LAVORATORE = mt::tracciato.lunghezza;
constexpr int LUNGHEZZA_RECORD_POSIZIONE = 512;
constexpr const char* ARCHIVIO_POSIZIONI = "/usr/pag/base/inps";

bool bianco(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

bool periodoProprio(const char* evento, int anno, int mese) {
    return pds::intero(evento, ec::EC_ANNO) == anno && pds::intero(evento, ec::EC_MESE) == mese;
}

struct EventoBuste {
    RigaEvento* righe;
    const char* parametri;
    const char* azienda;
    const char* dipendente;
    const char* busta;
    char* evento;
    int* preso;
    int anno;
    int mese;
    int modo;
    int* flagClassi;
    char* classi;
    const char* recordLavoratore;
};

// The month's main payslip: the additional payslip number 0, or the base
// payslip number 0 when the month has none.
bool principale(const char* b, int azienda) {
    if (pds::intero(b, bu::BU_NUMERO) != 0) return false;
    if (*pds::posto(b, bu::BU_GENERE) == 'B') return true;
    return *pds::posto(b, bu::BU_GENERE) == 'A' && fnEsisteBustaBaseAzienda(b, azienda) == 0;
}

int visitaBusta(char* b, void* dati) {
    auto& e = *static_cast<EventoBuste*>(dati);
    const char lettera = pds::lettera(e.evento, ec::EC_LETTERA_TIPO);
    const bool perVoci =
        (lettera == 'B' || lettera == 'I') && pds::lettera(e.evento, ec::EC_440) != 'S';
    if ((lettera == 'B' || lettera == 'I') &&
        pds::intero(b, bu::BU_POSIZIONE_INPS) != pds::intero(e.evento, ec::EC_POSIZIONE))
        return 3;
    // The current payslip is taken alone; of another period, only the month's main payslip.
    if (std::memcmp(b, e.busta, LUNGHEZZA_CHIAVE_BUSTA) != 0 && e.modo != 1 &&
        !principale(b, aziendaParametri(e.parametri)))
        return 1;
    std::vector<char> altri(static_cast<std::size_t>(lf::LUNGHEZZA_RECORD_BUSTA), 0);
    std::vector<char> nuovi(static_cast<std::size_t>(lf::LUNGHEZZA_RECORD_BUSTA), 0);
    if (lf::fnLAVAccessoAltriDatiBustaW32(b, altri.data(), lf::MODO_LEGGI, 0) != 0 ||
        lf::fnLAVAccessoDatiNuovoConguaglioW32(b, nuovi.data(), lf::MODO_LEGGI, 0) != 0)
        return 1;
    // The operations see the event within the payslip's period.
    std::vector<char> copia(e.evento, e.evento + ec::tracciato.lunghezza);
    const int32_t inizio = pds::intero(b, bu::BU_PERIODO_INIZIO);
    const int32_t fine = pds::intero(b, bu::BU_PERIODO_FINE);
    char* dal = pds::posto(copia.data(), ec::EC_PERIODO_INIZIO);
    char* al = pds::posto(copia.data(), ec::EC_PERIODO_FINE);
    if (inizio > 0 && core::caricaInt32(dal) < inizio) core::salvaInt32(dal, inizio);
    if (fine > 0 && core::caricaInt32(al) > fine) core::salvaInt32(al, fine);
    const int esito =
        perVoci ? fnEventiCigVociBusta(e.righe, e.azienda, e.parametri, e.dipendente, b,
                                       copia.data(), e.anno, e.mese, e.flagClassi, e.classi,
                                       e.recordLavoratore, nuovi.data(), e.busta)
                : fnEventiCigPagamentoDiretto(e.righe, e.azienda, e.parametri, e.dipendente, b,
                                              copia.data(), e.anno, e.mese, e.flagClassi, e.classi,
                                              e.recordLavoratore, nuovi.data(), e.busta);
    if (esito > 0) {
        *e.preso = 1;
        if (periodoProprio(e.evento, e.anno, e.mese))
            pds::setLettera(e.evento, ec::EC_DICHIARATO, 'S');
    }
    return 1;
}

// The tests of the first pass.
bool daElaborarePeriodo(const char* parametri, const char* e, int anno, int mese) {
    if (periodoProprio(e, anno, mese) && *pds::posto(e, ec::EC_PAGAMENTO_DIRETTO) != 'N')
        return false;
    const int tipo = pds::intero(e, ec::EC_TIPO);
    if (tipo >= 6 && tipo <= 8) return true;
    if (bianco(pds::posto(e, ec::EC_DESCRIZIONE), ec::EC_DESCRIZIONE.lunghezza)) return false;
    return *pds::posto(e, ec::EC_CHIUSO) == 'S' ||
           (fnIsPeriodoDaMarzo2017(parametri) == 1 &&
            *pds::posto(e, ec::EC_SISTEMA_MARZO_2017) == 'X');
}

// The worker record an event is processed against: for an event of another INPS
// position of the company than the payslip's, a copy of the worker's record
// given that position's code and number (the company items of the event belong
// to the worker's declaration of that position); otherwise the worker's own
// record. False when the event's position is the payslip's or is not one of the
// company's.
bool recordAltraPosizione(const char* parametri, const char* busta, const char* evento,
                          const char* recordLavoratore, std::vector<char>& copia) {
    const int numero = pds::intero(evento, ec::EC_POSIZIONE);
    if (numero == pds::intero(busta, bu::BU_POSIZIONE_INPS)) return false;
    std::vector<char> posizione(LUNGHEZZA_RECORD_POSIZIONE, ' ');
    if (labor::svc4::LeggiArchivioLire_Euro(numero, aziendaParametri(parametri), 'A',
                                            ARCHIVIO_POSIZIONI, posizione.data(), 1) <= 0)
        return false;
    copia.assign(recordLavoratore, recordLavoratore + LUNGHEZZA_RECORD_LAVORATORE);
    std::memcpy(pds::posto(copia.data(), mt::MT_POSIZIONE),
                pds::posto(posizione.data(), pds::inps::IN_CODICE), mt::MT_POSIZIONE.lunghezza);
    std::memcpy(pds::posto(copia.data(), mt::MT_NUMERO_POSIZIONE),
                pds::posto(posizione.data(), pds::inps::IN_NUMERO),
                mt::MT_NUMERO_POSIZIONE.lunghezza);
    return true;
}

// The worker's record of another position, for an event carried there: in mode
// 0 made from the last payslip when the month does not hold it; in another mode
// the event does not count as carried (false).
bool seguitoAltraPosizione(const char* parametri, const char* azienda, const char* dipendente,
                           int anno, int mese, int modo, const char* supplementari, int moduli,
                           const std::vector<char>& altro) {
    if (modo != 0) return false;
    if (supplementari == nullptr) return true;
    std::vector<char> trovato(LUNGHEZZA_RECORD_LAVORATORE, ' ');
    if (fnCercaRecordMteleDC(aziendaParametri(parametri), anno, mese,
                             pds::posto(altro.data(), mt::MT_POSIZIONE),
                             pds::posto(altro.data(), mt::MT_LAVORATORE),
                             pds::intero(altro.data(), mt::MT_PROGRESSIVO), trovato.data()) == 0) {
        std::vector<char> copiaParametri(parametri, parametri + LUNGHEZZA_PARAMETRI);
        sbCreaDenunciaDaUltimaBusta(copiaParametri.data(), azienda, dipendente, supplementari,
                                    moduli, 'S');
    }
    return true;
}

// The third pass: from March 2017 the events assigned to the payment period
// `anno`/`mese` (key 2) that are authorised ('X' at 265, 'S' at 264) with a
// reference (41) and its date (56) carry their additional contribution, into
// the worker's record of the event's INPS position when it is another of the
// company's, else (or when nothing was carried there) into the worker's own.
void sbContributoAddizionaleEventi(const char* parametri, const char* busta, const char* azienda,
                                   const char* dipendente, int anno, int mese, int modo,
                                   const char* supplementari, const char* recordLavoratore,
                                   int moduli) {
    std::optional<isam::ArchivioAperto> evcig;
    evcig.emplace("evcig", 'u', 'm');
    if (!*evcig || fnVerificaIndiceEvCig(evcig, "evcig") != 0) return;
    std::vector<char> e(static_cast<std::size_t>(evcig->lunghezzaRecord()), 0);
    pds::setIntero(e.data(), ec::EC_ANNO_3, anno);
    pds::setIntero(e.data(), ec::EC_MESE_3, mese);
    if (evcig->leggiDaChiave(e) != 0) return;
    do {
        if (pds::intero(e.data(), ec::EC_ANNO_3) != anno ||
            pds::intero(e.data(), ec::EC_MESE_3) != mese)
            break;
        if (*pds::posto(e.data(), ec::EC_SISTEMA_MARZO_2017) != 'X' ||
            *pds::posto(e.data(), ec::EC_264) != 'S' ||
            bianco(pds::posto(e.data(), ec::EC_DESCRIZIONE), ec::EC_DESCRIZIONE.lunghezza) ||
            pds::intero(e.data(), ec::EC_DATA_AUTORIZZAZIONE) == 0)
            continue;
        std::vector<char> altro;
        if (recordAltraPosizione(parametri, busta, e.data(), recordLavoratore, altro) &&
            fnElaboraEventoContributoAddizionale(parametri, altro.data(), azienda, dipendente,
                                                 busta, e.data()) != 0 &&
            seguitoAltraPosizione(parametri, azienda, dipendente, anno, mese, modo, supplementari,
                                  moduli, altro))
            continue;
        fnElaboraEventoContributoAddizionale(parametri, recordLavoratore, azienda, dipendente,
                                             busta, e.data());
    } while (evcig->leggiSuccessivo(e) == 0);
}

}  // namespace

int fnElaboraEventoCigBuste(RigaEvento* righe, const char* parametri, const char* azienda,
                            const char* dipendente, const char* busta, char* evento, int* preso,
                            int anno, int mese, int modo, int* flagClassi, char* classi,
                            const char* recordLavoratore) {
    EventoBuste e{righe, parametri, azienda, dipendente, busta,  evento,          preso,
                  anno,  mese,      modo,    flagClassi, classi, recordLavoratore};
    const int meseEvento = pds::intero(evento, ec::EC_MESE);
    lf::fnLAVFunzioneStandardLetturaBusteW32(pds::intero(evento, ec::EC_ANNO), meseEvento,
                                             pds::intero(busta, bu::BU_DIPENDENTE), "AB", 0,
                                             meseEvento, ' ', 0, 0, visitaBusta, &e);
    return 0;
}

int fnElaboraEventiCigBusta(RigheEventi righe, const char* parametri, const char* busta,
                            const char* azienda, const char* dipendente, int anno, int mese,
                            int modo, const char* supplementari, const char* recordLavoratore,
                            int moduli) {
    if (fnVerificaArchivioBusteCig() != 0) return -1;
    int preso = 0;
    {
        isam::ArchivioAperto evcig("evcig", 'u', 'm');
        if (!evcig) return 0;
        std::string classi(LUNGHEZZA_CLASSI_GIORNO, ' ');
        int flagClassi = 0;
        std::vector<char> e(static_cast<std::size_t>(evcig.lunghezzaRecord()), 0);
        // Processes the event in `e` and rewrites it; false on a failed rewrite. In
        // the first pass an event of another position of the company is processed
        // against the worker's record of that position; when it was taken, that
        // record is made from the last payslip if the month does not hold it yet
        // (mode 0 only: another mode does not count the event as taken).
        auto elabora = [&](bool primoPasso) {
            int presoEvento = 0;
            std::vector<char> altro;
            const bool altraPosizione =
                primoPasso && recordLavoratore != nullptr &&
                recordAltraPosizione(parametri, busta, e.data(), recordLavoratore, altro);
            fnElaboraEventoCigBuste(righe.scrittura().righe(), parametri, azienda, dipendente,
                                    busta, e.data(), &presoEvento, anno, mese, modo, &flagClassi,
                                    classi.data(),
                                    altraPosizione ? altro.data() : recordLavoratore);
            if (presoEvento == 1 && altraPosizione) {
                if (modo != 0) {
                    presoEvento = 0;
                } else if (supplementari != nullptr) {
                    std::vector<char> trovato(LUNGHEZZA_RECORD_LAVORATORE, ' ');
                    if (fnCercaRecordMteleDC(aziendaParametri(parametri), anno, mese,
                                             pds::posto(altro.data(), mt::MT_POSIZIONE),
                                             pds::posto(altro.data(), mt::MT_LAVORATORE),
                                             pds::intero(altro.data(), mt::MT_PROGRESSIVO),
                                             trovato.data()) == 0) {
                        std::vector<char> copiaParametri(parametri,
                                                         parametri + LUNGHEZZA_PARAMETRI);
                        sbCreaDenunciaDaUltimaBusta(copiaParametri.data(), azienda, dipendente,
                                                    supplementari, moduli, 'S');
                    }
                }
            }
            if (presoEvento == 1) preso = 1;
            if (evcig.riscrivi(e) != 0) {
                mostraErroreArchivio("Errore <%d> in scrittura archivio: %s", evcig.errore(),
                                     "evcig");
                return false;
            }
            return true;
        };
        auto scorri = [&](int chiave, const pds::Campo& campoAnno, const pds::Campo& campoMese,
                          auto passo) {
            return fnScorriEventiCigMese(evcig, e, chiave, campoAnno, campoMese, anno, mese, passo);
        };
        if (!scorri(1, ec::EC_ANNO_2, ec::EC_MESE_2, [&]() {
                return !daElaborarePeriodo(parametri, e.data(), anno, mese) || elabora(true);
            }))
            return -1;
        if (!scorri(0, ec::EC_ANNO, ec::EC_MESE, [&]() {
                if (fnIsTipoEvento15_18(e.data()) == 1) {
                    // Events of types 15 to 18 are taken as authorised and paid
                    // directly while they are processed.
                    *pds::posto(e.data(), ec::EC_PAGAMENTO_DIRETTO) = 'S';
                    *pds::posto(e.data(), ec::EC_SISTEMA_MARZO_2017) = 'X';
                    int presoEvento = 0;
                    fnElaboraEventoCigBuste(righe.scrittura().righe(), parametri, azienda,
                                            dipendente, busta, e.data(), &presoEvento, anno, mese,
                                            modo, &flagClassi, classi.data(), recordLavoratore);
                    if (presoEvento == 1) preso = 1;
                    *pds::posto(e.data(), ec::EC_PAGAMENTO_DIRETTO) = 'N';
                    *pds::posto(e.data(), ec::EC_SISTEMA_MARZO_2017) = ' ';
                    if (evcig.riscrivi(e) != 0) {
                        mostraErroreArchivio("Errore <%d> in scrittura archivio: %s",
                                             evcig.errore(), "evcig");
                        return false;
                    }
                    return true;
                }
                return *pds::posto(e.data(), ec::EC_PAGAMENTO_DIRETTO) != 'S' || elabora(false);
            }))
            return -1;
    }
    // The third pass reopens the archive: key 2 may have to be added with it held
    // exclusively.
    if (fnIsPeriodoDaMarzo2017(parametri) == 1 && recordLavoratore != nullptr &&
        (modo != 0 || principale(busta, aziendaParametri(parametri))))
        sbContributoAddizionaleEventi(parametri, busta, azienda, dipendente, anno, mese, modo,
                                      supplementari, recordLavoratore, moduli);
    return preso;
}

}  // namespace kal::filing
