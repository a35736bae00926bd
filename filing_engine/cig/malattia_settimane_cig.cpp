#include "filing_engine/cig/malattia_settimane_cig.hpp"

#include <fmt/format.h>

#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/calendar/calendario.hpp"
#include "filing_engine/calendar/calendario_cig_settimane.hpp"
#include "filing_engine/calendar/calendario_giornaliero.hpp"
#include "filing_engine/calendar/date_finestra.hpp"
#include "filing_engine/calendar/record_giorno.hpp"
#include "filing_engine/posting/aggiorna_ril_sal.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/posting/voci_informative_tele_rv.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/assenza.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;

namespace tr = pds::tele_r;
namespace cg = pds::tele_cg;
namespace pr = pds::pres;
namespace as = pds::assenza;
namespace rv = pds::tele_rv_voce;

// tele_r worker record: six week groups (week number, CIG flag, nineteen day codes), the event
// list (nineteen codes and their amounts), the month's sickness amount of record 'R'.
constexpr int TR_NUMERO_SETTIMANE = tr::TR_SETTIMANA_NUMERO.ripetizioni;
constexpr int TR_GIORNI = tr::TR_EVENTO_CODICE.ripetizioni;
constexpr int TR_EVENTI = tr::TR_EVENTO_CODICE.ripetizioni;
constexpr int LUNGHEZZA_CODICE = tr::TR_EVENTO_CODICE.lunghezza;

// tele_cg day record.
constexpr int CG_LUNGHEZZA = cg::LUNGHEZZA_RECORD;
constexpr int CG_LAYOUT = cg::tracciato.numeroLayout;
constexpr int CG_NUMERO_EVENTI = cg::TCGEVECOD.ripetizioni;

// Attendance record of a day (pres): five day entries.
constexpr int PR_NUMERO_VOCI = pr::PR_MARCA_EVENTO.ripetizioni;

// Coded item.
constexpr int VO_LUNGHEZZA = rv::tracciato.lunghezza, VO_LAYOUT = rv::tracciato.numeroLayout;

constexpr uint32_t QUALIFICATORI_MV = 0x10000 | 0x20000 | 0x40000;
constexpr int DOMENICA = 7, SABATO = 6;

bool uguale(const char* a, const char* b) {
    return std::memcmp(a, b, 3) == 0;
}
bool vuoto3(const char* c) {
    return std::memcmp(c, "   ", 3) == 0 || c[0] == '\0';
}
bool codiceMV(const char* c) {
    return uguale(c, "MV6") || uguale(c, "MV7") || uguale(c, "MV8");
}

// Day code i of week group g: the group's codes are laid out as the month's event table.
const char* codiceSlot(const char* teleR, int g, int i) {
    return pds::posto(teleR, tr::TR_SETTIMANA_EVENTI, g) + LUNGHEZZA_CODICE * i;
}
char* codiceSlot(char* teleR, int g, int i) {
    return pds::posto(teleR, tr::TR_SETTIMANA_EVENTI, g) + LUNGHEZZA_CODICE * i;
}
int numeroSettimana(const char* teleR, int g) {
    return pds::intero(teleR, tr::TR_SETTIMANA_NUMERO, g);
}
char flagCig(const char* teleR, int g) {
    return *pds::posto(teleR, tr::TR_SETTIMANA_TIPO, g);
}

int settimanaDelGiorno(int32_t giorno) {
    char data[4];
    core::salvaInt32(data, giorno);
    return fnProgressivoSettimana(data);
}

int32_t dataBusta(const char* busta, const pds::Campo& campo) {
    return pds::data(busta, campo);
}

// The row of the day in the history work area, null outside it.
const RigaEvento* riga(const RigaEvento* righe, const char* parametri, int32_t giorno) {
    if (righe == nullptr) return nullptr;
    const int k = fnIndiceGiornoFinestra(parametri, giorno);
    return k >= 1 && k <= GIORNI_FINESTRA ? righe + k : nullptr;
}

bool singolo(const char* busta) {
    return fnHaAutorizzazioneCIGSingola(busta) == 1;
}

bool giornoDiEvento(int32_t giorno, const char* busta, const char* codice) {
    return !vuoto3(codice) && fnEsisteAutorizzazioneCIGCodice(giorno, busta, codice) == 1;
}

