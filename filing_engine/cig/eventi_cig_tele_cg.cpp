#include "filing_engine/cig/eventi_cig_tele_cg.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/calendar/calendario_giornaliero.hpp"
#include "filing_engine/calendar/regola_giorno_lavorato.hpp"
#include "filing_engine/calendar/tabella_codici.hpp"
#include "filing_engine/tfr_funds/fondo_solidarieta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/banche.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sindac.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace cg = pds::tele_cg;
namespace dt = pds::ditte;

constexpr int LUNGHEZZA_RECORD = cg::LUNGHEZZA_RECORD;
constexpr int LUNGHEZZA_CODICE = 3;
constexpr int LUNGHEZZA_ID = 16;
constexpr int CELLE_CODICI = 44;
constexpr int DT_FONDO = 1189;
// Key bytes of the day records: family, kind, then month to pay-data number; the day at 36.
constexpr int CHIAVE_LAVORATORE = 34;
constexpr int CHIAVE_GIORNO = 36;
// The slot of a day record, from its code.
constexpr int SLOT_TIPO_ID = 10;
constexpr int SLOT_ID = 11;
constexpr int SLOT_PAGAMENTO_DIRETTO = 27;
// The event record.
constexpr int EV_NUMERO = 36;
constexpr int EV_TIPO_ID = 38;
constexpr int EV_ID = 39;
constexpr int EV_QUALIFICA = 55;
constexpr int EV_QUALIFICA_1 = 56;
constexpr int EV_PAGAMENTO_DIRETTO = 86;
constexpr int EV_IBAN = 87;
constexpr int EV_SINDACATO = 114;
constexpr int EV_TOTALE = 118;
constexpr int EV_DETRAZIONI_LAVORATORE = 132;
constexpr int EV_DETRAZIONI_FAMILIARI = 133;
// The supplementary record.
constexpr int SUP_QUALIFICA = 6;
constexpr int SUP_QUALIFICA_1 = 7;
constexpr int LUNGHEZZA_QUALIFICHE = 30;
constexpr int SUP_SINDACATO = 37;
constexpr int SUP_IBAN = 207;
// The employee master: IBAN elements and deduction flags.
constexpr int DIP_PAESE = 1939;
constexpr int DIP_CONTROLLO = 1941;
constexpr int DIP_CIN = 1950;
constexpr int DIP_BANCA = 615;
constexpr int DIP_CONTO = 959;
constexpr int LUNGHEZZA_CONTO = 15;
constexpr int LUNGHEZZA_CONTO_IBAN = 12;
constexpr int DIP_DETRAZIONI = 1794;
constexpr int DIP_DETRAZIONI_LAVORATORE = 543;
constexpr int DIP_DETRAZIONI_FAMILIARI = 1601;
// Table kinds of the shared tables.
constexpr int TABELLA_BANCHE = 32;
constexpr int TABELLA_SINDACATI = 83;
// The company record's months of the yearly grid and the grid record.
constexpr int DT_MESI_GRIGLIA = 136;
constexpr int CC_ANNO = 36;
constexpr int CC_MESI = 37;
constexpr int CC_GIORNI = 50;
constexpr int INIZIO_MESE_GRIGLIA[] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};

bool pieno(const char* campo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (campo[i] != ' ' && campo[i] != '\0') return true;
    return false;
}

// The CIG codes of the event records, with the solidarity fund's codes in place of AOR, ASR, AIO
// and AIS when the payslip has a fund table.
std::vector<char> tabellaCodiciCig(const char* azienda, const char* busta) {
    std::vector<char> tabella(CELLE_CODICI * LUNGHEZZA_CELLA_CODICE, '\0');
    const auto cella = [&](int i, const char* codice) {
        std::memcpy(tabella.data() + i * LUNGHEZZA_CELLA_CODICE, codice, LUNGHEZZA_CODICE);
    };
    const char* fissi[] = {"CGO", "CGS", "CGD", "SOL", "COR", "CSR", "CDR", "SLR"};
    for (int i = 0; i < 8; ++i)
        cella(2 + i, fissi[i]);
    const char* fondo[] = {"AOR", "ASR", "AIO", "AIS"};
    for (int i = 0; i < 4; ++i)
        cella(14 + i, fondo[i]);
    std::vector<char> f(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, 0);
    if (fnLeggiFondoSolidarieta(
            campi::intero(azienda, dt::DT_DITTA.offset), campi::intero(azienda, DT_FONDO),
            campi::intero(busta, pds::buste::BU_POSIZIONE_INPS.offset), f.data(), busta) == 1) {
        const int campiFondo[] = {63, 66, 375, 378};
        for (int i = 0; i < 4; ++i) {
            char nuovo[LUNGHEZZA_CELLA_CODICE] = {};
            std::memcpy(nuovo, f.data() + campiFondo[i], LUNGHEZZA_CODICE);
            fnSostituisciCodiceTabella(tabella.data(), CELLE_CODICI, fondo[i], nuovo);
        }
    }
    return tabella;
}

