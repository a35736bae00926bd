#include "filing_engine/employees/evento_pta.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/calendar/calendario.hpp"
#include "filing_engine/calendar/date_finestra.hpp"
#include "filing_engine/calendar/record_mtele_precedente.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace cg = pds::tele_cg;
namespace dp = pds::dip;
namespace dt = pds::ditte;
namespace tr = pds::tele_r;
namespace da = pds::dipa;
namespace ab = pds::abuste;
namespace lf = labor::files;
using campi::decimale;
using campi::intero;
using core::Dec;

constexpr int LD = 7;
constexpr int NUMERO_VOCI = 40;
constexpr int LUNGHEZZA_CAUSA = 2048;
// The worker's tele_r record is longer than 2,048 bytes (its fields run to 2,251): the work
// buffer holds the whole record.
constexpr int LUNGHEZZA_TELE_R = 4096;
constexpr int LAYOUT_TELE_R = 5;
constexpr int SABATO = 6;

// Week groups of tele_r, n = 0 to 5.
constexpr int NUMERO_GRUPPI = 6;
constexpr int CODICI_GRUPPO = 19;
// The month's event list.
constexpr int CODICI_MESE = 19;

constexpr char PTA[] = "PTA";

constexpr const char* TABCAE = "/usr/pag/base/tabcae";

bool codiceLiberoOPta(const char* codice) {
    const bool vuoto = (codice[0] == ' ' || codice[0] == '\0') &&
                       (codice[1] == ' ' || codice[1] == '\0') &&
                       (codice[2] == ' ' || codice[2] == '\0');
    return vuoto || std::memcmp(codice, PTA, 3) == 0;
}

bool codiceVuoto(const char* codice) {
    for (int i = 0; i < 3; ++i)
        if (codice[i] != ' ' && codice[i] != '\0') return false;
    return true;
}

// Section flag n of the worker is position n - 40 of the run-wide indicators.
constexpr int PRIMO_INDICATORE_LAVORATORE = 40;

void imposta(int indicatore) {
    IndicatoriSezioniLavoratore[indicatore - PRIMO_INDICATORE_LAVORATORE] = 'S';
}

// The kind of the worker's records the period belongs to: "P" when it starts in another month
// than the payslip's.
char tipoRecord(const char* busta) {
    const core::DataCivile inizio = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_INIZIO));
    return inizio.mese != pds::intero(busta, bu::BU_MESE) ? 'P' : 'C';
}

// The last day the period counts: its end, or the end of the arrangement when that falls earlier
// in the period-start month.
int32_t ultimoGiornoPeriodo(const char* supplementari, const char* busta) {
    const int32_t inizio = pds::data(busta, bu::BU_PERIODO_INIZIO);
    const int32_t fine = pds::data(busta, bu::BU_PERIODO_FINE);
    const int32_t fineRapporto = pds::data(supplementari, da::DA_FINE_RAPPORTO);
    if (fineRapporto <= 0 || fineRapporto >= fine) return fine;
    const core::DataCivile a = core::dataDaNumero(inizio);
    const core::DataCivile b = core::dataDaNumero(fineRapporto);
    return a.anno == b.anno && a.mese == b.mese ? fineRapporto : fine;
}

Dec percento(Dec valore, Dec aliquota) {
    return Dec::dividi(valore * aliquota, Dec::daIntero(100));
}

// The worker's percentage of the pay kept: 628 when set; else 305 x 100 / 657 to two decimals.
// Without the divisor the percentage is 0.
Dec percentualeDipendente(const char* dipendente) {
    const Dec diretta = pds::dec(dipendente, dp::DIP_PERCENTUALE_PART_TIME);
    if (!diretta.zero()) return diretta;
    const Dec ore = pds::dec(dipendente, dp::DIP_ORE_MENSILI_PROPRIE);
    const Dec divisore = pds::dec(dipendente, dp::DIP_ORE_TEMPO_PIENO);
    if (ore.zero() || divisore.zero()) return Dec{};
    return Dec::dividi(ore * Dec::daIntero(100), divisore).arrotondato(2);
}

