#include "filing_engine/exemptions/stampa_esonero_190.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/company_items/tele_da_ac.hpp"
#include "filing_engine/driver/avanzamento_stampa.hpp"
#include "filing_engine/driver/righe_stampa_arretrati.hpp"
#include "filing_engine/driver/stampe.hpp"
#include "filing_engine/employees/anagrafica_dipendente.hpp"
#include "filing_engine/employees/codice_fiscale_lavoratore.hpp"
#include "filing_engine/employees/dati_retributivi.hpp"
#include "filing_engine/exemptions/archivio_esonero_190.hpp"
#include "filing_engine/exemptions/esoneri_gruppi.hpp"
#include "filing_engine/exemptions/gruppi_evento_esonero.hpp"
#include "filing_engine/exemptions/prospetti_esonero_190.hpp"
#include "filing_engine/exemptions/totale_voci_tele_rv.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc2.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace lf = labor::files;
namespace pr = riga_esonero_190;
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

// Options.
constexpr int OPZ_MESE = 21;
constexpr int OPZ_ULTIMO_MESE = 335;
constexpr int OPZ_ULTIMO_ANNO = 352;
constexpr int OPZ_FILTRO = 471;
// Company record.
constexpr int AZ_CODICE = 1;
// mtele.
constexpr int MT_MESE = 2;
constexpr int MT_ANNO = 4;
constexpr int MT_POSIZIONE = 6;
constexpr int MT_LAVORATORE = 16;
constexpr int MT_PROGRESSIVO = 32;
// Employee master: code and year; the supplementary master is read with them.
constexpr int DIP_CODICE = 2;
constexpr int DIP_ANNO = 1821;
// tele_r: the month's own amounts.
constexpr int TR_MESE = 2;
constexpr int TR_MESE_A = 1476;
constexpr int TR_MESE_B = 1483;
constexpr int TR_MESE_C = 1490;
constexpr int TR_MESE_D = 1497;
constexpr int TR_MESE_E = 1504;
// tele_rv: items "O" (code 183, amount 187) and "V" (code 323, amounts 330 and 337).
constexpr int RV_CODICE_O = 183;
constexpr int RV_IMPORTO_O = 187;
constexpr int RV_CODICE_V = 323;
constexpr int RV_IMPORTO_1 = 330;
constexpr int RV_IMPORTO_2 = 337;
constexpr int RV_CHIAVE_LAVORATORE = 34;
// tele_da company items.
constexpr int DA_DEBITO = 247;
constexpr int DA_DETRAZIONI[] = {254, 261, 268, 310, 275};
constexpr int DA_CREDITO = 282;

int intero(const char* r, int o) {
    return core::caricaInt16(r + o);
}
void impostaIntero(char* r, int o, int v) {
    core::salvaInt16(r + o, static_cast<int16_t>(v));
}
Dec decimale(const char* r, int o) {
    return campi::decimale(r, o);
}
bool vuoto(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}
char* opzioni(char* stampa) {
    return stampa + STP_OPZIONI;
}