// The week group `g` of `teleR` with the new code written on the days of the event.
int sostituisciSettimana(char* teleR, const char* teleRR, int g, const char* daSostituire,
                         const char* nuovoCodice, const char* busta,
                         const AutorizzazioneCIG* evento, int contaB) {
    const bool uno = singolo(busta);
    if (!uno) {
        if (contaB < 1) return 0;
        if (fnSettimanaContieneCodice(g, teleR, nuovoCodice) == 1) return 0;
        if (fnSettimanaContieneCodice(g, teleRR, daSostituire) != 1) return 0;
    }
    char inizio[4], fine[4];
    sbDateSettimana(numeroSettimana(teleR, g), pds::intero(busta, as::AS_ANNO), inizio, fine);
    const int32_t dal = core::caricaInt32(inizio), al = core::caricaInt32(fine);
    int esito = 0;
    for (int i = 0; i < TR_GIORNI; ++i) {
        char* slot = codiceSlot(teleR, g, i);
        if (uno) {
            if (vuoto3(slot)) break;
            if (!uguale(slot, daSostituire)) continue;
        } else if (!vuoto3(slot) &&
                   !(uguale(slot, daSostituire) &&
                     fnPeriodoCopertoAutorizzazione(evento, busta, dal, al) == 1)) {
            continue;
        }
        if (dal > evento->fine || al < evento->inizio) continue;
        if (dal == evento->fine && core::giornoSettimana(dal) == DOMENICA) continue;
        const bool libero = vuoto3(slot);
        std::memcpy(slot, nuovoCodice, 3);
        if (contaB > 0) esito = 1;
        // The week's list names the event once: the free slots after it stay free.
        if (libero) break;
    }
    return esito;
}

}  // namespace

int fnIsCodiceMalattia(const char* codice) {
    if (codice == nullptr) return 0;
    for (const char* c : {"MAL", "RIC", "MAS", "RIS", "EMO", "RIE"})
        if (uguale(codice, c)) return 1;
    return 0;
}

int fnSettimanaContieneCodice(int gruppo, const char* teleR, const char* codice) {
    if (gruppo < 0 || gruppo >= TR_NUMERO_SETTIMANE) return 0;
    for (int i = 0; i < TR_GIORNI; ++i) {
        const char* c = codiceSlot(teleR, gruppo, i);
        if (vuoto3(c)) break;
        if (uguale(c, codice)) return 1;
    }
    return 0;
}

int fnIsPrimoDelMeseInSettimanaMV(int32_t giorno, const char* codiceGiorno, const char* teleR) {
    const core::DataCivile d = core::dataDaNumero(giorno);
    const int giornoSett = core::giornoSettimana(giorno);
    if (d.giorno != 1 || giornoSett == DOMENICA) return 0;
    if (giornoSett != SABATO && !uguale(codiceGiorno, "FES")) return 0;
    const int settimana = settimanaDelGiorno(giorno);
    for (int g = 0; g < TR_NUMERO_SETTIMANE; ++g) {
        if (numeroSettimana(teleR, g) != settimana) continue;
        for (int i = 0; i < TR_GIORNI; ++i)
            if (codiceMV(codiceSlot(teleR, g, i))) return 1;
    }
    return 0;
}

int fnImportoPrimoGiornoPeriodo(const RigaEvento* righe, const char* parametri, int32_t dal,
                                int32_t al, Dec* importo) {
    for (int32_t giorno = dal; giorno > 0 && giorno <= al; ++giorno) {
        const RigaEvento* r = riga(righe, parametri, giorno);
        if (r == nullptr) continue;
        if (!r->oreEvento.zero() && r->pagaGiorno != r->pagaEvento) {
            *importo = r->oreEvento;
            return 1;
        }
    }
    return 0;
}

void sbSegnaSettimanaCIG(const char* teleR, char* teleCG, int32_t giorno, const char* /*busta*/) {
    const int settimana = settimanaDelGiorno(giorno);
    for (int g = 0; g < TR_NUMERO_SETTIMANE; ++g) {
        if (numeroSettimana(teleR, g) != settimana) continue;
        const char f = flagCig(teleR, g);
        if (f == 'X' || f == '2')
            *pds::posto(teleCG, cg::TCGTIPCOP) = '2';
        else if (f == '1')
            *pds::posto(teleCG, cg::TCGTIPCOP) = '1';
    }
}