bool codiceCig(const std::vector<char>& tabella, const char* codice) {
    for (int i = 0; i < CELLE_CODICI; ++i) {
        const char* c = tabella.data() + i * LUNGHEZZA_CELLA_CODICE;
        if (c[0] != '\0' && std::memcmp(c, codice, LUNGHEZZA_CODICE) == 0) return true;
    }
    return false;
}

// The worker's day records of the kind, in key order: for 'C' those of the pay-data number.
std::vector<std::vector<char>> giorniLavoratore(isam::ArchivioAperto& arc,
                                                const char* datiRetributivi, char tipo) {
    std::vector<std::vector<char>> giorni;
    std::vector<char> r(static_cast<std::size_t>(arc.lunghezzaRecord()), 0);
    if (r.size() < static_cast<std::size_t>(LUNGHEZZA_RECORD)) return giorni;
    r[0] = 'A';
    r[1] = tipo;
    const int confronto = tipo == 'C' ? CHIAVE_GIORNO : CHIAVE_LAVORATORE;
    std::memcpy(r.data() + 2, datiRetributivi + 2, static_cast<std::size_t>(confronto - 2));
    const std::vector<char> chiave(r.begin(), r.begin() + confronto);
    for (int rc = arc.leggiDaChiave(r);
         rc == 0 && std::memcmp(r.data(), chiave.data(), chiave.size()) == 0;
         rc = arc.leggiSuccessivo(r))
        giorni.push_back(r);
    return giorni;
}

}  // namespace

int fnCostruisciIBAN(const char* dipendente, const char* supplementare, char* iban, int* errore) {
    int incompleto = 1;
    if (supplementare != nullptr && pieno(supplementare + SUP_IBAN, LUNGHEZZA_IBAN)) {
        std::memcpy(iban, supplementare + SUP_IBAN, LUNGHEZZA_IBAN);
        incompleto = 0;
    } else if (pieno(dipendente + DIP_PAESE, 2)) {
        std::memcpy(iban, dipendente + DIP_PAESE, 2);
        const int controllo = campi::intero(dipendente, DIP_CONTROLLO);
        // Check digits are two digits: anything else leaves the IBAN incomplete.
        if (controllo > 0 && controllo <= 99) {
            iban[2] = static_cast<char>('0' + controllo / 10);
            iban[3] = static_cast<char>('0' + controllo % 10);
            if (pieno(dipendente + DIP_CIN, 1)) {
                iban[4] = dipendente[DIP_CIN];
                const int banca = campi::intero(dipendente, DIP_BANCA);
                std::vector<char> r(pds::banche::tracciato.lunghezza, ' ');
                if (banca != 0 &&
                    labor::svc4::LeggiArchivioLire_Euro(banca, 0, TABELLA_BANCHE,
                                                        "/usr/base/banche", r.data(), 0) == 1 &&
                    pieno(r.data() + pds::banche::BA_ABI.offset, 5) &&
                    pieno(r.data() + pds::banche::BA_CAB.offset, 5)) {
                    std::memcpy(iban + 5, r.data() + pds::banche::BA_ABI.offset, 5);
                    std::memcpy(iban + 10, r.data() + pds::banche::BA_CAB.offset, 5);
                    // The account number without blanks and leading zeros, right-aligned over
                    // twelve zeros; one with more than twelve significant characters does not fit
                    // and leaves the IBAN incomplete rather than cut.
                    std::string conto(dipendente + DIP_CONTO, LUNGHEZZA_CONTO);
                    for (char& c : conto)
                        if (c == '\0') c = ' ';
                    const auto inizio = conto.find_first_not_of(" 0");
                    const auto fine = conto.find_last_not_of(' ');
                    if (pieno(dipendente + DIP_CONTO, LUNGHEZZA_CONTO)) {
                        const std::string cifre = inizio == std::string::npos || fine < inizio
                                                      ? std::string()
                                                      : conto.substr(inizio, fine - inizio + 1);
                        if (cifre.size() <= static_cast<std::size_t>(LUNGHEZZA_CONTO_IBAN)) {
                            std::memset(iban + 15, '0', LUNGHEZZA_CONTO_IBAN);
                            std::memcpy(iban + LUNGHEZZA_IBAN - cifre.size(), cifre.data(),
                                        cifre.size());
                            incompleto = 0;
                        }
                    }
                }
            }
        }
    }
    if (errore != nullptr) *errore = incompleto;
    return incompleto;
}