// Puts "PTA" into the week group of `settimana`: the first group that is empty or of that week,
// unless a group of a later week comes first. True when a group was marked.
bool marcaSettimana(char* r, int settimana) {
    for (int n = 0; n < NUMERO_GRUPPI; ++n) {
        const int numeroGruppo = pds::intero(r, tr::TR_SETTIMANA_NUMERO, n);
        if (numeroGruppo > settimana) return false;
        if (numeroGruppo != 0 && numeroGruppo != settimana) continue;
        char& stato = *pds::posto(r, tr::TR_SETTIMANA_TIPO, n);
        if (stato == '0') return false;
        pds::setIntero(r, tr::TR_SETTIMANA_NUMERO, settimana, n);
        // The group's event codes, three characters each.
        char* codici = pds::posto(r, tr::TR_SETTIMANA_EVENTI, n);
        for (int k = 0; k < CODICI_GRUPPO; ++k) {
            if (codiceLiberoOPta(codici + 3 * k)) {
                std::memcpy(codici + 3 * k, PTA, 3);
                break;
            }
        }
        if (stato == ' ' || stato == 'X') stato = '2';
        return true;
    }
    return false;
}

}  // namespace

int fnVisitaBustaBonusP(char* busta, void* dati) {
    auto* trovato = static_cast<int*>(dati);
    if (busta == nullptr || trovato == nullptr) return 1;
    std::vector<char> voci(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
    if (lf::fnLAVLeggiRecordCausaleW32(busta, voci.data(), lf::MODO_LEGGI, 0) != 0) return 1;
    std::vector<char> causa(LUNGHEZZA_CAUSA, '\0');
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = core::caricaInt16(pds::posto(voci.data(), cb::CB_CODICE) + 2 * i);
        if (codice <= 0) break;
        if (fnLeggiCausa(codice, causa.data()) == 1 &&
            std::memcmp(pds::posto(causa.data(), pds::causa::CA_CLASSE), "BONUSP", 6) == 0) {
            *trovato = 1;
            break;
        }
    }
    return 1;
}

int fnBustaBaseConBonusP(const char* busta) {
    if (busta == nullptr) return 0;
    int trovato = 0;
    const int mese = pds::intero(busta, bu::BU_MESE);
    lf::fnLAVFunzioneStandardLetturaBusteW32(pds::intero(busta, bu::BU_ANNO), mese,
                                             pds::intero(busta, bu::BU_DIPENDENTE), "B", 0, mese,
                                             ' ', 0, 0, fnVisitaBustaBonusP, &trovato);
    return trovato;
}

void sbImportoRetribuzionePersaPTA(const char* azienda, const char* dipendente,
                                   const char* supplementari, const char* busta, char* importo) {
    Dec base = pds::dec(supplementari, da::DA_BASE_MENSILE);
    if (base.zero()) base = pds::dec(busta, bu::BU_RETRIBUZIONE_MENSILE);
    Dec mensile = base;
    const int cassaEdile = pds::intero(busta, bu::BU_CODICE_CASSA_EDILE);
    if (cassaEdile == 0) {
        const Dec rateo = Dec::dividi(base, Dec::daIntero(12));
        if (pds::lettera(azienda, dt::DT_TREDICESIMA) == 'S' &&
            pds::lettera(dipendente, dp::DIP_TREDICESIMA) == 'S')
            mensile += rateo;
        if (pds::lettera(azienda, dt::DT_QUATTORDICESIMA) == 'S' &&
            pds::lettera(dipendente, dp::DIP_QUATTORDICESIMA) == 'S')
            mensile += rateo;
    } else {
        std::vector<char> tabella(static_cast<std::size_t>(pds::tabcae::tracciato.lunghezza), ' ');
        if (labor::svc4::LeggiArchivioLire_Euro(cassaEdile, 0, pds::tabcae::TIPO_PRINCIPALE, TABCAE,
                                                tabella.data(), 1) == 1)
            mensile += percento(base, pds::dec(tabella.data(), pds::tabcae::TCE_40));
    }
    const int32_t inizio = pds::data(busta, bu::BU_PERIODO_INIZIO);
    const core::DataCivile meseInizio = core::dataDaNumero(inizio);
    const Dec giornaliera =
        Dec::dividi(mensile, Dec::daIntero(fnGiorniMese(meseInizio.mese, meseInizio.anno)));
    const int32_t ultimo = ultimoGiornoPeriodo(supplementari, busta);
    const int giorni = inizio > 0 && ultimo >= inizio ? ultimo - inizio + 1 : 0;
    const Dec periodo = giornaliera * Dec::daIntero(giorni);
    const Dec perso = percento(periodo, Dec::daIntero(100) - percentualeDipendente(dipendente));
    arrotondatoValuta(perso).salva(importo, LD);
}