// The company's declaration records "DC" of the options' range, in key order.
class LetturaDenunce {
  public:
    LetturaDenunce(int azienda, const char* parametri, const char* codiceFiscale)
        : archivio_(percorsoArchivioLav(azienda, "mtele"), 'r', 'm'),
          filtro_(parametri + OPZ_FILTRO),
          filtrato_(!vuoto(parametri + OPZ_FILTRO, LUNGHEZZA_FILTRO)),
          codiceFiscale_(codiceFiscale),
          ultimo_(intero(parametri, OPZ_ULTIMO_ANNO) * 12 + intero(parametri, OPZ_ULTIMO_MESE)) {
        if (!archivio_) return;
        r_.assign(static_cast<std::size_t>(archivio_.lunghezzaRecord()), ' ');
        std::memcpy(r_.data(), "DC", 2);
        impostaIntero(r_.data(), MT_MESE, intero(parametri, OPZ_MESE));
        impostaIntero(r_.data(), MT_ANNO, intero(parametri, OPZ_ANNO));
        if (filtrato_) std::memcpy(r_.data() + MT_POSIZIONE, filtro_, LUNGHEZZA_FILTRO);
        if (codiceFiscale_ != nullptr)
            std::memcpy(r_.data() + MT_LAVORATORE, codiceFiscale_, LUNGHEZZA_CODICE_FISCALE);
        impostaIntero(r_.data(), MT_PROGRESSIVO, 0);
    }
    bool aperto() const { return static_cast<bool>(archivio_); }
    int errore() const { return archivio_.errore(); }
    // The next record of the range, false at its end.
    bool successivo() {
        for (;;) {
            const int rc = primo_ ? archivio_.leggiDaChiave(r_) : archivio_.leggiSuccessivo(r_);
            primo_ = false;
            if (rc != 0 || std::memcmp(r_.data(), "DC", 2) != 0 ||
                intero(r_.data(), MT_ANNO) * 12 + intero(r_.data(), MT_MESE) > ultimo_)
                return false;
            if (filtrato_ && std::memcmp(r_.data() + MT_POSIZIONE, filtro_, LUNGHEZZA_FILTRO) != 0)
                continue;
            if (codiceFiscale_ != nullptr && std::memcmp(r_.data() + MT_LAVORATORE, codiceFiscale_,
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

// The worker's tele_rv items of a kind ('O' or 'V') of the declaration record's month, each
// handed to `visita`.
template <typename Visita>
void vociMese(isam::ArchivioAperto& voci, char tipo, const char* mtele, Visita visita) {
    std::vector<char> v(static_cast<std::size_t>(voci.lunghezzaRecord()), '\0');
    if (v.size() <= static_cast<std::size_t>(RV_IMPORTO_2 + LD)) return;
    std::memcpy(v.data(), mtele, RV_CHIAVE_LAVORATORE);
    v[0] = tipo;
    impostaIntero(v.data(), 34, 0);
    impostaIntero(v.data(), 36, 0);
    for (int rc = voci.leggiDaChiave(v); rc == 0; rc = voci.leggiSuccessivo(v)) {
        if (v[0] != tipo || v[1] != mtele[1] ||
            std::memcmp(v.data() + 2, mtele + 2, RV_CHIAVE_LAVORATORE - 2) != 0)
            break;
        visita(v.data());
    }
}

// A worker record of the month that carries one amount (c at 1490) and, when given, a second one
// (b at 1483): the first 38 bytes of the tele_r record over the blank record of its layout.
std::vector<char> recordImporto(const char* teleR, Dec b, Dec c) {
    std::vector<char> r(LUNGHEZZA_LAVORO_TELE_R, '\0');
    labor::svc4::fnLAVAzzeraBufferConLimiteExW32("lavmente", r.data(), LUNGHEZZA_LAVORO_TELE_R,
                                                 LAYOUT_TELE_R);
    std::memcpy(r.data(), teleR, LUNGHEZZA_CHIAVE_TELE_R);
    Dec{}.salva(r.data() + TR_MESE_A, LD);
    b.salva(r.data() + TR_MESE_B, LD);
    c.salva(r.data() + TR_MESE_C, LD);
    Dec{}.salva(r.data() + TR_MESE_D, LD);
    Dec{}.salva(r.data() + TR_MESE_E, LD);
    return r;
}

// The employee's supplementary master of the record's year, when his master and it are read.
bool leggiSupplementari(int azienda, const char* mtele, std::vector<char>& supplementari) {
    std::vector<char> dipendente(lf::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
    if (fnLeggiAnagraficaDipendente(azienda, intero(mtele, MT_ANNO), mtele + MT_LAVORATORE,
                                    dipendente.data()) != 1)
        return false;
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/dipa", azienda);
    supplementari.assign(lf::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
    return lf::fnLAVAccessoAnagraficaSupplementareDipendentiExW32(
               percorso, supplementari.data(), intero(dipendente.data(), DIP_ANNO),
               intero(dipendente.data(), DIP_CODICE), lf::MODO_LEGGI, 1) == 0;
}

}  // namespace

int fnCaricaEsonero190(char* stampa, const char* recordAzienda, const char* codiceFiscale) {
    (void)recordAzienda;
    char* parametri = opzioni(stampa);
    const int azienda = intero(parametri, OPZ_AZIENDA);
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
        if (fnAccessoRecordTeleR(azienda, mtele, teleR.data(), mtele[1], ACCESSO_LEGGI) != 0)
            continue;
        const int anno = intero(mtele, MT_ANNO), mese = intero(mtele, MT_MESE);

        Dec l700;
        vociMese(voci, 'O', mtele, [&](const char* v) {
            if (std::memcmp(v + RV_CODICE_O, "L700", 4) == 0) l700 += decimale(v, RV_IMPORTO_O);
        });
        if (anno == 2015 && (mese == 1 || mese == 2)) {
            vociMese(voci, 'V', mtele, [&](const char* v) {
                if (std::memcmp(v + RV_CODICE_V, "TRIE", 4) != 0) return;
                const Dec primo = decimale(v, RV_IMPORTO_1);
                if (!primo.zero())
                    campi::salvaDecimale(teleR.data(), TR_MESE_C,
                                         decimale(teleR.data(), TR_MESE_C) + primo);
                const Dec gennaio = decimale(v, RV_IMPORTO_2);
                if (mese == 2 && !gennaio.zero()) {
                    std::vector<char> copia = teleR;
                    impostaIntero(copia.data(), TR_MESE, 1);
                    Dec{}.salva(copia.data() + TR_MESE_A, LD);
                    Dec{}.salva(copia.data() + TR_MESE_B, LD);
                    gennaio.salva(copia.data() + TR_MESE_C, LD);
                    Dec{}.salva(copia.data() + TR_MESE_D, LD);
                    Dec{}.salva(copia.data() + TR_MESE_E, LD);
                    if (fnScriviEsonero190Lavoratore(parametri, azienda, nullptr, mtele,
                                                     copia.data(), nessuno, nullptr) != 0)
                        scritto = true;
                }
            });
        }
        std::fill(teleR2.begin(), teleR2.end(), '\0');
        if (fnAccessoRecordTeleR2(azienda, mtele, teleR2.data(), mtele[1], ACCESSO_LEGGI) == 0)
            sbCopiaGruppiEvento11_12In(teleR.data(), teleR2.data());
        char aggiuntivo[LD];
        l700.salva(aggiuntivo, LD);
        if (fnScriviEsonero190Lavoratore(parametri, azienda, sup, mtele, teleR.data(), aggiuntivo,
                                         nullptr) != 0)
            scritto = true;

        char acas[LD];
        zero.salva(acas, LD);
        fnCercaCodiceIncentivoGruppo(azienda, anno, mese, mtele + MT_LAVORATORE,
                                     intero(mtele, MT_PROGRESSIVO), acas, nullptr, GRUPPO_ACAS);
        if (!Dec::carica(acas, LD).zero()) {
            const std::vector<char> r = recordImporto(teleR.data(), zero, Dec::carica(acas, LD));
            if (fnScriviEsonero190Lavoratore(parametri, azienda, sup, mtele, r.data(), nessuno,
                                             "ACAS") != 0)
                scritto = true;
        }
        char desu[LD];
        zero.salva(desu, LD);
        fnTotaleVociTeleRV(azienda, anno, mese, mtele + MT_POSIZIONE, mtele + MT_LAVORATORE,
                           intero(mtele, MT_PROGRESSIVO), -1, "DESU", 0, 0, desu);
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
    const int azienda = intero(parametri, OPZ_AZIENDA);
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
        const int anno = intero(mtele, MT_ANNO), mese = intero(mtele, MT_MESE);
        if (anno == annoPrecedente && mese == mesePrecedente &&
            std::memcmp(posizionePrecedente, mtele + MT_POSIZIONE, LUNGHEZZA_FILTRO) == 0)
            continue;
        std::fill(teleR.begin(), teleR.end(), '\0');
        if (fnAccessoRecordTeleR(azienda, mtele, teleR.data(), mtele[1], ACCESSO_LEGGI) != 0)
            continue;
        annoPrecedente = anno;
        mesePrecedente = mese;
        std::memcpy(posizionePrecedente, mtele + MT_POSIZIONE, LUNGHEZZA_FILTRO);
        for (const char* codice : {"L903", "L906", "L553"}) {
            std::fill(teleDA.begin(), teleDA.end(), '\0');
            if (fnCercaTeleDA_AC(azienda, anno, mese, mtele + MT_POSIZIONE, codice,
                                 teleDA.data()) != 1)
                continue;
            Dec saldo = decimale(teleDA.data(), DA_DEBITO);
            for (int o : DA_DETRAZIONI)
                saldo = saldo - decimale(teleDA.data(), o);
            const std::vector<char> r =
                recordImporto(teleR.data(), saldo, decimale(teleDA.data(), DA_CREDITO));
            if (fnScriviEsonero190Lavoratore(parametri, azienda, nullptr, mtele, r.data(), nessuno,
                                             codice) != 0)
                scritto = true;
        }
    }
    return scritto ? 1 : 0;
}

int fnStampaEsonero190Azienda(char* stampa, const char* recordAzienda, int prospetto) {
    char* a = stampa + STP_AREA_TESTO;
    char* o = opzioni(stampa);
    const int azienda = intero(o, OPZ_AZIENDA);
    fnImpostaRecordStampa(stampa, TIPO_RECORD_ESONERO_190, true, LUNGHEZZA_RIGA_ESONERO_190);
    char nome[LUNGHEZZA_NOME_AZIENDA_STAMPA + 1];
    sbNomeAziendaStampa(recordAzienda, nome);
    sbAvanzamentoStampa(stampa, nome, nullptr, azienda);
    std::memset(a, ' ', LUNGHEZZA_RIGA_ESONERO_190);
    impostaIntero(a, pr::AZIENDA, 0);
    impostaIntero(a, pr::DIPENDENTE, 0);
    impostaIntero(a, pr::ANNO, 0);
    sbAzzeraRigaStampaEsonero190(a);
    std::memcpy(a + pr::CODICE_STAMPA, stampa + STP_CODICE_LAVORO, 4);
    impostaIntero(a, pr::AZIENDA, intero(recordAzienda, AZ_CODICE));
    sbNomeAziendaRigaStampa(recordAzienda, a + pr::NOME_AZIENDA);
    if (!vuoto(o + OPZ_FILTRO, LUNGHEZZA_FILTRO)) {
        std::memcpy(a + pr::ETICHETTA_FILTRO, "Matricola INPS", 14);
        std::memcpy(a + pr::FILTRO, o + OPZ_FILTRO, LUNGHEZZA_FILTRO);
    }
    fnImpostaRecordStampa(stampa, TIPO_RECORD_ESONERO_190, false, LUNGHEZZA_RIGA_ESONERO_190);

    int risultato = 0;
    if (core::caricaInt32(stampa + STP_NUMERO_DITTE) == 1) {
        const std::string lista(stampa + STP_LISTA_DIPENDENTI,
                                strnlen(stampa + STP_LISTA_DIPENDENTI, LUNGHEZZA_LISTA_STAMPA));
        const int numero = core::caricaInt32(stampa + STP_NUMERO_DIPENDENTI);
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
