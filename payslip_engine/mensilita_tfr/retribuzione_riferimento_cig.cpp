#include "payslip_engine/mensilita_tfr/retribuzione_riferimento_cig.hpp"

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/calendario/ore_mensili_part_time.hpp"
#include "payslip_engine/cig/quota_cassa_edile_cig.hpp"
#include "payslip_engine/cig/retribuzione_riferimento_cig.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipcau.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/labor/causali_fisse_dipendente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace tc = pds::tabco;

// The yearly calendar record.
constexpr std::size_t LUNGHEZZA_RECORD_CALENDARIO = 768;

bool definizione(int causale, char* record) {
    return labor::svc4::LeggiArchivioLire_Euro(causale, 0, ' ', ARCHIVIO_CAUSA, record, 0) == 1;
}

bool conPresenze(const char* ditta) {
    return pds::lettera(ditta, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S';
}

bool codiceEdile(const char* anagrafica) {
    const std::string_view c = pds::testo(anagrafica, di::DIP_CODICE_CONTRATTO_SPETTACOLO);
    return c.find_first_not_of(std::string_view(" \0", 2)) != std::string_view::npos;
}

}  // namespace

int sbRetribuzioneRiferimentoCig(CalcoloBustaContext* ctx, const char* calendario,
                                 const char* ditta, const char* anagrafica, char* busta,
                                 char* lavoro, int senzaLog) {
    // 1.
    const int fisso = fnDipendenteConImportoFisso(ctx);
    for (const pds::Campo* c :
         {&ab::AB_NC_DIVISORE_RIPROPORZIONE, &ab::AB_NC_MOLTIPLICATORE_RIPROPORZIONE,
          &ab::AB_NC_RETRIBUZIONE_FISSA_CIG, &ab::AB_NC_VOCI_POSITIVE_CIG,
          &ab::AB_NC_VOCI_NEGATIVE_CIG, &ab::AB_NC_IMPORTO_1539})
        setDec(lavoro, *c, Dec{});
    for (int k = 0; k < 3; ++k)
        pds::setDec(lavoro, ab::AB_NC_RIFERIMENTO_CIG_ALTRI, Dec{}, k);
    if (senzaLog == 0) setDec(lavoro, ab::AB_NC_VALORE_RIPOSI, Dec{});
    // 2. A building contract with a table reference pay.
    std::vector<char> edile(DIMENSIONE_RECORD, '\0');
    if (pds::lettera(anagrafica, di::DIP_TIPO_DIPENDENTE) == 'D' &&
        pds::lettera(anagrafica, di::DIP_REGIME_COOPERATIVA) != 'S' && codiceEdile(anagrafica) &&
        leggiContrattoEdile(anagrafica, edile.data()) == 1 &&
        !dec(edile.data(), tc::TC_IMPORTO).zero()) {
        setDec(lavoro, ab::AB_NC_RETRIBUZIONE_TEORICA, dec(edile.data(), tc::TC_IMPORTO));
        return 0;
    }
    // 3. Declared hours: the INPS base of the payslip.
    if (pds::lettera(anagrafica, di::DIP_ORE_DICHIARATE) == 'S' ||
        pds::lettera(anagrafica, di::DIP_1831) == 'S') {
        setDec(lavoro, ab::AB_NC_RETRIBUZIONE_TEORICA, dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI));
        return 0;
    }
    // 4. An employment that the month's attendance summary already closes keeps none of the
    // month's own pay: only the earlier payslips of the month count.
    Dec fissa, righe, cassaEdile, aumenti;
    bool cessato = false;
    if (conPresenze(ditta)) {
        std::vector<char> riepilogo(static_cast<std::size_t>(pds::ripres::tracciato.lunghezza),
                                    '\0');
        fnLeggiRipres(pds::intero(busta, bu::BU_DIPENDENTE), ctx->annoRiferimento,
                      ctx->meseRiferimento, riepilogo.data());
        cessato = pds::data(riepilogo.data(), pds::ripres::RP_DATA_358) != 0;
    }
    if (!cessato) {
        // The hours of the period are counted for base payslips only; the others pass none to
        // the building-fund share.
        char orePeriodo[7] = {};
        // 5.
        char testata[7] = {}, corpo[7] = {};
        sbAumentiTestataNonProporzionati(ctx, ditta, anagrafica, busta, testata, corpo);
        // 6.
        if (pds::lettera(busta, bu::BU_GENERE) == 'B') {
            int dm = 0, dp = 0;
            char hm[7] = {}, cdm[7], cdp[7];
            char* hp = orePeriodo;
            sbGiorniOreLavorabiliMese(ctx, calendario, ditta, anagrafica, busta, &dm, &dp, hm, hp,
                                      senzaLog);
            Dec::daIntero(dm).salva(cdm, 7);
            Dec::daIntero(dp).salva(cdp, 7);
            char f[7];
            dec(busta, bu::BU_RETRIBUZIONE_MENSILE).salva(f, 7);
            const char* giorniMensili = pds::posto(anagrafica, di::DIP_ORE_MENSILI);
            const char* oreMensili = pds::posto(anagrafica, di::DIP_ORE_TEMPO_PIENO);
            const char* orePartTime = pds::posto(anagrafica, di::DIP_ORE_MENSILI_PROPRIE);
            sbProporzionaImportoMensile(ctx, anagrafica, busta, lavoro, f, giorniMensili, cdm,
                                        oreMensili, hm, orePartTime, 0, 0);
            if (!leggi(testata).zero())
                sbProporzionaImportoMensile(ctx, anagrafica, busta, lavoro, testata, giorniMensili,
                                            cdm, oreMensili, hm, orePartTime, 0, 1);
            const bool calendarioIntero =
                pds::lettera(anagrafica, di::DIP_CLASSE_ORARIO) == '3' &&
                pds::lettera(anagrafica, di::DIP_MODO_RIPROPORZIONE) == 'S';
            const core::DataCivile da = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_INIZIO));
            const core::DataCivile a = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_FINE));
            const bool meseIntero = da.giorno == 1 && a.anno == da.anno && a.mese == da.mese &&
                                    a.giorno == core::giorniNelMese(a.anno, a.mese);
            if (!calendarioIntero && !meseIntero) {
                sbProporzionaImportoMensile(ctx, anagrafica, busta, lavoro, f, cdm, cdp, hm, hp,
                                            orePartTime, 0, 0);
                if (!leggi(testata).zero())
                    sbProporzionaImportoMensile(ctx, anagrafica, busta, nullptr, testata, cdm, cdp,
                                                hm, hp, orePartTime, 1, 1);
            }
            fissa = leggi(f);
            setDec(lavoro, ab::AB_NC_RETRIBUZIONE_FISSA_CIG, fissa);
        }
        // 7.
        aumenti = leggi(testata) + leggi(corpo);
        setDec(lavoro, ab::AB_NC_IMPORTO_1539, aumenti);
        // 8. The building workers' fund share, and the rows that count.
        {
            char quota[7] = {};
            fnQuotaCassaEdileRetribuzione(ctx, calendario, ditta, anagrafica, busta, lavoro, quota,
                                          orePeriodo, senzaLog);
            cassaEdile = leggi(quota);
        }
        std::vector<char> def(DIMENSIONE_RECORD, '\0');
        for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
            char* r = riga(ctx, n);
            if (pds::lettera(r, rcb::RCB_TIPO) != 'C' ||
                !definizione(codiceRiga(ctx, n), def.data()))
                continue;
            const std::string codice = codiceDefinizione(def.data());
            if (pds::lettera(def.data(), ca::CA_575) != 'S' &&
                fnVoceExFestivitaInclusa(anagrafica, fisso, codice.c_str()) == 0)
                continue;
            Dec v;
            if (senzaLog != 0 && codice.starts_with("ASTFR")) {
                v = unitario(r) *
                    Dec::daIntero(pds::intero(lavoro, ab::AB_NC_GIORNI_FUORI_RAPPORTO));
                if (unita(r) == 'H') v = v * dec(busta, bu::BU_ORE_GIORNALIERE);
                if (pds::lettera(def.data(), ca::CA_SEGNO) == '-') v = -v;
            } else {
                v = importo(r);
                if (pds::lettera(def.data(), ca::CA_ASSOGGETTATA) == '2')
                    v = arrotonda(dividi(v, Dec::daIntero(2)), 0);
            }
            righe += v;
            if (v > Dec{}) {
                pds::setLettera(r, rcb::RCB_SEGNO_RECUPERO, '+');
                setDec(r, rcb::RCB_LAVORO_360, v);
                aggiungi(lavoro, ab::AB_NC_VOCI_POSITIVE_CIG, v);
            } else if (v < Dec{}) {
                pds::setLettera(r, rcb::RCB_SEGNO_RECUPERO, '-');
                setDec(r, rcb::RCB_LAVORO_360, -v);
                aggiungi(lavoro, ab::AB_NC_VOCI_NEGATIVE_CIG, -v);
            }
        }
    }
    // 9. The month's earlier payslips.
    if (senzaLog != 0) {
        char precedenti[7] = {};
        fnSommaVociPeriodoPrecedente(anagrafica, busta, fisso, precedenti, senzaLog);
        righe += leggi(precedenti);
    }
    // 10.
    Dec totale = fissa + righe + cassaEdile - aumenti;
    if (senzaLog == 0 && pds::intero(busta, bu::BU_FESTIVITA_DOMENICA) != 0)
        sbValoreOreGiorni(busta, lavoro, pds::intero(busta, bu::BU_FESTIVITA_DOMENICA),
                          pds::posto(lavoro, ab::AB_NC_VALORE_RIPOSI));
    totale -= dec(lavoro, ab::AB_NC_VALORE_RIPOSI);
    if (totale < Dec{}) totale = Dec{};
    setDec(lavoro, ab::AB_NC_RETRIBUZIONE_TEORICA, totale);
    return 0;
}

int sbRicalcolaRetribuzioneRiferimentoCig(CalcoloBustaContext* ctx, const char* ditta,
                                          const char* anagrafica, char* busta, char* lavoro) {
    std::vector<char> calendario(LUNGHEZZA_RECORD_CALENDARIO, '\0');
    if (fnLeggiCalendarioAnnoMese(ctx, calendario.data(), ctx->annoRiferimento,
                                  ctx->meseRiferimento) != 0)
        return 1;
    if (conPresenze(ditta))
        marcaCalendarioDaOrario(ctx, busta, calendario.data(), ctx->annoRiferimento,
                                ctx->meseRiferimento);
    sbRetribuzioneRiferimentoCig(ctx, calendario.data(), ditta, anagrafica, busta, lavoro, 0);
    sbRetribuzioneRiferimentoEdili(ctx, ditta, anagrafica, busta, lavoro);
    return 0;
}

}  // namespace kal::payslip
