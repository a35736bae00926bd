#include "payslip_engine/causali/scadenze_apprendistato.hpp"
#include "payslip_engine/causali/elementi_aggiuntivi.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/testata/data_riferimento_busta.hpp"
#include "payslip_engine/testata/fine_apprendistato.hpp"
#include "payslip_engine/testata/visite_contratto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabco_voci.hpp"
#include "platform/labor/intervallo_apprendista.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/tabelle_contratto.hpp"

namespace kal::payslip {

namespace {

namespace ac = labor::accordi;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace tc = pds::tabco;

constexpr int MASSIMO_RIGHE = 20;
constexpr int LUNGHEZZA_RIGA = 50;
constexpr const char* CARTELLA_TABELLE = "/usr/pag/base";

// The deadlines report: at most twenty lines of fifty characters.
struct Resoconto {
    std::vector<std::string> righe;
    int anno = 0;
    int mese = 0;
    bool pieno() const { return static_cast<int>(righe.size()) >= MASSIMO_RIGHE; }
    bool nelMese(int32_t data) const {
        if (data == 0) return false;
        const core::DataCivile d = core::dataDaNumero(data);
        return d.anno == anno && d.mese == mese;
    }
    void aggiungi(const char* formato, int32_t data) {
        if (!nelMese(data) || pieno()) return;
        const core::DataCivile d = core::dataDaNumero(data);
        char testo[LUNGHEZZA_RIGA + 1];
        std::snprintf(testo, sizeof testo, formato, d.giorno, d.mese, d.anno);
        righe.emplace_back(testo);
    }
    void aggiungiLibera(std::string_view descrizione, int32_t data) {
        if (!nelMese(data) || pieno()) return;
        const core::DataCivile d = core::dataDaNumero(data);
        char testo[LUNGHEZZA_RIGA + 1];
        const std::string descr(descrizione);
        std::snprintf(testo, sizeof testo, " %s il %d/%d/%d.", descr.c_str(), d.giorno, d.mese,
                      d.anno);
        righe.emplace_back(testo);
    }
};

// The contract's minimum-pay periods of the first level read that expire in the month, after the
// lines the report already holds and within its twenty lines.
void scadenzeMinimiDelMese(ac::StrutturaArchTabco* richiesta, Resoconto& r) {
    StatoVisitaPeriodo stato;
    stato.anno = r.anno;
    stato.mese = r.mese;
    for (const std::string& riga : r.righe) {
        if (stato.numeroScadenze >= MASSIMO_SCADENZE) break;
        MessaggioScadenza& m = stato.scadenze[stato.numeroScadenze++];
        std::snprintf(m.testo, sizeof m.testo, "%s", riga.c_str());
    }
    if (stato.numeroScadenze >= MASSIMO_SCADENZE) return;
    ac::fnLetturaArchivioTabcoPER_W32(richiesta, fnVisitaScadenzaMinimiRetributivi, &stato);
    for (int n = static_cast<int>(r.righe.size()); n < stato.numeroScadenze; ++n)
        r.righe.emplace_back(stato.scadenze[n].testo);
}

void scadenzeDelMese(const char* a, Resoconto& r) {
    if (pds::lettera(a, dip::DIP_AVVISO_SCADENZE) == 'S' &&
        pds::lettera(a, dip::DIP_AVVISO_SCADENZE_LIBERE) == 'S') {
        r.aggiungi(" Scadenza CFL il %d/%d/%d.", pds::data(a, dip::DIP_SCADENZA_CFL));
        r.aggiungi(" Scadenza Apprendistato il %d/%d/%d.",
                   pds::data(a, dip::DIP_SCADENZA_APPRENDISTATO));
        r.aggiungi(" Scadenza intermedia Apprend. il %d/%d/%d.",
                   pds::data(a, dip::DIP_SCADENZA_INTERMEDIA_APPRENDISTATO));
        r.aggiungi(" Scadenza contratti a termine il %d/%d/%d.",
                   pds::data(a, dip::DIP_SCADENZA_TERMINE));
        r.aggiungi(" Visita Medica il %d/%d/%d.", pds::data(a, dip::DIP_VISITA_MEDICA));
        for (int i = 0; i < 4; ++i)
            r.aggiungiLibera(pds::testo(a, dip::DIP_DESCRIZIONE_SCADENZA_LIBERA, i),
                             pds::data(a, dip::DIP_SCADENZA_LIBERA, i));
    }
    r.aggiungi(" Scatto d'anzianita' il %d/%d/%d.", pds::data(a, dip::DIP_DATA_SCATTO));
    for (int i = 0; i < 5; ++i)
        r.aggiungi(" Variazione di Qualifica il %d/%d/%d.", pds::data(a, dip::DIP_STORICO_DATA, i));
}

int32_t ultimoGiornoPeriodo(const CalcoloBustaContext* ctx) {
    const int anno = ctx->annoRiferimento;
    const int mese = ctx->meseRiferimento;
    return core::dataValida(anno, mese, 1)
               ? core::numeroGiorno(anno, mese, fnGiorniMese(mese, anno))
               : 0;
}

int domandaScadenza(const char* formato, int32_t fine) {
    const core::DataCivile d = core::dataDaNumero(fine);
    char testo[400];
    std::snprintf(testo, sizeof testo, formato, d.giorno, d.mese, d.anno);
    return fnMessaggioBusta(10, 15, 0, 76, testo);
}

}  // namespace

int fnControlliScadenzaApprendistato(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    char* a = ctx->recordLavoro;
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(a, pds::intero(busta, bu::BU_ANNO),
                                                          pds::intero(busta, bu::BU_DIPENDENTE),
                                                          labor::files::MODO_LEGGI, 1) != 0)
        return 0;
    // The master is read into the work record, which the contract read below reuses.
    std::vector<char> anagrafica(a, a + DIMENSIONE_RECORD);
    a = anagrafica.data();
    int32_t inizio = pds::data(a, dip::DIP_DATA_LIVELLO);
    if (inizio == 0) inizio = pds::data(a, dip::DIP_DATA_ASSUNZIONE);
    int32_t riferimento = 0;
    sbDataRiferimentoBusta(ctx, &riferimento);
    Resoconto resoconto;
    resoconto.anno = pds::intero(busta, bu::BU_ANNO);
    resoconto.mese = pds::intero(busta, bu::BU_MESE);
    scadenzeDelMese(a, resoconto);