int fnIsGiornoNonLavoratoSettimanaCIG(int azienda, int32_t giorno, const char* busta,
                                      const char* teleR) {
    // The days from the start of the whole event.
    const int32_t distanza = giorno - dataBusta(busta, as::AS_INIZIO_EVENTO);
    if (dataBusta(busta, as::AS_INIZIO_EVENTO) <= 0 || distanza < 0 || distanza > 2) return 0;
    isam::ArchivioAperto pres(fmt::format("/usr/pag/{:04d}/pres", azienda), 'r', 'm');
    if (!pres) return 0;
    std::vector<char> presenza(static_cast<std::size_t>(pres.lunghezzaRecord()), '\0');
    char data[4];
    core::salvaInt32(data, giorno);
    if (presenza.size() < static_cast<std::size_t>(pr::PR_FESTIVO.fine()) ||
        fnLeggiRecordPerData(pres.handle(), presenza.data(), pds::intero(busta, as::AS_DIPENDENTE),
                             data) != 1)
        return 0;
    // 'N' at 87: a working day, not a holiday.
    if (!pds::inizia(presenza.data(), pr::PR_FESTIVO, "N")) return 0;
    const int settimana = settimanaDelGiorno(giorno);
    for (int g = 0; g < TR_NUMERO_SETTIMANE; ++g)
        if (numeroSettimana(teleR, g) == settimana &&
            (flagCig(teleR, g) == '1' || flagCig(teleR, g) == '2'))
            return 1;
    return 0;
}

void sbContaGiorniEvento(const RigaEvento* righe, const char* parametri, const char* busta,
                         const AutorizzazioneCIG* evento, int* contaA, int* contaB, int* contaC) {
    int a = 0, b = 0, c = 0;
    const core::DataCivile inizio = core::dataDaNumero(evento->inizio);
    if (inizio.anno > 0) {
        const int giorni = fnGiorniMese(inizio.mese, inizio.anno);
        for (int d = 1; d <= giorni; ++d) {
            const int32_t giorno = core::numeroGiorno(inizio.anno, inizio.mese, d);
            const RigaEvento* r = riga(righe, parametri, giorno);
            if (r == nullptr || r->pagaGiorno == r->pagaEvento) continue;
            ++a;
            if ((r->qualificatoriBassi & QUALIFICATORI_MV) == 0) ++c;
            if (giorno >= evento->inizio && giorno <= evento->fine &&
                giornoDiEvento(giorno, busta, evento->codice))
                ++b;
        }
    }
    *contaA = a;
    *contaB = b;
    *contaC = c;
}

int fnSostituisciMalattiaSettimane(const RigaEvento* righe, const char* parametri, char* teleR,
                                   const char* teleRR, const char* daSostituire,
                                   const char* nuovoCodice, const char* busta,
                                   const AutorizzazioneCIG* evento, int* indice, Dec* totale,
                                   Dec* importo) {
    const Dec malattia = pds::dec(teleRR, tr::TR_IMPORTO_MALATTIA);
    int a = 0, b = 0, c = 0;
    sbContaGiorniEvento(righe, parametri, busta, evento, &a, &b, &c);

    int esito = 0;
    if (evento->valore1 == meseParametri(parametri) && evento->valore2 == annoParametri(parametri))
        for (int g = 0; g < TR_NUMERO_SETTIMANE; ++g)
            if (numeroSettimana(teleR, g) != 0 || !singolo(busta))
                esito |= sostituisciSettimana(teleR, teleRR, g, daSostituire, nuovoCodice, busta,
                                              evento, b);

    auto codice = [&](int m) { return pds::posto(teleR, tr::TR_EVENTO_CODICE, m); };
    auto importoSlot = [&](int m) { return pds::dec(teleR, tr::TR_EVENTO_IMPORTO, m); };
    auto salvaSlot = [&](int m, Dec v) { pds::setDec(teleR, tr::TR_EVENTO_IMPORTO, v, m); };

    if (*indice < 0) {
        for (int m = 0; m < TR_EVENTI && !vuoto3(codice(m)); ++m) {
            if (uguale(codice(m), "MAL") || codiceMV(codice(m))) *totale += importoSlot(m);
            if (uguale(codice(m), "MAL")) *indice = m;
        }
    }

    if (a == b) {
        for (int m = 0; m < TR_EVENTI; ++m)
            if (uguale(codice(m), daSostituire)) {
                std::memcpy(codice(m), nuovoCodice, 3);
                break;
            }
        *importo = malattia;
        return esito;
    }
    if (*indice < 0 || *indice >= TR_EVENTI) return esito;

    // The event's share of the month's sickness: the total and the 'R' amount by days.
    const Dec quota = arrotondatoValuta(Dec::dividi(*totale, Dec::daIntero(a)) * Dec::daIntero(b));
    const Dec quotaR =
        arrotondatoValuta(Dec::dividi(malattia, Dec::daIntero(a)) * Dec::daIntero(b));
    int nuovo = -1;
    for (int m = 0; m < TR_EVENTI; ++m)
        if ((uguale(codice(m), daSostituire) && c == 0) || uguale(codice(m), nuovoCodice) ||
            vuoto3(codice(m))) {
            nuovo = m;
            break;
        }
    if (nuovo >= 0) {
        const bool giaNuovo = uguale(codice(nuovo), nuovoCodice);
        std::memcpy(codice(nuovo), nuovoCodice, 3);
        salvaSlot(nuovo, giaNuovo ? importoSlot(nuovo) + quota : quota);
        if (c != 0 && nuovo != *indice) {
            // The share leaves the generic sickness slot; a remainder under a cent goes with it,
            // so that the month's sickness total stays whole.
            Dec resto = importoSlot(*indice) - quota;
            if (resto < Dec::daScalato(Dec::SCALA / 100)) {
                salvaSlot(nuovo, importoSlot(nuovo) + resto);
                resto = Dec();
            }
            salvaSlot(*indice, resto);
        }
    }
    *importo = quotaR;
    return esito;
}