void sbImpostaEventoPTA_TeleR(const char* parametri, const char* azienda, int fdMtele,
                              const char* mtele, const char* dipendente, const char* supplementari,
                              const char* busta, const char* altriDati, const char* voci) {
    std::vector<char> record(LUNGHEZZA_TELE_R, '\0');
    char* r = record.data();
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(r, LUNGHEZZA_TELE_R, LAYOUT_TELE_R) != 0) return;
    if (fnBustaBaseConBonusP(busta) == 0) return;

    const int ditta = aziendaParametri(parametri);
    const char tipo = tipoRecord(busta);
    const int32_t inizio = pds::data(busta, bu::BU_PERIODO_INIZIO);
    if (tipo == 'C') {
        if (fnAccessoRecordTeleR(ditta, mtele, r, 'C', ACCESSO_LEGGI) != 0) return;
        imposta(INDICATORE_PTA_RECORD_C);
    } else {
        if (fnAccessoRecordTeleR(ditta, mtele, r, 'P', ACCESSO_LEGGI) != 0) {
            // No record of the earlier month yet: it is built from the current one with the
            // worker's previous-month set; without the set the cleared buffer is declared.
            std::vector<char> corrente(LUNGHEZZA_TELE_R, '\0');
            if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(corrente.data(), LUNGHEZZA_TELE_R,
                                                           LAYOUT_TELE_R) != 0 ||
                fnAccessoRecordTeleR(ditta, mtele, corrente.data(), 'C', ACCESSO_LEGGI) != 0)
                return;
            fnAccessoRecordTeleR(ditta, mtele, corrente.data(), 'P', ACCESSO_SOLO_CHIAVE);
            const core::DataCivile meseInizio = core::dataDaNumero(inizio);
            if (fnCostruisciRecordMtele(parametri, azienda, dipendente, busta, altriDati, voci,
                                        fdMtele, mtele, corrente.data(), meseInizio.mese,
                                        meseInizio.anno, 0) == 1) {
                imposta(INDICATORE_PTA_MESE_PRECEDENTE);
                std::memcpy(r, corrente.data(), LUNGHEZZA_TELE_R);
            }
        }
        imposta(INDICATORE_PTA_RECORD_P);
    }

    // The weeks the period closes: on a Saturday, on its last day and on a month's last day,
    // up to the end of the arrangement.
    const int32_t fine = pds::data(busta, bu::BU_PERIODO_FINE);
    const int32_t fineRapporto = pds::data(supplementari, da::DA_FINE_RAPPORTO);
    bool marcata = false;
    for (int32_t giorno = inizio; inizio > 0 && giorno <= fine; ++giorno) {
        if (giorno > fineRapporto) break;
        const core::DataCivile d = core::dataDaNumero(giorno);
        const bool chiude = core::giornoSettimana(giorno) == SABATO || giorno == fine ||
                            d.giorno == fnGiorniMese(d.mese, d.anno);
        if (!chiude) continue;
        char data[4];
        core::salvaInt32(data, giorno);
        if (marcaSettimana(r, fnProgressivoSettimana(data))) marcata = true;
    }
    if (marcata) {
        for (int i = 0; i < CODICI_MESE; ++i) {
            char* codice = pds::posto(r, tr::TR_EVENTO_CODICE, i);
            if (!codiceLiberoOPta(codice)) continue;
            std::memcpy(codice, PTA, 3);
            char perso[LD];
            sbImportoRetribuzionePersaPTA(azienda, dipendente, supplementari, busta, perso);
            pds::setDec(r, tr::TR_EVENTO_IMPORTO,
                        pds::dec(r, tr::TR_EVENTO_IMPORTO, i) + Dec::carica(perso, LD), i);
            break;
        }
    }
    fnAccessoRecordTeleR(ditta, mtele, r, tipo, ACCESSO_SCRIVI);
}

