#include "filing_engine/exemptions/stampa_esonero_190.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/avanzamento_stampa.hpp"
#include "filing_engine/archives/cornice_stampa.hpp"
#include "filing_engine/archives/righe_stampa_arretrati.hpp"
#include "filing_engine/employees/codice_fiscale_lavoratore.hpp"
#include "filing_engine/employees/esoneri_gruppi.hpp"
#include "filing_engine/employees/lunghezza_lavoro_tele_r.hpp"
#include "filing_engine/exemptions/archivio_esonero_190.hpp"
#include "filing_engine/exemptions/gruppi_evento_esonero.hpp"
#include "filing_engine/exemptions/prospetti_esonero_190.hpp"
#include "filing_engine/exemptions/tele_da_ac.hpp"
#include "filing_engine/exemptions/voci_tele_rv_lavoratore.hpp"
#include "filing_engine/posting/anagrafica_dipendente.hpp"
#include "filing_engine/posting/totale_voci_tele_rv.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/stampa_esonero_190.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc2.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace sp = pds::stampa_parametri;

namespace lf = labor::files;
namespace pr = pds::stampa_esonero_190;
namespace par = pds::parametri;
namespace mt = pds::mtele;
namespace tr = pds::tele_r;
namespace rv = pds::tele_rv;
using core::Dec;

constexpr const char* FORMATO_APERTURA = "Errore <%d> in apertura archivio: %s";
constexpr int LD = 7;
constexpr int LUNGHEZZA_CODICE_FISCALE = 16;
constexpr int LUNGHEZZA_FILTRO = 10;
constexpr int LUNGHEZZA_ETICHETTA = 20;
constexpr int LUNGHEZZA_CHIAVE_TELE_R = 38;
constexpr int LAYOUT_TELE_R = 5;
constexpr int LUNGHEZZA_TELE_R2 = 4096;
constexpr int LUNGHEZZA_TELE_DA = 2048;
constexpr int GRUPPO_ACAS = 3;
constexpr int OPERAZIONE_SELEZIONATO = 2;

// tele_da company items: the debit and the deductions that come off it.
constexpr const pds::Campo* DA_DETRAZIONI[] = {
    &pds::tele_da::TDADETCONDIP, &pds::tele_da::TDADETCONFS, &pds::tele_da::TDADETCONADD,
    &pds::tele_da::TDADETMISCOMP, &pds::tele_da::TDADETALTINC};

bool vuoto(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}
char* opzioni(char* stampa) {
    return pds::posto(stampa, sp::SP_OPZIONI);
}

// The company's declaration records "DC" of the options' range, in key order.
class LetturaDenunce {
  public:
    LetturaDenunce(int azienda, const char* parametri, const char* codiceFiscale)
        : archivio_(percorsoArchivioLav(azienda, "mtele"), 'r', 'm'),
          filtro_(pds::posto(parametri, par::PAR_FILTRO_POSIZIONE)),
          filtrato_(!vuoto(pds::posto(parametri, par::PAR_FILTRO_POSIZIONE), LUNGHEZZA_FILTRO)),
          codiceFiscale_(codiceFiscale),
          ultimo_(pds::intero(parametri, par::PAR_ULTIMO_ANNO) * 12 +
                  pds::intero(parametri, par::PAR_ULTIMO_MESE)) {
        if (!archivio_) return;
        r_.assign(static_cast<std::size_t>(archivio_.lunghezzaRecord()), ' ');
        std::memcpy(r_.data(), "DC", 2);
        pds::setIntero(r_.data(), mt::MT_MESE, pds::intero(parametri, par::PAR_MESE));
        pds::setIntero(r_.data(), mt::MT_ANNO, pds::intero(parametri, par::PAR_ANNO));
        if (filtrato_)
            std::memcpy(pds::posto(r_.data(), mt::MT_POSIZIONE), filtro_, LUNGHEZZA_FILTRO);
        if (codiceFiscale_ != nullptr)
            std::memcpy(pds::posto(r_.data(), mt::MT_LAVORATORE), codiceFiscale_,
                        LUNGHEZZA_CODICE_FISCALE);
        pds::setIntero(r_.data(), mt::MT_PROGRESSIVO, 0);
    }
    bool aperto() const { return static_cast<bool>(archivio_); }
    int errore() const { return archivio_.errore(); }
    // The next record of the range, false at its end.
    bool successivo() {
        for (;;) {
            const int rc = primo_ ? archivio_.leggiDaChiave(r_) : archivio_.leggiSuccessivo(r_);
            primo_ = false;
            if (rc != 0 || std::memcmp(r_.data(), "DC", 2) != 0 ||
                pds::intero(r_.data(), mt::MT_ANNO) * 12 + pds::intero(r_.data(), mt::MT_MESE) >
                    ultimo_)
                return false;
            if (filtrato_ && std::memcmp(pds::posto(r_.data(), mt::MT_POSIZIONE), filtro_,
                                         LUNGHEZZA_FILTRO) != 0)
                continue;
            if (codiceFiscale_ != nullptr &&
                std::memcmp(pds::posto(r_.data(), mt::MT_LAVORATORE), codiceFiscale_,
                            LUNGHEZZA_CODICE_FISCALE) != 0)
                continue;
            return true;
        }
    }
    const char* record() const { return r_.data(); }