int fnCostruisciRecordEventiCig(const char* parametri, const char* datiRetributivi,
                                const char* azienda, const char* dipendente,
                                const char* supplementare, const char* busta, char tipo) {
    std::vector<char> nuovo(LUNGHEZZA_RECORD, 0);
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(nuovo.data(), LUNGHEZZA_RECORD,
                                                   cg::tracciatoB.numeroLayout) != 0)
        return 0;
    const std::vector<char> vuoto = nuovo;
    const std::vector<char> tabella = tabellaCodiciCig(azienda, busta);
    std::string identificativo(LUNGHEZZA_ID, ' ');
    core::Dec totale;
    const std::string percorso = percorsoArchivioLav(aziendaParametri(parametri), "tele_cg");
    isam::ArchivioAperto arc(percorso, 'u', 'a');
    if (!arc) return 1;
    int esito = 0;
    for (const std::vector<char>& giorno : giorniLavoratore(arc, datiRetributivi, tipo)) {
        for (int k = 0; k < cg::NUMERO_EVENTI; ++k) {
            const char* slot = giorno.data() + cg::INIZIO_EVENTI + cg::PASSO_EVENTO * k;
            if (!pieno(slot, LUNGHEZZA_CODICE) || !codiceCig(tabella, slot) ||
                !pieno(slot + SLOT_TIPO_ID, 1))
                continue;
            nuovo = vuoto;
            std::memcpy(nuovo.data(), giorno.data(), CHIAVE_GIORNO);
            nuovo[0] = 'B';
            const int numero = fnProssimoProgressivoEventoCig(nuovo.data(), percorso.c_str());
            core::salvaInt16(nuovo.data() + EV_NUMERO,
                             static_cast<int16_t>(numero > 0 ? numero : 1));
            nuovo[EV_TIPO_ID] = slot[SLOT_TIPO_ID];
            std::memcpy(nuovo.data() + EV_ID, slot + SLOT_ID, LUNGHEZZA_ID);
            if (identificativo.compare(0, LUNGHEZZA_ID, slot + SLOT_ID, LUNGHEZZA_ID) != 0) {
                identificativo.assign(slot + SLOT_ID, LUNGHEZZA_ID);
                totale = core::Dec{};
            }
            totale += campi::decimale(giorno.data(), cg::INIZIO_IMPORTI_EVENTI + 7 * k);
            campi::salvaDecimale(nuovo.data(), EV_TOTALE, totale);
            std::vector<char> registrato = nuovo;
            if (fnCercaEventoCigTeleCg(registrato.data(), percorso.c_str()) == 1) {
                campi::salvaDecimale(registrato.data(), EV_TOTALE, totale);
                nuovo = registrato;
            } else {
                nuovo[EV_QUALIFICA] = supplementare[SUP_QUALIFICA];
                std::memcpy(nuovo.data() + EV_QUALIFICA_1, supplementare + SUP_QUALIFICA_1,
                            LUNGHEZZA_QUALIFICHE);
                nuovo[EV_PAGAMENTO_DIRETTO] = slot[SLOT_PAGAMENTO_DIRETTO];
                if (slot[SLOT_PAGAMENTO_DIRETTO] == 'S') {
                    fnCostruisciIBAN(dipendente, supplementare, nuovo.data() + EV_IBAN, nullptr);
                    const int sindacato = campi::intero(supplementare, SUP_SINDACATO);
                    std::vector<char> s(pds::sindac::tracciato.lunghezza, ' ');
                    if (sindacato != 0 && labor::svc4::LeggiArchivioLire_Euro(
                                              sindacato, 0, TABELLA_SINDACATI,
                                              "/usr/pag/base/sindac", s.data(), 0) == 1)
                        std::memcpy(nuovo.data() + EV_SINDACATO,
                                    s.data() + pds::sindac::SI_CODICE_INPS.offset, 4);
                    const bool senzaEsclusione = dipendente[DIP_DETRAZIONI] == 'N';
                    nuovo[EV_DETRAZIONI_LAVORATORE] =
                        senzaEsclusione && dipendente[DIP_DETRAZIONI_LAVORATORE] == 'S' ? 'S' : 'N';
                    nuovo[EV_DETRAZIONI_FAMILIARI] =
                        senzaEsclusione && dipendente[DIP_DETRAZIONI_FAMILIARI] == 'S' ? 'S' : 'N';
                }
            }
            if (fnScriviRecord(arc.handle(), nuovo.data(), percorso.c_str()) != 0) {
                esito = 1;
                break;
            }
        }
    }
    return esito;
}