int fnScriviGiorniMalattiaTeleCG(const RigaEvento* righe, const RigaEvento* righeAzienda,
                                 const char* parametri, const char* azienda, const char* dipendente,
                                 const char* /*datiSupplementari*/, const char* busta,
                                 const AutorizzazioneCIG* evento, const char* teleR) {
    const bool spettacolo = fnIsCategoriaSpettacoloSport(
                                dipendente, pds::posto(dipendente, pds::dip::DIP_CATEGORIA)) == 1 &&
                            annoParametri(parametri) >= 2015;
    const int codiceAzienda = pds::intero(azienda, pds::ditte::DT_DITTA);
    isam::ArchivioAperto teleCg(percorsoArchivioLav(codiceAzienda, "tele_cg"), 'u', 'a');
    if (!teleCg) return 0;
    isam::ArchivioAperto pres(fmt::format("/usr/pag/{:04d}/pres", codiceAzienda), 'r', 'm');
    if (!pres) return 0;

    int esito = 0;
    std::vector<char> presenza(static_cast<std::size_t>(pres.lunghezzaRecord()), '\0');
    std::vector<char> rec(CG_LUNGHEZZA, '\0');
    char* g = rec.data();
    const int numeroDipendente = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    for (int32_t giorno = evento->inizio; giorno > 0 && giorno <= evento->fine; ++giorno) {
        if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(g, CG_LUNGHEZZA, CG_LAYOUT) != 0) continue;
        char data[4];
        core::salvaInt32(data, giorno);
        if (presenza.size() < static_cast<std::size_t>(pr::PR_FESTIVO.fine()) ||
            fnLeggiRecordPerData(pres.handle(), presenza.data(), numeroDipendente, data) != 1)
            continue;
        const RigaEvento* r = riga(righe, parametri, giorno);
        const RigaEvento* ra = riga(righeAzienda, parametri, giorno);
        const core::DataCivile dc = core::dataDaNumero(giorno);
        for (int k = 0; k < PR_NUMERO_VOCI; ++k) {
            const char* codiceVoce = pds::posto(presenza.data(), pr::PR_MARCA_EVENTO, k);
            if (spettacolo) {
                if (fnLeggiRecordGiornoTeleCg(teleCg.handle(), g, teleR, dc.giorno, 'A') != 0)
                    continue;
                int s = 0;
                while (s < CG_NUMERO_EVENTI && !uguale(pds::posto(g, cg::TCGEVECOD, s), "MAL"))
                    ++s;
                if (s == CG_NUMERO_EVENTI) continue;
                std::memcpy(pds::posto(g, cg::TCGEVECOD, s), evento->codice,
                            cg::TCGEVECOD.lunghezza);
                *pds::posto(g, cg::TCGEVETIP, s) = r != nullptr ? r->tipoIdentificativo : ' ';
                std::memcpy(pds::posto(g, cg::TCGEVEID, s), evento->numero, cg::TCGEVEID.lunghezza);
                if (fnScriviRecord(teleCg.handle(), g, "tele_cg") != 0) esito = 1;
                break;
            }
            const int primoMV = fnIsPrimoDelMeseInSettimanaMV(giorno, codiceVoce, teleR);
            const bool pagaDiversa = r != nullptr && r->pagaGiorno != r->pagaEvento;
            if (!(((fnIsCodiceMalattia(codiceVoce) == 1 || primoMV == 1) && pagaDiversa) ||
                  fnIsGiornoNonLavoratoSettimanaCIG(codiceAzienda, giorno, busta, teleR) == 1))
                continue;

            std::memcpy(g, "AP", 2);
            // The day record's key from the worker's pay record, whose key has the same layout.
            for (const pds::Campo* c : {&cg::TCGMESE, &cg::TCGANNO, &cg::TCGMATRINPS, &cg::TCGCFDIP,
                                        &cg::TCGNUMELE, &cg::TCGDATRET})
                pds::copia(g, teleR, *c);
            pds::setIntero(g, cg::TCGGIORNO, dc.giorno);
            pds::setIntero(g, cg::TCGANNORIF, dc.anno);
            pds::setIntero(g, cg::TCGMESERIF, dc.mese);
            char dataNome[4];
            fnNomeGiornoSettimana(dc.anno, dc.mese, dc.giorno, dataNome,
                                  pds::posto(g, cg::TCGNOMEGIORNO), cg::TCGNOMEGIORNO.lunghezza);
            std::vector<char> esistente(rec);
            if (teleCg.leggiEsatto(std::span<char>(esistente.data(), esistente.size())) == 0)
                rec = esistente;
            g = rec.data();
            int n = 0;
            while (n < CG_NUMERO_EVENTI && !vuoto3(pds::posto(g, cg::TCGEVECOD, n)))
                ++n;
            if (n <= 1) {
                const Dec cento = Dec::daIntero(100);
                Dec ore;
                const Dec oreAzienda = ra != nullptr ? ra->oreEvento : Dec();
                const Dec importoVoce = pds::dec(presenza.data(), pr::PR_ORE_EVENTO, k);
                Dec primo;
                if (primoMV == 0 || !oreAzienda.zero())
                    ore = (r != nullptr ? r->oreEvento : Dec()) * cento;
                else if (uguale(codiceVoce, "FES") && !importoVoce.zero())
                    ore = importoVoce * cento;
                else if (fnImportoPrimoGiornoPeriodo(righe, parametri,
                                                     dataBusta(busta, as::AS_INIZIO),
                                                     dataBusta(busta, as::AS_FINE), &primo) == 1)
                    ore = primo * cento;
                pds::setDec(g, cg::TCGEVEORE, ore, n);
                *pds::posto(g, cg::TCGEVETIP, n) = r != nullptr ? r->tipoIdentificativo : ' ';
                std::memcpy(pds::posto(g, cg::TCGEVEID, n), evento->numero, cg::TCGEVEID.lunghezza);
                std::memcpy(pds::posto(g, cg::TCGEVECOD, n), evento->codice,
                            cg::TCGEVECOD.lunghezza);
            }
            sbSegnaSettimanaCIG(teleR, g, giorno, busta);
            if (fnScriviRecord(teleCg.handle(), g, "tele_cg") != 0) esito = 1;
            break;
        }
    }
    return esito;
}