  private:
    isam::ArchivioAperto archivio_;
    const char* filtro_;
    bool filtrato_;
    const char* codiceFiscale_;
    int ultimo_;
    bool primo_ = true;
    std::vector<char> r_;
};

// A worker record of the month that carries one amount (c at 1490) and, when given, a second one
// (b at 1483): the first 38 bytes of the tele_r record over the blank record of its layout.
std::vector<char> recordImporto(const char* teleR, Dec b, Dec c) {
    std::vector<char> r(LUNGHEZZA_LAVORO_TELE_R, '\0');
    labor::svc4::fnLAVAzzeraBufferConLimiteExW32("lavmente", r.data(), LUNGHEZZA_LAVORO_TELE_R,
                                                 LAYOUT_TELE_R);
    std::memcpy(r.data(), teleR, LUNGHEZZA_CHIAVE_TELE_R);
    pds::setDec(r.data(), tr::TR_QUOTA_ESONERO, Dec{});
    pds::setDec(r.data(), tr::TR_DISPONIBILE_ESONERO, b);
    pds::setDec(r.data(), tr::TR_APPLICATO_ESONERO, c);
    pds::setDec(r.data(), tr::TR_ECCEDENZA_ESONERO, Dec{});
    pds::setDec(r.data(), tr::TR_RIPORTO_ESONERO, Dec{});
    return r;
}