int fnCostruisciGrigliaGiorniAnno(const RigaEvento* righe, const GiornoLavorabile* tabella,
                                  const char* parametri, int archivioTeleP,
                                  const char* datiRetributivi, const char* azienda,
                                  const char* dipendente, const char* supplementare,
                                  const char* busta) {
    std::vector<char> griglia(LUNGHEZZA_GRIGLIA_ANNO, 0);
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(griglia.data(), LUNGHEZZA_GRIGLIA_ANNO,
                                                   pds::tele_p::tracciatoC.numeroLayout) != 0)
        return -1;
    griglia[0] = 'C';
    griglia[1] = 'C';
    std::memcpy(griglia.data() + 2, datiRetributivi + 2, CHIAVE_GIORNO - 2);
    std::vector<char> registrata = griglia;
    if (isam::isamrk(archivioTeleP, registrata.data(), 0) == 0) griglia = registrata;

    PeriodiCalendario p;
    sbPeriodiCalendario(parametri, azienda, busta, &p);
    const bool mesePrecedente =
        fnDecisioneMesePrecedente(righe, tabella, parametri, p, nullptr, azienda, dipendente,
                                  supplementare, busta, true) == 1;
    const bool presenzeSenzaPeriodo =
        azienda[dt::DT_424.offset] == 'S' && azienda[dt::DT_569.offset] != 'S';
    bool segnata = false;
    int settimana = 0;
    for (int32_t g = p.inizioFinestra; g <= p.fineFinestra; ++g) {
        const int k = fnIndiceGiornoFinestra(parametri, g);
        if (k < 1 || k > GIORNI_FINESTRA) continue;
        if (fnGiornoRicalcoloSettimana(p, g) == 1)
            settimana = fnSettimanaConGiornoLavorabile(righe, tabella, parametri, p, g);
        if (righe[k].stato == GIORNO_NON_IN_FORZA || (p.fineRapporto != 0 && g > p.fineRapporto))
            continue;
        if (mesePrecedente && giornoCompreso(g, p.inizioMesePrecedente, p.fineMesePrecedente)) {
            if (!giornoCompreso(g, p.dalPrecedente, p.alPrecedente) || presenzeSenzaPeriodo)
                continue;
        } else if (!giornoCompreso(g, p.inizioMeseCorrente, p.fineMeseCorrente) ||
                   !giornoCompreso(g, p.dalCorrente, p.alCorrente)) {
            continue;
        }
        const core::DataCivile d = core::dataDaNumero(g);
        core::salvaInt16(griglia.data() + CC_ANNO, static_cast<int16_t>(d.anno));
        if (azienda[DT_MESI_GRIGLIA + d.mese] != 'X') continue;
        griglia[static_cast<std::size_t>(CC_MESI + d.mese)] = 'X';
        const char lavorato =
            fnGiornoLavorato(tabella[k], righe[k], settimana, supplementare[5], -1);
        griglia[static_cast<std::size_t>(CC_GIORNI + INIZIO_MESE_GRIGLIA[d.mese - 1] + d.giorno -
                                         1)] = lavorato == 'S' ? 'X' : ' ';
        segnata = true;
    }
    if (!segnata) return 0;
    return fnScriviRecord(archivioTeleP, griglia.data(), "tele_p") == 0 ? 1 : -1;
}

}  // namespace kal::filing