void sbImpostaEventoPTA_TeleCG(const GiornoLavorabile* giorni, const char* parametri,
                               const char* /*azienda*/, const char* dipendente,
                               const char* supplementari, const char* busta, const char* altriDati,
                               const char* chiaveLavoratore) {
    char categoria[2];
    sbCodiceOPredefinito(pds::posto(dipendente, dp::DIP_CATEGORIA),
                         pds::posto(altriDati, ab::AB_CATEGORIA), categoria);
    if (pds::lettera(dipendente, dp::DIP_SPETTACOLO) != 'S') return;
    if (fnIsCategoriaSpettacoloSC_SR_SI_ST(categoria) == 0 &&
        fnIsCategoriaSpettacoloSY_SX_SZ(categoria) == 0)
        return;
    if (annoParametri(parametri) <= 2014) return;
    if (fnBustaBaseConBonusP(busta) == 0) return;
    const int32_t inizio = pds::data(busta, bu::BU_PERIODO_INIZIO);
    const int32_t fineRapporto = pds::data(supplementari, da::DA_FINE_RAPPORTO);
    if (fineRapporto <= 0 || fineRapporto < inizio) return;

    const char tipo = tipoRecord(busta);
    const std::string percorso = percorsoArchivioLav(aziendaParametri(parametri), "tele_cg");
    isam::ArchivioAperto archivio(percorso, 'u', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), percorso);
        return;
    }
    const int32_t ultimo = ultimoGiornoPeriodo(supplementari, busta);
    const core::DataCivile primo = core::dataDaNumero(inizio);
    const int base = fnGiorniDaInizioPeriodo(parametri, primo.mese, primo.anno);
    if (base < 0 || inizio <= 0) return;
    const int lunghezza = std::max(archivio.lunghezzaRecord(), cg::LUNGHEZZA_RECORD);
    std::vector<char> record(static_cast<std::size_t>(lunghezza), '\0');
    for (int32_t giorno = inizio; giorno <= ultimo; ++giorno) {
        // The day's entry: counted from the first day of the period-start month.
        const int indice = base + primo.giorno + (giorno - inizio);
        if (indice < 1 || indice >= VOCI_GIORNI_LAVORABILI) break;
        const GiornoLavorabile& voce = giorni[indice];
        if (voce.secondo != 'S') continue;
        if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(record.data(), cg::LUNGHEZZA_RECORD,
                                                       cg::tracciato.numeroLayout) != 0)
            return;
        char* r = record.data();
        const core::DataCivile d = core::dataDaNumero(giorno);
        pds::posto(r, cg::TCGTR_PER)[0] = 'A';
        pds::posto(r, cg::TCGTR_PER)[1] = tipo;
        std::memcpy(pds::posto(r, cg::TCGMESE), pds::posto(chiaveLavoratore, cg::TCGMESE),
                    static_cast<std::size_t>(cg::TCGGIORNO.offset - cg::TCGMESE.offset));
        pds::setIntero(r, cg::TCGGIORNO, d.giorno);
        pds::setIntero(r, cg::TCGANNORIF, d.anno);
        pds::setIntero(r, cg::TCGMESERIF, d.mese);
        char data[4];
        fnNomeGiornoSettimana(d.anno, d.mese, d.giorno, data, pds::posto(r, cg::TCGNOMEGIORNO),
                              cg::TCGNOMEGIORNO.lunghezza);
        archivio.leggiEsatto(
            std::span<char>(record.data(), static_cast<std::size_t>(archivio.lunghezzaRecord())));
        int slot = 0;
        while (slot < cg::NUMERO_EVENTI && !codiceVuoto(pds::posto(r, cg::TCGEVECOD, slot)))
            ++slot;
        if (slot < 2) {
            std::memcpy(pds::posto(r, cg::TCGEVECOD, slot), PTA, cg::TCGEVECOD.lunghezza);
            pds::setDec(r, cg::TCGEVEORE, voce.oreTotali * Dec::daIntero(100), slot);
        }
        char& stato = *pds::posto(r, cg::TCGTIPCOP);
        if (stato == ' ' || stato == 'X') stato = '2';
        if (fnScriviRecord(archivio.handle(), r, "tele_cg") != 0) return;
    }
}

}  // namespace kal::filing