// The employee's supplementary master of the record's year, when his master and it are read.
bool leggiSupplementari(int azienda, const char* mtele, std::vector<char>& supplementari) {
    std::vector<char> dipendente(lf::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
    if (fnLeggiAnagraficaDipendente(azienda, pds::intero(mtele, mt::MT_ANNO),
                                    pds::posto(mtele, mt::MT_LAVORATORE), dipendente.data()) != 1)
        return false;
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/dipa", azienda);
    supplementari.assign(lf::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
    return lf::fnLAVAccessoAnagraficaSupplementareDipendentiExW32(
               percorso, supplementari.data(), pds::intero(dipendente.data(), pds::dip::DIP_ANNO),
               pds::intero(dipendente.data(), pds::dip::DIP_NUMERO), lf::MODO_LEGGI, 1) == 0;
}

}  // namespace

int fnCaricaEsonero190(char* stampa, const char* recordAzienda, const char* codiceFiscale) {
    (void)recordAzienda;
    char* parametri = opzioni(stampa);
    const int azienda = pds::intero(parametri, par::PAR_AZIENDA);
    char percorsoMtele[64], percorsoVoci[64];
    std::snprintf(percorsoMtele, sizeof percorsoMtele, "/usr/lav/%04d/mtele", azienda);
    std::snprintf(percorsoVoci, sizeof percorsoVoci, "/usr/lav/%04d/tele_rv", azienda);
    LetturaDenunce denunce(azienda, parametri, codiceFiscale);
    if (!denunce.aperto()) {
        mostraErroreArchivio(FORMATO_APERTURA, denunce.errore(), percorsoMtele);
        return -1;
    }
    isam::ArchivioAperto voci(percorsoVoci, 'r', 'm');
    if (!voci) {
        mostraErroreArchivio(FORMATO_APERTURA, voci.errore(), percorsoVoci);
        return -1;
    }
    bool scritto = false;
    const Dec zero;
    char nessuno[LD];
    zero.salva(nessuno, LD);
    std::vector<char> teleR(LUNGHEZZA_LAVORO_TELE_R, '\0');
    std::vector<char> teleR2(LUNGHEZZA_TELE_R2, '\0');
    std::vector<char> supplementari;
    while (denunce.successivo()) {
        const char* mtele = denunce.record();
        const bool conSupplementari = leggiSupplementari(azienda, mtele, supplementari);
        const char* sup = conSupplementari ? supplementari.data() : nullptr;
        std::fill(teleR.begin(), teleR.end(), '\0');
        if (fnAccessoRecordTeleR(azienda, mtele, teleR.data(), pds::posto(mtele, mt::MT_TIPO)[1],
                                 ACCESSO_LEGGI) != 0)
            continue;
        const int anno = pds::intero(mtele, mt::MT_ANNO), mese = pds::intero(mtele, mt::MT_MESE);

        Dec l700;
        sbVisitaVociTeleRvLavoratore(voci, 'O', mtele, rv::RV_IMPORTO_V_2, [&](const char* v) {
            if (pds::inizia(v, rv::RV_CODICE_O, "L700")) l700 += pds::dec(v, rv::RV_IMPORTO_O);
        });
        if (anno == 2015 && (mese == 1 || mese == 2)) {
            sbVisitaVociTeleRvLavoratore(voci, 'V', mtele, rv::RV_IMPORTO_V_2, [&](const char* v) {
                if (!pds::inizia(v, rv::RV_CODICE_V, "TRIE")) return;
                const Dec primo = pds::dec(v, rv::RV_IMPORTO_V);
                if (!primo.zero())
                    pds::setDec(teleR.data(), tr::TR_APPLICATO_ESONERO,
                                pds::dec(teleR.data(), tr::TR_APPLICATO_ESONERO) + primo);
                const Dec gennaio = pds::dec(v, rv::RV_IMPORTO_V_2);
                if (mese == 2 && !gennaio.zero()) {
                    std::vector<char> copia = teleR;
                    pds::setIntero(copia.data(), tr::TR_MESE, 1);
                    pds::setDec(copia.data(), tr::TR_QUOTA_ESONERO, Dec{});
                    pds::setDec(copia.data(), tr::TR_DISPONIBILE_ESONERO, Dec{});
                    pds::setDec(copia.data(), tr::TR_APPLICATO_ESONERO, gennaio);
                    pds::setDec(copia.data(), tr::TR_ECCEDENZA_ESONERO, Dec{});
                    pds::setDec(copia.data(), tr::TR_RIPORTO_ESONERO, Dec{});
                    if (fnScriviEsonero190Lavoratore(parametri, azienda, nullptr, mtele,
                                                     copia.data(), nessuno, nullptr) != 0)
                        scritto = true;
                }
            });
        }
        std::fill(teleR2.begin(), teleR2.end(), '\0');
        if (fnAccessoRecordTeleR2(azienda, mtele, teleR2.data(), pds::posto(mtele, mt::MT_TIPO)[1],
                                  ACCESSO_LEGGI) == 0)
            sbCopiaGruppiEvento11_12In(teleR.data(), teleR2.data());
        char aggiuntivo[LD];
        l700.salva(aggiuntivo, LD);
        if (fnScriviEsonero190Lavoratore(parametri, azienda, sup, mtele, teleR.data(), aggiuntivo,
                                         nullptr) != 0)
            scritto = true;

        char acas[LD];
        zero.salva(acas, LD);
        fnCercaCodiceIncentivoGruppo(azienda, anno, mese, pds::posto(mtele, mt::MT_LAVORATORE),
                                     pds::intero(mtele, mt::MT_PROGRESSIVO), acas, nullptr,
                                     GRUPPO_ACAS);
        if (!Dec::carica(acas, LD).zero()) {
            const std::vector<char> r = recordImporto(teleR.data(), zero, Dec::carica(acas, LD));
            if (fnScriviEsonero190Lavoratore(parametri, azienda, sup, mtele, r.data(), nessuno,
                                             "ACAS") != 0)
                scritto = true;
        }
        char desu[LD];
        zero.salva(desu, LD);
        fnTotaleVociTeleRV(azienda, anno, mese, pds::posto(mtele, mt::MT_POSIZIONE),
                           pds::posto(mtele, mt::MT_LAVORATORE),
                           pds::intero(mtele, mt::MT_PROGRESSIVO), -1, "DESU", 0, 0, desu);
        if (!Dec::carica(desu, LD).zero()) {
            const std::vector<char> r = recordImporto(teleR.data(), zero, Dec::carica(desu, LD));
            if (fnScriviEsonero190Lavoratore(parametri, azienda, sup, mtele, r.data(), nessuno,
                                             "DESU") != 0)
                scritto = true;
        }
    }
    return scritto ? 1 : 0;
}

int fnCaricaEsoneroCodiciTeleDA(char* stampa, const char* recordAzienda) {
    (void)recordAzienda;
    char* parametri = opzioni(stampa);
    const int azienda = pds::intero(parametri, par::PAR_AZIENDA);
    LetturaDenunce denunce(azienda, parametri, nullptr);
    if (!denunce.aperto()) {
        char percorso[64];
        std::snprintf(percorso, sizeof percorso, "/usr/lav/%04d/mtele", azienda);
        mostraErroreArchivio(FORMATO_APERTURA, denunce.errore(), percorso);
        return -1;
    }
    bool scritto = false;
    int annoPrecedente = -1, mesePrecedente = -1;
    char posizionePrecedente[LUNGHEZZA_FILTRO] = {};
    char nessuno[LD];
    Dec{}.salva(nessuno, LD);
    std::vector<char> teleR(LUNGHEZZA_LAVORO_TELE_R, '\0');
    std::vector<char> teleDA(LUNGHEZZA_TELE_DA, '\0');
    while (denunce.successivo()) {
        const char* mtele = denunce.record();
        const int anno = pds::intero(mtele, mt::MT_ANNO), mese = pds::intero(mtele, mt::MT_MESE);
        if (anno == annoPrecedente && mese == mesePrecedente &&
            std::memcmp(posizionePrecedente, pds::posto(mtele, mt::MT_POSIZIONE),
                        LUNGHEZZA_FILTRO) == 0)
            continue;
        std::fill(teleR.begin(), teleR.end(), '\0');
        if (fnAccessoRecordTeleR(azienda, mtele, teleR.data(), pds::posto(mtele, mt::MT_TIPO)[1],
                                 ACCESSO_LEGGI) != 0)
            continue;
        annoPrecedente = anno;
        mesePrecedente = mese;
        std::memcpy(posizionePrecedente, pds::posto(mtele, mt::MT_POSIZIONE), LUNGHEZZA_FILTRO);
        for (const char* codice : {"L903", "L906", "L553"}) {
            std::fill(teleDA.begin(), teleDA.end(), '\0');
            if (fnCercaTeleDA_AC(azienda, anno, mese, pds::posto(mtele, mt::MT_POSIZIONE), codice,
                                 teleDA.data()) != 1)
                continue;
            Dec saldo = pds::dec(teleDA.data(), pds::tele_da::TDADETCONTOT);
            for (const pds::Campo* detrazione : DA_DETRAZIONI)
                saldo = saldo - pds::dec(teleDA.data(), *detrazione);
            const std::vector<char> r = recordImporto(
                teleR.data(), saldo, pds::dec(teleDA.data(), pds::tele_da::TDADETESOUTI));
            if (fnScriviEsonero190Lavoratore(parametri, azienda, nullptr, mtele, r.data(), nessuno,
                                             codice) != 0)
                scritto = true;
        }
    }
    return scritto ? 1 : 0;
}

int fnStampaEsonero190Azienda(char* stampa, const char* recordAzienda, int prospetto) {
    char* a = pds::posto(stampa, sp::SP_AREA_TESTO);
    char* o = opzioni(stampa);
    const int azienda = pds::intero(o, par::PAR_AZIENDA);
    fnImpostaRecordStampa(stampa, TIPO_RECORD_ESONERO_190, true, LUNGHEZZA_RIGA_ESONERO_190);
    char nome[LUNGHEZZA_NOME_AZIENDA_STAMPA + 1];
    sbNomeAziendaStampa(recordAzienda, nome);
    sbAvanzamentoStampa(stampa, nome, nullptr, azienda);
    std::memset(a, ' ', LUNGHEZZA_RIGA_ESONERO_190);
    pds::setIntero(a, pr::SE_AZIENDA, 0);
    pds::setIntero(a, pr::SE_DIPENDENTE, 0);
    pds::setIntero(a, pr::SE_ANNO, 0);
    sbAzzeraRigaStampaEsonero190(a);
    std::memcpy(pds::posto(a, pr::SE_CODICE_STAMPA), pds::posto(stampa, sp::SP_CODICE_LAVORO),
                pr::SE_CODICE_STAMPA.lunghezza);
    pds::setIntero(a, pr::SE_AZIENDA, pds::intero(recordAzienda, pds::ditte::DT_DITTA));
    sbNomeAziendaRigaStampa(recordAzienda, pds::posto(a, pr::SE_NOME_AZIENDA));
    if (!vuoto(pds::posto(o, par::PAR_FILTRO_POSIZIONE), LUNGHEZZA_FILTRO)) {
        std::memcpy(pds::posto(a, pr::SE_ETICHETTA_FILTRO), "Matricola INPS", 14);
        std::memcpy(pds::posto(a, pr::SE_FILTRO), pds::posto(o, par::PAR_FILTRO_POSIZIONE),
                    LUNGHEZZA_FILTRO);
    }
    fnImpostaRecordStampa(stampa, TIPO_RECORD_ESONERO_190, false, LUNGHEZZA_RIGA_ESONERO_190);

    int risultato = 0;
    if (pds::intero(stampa, sp::SP_NUMERO_DITTE) == 1) {
        const std::string lista(pds::posto(stampa, sp::SP_LISTA_DIPENDENTI),
                                strnlen(pds::posto(stampa, sp::SP_LISTA_DIPENDENTI),
                                        sp::SP_LISTA_DIPENDENTI.lunghezza));
        const int numero = pds::intero(stampa, sp::SP_NUMERO_DIPENDENTI);
        bool interrotto = false;
        for (int i = 0; i < numero && !interrotto; ++i) {
            const int dipendente =
                labor::svc2::fnGestDipW32(OPERAZIONE_SELEZIONATO, i, lista.c_str());
            char codiceFiscale[LUNGHEZZA_CODICE_FISCALE];
            if (fnLeggiCodiceFiscaleLavoratore(o, dipendente, codiceFiscale) != 0) {
                risultato = -1;
                interrotto = true;
                break;
            }
            const int esito = fnCaricaEsonero190(stampa, recordAzienda, codiceFiscale);
            risultato += esito;
            if (esito < 0) interrotto = true;
        }
        risultato += fnCaricaEsoneroCodiciTeleDA(stampa, recordAzienda);
    } else {
        risultato = fnCaricaEsonero190(stampa, recordAzienda, nullptr) +
                    fnCaricaEsoneroCodiciTeleDA(stampa, recordAzienda);
    }
    if (risultato != 0) {
        if (prospetto == PROSPETTO_LAVORATORI)
            sbStampaLavoratoriEsonero190(stampa, recordAzienda);
        else if (prospetto == PROSPETTO_RIEPILOGO)
            sbStampaRiepilogoEsonero190(stampa, recordAzienda);
        fnChiamaCallbackStampa(stampa, SLOT_PARTE_PAGINA, 1);
        fnChiamaCallbackStampa(stampa, SLOT_AVANZA_STAMPA, 0);
    }
    return risultato;
}

}  // namespace kal::filing