int fnScriviVoceMalattiaCIG(const char* parametri, const char* busta, const char* mtele,
                            const char* teleR, Dec importo, const AutorizzazioneCIG* evento) {
    std::vector<char> voce(VO_LUNGHEZZA, '\0');
    char* v = voce.data();
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(v, VO_LUNGHEZZA, VO_LAYOUT) != 0) return 0;
    const char* codice = "    ";
    if (uguale(evento->codice, "MV6"))
        codice = "S116";
    else if (uguale(evento->codice, "MV7"))
        codice = "S117";
    else if (uguale(evento->codice, "MV8"))
        codice = "S118";
    std::memcpy(pds::posto(v, rv::RVV_CODICE), codice, rv::RVV_CODICE.lunghezza);
    // The item's text is the event's identifier.
    std::memset(pds::posto(v, rv::RVV_TESTO), ' ', rv::RVV_TESTO.lunghezza);
    std::memcpy(pds::posto(v, rv::RVV_TESTO), evento->numero, sizeof evento->numero);
    const core::DataCivile fine = core::dataDaNumero(dataBusta(busta, as::AS_FINE));
    pds::setIntero(v, rv::RVV_MESE_RIFERIMENTO, fine.mese);
    pds::setIntero(v, rv::RVV_ANNO_RIFERIMENTO, fine.anno);
    pds::setDec(v, rv::RVV_IMPORTO, importo);
    char importo7[7];
    importo.salva(importo7, 7);
    const char codiceTesto[5] = {codice[0], codice[1], codice[2], codice[3], '\0'};
    fnAggiornaRilSal(parametri, codiceTesto, importo7, mtele);
    return fnAggiornaVoceTeleRV(parametri, v, teleR);
}

int fnPostaVoceE775(const char* parametri, const char* mtele, Dec importo) {
    auto voce = std::make_unique<VoceDM10>();
    sbInizializzaVoceDM10(voce.get(), parametri, mtele);
    std::memcpy(voce->Codice, "E775", 4);
    importo.salva(voce->Importo, LUNGHEZZA_DECIMALE_VOCE);
    fnPostaVoceDM10(voce.get());
    return 1;
}

}  // namespace kal::filing