    char* contratto = ctx->recordLavoro;
    std::memset(contratto, 0, DIMENSIONE_RECORD);
    pds::setLettera(contratto, tc::TC_TIPO, '1');
    pds::setTesto(contratto, tc::TC_CONTRATTO, pds::testo(a, dip::DIP_CONTRATTO));
    pds::setLettera(contratto, tc::TC_LIVELLO, pds::lettera(a, dip::DIP_LIVELLO));
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, '1', "/usr/pag/base/tabco", contratto, 1) != 1)
        return 0;
    const bool apprendista = ctx->tabelle.codiceRetribuzioneQualifica[0] == 'A';
    ac::StrutturaArchTabco richiesta{};
    ac::sbImpostaStruttura_ArchTabcoW32(&richiesta, CARTELLA_TABELLE, '1',
                                        pds::intero(contratto, tc::TC_CONTRATTO_NUMERO),
                                        pds::lettera(a, dip::DIP_LIVELLO), apprendista ? 'A' : 'N');
    std::memcpy(richiesta.TestoLivello, pds::posto(a, dip::DIP_LIVELLO_QUALIFICA),
                sizeof richiesta.TestoLivello);
    if (!apprendista) scadenzeMinimiDelMese(&richiesta, resoconto);
    if (!resoconto.righe.empty()) {
        std::string testo = "               SCADENZE NEL MESE              \n\n";
        for (const std::string& r : resoconto.righe)
            testo += r + "\n";
        fnMessaggioBusta(4, 15, 0, 12, testo.c_str());
    }
    // Past the deadlines, the notices of the additional contractual elements of the month.
    if (!apprendista) {
        sbVerificaProgressioneLivello(ctx, 'C');
        return 0;
    }
    // The apprenticeship interval in force: the payslip is cut at its end (1 when the user does
    // not go on).
    const auto scadenza = [&]() -> int {
        int32_t progressivo = pds::intero(a, dip::DIP_PROGRESSIVO_LIVELLO);
        if (progressivo == 0 && ac::fnLetturaProgressivoLivelloW32(&richiesta, &progressivo) < 0)
            progressivo = 0;
        if (progressivo == 0) return 0;
        richiesta.Progressivo = progressivo;
        ac::StrutturaIntervalloApprendista s{};
        s.Richiesta = richiesta;
        s.InizioApprendistato = inizio;
        s.DataRiferimento = riferimento;
        s.TipoRiferimento = 2;
        s.Ditta = pds::intero(ctx->recordDitta, dt::DT_DITTA);
        s.Busta = busta;
        std::vector<char> intervallo(ac::LUNGHEZZA_INTERVALLO_APPRENDISTA, 0);
        int32_t trovato = 0;
        if (ac::sbLeggiIntervalloApprendistaW32(&s, intervallo.data(), &trovato) != 1 ||
            trovato != 1) {
            fnMessaggioBusta(4, 15, 0, 12,
                             "Per la busta del periodo in elaborazione non risultano minimi "
                             "apprendisti validi da poter utilizzare.");
            return 0;
        }
        if (pds::lettera(busta, bu::BU_GENERE) == 'A') return 0;
        const int32_t confronto = pds::lettera(ctx->recordDitta, dt::DT_ORARIO_CALCOLATO) == 'S'
                                      ? ultimoGiornoPeriodo(ctx)
                                      : pds::data(busta, bu::BU_DATA);
        const int32_t fine = s.FineIntervallo;
        if (fine == 0 || confronto < fine) return 0;
        const core::DataCivile f = core::dataDaNumero(fine);
        if (f.anno != ctx->annoRiferimento || f.mese != ctx->meseRiferimento) return 0;
        if (fnApprendistatoConcluso(ctx, busta, pds::intero(ctx->recordDitta, dt::DT_DITTA),
                                    nullptr, nullptr, nullptr) != 0) {
            const bool dip1 = std::strncmp(ctx->tipoOperazione, "DIP1", 4) == 0;
            if (((ctx->modoHost == 0 && !dip1) || ctx->modoHost == 2 || ctx->modoHost == 3) &&
                domandaScadenza("In data %02d/%02d/%02d \xe8"
                                " scaduto il periodo di apprendistato, sar\xe0"
                                " "
                                "elaborata una busta paga fino a tale data.\nContinuare?",
                                fine) != 0)
                return 1;
            pds::setData(busta, bu::BU_PERIODO_FINE, fine);
        } else if (fine == ultimoGiornoPeriodo(ctx)) {
            if (confronto == fine) pds::setData(busta, bu::BU_PERIODO_FINE, confronto);
        } else if (pds::intero(busta, bu::BU_NUMERO) == 0 &&
                   domandaScadenza(
                       "In data %02d/%02d/%02d \xe8"
                       " scaduto il periodo di apprendistato, si "
                       "vuole elaborare la busta paga fino a tale data?\nRispondendo S\xec"
                       ", "
                       "ricordarsi di elaborare una seconda busta con la nuova qualifica "
                       "attribuita al dipendente.",
                       fine) == 0) {
            pds::setData(busta, bu::BU_PERIODO_FINE, fine);
        }
        return 0;
    };
    if (scadenza() != 0) return 1;
    sbVerificaProgressioneLivelloApprendista(ctx, 'C');
    return 0;
}

}  // namespace kal::payslip
