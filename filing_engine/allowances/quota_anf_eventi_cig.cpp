/*
 * Spreads an amount over the CIG events of one payslip, in proportion to the CIG days counted for
 * each. Both public functions run the same ripartisci and differ only in the event kinds they
 * accept. For each pay item it finds the event, chooses the item code and the worker key, counts
 * the days, posts the share and lowers the caller's amount. Fund events can be posted under a
 * second key with the allowance code, while the other items also update the worker's balances
 * through fnAggiornaRilSal.
 */
#include "filing_engine/allowances/quota_anf_eventi_cig.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/allowances/quota_anf_cig.hpp"
#include "filing_engine/allowances/voce_anf.hpp"
#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/calendar/cig_eventi.hpp"
#include "filing_engine/cig/massimale_cig_2022.hpp"
#include "filing_engine/cig/periodo_da_aprile_2021.hpp"
#include "filing_engine/cig/unicig_record.hpp"
#include "filing_engine/posting/aggiorna_ril_sal.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/voci_informative_tele_rv.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"

namespace kal::filing {

namespace {

using core::Dec;

namespace bu = pds::buste;
namespace eb = pds::evcigbs;
namespace vv = pds::tele_rv_voce;

constexpr int LD = 7;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_PERCORSO = 260;
// Before September 2020 the ordinary share carries "N" instead of the event's identifier.
constexpr int PERIODO_IDENTIFICATIVO = 2020 * 12 + 9;
// From June 2022 the solidarity-fund items share the allowance arrears.
constexpr int PERIODO_CIGFI = 2022 * 12 + 6;

// The base-event kinds of the two spreads.
struct TipiEvento {
    // Kind the payslip's event record must have for a pay item of class "CIGOR".
    int ordinaria;
    // Kind required for a pay item of class "CIGFI".
    int fondo;
};

bool vuoto(const char* testo, int n) {
    for (int k = 0; k < n; ++k)
        if (testo[k] != ' ' && testo[k] != '\0') return false;
    return true;
}

// The whole class must match, not just its start: "CIGOR" accepts "CIGOR" followed by a space, but
// not "CIGORX". The length is tested first, so the character after the name is not read when the
// name fills the field.
bool classe(const char* causa, std::string_view nome) {
    return pds::testo(causa, pds::causa::CA_CLASSE).substr(0, nome.size()) == nome &&
           (pds::causa::CA_CLASSE.lunghezza == static_cast<int>(nome.size()) ||
            pds::posto(causa, pds::causa::CA_CLASSE)[nome.size()] == ' ');
}

// Returns the result of the last posting tried, or 0 when no item got that far. It is not a count
// of items, and a failed last posting hides earlier ones that succeeded.
int ripartisci(TipiEvento tipi, const char* parametri, const char* supplementari, const char* busta,
               const char* causali, const char* chiaveLavoratore, int anno, int mese,
               const char* codice, char* importo, const char* codiceAssegno) {
    if (parametri == nullptr || busta == nullptr || causali == nullptr ||
        chiaveLavoratore == nullptr || importo == nullptr || codice == nullptr)
        return 0;
    const int azienda = aziendaParametri(parametri);
    char percorso[LUNGHEZZA_PERCORSO];
    if (fnPathArchivioEvCigBs(azienda, percorso, sizeof percorso) == 0) return 0;
    // A view cannot be built from a null pointer; without an allowance code the view is empty and
    // the fund items stay excluded.
    const std::string_view assegno =
        codiceAssegno != nullptr ? std::string_view(codiceAssegno, 4) : std::string_view{};
    // The payslip's own year and month decide here, not the month of reference: May 2022 is 24269
    // and stays out, June 2022 is 24270 and is admitted.
    const bool cigfiAmmessa =
        (assegno == "L036" || assegno == "F110") &&
        pds::intero(busta, bu::BU_ANNO) * 12 + pds::intero(busta, bu::BU_MESE) >= PERIODO_CIGFI;
    const bool daAprile2021 = fnIsDaAprile2021(parametri) == 1;
    const int32_t inizio = pds::data(busta, bu::BU_PERIODO_INIZIO);
    const int32_t fine = pds::data(busta, bu::BU_PERIODO_FINE);
    const core::DataCivile ultimo = core::dataDaNumero(fine);
    const int giorniPeriodo = fine - inizio + 1;
    // The payslip's month is used only when both values are 0, unlike in fnQuotaANFCigOrdinaria,
    // where one zero is enough.
    if (anno == 0 && mese == 0) {
        anno = ultimo.anno;
        mese = ultimo.mese;
    }
    // Every share is taken on the amount given and capped at what the earlier ones left.
    const Dec base = Dec::carica(importo, LD);
    Dec residuo = base;
    int esito = 0;
    std::vector<char> causa(LUNGHEZZA_RECORD, '\0'), cigBusta(LUNGHEZZA_RECORD, '\0'),
        evento(LUNGHEZZA_RECORD, '\0'), voce(LUNGHEZZA_VOCE_INFORMATIVA, '\0');
    for (int i = 0; i < pds::cbuste::CB_CODICE.ripetizioni && residuo.segno() > 0; ++i) {
        const int codiceVoce = pds::intero(causali, pds::cbuste::CB_CODICE, i);
        if (codiceVoce == 0) break;
        if (fnLeggiCausa(codiceVoce, causa.data()) != 1) continue;
        bool fondo = false;
        if (classe(causa.data(), "CIGFI")) {
            if (!cigfiAmmessa) continue;
            fondo = true;
        } else if (!classe(causa.data(), "CIGOR")) {
            continue;
        }
        if (fnLeggiEvCigBs(percorso, busta, codiceVoce, cigBusta.data()) != 1) continue;
        const int tipo = pds::intero(cigBusta.data(), eb::EB_TIPO_CIG);
        // A fund item needs its own kind and also the run condition tested above; an ordinary item
        // needs only its kind.
        if (fondo ? (tipo != tipi.fondo || !daAprile2021) : tipo != tipi.ordinaria) continue;
        if (fnLeggiEventoCIG(azienda, pds::intero(cigBusta.data(), eb::EB_ANNO),
                             pds::intero(cigBusta.data(), eb::EB_MESE),
                             pds::intero(busta, bu::BU_POSIZIONE_INPS),
                             pds::intero(cigBusta.data(), eb::EB_EVENTO), evento.data()) != 1)
            continue;
        // Points into the event buffer, so it holds only until the next round reads another event.
        const char* identificativo = pds::posto(evento.data(), pds::evcig::EC_AUTORIZZAZIONE);

        // The item code, and for a fund share of the worker's UniEmens-CIG items his key there:
        // the key of his tele_r record under the family 'U', the key of his elements.
        std::vector<char> chiave(chiaveLavoratore,
                                 chiaveLavoratore + pds::tele_r::tracciato.lunghezza);
        // Stays null unless the payslip ends after 2021 and the event passes the test below; such
        // an item is then skipped without touching the amount.
        const char* codiceVoceCig = nullptr;
        bool cig = false;
        if (ultimo.anno > 2021 && fnTestCigMassimaleUnico2022(evento.data()) == 1) {
            codiceVoceCig = codice;
            if (fondo && codiceAssegno != nullptr) {
                // Only the first byte of the copied key changes, so the caller's key keeps its
                // family for the balances and the next rounds.
                chiave[0] = 'U';
                if (fnCercaUnicigR(azienda, chiave.data(), identificativo) == 1) {
                    codiceVoceCig = codiceAssegno;
                    cig = true;
                } else {
                    // With no record found under 'U', the share goes to the caller's worker record
                    // under the ordinary code.
                    chiave[0] = chiaveLavoratore[0];
                }
            }
        }
        if (codiceVoceCig == nullptr || vuoto(codiceVoceCig, 4)) continue;
        if (fnPreparaVoceANF(voce.data(), codiceVoceCig, mese, anno, Dec{}) == 0) continue;

        int giorni = 0;
        fnContaGiorniCigPresenze(azienda, busta, pds::posto(cigBusta.data(), eb::EB_DATA_INIZIO),
                                 pds::posto(cigBusta.data(), eb::EB_DATA_FINE), &giorni,
                                 fondo ? "CIGFI" : "CIGOR");
        if (giorniPeriodo <= 0) continue;
        // With 9 CIG days in a period of 30 the percentage is 30, so a base of 50.00 gives 15.00.
        const Dec percentuale =
            Dec::dividi(Dec::daIntero(giorni * 100LL), Dec::daIntero(giorniPeriodo));
        const Dec quota = arrotondatoValuta(Dec::dividi(base * percentuale, Dec::daIntero(100)));
        if (quota.segno() <= 0) continue;

        if (cig) {
            const char* richiedente =
                supplementari != nullptr
                    ? pds::posto(supplementari, pds::dipa::DA_CODICE_FISCALE_VOCI)
                    : nullptr;
            // In the 'U' family the item's identifier is a person: the applicant, or the worker
            // when the master is missing or its code is blank. The event's identifier goes into a
            // field of its own.
            sbImpostaIdentificativoVoceANF(
                voce.data(),
                richiedente != nullptr &&
                        !vuoto(richiedente, pds::dipa::DA_CODICE_FISCALE_VOCI.lunghezza)
                    ? richiedente
                    : pds::posto(chiaveLavoratore, pds::tele_r::TR_LAVORATORE));
            pds::setTesto(
                voce.data(), vv::RVV_IDENTIFICATIVO,
                std::string_view(identificativo, pds::evcig::EC_AUTORIZZAZIONE.lunghezza));
        } else {
            // Although the payslip ends after 2021, the month of reference can be older: August
            // 2020 writes "N", September 2020 the event's identifier.
            sbImpostaIdentificativoVoceANF(voce.data(), anno * 12 + mese < PERIODO_IDENTIFICATIVO
                                                            ? "N               "
                                                            : identificativo);
        }
        const Dec parte = quota < residuo ? quota : residuo;
        sbImpostaImportoVoceANF(voce.data(), parte);
        // The copied key decides which record receives the item, the caller's or the one under
        // 'U'.
        esito = fnAggiornaVoceTeleRV(parametri, voce.data(), chiave.data());
        if (esito < 1) continue;
        // Shares posted under 'U' leave the balances alone; the others pass the same capped amount
        // on with the caller's key.
        if (!cig) {
            char campo[LD];
            parte.salva(campo, LD);
            fnAggiornaRilSal(parametri, pds::posto(voce.data(), vv::RVV_CODICE), campo,
                             chiaveLavoratore);
        }
        // Reached only after a successful posting, so a refused share remains in the caller's
        // amount and is available to later events.
        residuo -= parte;
        residuo.salva(importo, LD);
    }
    return esito;
}

}  // namespace

int fnRipartisciImportoSuEventiCIG(const char* parametri, const char* supplementari,
                                   const char* busta, const char* causali,
                                   const char* chiaveLavoratore, int anno, int mese,
                                   const char* codice, char* importo, const char* voceAssegno) {
    // Accepts kind 9 for ordinary items and kind 10 for fund items.
    return ripartisci({9, 10}, parametri, supplementari, busta, causali, chiaveLavoratore, anno,
                      mese, codice, importo, voceAssegno);
}

int fnVociAnfEventiCigBusta(const char* parametri, const char* supplementari, const char* busta,
                            const char* causali, const char* chiaveLavoratore, int anno, int mese,
                            const char* codice, char* importo, const char* codiceIntegrazione) {
    // Accepts kinds 13 and 14 instead, so an event record shared out by
    // fnRipartisciImportoSuEventiCIG is never taken here as well.
    return ripartisci({13, 14}, parametri, supplementari, busta, causali, chiaveLavoratore, anno,
                      mese, codice, importo, codiceIntegrazione);
}

}  // namespace kal::filing
